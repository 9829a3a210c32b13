/*
 * Checks the helpers behind the settings panels and the game-activity grid without creating any
 * window. The helpers decide which decision-authority cells a two-word mask ticks, the grid's
 * heading texts, the refresh interval each option gives, the panel buttons' notices, the cycle of
 * unit pictures, and the rows built from the corporations' activity flags. Each helper takes plain
 * values and returns a value.
 */
#include "ui/main/settings_panels_logic.h"

#include <gtest/gtest.h>

#include "ui/main/game_activity_logic.h"

namespace krvg {
namespace {

TEST(AuthorityGridTest, AMaskOfZeroClosesOnlySendMemosToSatellites3And7) {
  const std::array<int32_t, 2> zero = {0, 0};
  for (int row = 2; row <= 9; ++row)
    for (int col = 1; col <= 8; ++col) {
      // With a zero mask, only row 9 columns 4 and 8 are closed. With both words at INT32_MIN,
      // every cell is ticked.
      const bool closed = row == 9 && (col == 4 || col == 8);
      EXPECT_EQ(AuthorityTicked(zero, row, col), !closed) << row << "," << col;
    }
  const std::array<int32_t, 2> lowest = {INT32_MIN, INT32_MIN};
  for (int row = 2; row <= 9; ++row)
    for (int col = 1; col <= 8; ++col) EXPECT_TRUE(AuthorityTicked(lowest, row, col));
  // Bit 2 of the main station's byte closes Transport (row 4) to it alone.
  const std::array<int32_t, 2> transport = {INT32_MIN + 4, INT32_MIN};
  EXPECT_FALSE(AuthorityTicked(transport, 4, 1));
  EXPECT_TRUE(AuthorityTicked(transport, 4, 2));
  EXPECT_FALSE(AuthorityTicked(zero, 1, 1));  // headings never
}

TEST(AuthorityGridTest, Headings) {
  EXPECT_EQ(AuthorityHeading(0, 0), "Decision Type");
  EXPECT_EQ(AuthorityHeading(1, 0), "Decision Type");
  EXPECT_EQ(AuthorityHeading(7, 0), "Liquidity Management Decisions");
  EXPECT_EQ(AuthorityHeading(9, 0), "Send Memos");
  EXPECT_EQ(AuthorityHeading(0, 1), "Main");
  EXPECT_EQ(AuthorityHeading(0, 8), "Satellite");
  EXPECT_EQ(AuthorityHeading(1, 1), " 0");
  EXPECT_EQ(AuthorityHeading(1, 8), " 7");
  EXPECT_EQ(AuthorityHeading(5, 5), "");
}

TEST(IntervalOptionTest, HalfSecondsInDays) {
  // Intervals are in days, counted in half-seconds of 1/172800 day. Option 0 is 1 half-second
  // (5.787037e-06), option 2 is 5, option 3 is 7 (4.050926e-05) and option 4 is 10. Options
  // outside the table give a negative value.
  EXPECT_FLOAT_EQ(RefreshIntervalOfOption(0), 5.787037e-06f);
  EXPECT_EQ(RefreshIntervalOfOption(4), static_cast<float>(10 / 172800.0));
  EXPECT_EQ(RefreshIntervalOfOption(4), 2 * RefreshIntervalOfOption(2));
  EXPECT_FLOAT_EQ(RefreshIntervalOfOption(3), 4.050926e-05f);
  EXPECT_LT(RefreshIntervalOfOption(5), 0.0f);
  EXPECT_LT(RefreshIntervalOfOption(-1), 0.0f);
}

TEST(SettingsButtonsTest, NoticesAndUnitPictures) {
  EXPECT_EQ(SaveButtonNotice(kAuthoritiesPanel).SoundBefore, 6);
  EXPECT_TRUE(SaveButtonNotice(kNumericalPanel).ClosesPanel);
  EXPECT_FALSE(SaveButtonNotice(kUnitsPanel).ClosesPanel);
  EXPECT_STREQ(SaveButtonNotice(kUnitsPanel).Text, "This Menu Item is not yet available in the Demo Version of KRVG.");
  EXPECT_EQ(LogoButtonNotice().SoundBefore, 0);
  // Pictures cycle 0, 1, 2 and back to 0, and -1 also leads to 0.
  EXPECT_EQ(NextUnitPicture(-1), 0);
  EXPECT_EQ(NextUnitPicture(0), 1);
  EXPECT_EQ(NextUnitPicture(2), 0);
}

TEST(GameActivityTest, PicturesFollowTheActivityFlags) {
  DataContext ctx;
  ctx.NumberOfCorporations = 3;
  ctx.CorporationNames[1] = "Alpha               ";
  ctx.CorporationNames[2] = "Beta                ";
  ctx.CorporationNames[3] = "Gamma               ";
  ctx.ActivityFlags[1] = 1;
  ctx.ActivityFlags[2] = 3;
  ctx.ActivityFlags[3] = 2;
  // Names lose their trailing blanks. Bit 0 of the flag puts picture 2 in the first column and bit
  // 1 puts picture 1 in the second; a clear bit gives 0. With 255 corporations only 20 rows are
  // built.
  EXPECT_EQ(GameActivityRows(ctx), (std::vector<GameActivityRow>{{"Alpha", 2, 0}, {"Beta", 2, 1}, {"Gamma", 0, 1}}));
  ctx.NumberOfCorporations = 255;
  EXPECT_EQ(GameActivityRows(ctx).size(), 20u);
}

}  // namespace
}  // namespace krvg
