// The introduction's rules without Qt: the phases and their timings, the ring of 32 pictures,
// the bouncing tokens of the corporations in the window's 10000 x 10000 scale, and when the
// closing sequence may end the program.
#pragma once

#include <array>
#include <vector>

namespace krvg {

inline constexpr const char* kIntroClass = "Intro";
// The Tag carries the phase: the banner, the animation, the closing sequence.
inline constexpr const char* kIntroTagBanner = "intro";
inline constexpr const char* kIntroTagRun = "run";
inline constexpr const char* kIntroTagEnd = "end";
inline constexpr unsigned kIntroBackColor = 0x00800000u;

inline constexpr const char* kIntroTitle = "The Korvalen Game";
inline constexpr const char* kGameSessionEnding = "Game Session Ending";
// The one-line notice under the banner's title.
inline constexpr const char* kIntroNotice =
    "A business game of our own making. All corporations, regions and figures are invented.";

// The timer: the banner stays five seconds; the ring steps every 100 ms with one pause of half a
// second; the tokens move every 50 ms.
inline constexpr int kIntroBannerMs = 5000;
inline constexpr int kIntroRingStepMs = 100;
inline constexpr int kIntroRingPauseMs = 500;
inline constexpr int kIntroTokenStepMs = 50;

// The window's scale for the tokens.
inline constexpr double kIntroScale = 10000.0;

// The closing sequence lasts at least 0.00021 day.
inline constexpr double kClosingSequenceSeconds = 0.00021 * 86400.0;  // 18.144

// The multimedia control's mode once the music has stopped.
inline constexpr int kMusicModeStopped = 525;

enum class IntroMode { Banner = 0, Ring = 1, Tokens = 2 };

// ---- the ring ------------------------------------------------------------------------------
inline constexpr int kRingPictures = 32;
// Pictures 0 to 15 show the common picture, 16 to 31 one card each; three cards carry a tooltip.
inline constexpr int kFirstCard = 16;
const char* RingPictureTooltip(int picture);

// Place k (0 to 8) of the ring: Left = (10000 - w) x k / 8 + (Screen.Width - 10000) / 2 twips,
// w being a card's width.
double RingPlaceLeft(int place, double pictureWidth, double screenWidth);

// Where a picture stands: its place (0 to 8) and its Top in twips.
struct RingSpot {
  int Place = 0;
  double Top = 0;
};
RingSpot RingSpotOfPicture(int picture);

// One step s (0 to 31) of the ring animation.
struct RingStep {
  int NextIntervalMs = kIntroRingStepMs;
  bool TokensToFront = false;  // step 24
  int Show = 0;                // the picture shown and brought to the front
  int Hide = -1;               // the picture hidden, -1 for none
  bool Last = false;           // step 31: the tokens take over
};
RingStep PlanRingStep(int step);

// ---- the tokens ----------------------------------------------------------------------------
struct IntroToken {
  double Left = 0;
  double Top = 0;
  int DirX = 0;   // -1 left, +1 right
  int DirY = 0;   // -1 up, +1 down
  int Speed = 1;  // 3 in the tick after a collision
  bool Visible = false;
};

struct TokenHalfSize {
  double Width = 0;
  double Height = 0;
};

// Left = rnd1 x 9100 + 450 and Top = rnd2 x 8200 + 900.
void PlaceToken(IntroToken& token, double rnd1, double rnd2);

// Sgn(0.5 - rnd): a direction drawn at random.
int RandomDirection(double rnd);

// Two tokens touch when their Lefts differ by at most twice the half width and their Tops by at
// most twice the half height. Each touching pair (j < i) gets speed 3; their horizontal
// directions reverse when they differ (their product is below 1), else their vertical ones.
void CollideTokens(std::vector<IntroToken>& tokens, TokenHalfSize half);

// Moves each token by its speed x twice its half size along each axis, stopping at the walls
// (Left 520 and 9510 - 2 x half width, Top 630 and 9370 - 2 x half height) and turning there;
// then speed 1 and visible. Returns how many times a token turned at a wall (sound 7 each).
int MoveTokens(std::vector<IntroToken>& tokens, TokenHalfSize half);

// ---- the closing sequence -------------------------------------------------------------------
// The closing sequence ends the program once more than 18.144 seconds have passed since it
// started (on the monotonic clock) and the music has stopped; missing music counts as stopped.
bool ClosingSequenceOver(double startSeconds, double nowSeconds, int musicMode);

}  // namespace krvg
