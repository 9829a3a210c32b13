// The parameter tables: every lead time, cost rate, response coefficient, tariff and price
// parameter of the game, filled once at start-up from the default parameters.
#pragma once

#include <array>

namespace krvg {

struct ParameterTables {
  // (the tables and DefaultParameters are added with the parameter filling)
};

}  // namespace krvg
