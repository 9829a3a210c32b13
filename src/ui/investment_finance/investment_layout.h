// The investment window's controls as its design lays them out (investment_layout.cpp).
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

ControlTable InvestmentControlTable();

}  // namespace krvg
