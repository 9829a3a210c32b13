// The introduction window Intro: the full-screen window that opens the game and closes it. It
// shows a banner with the music for five seconds, then a ring of 32 pictures and one token per
// corporation bouncing across the screen; a click, Enter or Space opens the corporation login on
// top of it. When the player quits, it comes back with the Tag "end" and plays the closing
// sequence before the program ends. Its rules are in intro_logic.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QTimer>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/main/intro_logic.h"

namespace krvg {

class FlexGrid;
class VbImage;
class VbPictureBox;
class VbShape;

// How the windows of the introduction's part of the game (the introduction and the login) are
// shown modally: WaitWhileModal returns when the window shown has been closed or unloaded.
// Empty: an event loop of its own runs until then. Window tests put a stand-in here that returns
// at once, and drive the window's handlers themselves.
struct IntroServices {
  std::function<void(Form&)> WaitWhileModal;
  // Set by the login once it has shown the main window; the windows of one registration share it.
  std::shared_ptr<bool> LoggedIn;
};

class Intro : public Form {
  Q_OBJECT
 public:
  Intro(WindowEnvironment& env, IntroServices services);
  ~Intro() override;

  void formLoad() override;
  void formActivate() override;

  // A click on the window or its pictures and grids, Enter and Space: the login opens (or, in the
  // closing sequence, the program ends).
  void ProceedFromIntro();
  void Form_KeyPress(int KeyAscii);
  void Timer1_Timer();

  // Shows the window modally and returns when it has gone.
  void ShowModally();
  const IntroServices& Services() const { return services_; }

  // ---- window state ----------------------------------------------------------------------------
  IntroMode Mode = IntroMode::Banner;
  int RingStepIndex = 0;  // the ring step, 0 to 31
  std::vector<IntroToken> Tokens;
  TokenHalfSize TokenHalf;
  bool TokenDirectionsSet = false;
  double ClosingStartSeconds = 0;  // on the monotonic clock

  // ---- controls ------------------------------------------------------------------------------
  VbShape* Shape1 = nullptr;
  VbImage* Image6 = nullptr;
  VbImage* Image1 = nullptr;
  VbPictureBox* Picture1 = nullptr;
  std::array<FlexGrid*, 3> MSFlexGrid100{};  // elements 0 and 2
  FlexGrid* MsflexGrid1 = nullptr;
  VbImage* Image2 = nullptr;
  std::array<VbShape*, 2> Shape100{};
  std::array<VbImage*, kRingPictures> Image4{};
  // The design picture of each ring place, read when the place is first shown.
  std::array<std::string_view, kRingPictures> RingPictureNames{};
  std::vector<VbImage*> IMAGE3;
  // The banner's, the ring's and the tokens' clock. The window's own, so that it stops when the
  // window goes: left for the login, the introduction plays no sound and ends no program after.
  QTimer Timer1{this};

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void PlaceRing();
  void PlaceTokenWidget(size_t i);
  void ShowBanner(bool shown);
  void RunRingStep();
  void RunTokenStep();
  void PlaceTokensAtRandom();
  // Scale units of the 10000 x 10000 field to pixels of the window and back.
  double ScaleX() const;
  double ScaleY() const;

  IntroServices services_;
};

// The introduction's controls.
ControlTable IntroControlTable();

// Registers the introduction and the corporation login with the registry of the environment.
void RegisterIntroWindows(WindowEnvironment& env, IntroServices services = {});

// Start-up's introduction (the window side of UiHooks::RunIntroductionAndLogin): shows the
// introduction modally, with the login inside it. Returns the quarter length the player chose
// (GameSpeedOption) once the login has named the corporations and shown the main window, or -1
// when the game did not get that far (the player left with "Exit Game", or the program is
// ending). Start-up goes on at once with every corporation's session.
int RunIntroduction(WindowEnvironment& env);

}  // namespace krvg
