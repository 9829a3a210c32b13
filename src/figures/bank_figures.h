// The figures of a bank statement: each account's movement over one quarter, from the company
// data at the quarter's end and at its start. Account 0 is the current account's debit side,
// account 1 its credit side, 2 and up the loans. Principals and instalments are stored as
// negative numbers, so a loan's balance is its instalments less its principal.
#pragma once

#include <optional>
#include <vector>

#include "data/company_data.h"

namespace krvg {

struct BankAccountFigures {
  double OpeningBalance = 0.0;
  std::optional<double> RegularInstalments;    // loans only
  std::optional<double> VoluntaryInstalments;  // loans only
  double ClosingBalance = 0.0;
  double Interest = 0.0;  // facility charges included
  double InterestRate = 0.0;
  std::optional<double> Facility;            // the credit side only
  std::optional<double> FacilityChargeRate;  // the credit side only
};

// One entry per account 0 to numberOfAccounts - 1; accounts beyond what a copy holds read 0.
std::vector<BankAccountFigures> ComputeBankStatementFigures(const CompanyData& atEnd, const CompanyData& atStart,
                                                            int numberOfAccounts);

}  // namespace krvg
