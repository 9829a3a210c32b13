// The login's rules: the resolution warning, the widening, the speed and the names.
#include <gtest/gtest.h>

#include "ui/main/company_login_logic.h"

namespace krvg {
namespace {

// Either side falling short triggers the warning: 1280x720 fails on height and 1000x800 fails on
// width, while exactly 1024x768 passes.
TEST(CompanyLoginLogic, ResolutionWarningForScreensBelow1024By768) {
  const std::string expected =
      "Your display is set at a resolution of 800 x 600 pixels.\r\n\r\n"
      "For the program to work correctly, your settings should be  at least 1024x768 pixels.\r\n\r\n"
      "If you want to change your display settings now, please press 'OK', and if you wish to continue, "
      "please press 'Cancel'.";
  EXPECT_EQ(ScreenResolutionWarning({800, 600}).value_or(""), expected);
  EXPECT_TRUE(ScreenResolutionWarning({1280, 720}).has_value());
  EXPECT_TRUE(ScreenResolutionWarning({1000, 800}).has_value());
  EXPECT_FALSE(ScreenResolutionWarning({1024, 768}).has_value());
  EXPECT_FALSE(ScreenResolutionWarning({1920, 1080}).has_value());
  // The size in pixels comes from twips.
  const ScreenPixelSize px = ScreenPixels(12000, 9000, 15, 15);
  EXPECT_EQ(px.Width, 800);
  EXPECT_EQ(px.Height, 600);
  EXPECT_EQ(ScreenPixels(100, 100, 0, 0).Width, 0);  // no division by nothing
}

// Each call is fed the ITimer returned by the previous one. Ticks 0 to 9 widen by 522 each,
// reaching 5220, and tick 10 stops.
TEST(CompanyLoginLogic, WideningRunsTenStepsAndStopsAtTheEleventh) {
  int iTimer = 0;
  std::vector<double> widths;
  bool stopped = false;
  for (int tick = 0; tick < 11; ++tick) {
    const WideningTick t = NextWideningTick(iTimer);
    iTimer = t.ITimer;
    if (t.Stop) {
      stopped = true;
      EXPECT_EQ(tick, 10);
    } else {
      widths.push_back(t.Width);
    }
  }
  EXPECT_TRUE(stopped);
  ASSERT_EQ(widths.size(), 10u);
  for (size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(widths[i], 522.0 * static_cast<double>(i + 1));
}

TEST(CompanyLoginLogic, DefaultsSpeedAndNames) {
  EXPECT_EQ(DefaultLoginName(), "Alpha               ");
  EXPECT_EQ(std::string(kDefaultLoginPassword), "*******");
  // A speed of 3 is kept, while -1 and 7 both fall back to the second argument.
  EXPECT_EQ(ChosenGameSpeed(3, 2), 3);
  EXPECT_EQ(ChosenGameSpeed(-1, 4), 4);  // the debug key cleared the options
  EXPECT_EQ(ChosenGameSpeed(7, 2), 2);
  // Key 123 counts with a second argument of 3 or 7 but not 2, and key 122 does not count.
  EXPECT_TRUE(IsLoginDebugKey(123, 3));
  EXPECT_TRUE(IsLoginDebugKey(123, 7));
  EXPECT_FALSE(IsLoginDebugKey(123, 2));
  EXPECT_FALSE(IsLoginDebugKey(122, 3));
  // Each name is padded with spaces to 20 characters.
  const auto names = LoginCorporationNames();
  EXPECT_EQ(names[0], "Game Management     ");
  EXPECT_EQ(names[3], "Gamma               ");
}

}  // namespace
}  // namespace krvg
