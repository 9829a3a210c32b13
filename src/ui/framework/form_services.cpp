/*
 * Helpers shared by the game's windows: placing windows and controls on the screen's work area in
 * twips or pixels, centring them, finding the line below the main window's menu bar, colouring
 * buttons by their enabled state, sounds, waits and the program's two endings. Every placement
 * ends in PlaceFloatingIn, with the work area as the room. A window is moved by its frame's corner
 * and keeps its frame's size, while a control takes the whole rectangle it is given. Ending
 * normally first closes the game files, which stops the heartbeat clock, and exits with the
 * file-error status when closing them reported a fault.
 */
#include "ui/framework/form_services.h"

#include <iostream>

#include <QMenuBar>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "platform/vb_colors.h"
#include "platform/window_scroller.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// The colour SetButtonEnabled gives a button is also stored here, so that ButtonBackColor can read
// it back; a button that never got one reads as the button face colour.
constexpr const char* kBackColorProperty = "krvgBackColor";

// The size PlaceFloating moves `thing` by: a window's frame, title bar included.
QSize PlacedSize(const QWidget& thing) { return thing.isWindow() ? thing.frameGeometry().size() : thing.size(); }

}  // namespace

QRect ScreenRoom(const WindowEnvironment& env) { return env.Platform.Screen.WorkAreaPixels(); }

// The part of `thing` within the work area (SeenArea), with each of its four values converted to
// twips on its own.
TwipsRect SeenAreaTwips(const WindowEnvironment& env, const QWidget& thing) {
  const ScreenMetrics& m = env.Platform.Screen;
  const QRect seen = SeenArea(thing, ScreenRoom(env));
  return {m.ToTwips(seen.x()), m.ToTwips(seen.y()), m.ToTwips(seen.width()), m.ToTwips(seen.height())};
}

void PlaceFloating(const WindowEnvironment& env, QWidget* thing, const TwipsRect& wanted, Reckoning reckoning) {
  if (!thing) return;
  // A window is placed by its top-left corner only: it keeps its frame's size, so wanted.Width and
  // wanted.Height are not used for it.
  if (thing->isWindow()) return PlaceFloatingCorner(env, thing, wanted.Left, wanted.Top, reckoning);
  PlaceFloatingIn(*thing, env.Platform.Screen.ToPixelRect(wanted.Left, wanted.Top, wanted.Width, wanted.Height),
                  reckoning, ScreenRoom(env));
}

void PlaceFloatingCorner(const WindowEnvironment& env, QWidget* thing, double left, double top, Reckoning reckoning) {
  if (!thing) return;
  const ScreenMetrics& m = env.Platform.Screen;
  PlaceFloatingIn(*thing, QRect(QPoint(m.ToPixels(left), m.ToPixels(top)), PlacedSize(*thing)), reckoning,
                  ScreenRoom(env));
}

void PlaceFloatingPixels(const WindowEnvironment& env, QWidget* thing, const QRect& wanted, Reckoning reckoning) {
  if (!thing) return;
  // As in PlaceFloating, a window takes only the corner of `wanted` and keeps its frame's size.
  const QRect place = thing->isWindow() ? QRect(wanted.topLeft(), PlacedSize(*thing)) : wanted;
  PlaceFloatingIn(*thing, place, reckoning, ScreenRoom(env));
}

void ShowFloatingAgain(const WindowEnvironment& env, QWidget* thing) {
  if (!thing) return;
  // A window is measured by its frame, title bar included, which is what PlaceFloatingPixels
  // places by, so placing it again where it stands does not shift it.
  const QRect now = thing->isWindow() ? thing->frameGeometry() : thing->geometry();
  PlaceFloatingPixels(env, thing, now, Reckoning::OnWindow);
  thing->show();
}

TwipsPoint CentredPlace(const WindowEnvironment& env, const QWidget& thing) {
  const ScreenMetrics& m = env.Platform.Screen;
  const QSize size = PlacedSize(thing);
  if (thing.isWindow()) {
    const QRect room = ScreenRoom(env);
    // The window's corner is half the work area's free room from the work area's own corner: a
    // work area 1000 twips wide with a window 400 twips wide puts the left at 300 past the area's
    // left edge.
    return FromScreenCorner(env, (m.ToTwips(room.width()) - m.ToTwips(size.width())) / 2,
                            (m.ToTwips(room.height()) - m.ToTwips(size.height())) / 2);
  }
  // A control is centred on the screen metrics' full Width and Height, with no offset for the work
  // area.
  return {m.Width() / 2.0 - m.ToTwips(size.width()) / 2, m.Height() / 2.0 - m.ToTwips(size.height()) / 2};
}

