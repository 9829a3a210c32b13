#include "ui/framework/form_services_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"

namespace krvg {
namespace {

TEST(IsBitSet, BitsOfAByte) {
  EXPECT_TRUE(IsBitSet(5, 0));
  EXPECT_TRUE(IsBitSet(5, 2));
  EXPECT_FALSE(IsBitSet(5, 1));
  EXPECT_TRUE(IsBitSet(255, 7));
  EXPECT_FALSE(IsBitSet(127, 7));
  // A byte has no ninth bit: asking for it is answered, not undefined.
  EXPECT_FALSE(IsBitSet(255, 8));
  EXPECT_FALSE(IsBitSet(255, 200));
}

TEST(IsDecisionAreaOpen, ASetBitClosesTheAreaToTheMainStation) {
  for (uint8_t area = 0; area < 8; ++area) {
    EXPECT_TRUE(IsDecisionAreaOpen({0, 0}, 0, area)) << int(area);
    EXPECT_EQ(IsDecisionAreaOpen({1, 0}, 0, area), area != 0) << int(area);
  }
  // Only the lowest byte of the first Long speaks for the main station.
  EXPECT_TRUE(IsDecisionAreaOpen({0x100, -1}, 0, 0));
  EXPECT_FALSE(IsDecisionAreaOpen({0x100, 0}, 1, 0));
}

TEST(IsDecisionAreaOpen, BytesAreTakenAfterAdding2To31) {
  // Adding 2^31 leaves the lower three bytes and flips the top bit of the fourth.
  const auto bytes = DecisionAreaBytes({0x01020304, -1});
  EXPECT_EQ(bytes[0], 0x04);
  EXPECT_EQ(bytes[1], 0x03);
  EXPECT_EQ(bytes[2], 0x02);
  EXPECT_EQ(bytes[3], 0x81);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[7], 0x7F);
  EXPECT_EQ(DecisionAreaBytes({0, 0})[3], 0x80);
  // So a mask of 0 leaves every area of station 3 closed, and a station beyond 7 is closed.
  EXPECT_FALSE(IsDecisionAreaOpen({0, 0}, 3, 7));
  EXPECT_FALSE(IsDecisionAreaOpen({0, 0}, 8, 0));
}

TEST(ButtonEnabled, TrueFalseAndOtherValues) {
  auto on = ButtonEnabledFor(-1);
  EXPECT_TRUE(on.Enabled);
  EXPECT_EQ(on.BackColor, kWhite);
  auto off = ButtonEnabledFor(0);
  EXPECT_FALSE(off.Enabled);
  EXPECT_EQ(off.BackColor, kSystemMenuColour);
  auto other = ButtonEnabledFor(1);
  EXPECT_TRUE(other.Enabled);
  EXPECT_FALSE(other.BackColor.has_value());
}

TEST(WaitSeconds, EndsAtTheSecondTheClockRuleGives) {
  struct Case {
    int startSecond;
    int seconds;
    int endSecond;  // of the minute, wrapping
  };
  const Case cases[] = {{10, 2, 13}, {57, 2, 0}, {58, 2, 0}, {57, 4, 1}, {56, 2, 59},
                        {0, 10, 11}, {55, 10, 5}, {59, 0, 0}};
  const double day = DateSerial(2012, 1, 1);
  for (const auto& c : cases) {
    for (double fraction : {0.0, 0.4}) {
      const double start = day + TimeSerial(14, 30, c.startSecond) + fraction / 86400.0;
      const double wait = WaitSecondsDuration(start, c.seconds);
      EXPECT_GT(wait, 0.0);
      EXPECT_EQ(Second(start + wait / 86400.0), c.endSecond)
          << c.startSecond << " + " << c.seconds << " (fraction " << fraction << ")";
      EXPECT_LE(wait, c.seconds + 1.0);
    }
  }
}

TEST(WaitSeconds, OutOfRangeSecondsAreHeld) {
  const double start = DateSerial(2012, 1, 1) + TimeSerial(0, 0, 10);
  EXPECT_DOUBLE_EQ(WaitSecondsDuration(start, -5), 1.0);
  EXPECT_LE(WaitSecondsDuration(start, 100000), 60.0);
}

}  // namespace
}  // namespace krvg
