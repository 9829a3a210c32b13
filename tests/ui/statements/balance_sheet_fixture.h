// The balance sheet the statement tests share: Alpha overdrawn by 50,000 on a facility of
// 100,000; one unit with buildings of 1,000,000 written down by 200,000, finished goods of
// 100,000 and creditors of 30,000; a loan of 200,000 on account 2; share capital 500,000. With
// the default parameters the provision is 45 % of the stock and the tax 30 % of the income after it.
#pragma once

#include "data/company_data.h"

namespace krvg::testing {

inline CompanyData BalanceSheetFixture() {
  CompanyData c;
  c.NumberOfUnits = 1;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfAccounts = 3;
  c.CashBalance = -50000.0;
  c.OverdraftFacility = 100000.0f;
  c.BuildingsOriginalValue(0) = 1000000.0f;
  c.BuildingsDepreciation(0) = 200000.0f;
  c.FinishedGoodsValue(0, 0) = 100000.0f;
  c.TradeCreditors(0) = 30000.0f;
  c.AccountPrincipal(2) = -200000.0f;
  c.ShareCapital = 500000.0f;
  return c;
}

}  // namespace krvg::testing
