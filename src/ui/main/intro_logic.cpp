/*
 * Works out the introduction's layout and timing without any widgets. It places the 32 ring
 * pictures on an upper and a lower arc, plans what each ring step shows and hides and how long it
 * waits, and moves the tokens inside the field walls. It also decides when the closing sequence
 * may end. The ring functions return small plain structs. The token functions change a vector in
 * place: CollideTokens sets speeds and directions that MoveTokens then uses, and MoveTokens resets
 * every speed to 1 afterwards.
 */
#include "ui/main/intro_logic.h"

#include <algorithm>
#include <cmath>

namespace krvg {

namespace {

// Tops of places 1 to 7 on the two arcs; both ends (places 0 and 8) stand at 5400.
constexpr std::array<double, 7> kUpperArcTops = {3960, 3480, 3120, 2760, 3120, 3480, 3960};
constexpr std::array<double, 7> kLowerArcTops = {6720, 7200, 7560, 7800, 7560, 7200, 6720};
constexpr double kRingEndTop = 5400;

// Any place outside 1 to 7 gets the shared end top, so both arcs meet at the same height at places
// 0 and 8. Place k otherwise reads element k - 1; for example, place 4 on the upper arc gives
// 2760.
double ArcTop(const std::array<double, 7>& arc, int place) {
  if (place <= 0 || place >= 8) return kRingEndTop;
  return arc[static_cast<size_t>(place - 1)];
}

// The walls of the token field in the 10000 x 10000 scale.
constexpr double kWallLeft = 520, kTurnLeft = 522;
constexpr double kWallRight = 9510, kTurnRight = 9508;
constexpr double kWallTop = 630, kTurnTop = 632;
constexpr double kWallBottom = 9370, kTurnBottom = 9368;

// One axis of a token's move; true when it turned at a wall.
bool MoveAxis(double& position, int& direction, double step, double size, double wallLow,
              double turnLow, double wallHigh, double turnHigh) {
  // Moving toward the low wall, the position is clamped at wallLow, and the token turns once it is
  // at or below turnLow. Since turnLow lies 2 past the wall, a clamped token always turns. For
  // example, Left 600, step 200 and direction -1 give max(400, 520) = 520, which is at most 522,
  // so the direction becomes +1. A direction of 0 never moves and never turns.
  if (direction < 0) {
    position = std::max(position - step, wallLow);
    if (position <= turnLow) {
      direction = 1;
      return true;
    }
  } else if (direction > 0) {
    // The high side limits the near edge to wallHigh - size, so the far edge stays inside the wall
    // and meets turnHigh, which lies 2 short of it.
    position = std::min(position + step, wallHigh - size);
    if (position + size >= turnHigh) {
      direction = -1;
      return true;
    }
  }
  return false;
}

}  // namespace

// Only pictures 17, 23 and 25 carry a tooltip; every other picture gets an empty string.
const char* RingPictureTooltip(int picture) {
  switch (picture) {
    case 17: return "Latvia";
    case 23: return "Hungary";
    case 25: return "Italy";
    default: return "";
  }
}

double RingPlaceLeft(int place, double pictureWidth, double screenWidth) {
  // Places spread evenly over a 10000-wide band centred on the screen, with place 8 ending a
  // picture width short of the band's right edge. For example, width 1000, screen 12000 and place
  // 4 give 9000 x 4 / 8 + 1000 = 5500.
  return (kIntroScale - pictureWidth) * place / 8.0 + (screenWidth - kIntroScale) / 2.0;
}

RingSpot RingSpotOfPicture(int picture) {
  RingSpot spot;
  // Pictures 0 to 15 go once round the ring: 7 ends at place 8 (top 5400), 8 starts the lower arc
  // at place 7, and 10 lands on place 5 at 7560. The cards go round again: 20 is place 4 at 7800,
  // and 25 is place 7 at 3960. A number outside 0 to 31 keeps place 0 and top 0.
  if (picture >= 0 && picture <= 7) {  // upper arc, clockwise from place 1 to the right end
    spot.Place = picture + 1;
    spot.Top = ArcTop(kUpperArcTops, spot.Place);
  } else if (picture >= 8 && picture <= 15) {  // lower arc, back to the left end
    spot.Place = 15 - picture;
    spot.Top = ArcTop(kLowerArcTops, spot.Place);
  } else if (picture >= 16 && picture <= 24) {  // the cards: lower arc, left to right
    spot.Place = picture - 16;
    spot.Top = ArcTop(kLowerArcTops, spot.Place);
  } else if (picture >= 25 && picture <= 31) {  // and the upper arc, right to left
    spot.Place = 32 - picture;
    spot.Top = ArcTop(kUpperArcTops, spot.Place);
  }
  return spot;
}

// Step 15 waits the half-second pause. From step 16 on, each step also hides picture 31 - step, so
// step 16 hides 15 and step 31 hides 0. Step 31 switches the timer to the token cadence.
RingStep PlanRingStep(int step) {
  RingStep plan;
  plan.Show = step;
  plan.NextIntervalMs = step == 15 ? kIntroRingPauseMs : kIntroRingStepMs;
  plan.TokensToFront = step == 24;
  if (step > 15) plan.Hide = 31 - step;
  if (step >= 31) {
    plan.Last = true;
    plan.NextIntervalMs = kIntroTokenStepMs;
  }
  return plan;
}

void PlaceToken(IntroToken& token, double rnd1, double rnd2) {
  // With rnd1 and rnd2 between 0 and 1, Left falls between 450 and 9550 and Top between 900 and
  // 9100.
  token.Left = rnd1 * 9100 + 450;
  token.Top = rnd2 * 8200 + 900;
}

int RandomDirection(double rnd) {
  // An rnd below 0.5 gives +1 and one above gives -1. Exactly 0.5 gives 0, which leaves the token
  // still on that axis.
  const double v = 0.5 - rnd;
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

void CollideTokens(std::vector<IntroToken>& tokens, TokenHalfSize half) {
  // Each pair is tested once (j < i). A token touching two others is reversed once per pair, so
  // the two reversals cancel. The product is below 1 when the directions differ or either one is
  // 0: +1 and -1 reverse horizontally, while +1 and +1 reverse vertically.
  for (size_t i = 0; i < tokens.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      IntroToken& a = tokens[i];
      IntroToken& b = tokens[j];
      if (std::abs(a.Left - b.Left) > 2 * half.Width || std::abs(a.Top - b.Top) > 2 * half.Height) continue;
      a.Speed = 3;
      b.Speed = 3;
      if (a.DirX * b.DirX < 1) {
        a.DirX = -a.DirX;
        b.DirX = -b.DirX;
      } else {
        a.DirY = -a.DirY;
        b.DirY = -b.DirY;
      }
    }
  }
}

int MoveTokens(std::vector<IntroToken>& tokens, TokenHalfSize half) {
  int turns = 0;
  for (IntroToken& t : tokens) {
    // A token normally moves one full token size per tick. After a collision it moves three.
    const double stepX = t.Speed * 2 * half.Width;
    const double stepY = t.Speed * 2 * half.Height;
    if (MoveAxis(t.Left, t.DirX, stepX, 2 * half.Width, kWallLeft, kTurnLeft, kWallRight, kTurnRight)) ++turns;
    if (MoveAxis(t.Top, t.DirY, stepY, 2 * half.Height, kWallTop, kTurnTop, kWallBottom, kTurnBottom)) ++turns;
    // Resetting the speed here makes a collision's speed 3 last for exactly one move.
    t.Speed = 1;
    t.Visible = true;
  }
  // Turns are counted per axis, so a token that hits a corner adds 2.
  return turns;
}

bool ClosingSequenceOver(double startSeconds, double nowSeconds, int musicMode) {
  // Both conditions must hold. Once the time has passed, the sequence still waits for the music
  // mode to report stopped; at exactly 18.144 seconds it has not yet ended.
  return nowSeconds - startSeconds > kClosingSequenceSeconds && musicMode == kMusicModeStopped;
}

}  // namespace krvg
