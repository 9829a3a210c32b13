// The introduction's rules: the ring, the tokens with their walls and collisions, the end of the
// closing sequence.
#include <gtest/gtest.h>

#include "ui/main/intro_logic.h"

namespace krvg {
namespace {

TEST(IntroRing, PicturesGoRoundClockwiseAndTheCardsTakeTheirPlaces) {
  struct Case {
    int picture, place;
    double top;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 3960},  {3, 4, 2760},  {7, 8, 5400},  {8, 7, 6720},
                                         {11, 4, 7800}, {15, 0, 5400}, {16, 0, 5400}, {20, 4, 7800},
                                         {24, 8, 5400}, {25, 7, 3960}, {28, 4, 2760}, {31, 1, 3960}}) {
    const RingSpot spot = RingSpotOfPicture(c.picture);
    EXPECT_EQ(spot.Place, c.place) << c.picture;
    EXPECT_EQ(spot.Top, c.top) << c.picture;
  }
  // Every card stands where one common picture stood.
  for (int card = 16; card < 32; ++card) {
    const RingSpot spot = RingSpotOfPicture(card);
    bool found = false;
    for (int common = 0; common < 16; ++common) {
      const RingSpot other = RingSpotOfPicture(common);
      found = found || (other.Place == spot.Place && other.Top == spot.Top);
    }
    EXPECT_TRUE(found) << card;
  }
  // Places spread the 10000-twip ring over the middle of the screen.
  EXPECT_DOUBLE_EQ(RingPlaceLeft(0, 1935, 20490), 5245);
  EXPECT_DOUBLE_EQ(RingPlaceLeft(8, 1935, 20490), 5245 + 8065);
  EXPECT_STREQ(RingPictureTooltip(17), "Latvia");
  EXPECT_STREQ(RingPictureTooltip(23), "Hungary");
  EXPECT_STREQ(RingPictureTooltip(25), "Italy");
  EXPECT_STREQ(RingPictureTooltip(16), "");
}

TEST(IntroRing, StepsPauseOnceThenSwapCommonPicturesForCards) {
  int totalMs = 0;
  for (int s = 0; s < 31; ++s) totalMs += PlanRingStep(s).NextIntervalMs;
  EXPECT_EQ(totalMs, 30 * 100 + 500);  // about three and a half seconds
  EXPECT_EQ(PlanRingStep(15).NextIntervalMs, 500);
  EXPECT_EQ(PlanRingStep(15).Hide, -1);
  EXPECT_EQ(PlanRingStep(16).Hide, 15);
  EXPECT_TRUE(PlanRingStep(24).TokensToFront);
  EXPECT_FALSE(PlanRingStep(23).TokensToFront);
  const RingStep last = PlanRingStep(31);
  EXPECT_TRUE(last.Last);
  EXPECT_EQ(last.Hide, 0);
  EXPECT_EQ(last.NextIntervalMs, 50);
}

class TokenTest : public ::testing::Test {
 protected:
  TokenHalfSize half{240, 240};
  IntroToken Token(double left, double top, int dirX, int dirY) {
    IntroToken t;
    t.Left = left;
    t.Top = top;
    t.DirX = dirX;
    t.DirY = dirY;
    return t;
  }
};

