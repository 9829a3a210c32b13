/*
 * Derives message box answers from a style value and builds sound file paths.
 */
#include "platform/platform_services.h"

namespace krvg {

MsgBoxAnswers MsgBoxButtonAnswers(int style) {
  switch (MsgBoxButtons(style)) {
    case vbOKCancel: return {2, {vbOK, vbCancel, 0}};
    case vbAbortRetryIgnore: return {3, {vbAbort, vbRetry, vbIgnore}};
    case vbYesNoCancel: return {3, {vbYes, vbNo, vbCancel}};
    case vbYesNo: return {2, {vbYes, vbNo, 0}};
    case vbRetryCancel: return {2, {vbRetry, vbCancel, 0}};
    default: return {1, {vbOK, 0, 0}};
  }
}

int MsgBoxDefaultAnswer(int style) {
  const MsgBoxAnswers a = MsgBoxButtonAnswers(style);
  // E.g. vbYesNo + vbDefaultButton2 (260) gives index 1 and vbNo; vbOKOnly + vbDefaultButton3
  // gives index 2, past the one button, so vbOK.
  int index = MsgBoxDefaultButton(style) - 1;
  if (index >= a.count) index = 0;  // a default beyond the buttons falls back to the first
  return a.answers[index];
}

std::filesystem::path SoundEffectPath(const std::filesystem::path& appFolder, int sound) {
  // Sound 3 is appFolder/s3.krvg.
  return appFolder / ("s" + std::to_string(sound) + ".krvg");
}

}  // namespace krvg
