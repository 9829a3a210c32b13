// The export of the game's parameters under "Files/Parameters": the 110 defaults in
// "Defaults.krvg" and the twelve filled tables in "Param10.krvg" to "Param33.krvg". Nothing in
// the game reads them back; they are rewritten on every run. Each file is a run of 4-byte
// singles, records numbered from 1; a table is laid out outer index first.
#pragma once

#include <string>

namespace krvg {

class DecisionContext;

// The file name of a table code (10..13, 20..23, 30..33); throws std::invalid_argument for
// any other code.
std::string ParameterFileName(int code);

// Writes DefaultParameters as records 1 to 110. Throws DataFileError naming the file.
void WriteDefaultsFile(const DecisionContext& ctx);

// Writes the twelve tables for the current counts. Throws DataFileError naming the file.
void WriteParameterFiles(const DecisionContext& ctx);

}  // namespace krvg
