// The world of the finance window's tests: the small world with the account types "Current
// Account", "Overdraft", "Straight Loan" and "Annuity Loan", the securities Alder, Birch and Cedar
// quoted at 12.50 each, a prime rate of 6.00, the finance parameters 1: 0.1, 2: 1.75, 3: 5, 4: 0
// and 5: 0.2, and the game date 03.01.2012 15:00 in quarter 1. Alpha, the player, has only its
// current account, with cash of 1,250,000 and a facility of 500,000, and holds no securities.
// Header only: the window's tests and its benchmark use it.
#pragma once

#include "data/dates.h"
#include "data/text_helpers.h"
#include "support/small_world.h"

namespace krvg::testing {

inline void SetUpFinanceWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  SetUpSmallWorld(ctx, appFolder);
  ctx.OwnCorporation = 1;
  const char* types[] = {"Current Account", "Overdraft", "Straight Loan", "Annuity Loan"};
  ctx.NumberOfAccountTypes = 4;
  for (int i = 0; i < 4; ++i) ctx.AccountTypeNames[size_t(i)] = FitText(types[i], 20);
  const char* securities[] = {"Alder", "Birch", "Cedar"};
  for (int s = 0; s < 3; ++s) {
    ctx.SecurityNames[size_t(s)] = FitText(securities[s], 20);
    ctx.ExchangeQuotes[size_t(s)] = 125;
  }
  ctx.PriceTableIndex = 1;
  ctx.PriceIndexTable[1][1] = 6.0f;
  const float finance[] = {0, 0.1f, 1.75f, 5, 0, 0.2f};
  for (int i = 1; i <= 5; ++i) ctx.Params.FinanceParameters(i) = finance[i];
  ctx.GameDate = DateSerial(2012, 1, 3) + 15.0 / 24.0;
  CompanyData& live = ctx.LiveCompany;
  live.NumberOfAccounts = 2;
  live.AccountTypes[0] = 0;
  live.AccountTypes[1] = 1;
  live.NumberOfSecurities = 3;
  live.CashBalance = 1250000;
  live.OverdraftFacility = 500000;
}

// Adds a loan of the account type as the next account of the live data.
inline int AddLoan(CompanyData& live, uint8_t type, float principal, float regular, float voluntary, float rate,
                   float code) {
  const int j = live.NumberOfAccounts++;
  live.AccountTypes[size_t(j)] = type;
  live.AccountPrincipal(j) = principal;
  live.RegularRepayments(j) = regular;
  live.VoluntaryRepayments(j) = voluntary;
  live.InterestRates(j) = rate;
  live.AccountRepaymentCodes(j) = code;
  return j;
}

}  // namespace krvg::testing
