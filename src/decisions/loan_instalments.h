// The instalment plan of a loan, by its repayment code (years x 10 + frequency): how many
// instalments it has and on which day the next one falls. The intake of a granted loan, the
// seeding of the start situation's loans and the executor's instalments all go by these.
#pragma once

#include <cstdint>

namespace krvg {

// Instalments a year for a repayment frequency: 4 quarterly (0), 1 annual (1), 12 monthly (2);
// 0 for any other frequency, which has no instalment plan.
int InstalmentsPerYear(int frequency);

// The number of instalments of a loan with the repayment code: years x InstalmentsPerYear.
int16_t LoanInstalmentCount(int repaymentCode);

// The day of a granted loan's first instalment: one repayment period after its effective day,
// the month or year carried by the date builder (30 November + 3 months is 2 March). The next
// instalment falls one period after the day of the last one the same way. The time of day of
// `day` does not count. frequency 0 quarterly, 1 annual, 2 monthly; any other frequency gives the
// day itself.
int32_t FirstInstalmentDay(double day, int frequency);

}  // namespace krvg
