// The corporation login's rules without Qt: the screen-resolution warning, the defaults, the
// widening effect, the speed options, the debug key and what logging in writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace krvg {

inline constexpr const char* kCompanyLoginClass = "CompanyLogin";
inline constexpr const char* kCompanyLoginTag = "companylogin";
inline constexpr const char* kCompanyLoginCaption = "Corporation Login * Demo";
// The design size in twips.
inline constexpr double kCompanyLoginWidth = 5130;
inline constexpr double kCompanyLoginHeight = 4410;
// The login opens this wide and widens from there.
inline constexpr double kCompanyLoginStartWidth = 5;

// ---- the screen resolution -------------------------------------------------------------------
inline constexpr int kLeastScreenWidth = 1024;
inline constexpr int kLeastScreenHeight = 768;
inline constexpr const char* kScreenResolutionTitle = "Screen Resolution";

struct ScreenPixelSize {
  int Width = 0;
  int Height = 0;
};
// The screen in pixels: its size in twips over the twips per pixel, each rounded to a whole number.
ScreenPixelSize ScreenPixels(double widthTwips, double heightTwips, int twipsPerPixelX, int twipsPerPixelY);

// The warning for a screen narrower than 1024 or lower than 768 pixels; nothing otherwise.
std::optional<std::string> ScreenResolutionWarning(ScreenPixelSize screen, const std::string& lineBreak = "\r\n");

// ---- the defaults ----------------------------------------------------------------------------
// The name "Alpha" padded to 20 characters, and seven asterisks as the password.
std::string DefaultLoginName();
inline constexpr const char* kDefaultLoginPassword = "*******";

// ---- the widening effect ---------------------------------------------------------------------
inline constexpr int kWideningTickMs = 20;
inline constexpr double kWideningStep = 522;
// One tick: iTimer goes up by one; when it was 10 or more before, the timer stops; otherwise the
// window takes the width iTimer x 522 twips.
struct WideningTick {
  int ITimer = 0;
  bool Stop = false;
  double Width = 0;  // when not stopping
};
WideningTick NextWideningTick(int iTimer);

// ---- login kinds, speed, debug key -----------------------------------------------------------
inline constexpr std::array<const char*, 3> kLoginKindCaptions = {
    "Corporation", "Corporation Satellite", "Register New Corporation"};
// The two other kinds are refused with the edition's notice.
inline constexpr const char* kEditionNoticeTitle = "KRVG Demo";
inline constexpr const char* kEditionNoticeText = "This Menu Item is not available in the Demo Version of KRVG.";

inline constexpr std::array<const char*, 4> kSpeedOptionCaptions = {"5 minutes", "10 minutes", "30 minutes", "1 hour"};
// GameSpeedOption: 0 five minutes, 1 ten, 2 thirty (chosen at first), 3 an hour, 4 two minutes
// (debug mode).
inline constexpr uint8_t kDefaultSpeedOption = 2;
inline constexpr uint8_t kDebugSpeedOption = 4;

// Ctrl+Shift+F12 (key code 123 with both the Shift and the Ctrl bit).
bool IsLoginDebugKey(int keyCode, int shift);

// The quarter length chosen: the selected speed option, or the current value when none is
// selected (the debug key cleared them).
uint8_t ChosenGameSpeed(int selectedOption, uint8_t current);

// ---- logging in ------------------------------------------------------------------------------
// CorporationNames 0 to 3 as the login writes them, each padded to 20 characters.
std::array<std::string, 4> LoginCorporationNames();

}  // namespace krvg
