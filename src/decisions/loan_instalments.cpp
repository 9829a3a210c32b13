/*
 * Derives a loan's instalment plan from its repayment code: the instalment count from years times
 * instalments a year, and the first instalment day one period after the given day.
 */
#include "decisions/loan_instalments.h"

#include "data/dates.h"
#include "data/vb.h"

namespace krvg {

int InstalmentsPerYear(int frequency) {
  switch (frequency) {
    case 0: return 4;
    case 1: return 1;
    case 2: return 12;
    default: return 0;
  }
}

int16_t LoanInstalmentCount(int repaymentCode) {
  // Code 52 is 5 years of monthly instalments, 5 x 12 = 60; an unknown frequency gives 0.
  return static_cast<int16_t>((repaymentCode / 10) * InstalmentsPerYear(repaymentCode % 10));
}

int32_t FirstInstalmentDay(double day, int frequency) {
  const int y = Year(day), m = Month(day), d = Day(day);
  switch (frequency) {
    case 0: return CLng(DateSerial(y, m + 3, d));
    case 1: return CLng(DateSerial(y + 1, m, d));
    case 2: return CLng(DateSerial(y, m + 1, d));
    default: return CLng(Int(day));
  }
}

}  // namespace krvg
