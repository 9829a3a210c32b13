// The start-up check of the number symbols, run when the picture store is first used: a program
// whose numbers are written with other symbols than the point and the comma is told so and ends.
// The game writes its numbers the same way on every machine (data/format.h), so the symbols it
// checks are those of the game's own number texts; the check stays so that a change there cannot
// slip through unnoticed.
#pragma once

#include "ui/main/regional_settings_logic.h"

namespace krvg {

struct WindowEnvironment;

// The decimal and grouping symbols of the game's number texts.
NumberSymbols GameNumberSymbols();

// Runs the check with the game's symbols (or the ones given): true when the game may go on;
// otherwise the refusal has been shown (stop icon, OK, "Wrong Regional Settings") and the program
// has been asked to end.
bool CheckRegionalSettings(WindowEnvironment& env);
bool CheckRegionalSettings(WindowEnvironment& env, const NumberSymbols& symbols);

}  // namespace krvg