TwipsPoint FromScreenCorner(const WindowEnvironment& env, double left, double top) {
  const ScreenMetrics& m = env.Platform.Screen;
  const QRect room = ScreenRoom(env);
  return {m.ToTwips(room.x()) + left, m.ToTwips(room.y()) + top};
}

void CenterFormOnScreen(WindowEnvironment& env, QWidget* widget) {
  if (!widget) return;
  const TwipsPoint at = CentredPlace(env, *widget);
  PlaceFloatingCorner(env, widget, at.Left, at.Top, Reckoning::FromScreen);
}

void CenterFormHorizontally(WindowEnvironment& env, QWidget* widget) {
  if (!widget) return;
  const TwipsPoint at = CentredPlace(env, *widget);
  // A window's y is its frame's.
  PlaceFloatingCorner(env, widget, at.Left, env.Platform.Screen.ToTwips(widget->y()), Reckoning::AcrossScreen);
}

// Without a visible main window or a menu bar on it, the top of the work area is returned instead;
// otherwise the screen y of the bar's bottom edge, in twips.
double TopBelowMainMenuBar(WindowEnvironment& env) {
  Form* main = env.Registry.Existing(FormRegistry::kMainWindowClass);
  const QMenuBar* bar = main && main->isVisible() ? main->findChild<QMenuBar*>() : nullptr;
  if (!bar) return env.Platform.Screen.ToTwips(ScreenRoom(env).y());
  return env.Platform.Screen.ToTwips(bar->mapToGlobal(QPoint(0, bar->height())).y());
}

// When ButtonEnabledFor gives no back colour, the button's palette and stored colour stay as they
// were.
void SetButtonEnabled(QWidget* button, int enabled) {
  if (!button) return;
  const ButtonEnabledLook look = ButtonEnabledFor(enabled);
  button->setEnabled(look.Enabled);
  if (look.BackColor) {
    button->setProperty(kBackColorProperty, QVariant::fromValue<uint>(*look.BackColor));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, VbColorToQColor(*look.BackColor));
    button->setPalette(palette);
  }
}

uint32_t ButtonBackColor(const QWidget* button) {
  if (!button) return kVbButtonFace;
  const QVariant v = button->property(kBackColorProperty);
  return v.isValid() ? v.value<uint>() : kVbButtonFace;
}

void PlaySoundEffect(WindowEnvironment& env, int sound) {
  if (env.SoundOff) return;
  env.Platform.Sound.PlaySound(sound);
}

bool IsDecisionAreaOpen(const WindowEnvironment& env, uint8_t satellite, uint8_t area) {
  return IsDecisionAreaOpen(env.Game.LiveCompany.DecisionAreaMask, satellite, area);
}

// The hourglass shows for the whole sleep, which runs on the game's clock for the span
// WaitSecondsDuration reckons from its current time.
void WaitSeconds(WindowEnvironment& env, int seconds) {
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  IClock& clock = env.Game.Clock();
  clock.Sleep(WaitSecondsDuration(clock.Now(), seconds));
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

void EndProgram(WindowEnvironment& env, const std::string& error, const std::string& where) {
  env.Platform.Cursor.SetMousePointer(vbArrow);
  std::cerr << "The Korvalen Game ends after an error in " << where << ": " << error << std::endl;
  env.Platform.Exit.EndProgram(kErrorExitStatus);
}

void TellGameFault(WindowEnvironment& env, const std::string& message) {
  std::cerr << message << std::endl;
  env.Platform.Cursor.SetMousePointer(vbArrow);
  env.Platform.MessageBox.MsgBox(message, vbCritical, "The Korvalen Game");
}

int CloseGameFiles(WindowEnvironment& env) {
  GameContext& game = env.Game;
  // No heartbeat runs any more, not even from inside the box that tells a fault.
  game.ClockRunning = false;
  // An empty string means the files were released; any other text is the fault, which sets the
  // game's exit status and is shown in a box.
  const std::string fault = ReleaseDataFiles(game);
  if (fault.empty()) return 0;
  game.ExitStatus = kFileErrorExitStatus;
  TellGameFault(env, fault);
  return kFileErrorExitStatus;
}

void EndProgramNormally(WindowEnvironment& env) {
  const int status = CloseGameFiles(env);
  env.Platform.Cursor.SetMousePointer(vbArrow);
  env.Platform.Exit.EndProgram(status);
}

}  // namespace krvg
