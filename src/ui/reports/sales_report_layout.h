// The sales report window's controls as its design lays them out.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

inline constexpr const char* kSalesReportClass = "Sales_report";

ControlTable SalesReportControlTable();

}  // namespace krvg