TEST_F(TokenTest, WallsStopAndTurnTokensWithOneSoundEach) {
  struct Case {
    IntroToken before;
    double left, top;
    int dirX, dirY, turns;
  };
  const std::vector<Case> cases = {
      {Token(1200, 5000, -1, 0), 720, 5000, -1, 0, 0},    // a free step of twice the half width
      {Token(900, 5000, -1, 0), 520, 5000, 1, 0, 1},      // stops at 520 and turns right
      {Token(1001, 5000, -1, 0), 521, 5000, 1, 0, 1},     // 522 or less counts as the wall
      {Token(1003, 5000, -1, 0), 523, 5000, -1, 0, 0},
      {Token(8800, 5000, 1, 0), 9030, 5000, -1, 0, 1},    // right wall: 9510 - 2 x 240
      {Token(8000, 5000, 1, 0), 8480, 5000, 1, 0, 0},
      {Token(5000, 900, 0, -1), 5000, 630, 0, 1, 1},      // top wall 630
      {Token(5000, 8700, 0, 1), 5000, 8890, 0, -1, 1},    // bottom wall: 9370 - 2 x 240
      {Token(900, 900, -1, -1), 520, 630, 1, 1, 2},       // a corner turns both ways
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    std::vector<IntroToken> tokens{cases[i].before};
    EXPECT_EQ(MoveTokens(tokens, half), cases[i].turns) << i;
    EXPECT_DOUBLE_EQ(tokens[0].Left, cases[i].left) << i;
    EXPECT_DOUBLE_EQ(tokens[0].Top, cases[i].top) << i;
    EXPECT_EQ(tokens[0].DirX, cases[i].dirX) << i;
    EXPECT_EQ(tokens[0].DirY, cases[i].dirY) << i;
    EXPECT_TRUE(tokens[0].Visible);
  }
}

TEST_F(TokenTest, TouchingTokensSpeedUpForOneTickAndBounce) {
  // Opposite horizontal directions: both reverse horizontally and move three steps.
  std::vector<IntroToken> tokens{Token(4000, 4000, 1, 1), Token(4400, 4300, -1, 1)};
  CollideTokens(tokens, half);
  EXPECT_EQ(tokens[0].Speed, 3);
  EXPECT_EQ(tokens[1].Speed, 3);
  EXPECT_EQ(tokens[0].DirX, -1);
  EXPECT_EQ(tokens[1].DirX, 1);
  EXPECT_EQ(tokens[0].DirY, 1);
  MoveTokens(tokens, half);
  EXPECT_DOUBLE_EQ(tokens[0].Left, 4000 - 3 * 480);
  EXPECT_DOUBLE_EQ(tokens[1].Left, 4400 + 3 * 480);
  EXPECT_EQ(tokens[0].Speed, 1);  // for one tick only

  // Same horizontal direction: the vertical directions reverse instead.
  tokens = {Token(4000, 4000, 1, 1), Token(4480, 4480, 1, -1)};
  CollideTokens(tokens, half);
  EXPECT_EQ(tokens[0].DirX, 1);
  EXPECT_EQ(tokens[0].DirY, -1);
  EXPECT_EQ(tokens[1].DirY, 1);

  // Just apart: nothing happens.
  tokens = {Token(4000, 4000, 1, 1), Token(4481, 4000, -1, 1)};
  CollideTokens(tokens, half);
  EXPECT_EQ(tokens[0].Speed, 1);
  EXPECT_EQ(tokens[0].DirX, 1);
}

TEST_F(TokenTest, RandomPlacesAndDirections) {
  IntroToken t;
  PlaceToken(t, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(t.Left, 450);
  EXPECT_DOUBLE_EQ(t.Top, 900);
  PlaceToken(t, 0.5, 0.5);
  EXPECT_DOUBLE_EQ(t.Left, 5000);
  EXPECT_DOUBLE_EQ(t.Top, 5000);
  EXPECT_EQ(RandomDirection(0.1), 1);
  EXPECT_EQ(RandomDirection(0.9), -1);
}

TEST(IntroClosing, EndsAfterItsSecondsOnceTheMusicHasStopped) {
  EXPECT_FALSE(ClosingSequenceOver(100, 100 + 18.1, 525));
  EXPECT_TRUE(ClosingSequenceOver(100, 100 + 18.2, 525));
  EXPECT_FALSE(ClosingSequenceOver(100, 100 + 60, 526));  // still playing
  EXPECT_FALSE(ClosingSequenceOver(100, 105, 525));
}

}  // namespace
}  // namespace krvg
