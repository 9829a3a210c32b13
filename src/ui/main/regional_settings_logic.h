// The start-up check that numbers are read and written with the point as decimal symbol and the
// comma as digit-grouping symbol, without Qt. Pi x 1000 is formatted with "0.0" (t1) and "0,0"
// (t2) in the symbols the check is given and t1 is read back by the game's number reader (x).
// The required symbols give "3141.6", 3141.6 and "3,142".
#pragma once

#include <string>

namespace krvg {

inline constexpr const char* kRegionalSettingsTitle = "Wrong Regional Settings";

struct NumberSymbols {
  std::string Decimal = ".";
  std::string Grouping = ",";
};

struct RegionalCheckValues {
  std::string T1;  // Pi x 1000 with "0.0"
  std::string T2;  // Pi x 1000 with "0,0"
  float X = 0;     // T1 read back
};
RegionalCheckValues ComputeRegionalCheckValues(const NumberSymbols& symbols);

// The refusal message, or the empty text when the settings are as required. t2 exactly "3.142"
// (grouping by the point) gives the first message. Any other t2 than the required "3,142" leads
// into the second diagnosis, which tells a comma decimal symbol (x = 3141) from a point decimal
// symbol with a wrong grouping symbol (x = 3141.6).
std::string RegionalSettingsRefusal(const RegionalCheckValues& values, const std::string& lineBreak = "\r\n");

}  // namespace krvg
