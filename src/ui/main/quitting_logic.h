// Leaving the game, without Qt: the question, and how long to pause before a closing step that
// failed on a busy or locked file is tried again.
#pragma once

#include <string>

namespace krvg {

inline constexpr const char* kQuitTitle = "Closing KRVG";
// Yes and No with No as the default button, question icon.
inline constexpr int kQuitStyle = 4 + 32 + 256;
inline constexpr int kQuitAnswerYes = 6;

// "You are now about to leave KRVG.", two line breaks and "Is this your intention?".
std::string QuitQuestion(const std::string& lineBreak = "\r\n");

// What a failed closing step comes to: steps that failed on a denied permission (70) or a path
// or file access (75) are tried again after a pause, anything else ends the program.
enum class QuitFailure { Retry, End };
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrPathFileAccess = 75;
QuitFailure ClassifyQuitFailure(int errorNumber);

// The pause before the retry: a uniform number from 0 up to 3 rounded to the nearest whole
// number (halves to even), plus 2: 2 to 5 whole seconds.
int QuitRetryPauseSeconds(double rnd);

}  // namespace krvg
