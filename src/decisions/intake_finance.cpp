// Intake of the investment, finance, survey, asset-sale, stock-issue, authority and structure-reset
// kinds (12 to 19, 30, 100, 157, 197). See intake.h for what a handler may use.
#include "decisions/intake.h"

namespace krvg {

IntakeHandler FinanceIntakeHandler(int kind) {
  (void)kind;
  return nullptr;
}

}  // namespace krvg
