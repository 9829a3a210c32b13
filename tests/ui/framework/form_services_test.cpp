// The services every window calls.
#include <QPushButton>

#include "data/dates.h"
#include "ui/framework/form_services.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

TEST_F(WindowTest, DecisionAreasFollowTheDisplayedCorporationsMask) {
  // Bit 0 of the first Long's lowest byte closes area 0 to the main station; the other seven areas
  // stay open.
  game.LiveCompany.DecisionAreaMask = {1, 0};
  EXPECT_FALSE(IsDecisionAreaOpen(env, env.SatelliteNumber, kAreaMarketing));
  for (uint8_t area = 1; area < 8; ++area) EXPECT_TRUE(IsDecisionAreaOpen(env, 0, area)) << int(area);
  // With no bit set, every area of the main station is open.
  game.LiveCompany.DecisionAreaMask = {0, 0};
  for (uint8_t area = 0; area < 8; ++area) EXPECT_TRUE(IsDecisionAreaOpen(env, 0, area)) << int(area);
}

TEST_F(WindowTest, WaitSecondsRunsOnTheGameClockBetweenHourglassAndArrow) {
  struct Case {
    int startSecond, seconds, endSecond;
  };
  for (const Case c : {Case{10, 2, 13}, Case{57, 4, 1}}) {
    fakes.Cursor.History.clear();
    // Started at second 57, a four-second wait ends at second 1 of the next minute by the clock
    // rule.
    clock.SetNow(DateSerial(2012, 3, 1) + TimeSerial(9, 41, c.startSecond));
    WaitSeconds(env, c.seconds);
    EXPECT_EQ(Second(clock.Now()), c.endSecond) << c.startSecond << " + " << c.seconds;
    // The wait shows the hourglass, then puts the arrow back.
    EXPECT_EQ(fakes.Cursor.History, (std::vector<int>{vbHourglass, vbArrow}));
  }
}

TEST_F(WindowTest, SetButtonEnabledWithItsColour) {
  QPushButton button;
  SetButtonEnabled(&button, 0);
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(ButtonBackColor(&button), 0x80000004u);
  SetButtonEnabled(&button, -1);
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(ButtonBackColor(&button), 0x00FFFFFFu);
  SetButtonEnabled(&button, 0);
  // A value that is neither 0 nor -1 enables the button but keeps the disabled colour set just
  // before.
  SetButtonEnabled(&button, 1);  // any other value: enabled, colour kept
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(ButtonBackColor(&button), 0x80000004u);
  SetButtonEnabled(nullptr, -1);  // nothing to enable: nothing happens
}

TEST_F(WindowTest, SoundEffectsUnlessSwitchedOff) {
  PlaySoundEffect(env, 11);
  env.SoundOff = true;
  // Played while SoundOff is set: effect 9 is dropped.
  PlaySoundEffect(env, 9);
  env.SoundOff = false;
  PlaySoundEffect(env, 2);
  EXPECT_EQ(fakes.Sound.Played, (std::vector<int>{11, 2}));
}

TEST_F(WindowTest, CentringOnTheScreen) {
  // 1366 x 768 pixels: 20490 x 11520 twips.
  QWidget panel;
  panel.setGeometry(10, 20, 400, 300);
  CenterFormHorizontally(env, &panel);
  // (1366 - 400) / 2 = 483; the top stays at 20.
  EXPECT_EQ(panel.x(), 483);
  EXPECT_EQ(panel.y(), 20);
  CenterFormOnScreen(env, &panel);
  // (768 - 300) / 2 = 234 for the top, the left still 483.
  EXPECT_EQ(panel.pos(), QPoint(483, 234));
}

TEST_F(WindowTest, EndProgramFromAnErrorTrapIsNonZero) {
  EndProgram(env, "Permission denied", "Activate");
  // An error trap exits with the error status and leaves the arrow pointer.
  EXPECT_EQ(fakes.Exit.Status, kErrorExitStatus);
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbArrow);
  FakeProgramExit normal;
  // A fresh exit fake, so the normal quit's status is read apart from the error's.
  WindowEnvironment quitting(game, PlatformServices{fakes.MessageBox, fakes.Sound, fakes.Music, fakes.Cursor,
                                                    normal, fakes.Screen});
  EndProgramNormally(quitting);
  EXPECT_EQ(normal.Status, 0);
}

}  // namespace
}  // namespace krvg::testing
