/*
 * Builds one row of bank statement figures per account by comparing the company data at a
 * quarter's end with the data at its start. The current account's two sides and the loans each
 * take their sign rules from how that account stores its principal.
 */
#include "figures/bank_figures.h"

#include <algorithm>
#include <cmath>

namespace krvg {

std::vector<BankAccountFigures> ComputeBankStatementFigures(const CompanyData& end, const CompanyData& start,
                                                            int numberOfAccounts) {
  const int n = std::clamp(numberOfAccounts, 0, kMaxEntities);
  std::vector<BankAccountFigures> rows(static_cast<size_t>(n));
  for (int a = 0; a < n; ++a) {
    BankAccountFigures& f = rows[size_t(a)];
    const double p1 = end.AccountPrincipal(a), p2 = start.AccountPrincipal(a);
    const double r1 = end.RegularRepayments(a), r2 = start.RegularRepayments(a);
    const double v1 = end.VoluntaryRepayments(a), v2 = start.VoluntaryRepayments(a);
    const double i1 = end.AccountInterest(a), i2 = start.AccountInterest(a);
    if (a < 2) {
      f.OpeningBalance = std::fabs(p2);
    } else {
      // With a start principal of -1000 and instalments of -200 and -100 paid, a loan opens at
      // 700. A regular instalment total moving from -200 to -300 gives 100 for the quarter.
      f.OpeningBalance = v2 + r2 - p2;
      f.RegularInstalments = r2 - r1;
      f.VoluntaryInstalments = v2 - v1;
    }
    // The debit side's balance and interest are held positive, every other account's negative.
    f.ClosingBalance = a == 0 ? p1 : v1 + r1 - p1;
    f.Interest = a == 0 ? i1 - i2 : i2 - i1;
    f.InterestRate = end.InterestRates(a);
    if (a == 1) {
      f.Facility = end.OverdraftFacility;
      f.FacilityChargeRate = end.FacilityChargeRate;
    }
  }
  return rows;
}

}  // namespace krvg
