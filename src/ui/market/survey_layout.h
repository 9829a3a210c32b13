// The survey window's controls as its design lays them out.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

ControlTable SurveyControlTable();

}  // namespace krvg
