/*
 * Checks the badge arithmetic without widgets. ArrangeBadge takes a layout number, the designed
 * twip boxes, a window tag and the management-menu state, and returns moved boxes plus flags.
 * ClockHandsFor turns a face box and a serial date-time into two hand lines. Every expected number
 * is derived from Designed().
 */
#include "ui/framework/badge_logic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/dates.h"

namespace krvg {
namespace {

// Boxes are Left, Top, Width, Height in twips. Shape4 is the background, so the axis is 12720 +
// 2400 / 2 = 13920 and its vertical centre is 6000 + 3600 / 2 = 7800.
BadgeControls Designed() {
  BadgeControls c;
  c.Shape4 = {12720, 6000, 2400, 3600};
  c.Shape5 = {100, 100, 2000, 3000};
  c.Image1 = {500, 6500, 900, 900};
  c.label1000 = {TwipsBox{0, 7500, 2200, 255}, TwipsBox{40, 7800, 2100, 700},
                 TwipsBox{90, 8600, 1000, 255}, TwipsBox{3000, 8900, 1000, 255}};
  c.Image10 = {0, 9200, 480, 480};
  c.Label10 = {0, 0, 300, 200};
  c.Image11 = {0, 0, 600, 400};
  c.CommentsButton = {0, 0, 375, 375};
  return c;
}

TEST(CorporationBadge, LayoutOneCentresEverythingOnTheBackground) {
  const auto out = ArrangeBadge(1, Designed(), "market", false);
  const auto& c = out.Controls;
  const double axis = 13920;
  EXPECT_DOUBLE_EQ(c.Shape5.Left + c.Shape5.Width / 2, axis);
  // Shape5 is centred vertically as well: 7800 minus half of its 3000 height.
  EXPECT_DOUBLE_EQ(c.Shape5.Top, 6000 + 1800 - 1500);
  EXPECT_DOUBLE_EQ(c.Image1.Left, axis - 450);
  for (const auto& label : c.label1000) EXPECT_DOUBLE_EQ(label.Left + label.Width / 2, axis);
  EXPECT_DOUBLE_EQ(c.Image10.Left, axis - 240);
  EXPECT_DOUBLE_EQ(c.Label10.Top, 9200 + 50);
  EXPECT_DOUBLE_EQ(c.Label10.Left + c.Label10.Width / 2, axis);
  // The logotype stands just left of the quit picture, bottom on the station icon's bottom.
  EXPECT_DOUBLE_EQ(c.Image11.Left, c.Image1.Left - c.Image11.Width);
  EXPECT_DOUBLE_EQ(c.Image11.Top + c.Image11.Height, c.Image10.Top + c.Image10.Height);
  EXPECT_TRUE(out.CommentsButtonPlaced);
  EXPECT_DOUBLE_EQ(c.CommentsButton.Left, c.Image1.Left + c.Image1.Width);
  // 9680 is Image10's bottom, 9200 + 480, so the comments button is bottom-aligned with the
  // station icon, just right of Image1.
  EXPECT_DOUBLE_EQ(c.CommentsButton.Top + c.CommentsButton.Height, 9680);
  // Vertical places other than those named stay as designed.
  EXPECT_DOUBLE_EQ(c.Image1.Top, 6500);
  EXPECT_DOUBLE_EQ(c.label1000[3].Top, 8900);
  EXPECT_FALSE(out.Image10Visible);
  EXPECT_FALSE(out.Label10Visible);
}

TEST(CorporationBadge, StationIconFollowsTheManagementMenu) {
  for (int layout : {1, 2, 3}) {
    // The last argument alone decides Image10's visibility in every layout; Label10 stays hidden
    // either way.
    const auto shown = ArrangeBadge(layout, Designed(), "market", true);
    EXPECT_TRUE(shown.Image10Visible);
    EXPECT_TRUE(shown.ShowsManagementIcon);
    EXPECT_FALSE(shown.Label10Visible);
    EXPECT_FALSE(ArrangeBadge(layout, Designed(), "market", false).Image10Visible);
  }
}

TEST(CorporationBadge, LayoutsTwoAndThreePlaceOnlyTheStationIcon) {
  const auto two = ArrangeBadge(2, Designed(), "bank", false).Controls;
  // Layout 2 centres Image10 vertically on Image1 (6500 + 450 - 240 = 6710) and leaves its left at
  // 0.
  EXPECT_DOUBLE_EQ(two.Image10.Top, 6500 + 450 - 240);
  EXPECT_DOUBLE_EQ(two.Image10.Left, 0);
  EXPECT_DOUBLE_EQ(two.Label10.Top, two.Image10.Top + 90);
  EXPECT_EQ(two.Image1, Designed().Image1);
  const auto three = ArrangeBadge(3, Designed(), "pl", false).Controls;
  EXPECT_DOUBLE_EQ(three.Image10.Left, 500 + 450 - 240);
  EXPECT_DOUBLE_EQ(three.Image10.Top, 9200);
  // Under layout 1, the "bank" tag gets no comments button, unlike "market".
  EXPECT_FALSE(ArrangeBadge(1, Designed(), "bank", false).CommentsButtonPlaced);
}

TEST(ClockHands, HalfPastTwo) {
  const TwipsBox face{1000, 2000, 1000, 1000};
  // The face centre is (1500, 2500). The minute hand is 0.8 of the 500 half-width and the hour
  // hand is 0.5 of it.
  const auto hands = ClockHandsFor(face, DateSerial(2012, 1, 1) + TimeSerial(14, 30, 0));
  EXPECT_DOUBLE_EQ(hands.Minute.X1, 1500);
  EXPECT_DOUBLE_EQ(hands.Minute.Y1, 2500);
  // Minute hand straight down, 400 long.
  EXPECT_NEAR(hands.Minute.X2, 1500, 1e-3);
  EXPECT_NEAR(hands.Minute.Y2, 2900, 1e-3);
  // Hour hand halfway between two and three o'clock (75 degrees from twelve), 250 long.
  EXPECT_NEAR(hands.Hour.X2, 1500 + 250 * std::sin(75 * 3.14159265 / 180), 1e-2);
  EXPECT_NEAR(hands.Hour.Y2, 2500 - 250 * std::cos(75 * 3.14159265 / 180), 1e-2);
}

}  // namespace
}  // namespace krvg
