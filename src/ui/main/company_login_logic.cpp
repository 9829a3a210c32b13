/*
 * Qt-free helpers that the login window calls: the screen size in pixels and the warning built
 * from it, the default name, each widening step, the debug-key test, the speed choice and the
 * corporation names.
 */
#include "ui/main/company_login_logic.h"

#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"

namespace krvg {

ScreenPixelSize ScreenPixels(double widthTwips, double heightTwips, int twipsPerPixelX, int twipsPerPixelY) {
  ScreenPixelSize size;
  // A non-positive twips-per-pixel leaves that side at 0, which then triggers the warning. For
  // example, 15360 twips at 15 per pixel gives 1024.
  if (twipsPerPixelX > 0) size.Width = CInt(widthTwips / twipsPerPixelX);
  if (twipsPerPixelY > 0) size.Height = CInt(heightTwips / twipsPerPixelY);
  return size;
}

std::optional<std::string> ScreenResolutionWarning(ScreenPixelSize screen, const std::string& lineBreak) {
  // Both sides must meet their minimum; 1280 x 720 still warns.
  if (screen.Width >= kLeastScreenWidth && screen.Height >= kLeastScreenHeight) return std::nullopt;
  // Str's leading blank separates the numbers: "resolution of 800 x 600 pixels."
  return "Your display is set at a resolution of" + Str(screen.Width) + " x" + Str(screen.Height) + " pixels." +
         lineBreak + lineBreak +
         "For the program to work correctly, your settings should be  at least 1024x768 pixels." + lineBreak +
         lineBreak +
         "If you want to change your display settings now, please press 'OK', and if you wish to continue, "
         "please press 'Cancel'.";
}

// Padded to the same width as the names the login writes.
std::string DefaultLoginName() { return FitText("Alpha", 20); }

WideningTick NextWideningTick(int iTimer) {
  WideningTick tick;
  tick.ITimer = iTimer + 1;
  // Calls with 0 to 9 give widths from 522 to 5220 twips; 10 or more stops the widening.
  if (iTimer >= 10) {
    tick.Stop = true;
  } else {
    tick.Width = tick.ITimer * kWideningStep;
  }
  return tick;
}

bool IsLoginDebugKey(int keyCode, int shift) { return keyCode == 123 && (shift & 3) == 3; }

uint8_t ChosenGameSpeed(int selectedOption, uint8_t current) {
  // -1 (nothing checked) or any index past the four captions keeps the current speed, such as
  // debug speed 4.
  if (selectedOption < 0 || selectedOption >= static_cast<int>(kSpeedOptionCaptions.size())) return current;
  return static_cast<uint8_t>(selectedOption);
}

std::array<std::string, 4> LoginCorporationNames() {
  // Index 0 is the game management and 1 is Alpha, the corporation the login takes.
  return {FitText("Game Management", 20), FitText("Alpha", 20), FitText("Beta", 20), FitText("Gamma", 20)};
}

}  // namespace krvg
