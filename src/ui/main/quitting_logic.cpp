/*
 * Qt-free parts of leaving: the question text, which failure numbers are retried, and the retry
 * pause.
 */
#include "ui/main/quitting_logic.h"

#include "data/vb.h"

namespace krvg {

std::string QuitQuestion(const std::string& lineBreak) {
  return "You are now about to leave KRVG." + lineBreak + lineBreak + "Is this your intention?";
}

QuitFailure ClassifyQuitFailure(int errorNumber) {
  return errorNumber == kErrPermissionDenied || errorNumber == kErrPathFileAccess ? QuitFailure::Retry
                                                                                  : QuitFailure::End;
}

// rnd 0.5 gives CInt(1.5) = 2, so the pause is 4 seconds.
int QuitRetryPauseSeconds(double rnd) { return CInt(rnd * 3) + 2; }

}  // namespace krvg
