#include "ui/framework/form_services.h"

#include <iostream>

#include <QMenuBar>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/vb_colors.h"
#include "platform/window_scroller.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

constexpr const char* kBackColorProperty = "krvgBackColor";

void CentreWidget(WindowEnvironment& env, QWidget* widget, bool vertically) {
  if (!widget) return;
  const ScreenMetrics& m = env.Platform.Screen;
  const double width = m.ToTwips(widget->width());
  const double height = m.ToTwips(widget->height());
  const double left = m.Width() / 2.0 - width / 2;
  const double top = vertically ? m.Height() / 2.0 - height / 2 : m.ToTwips(widget->y());
  PlaceFloating(env, widget, left, top, vertically ? Reckoning::FromScreen : Reckoning::AcrossScreen);
}

}  // namespace

QRect ScreenRoom(const WindowEnvironment& env) { return QRect(QPoint(0, 0), env.Platform.Screen.WorkAreaPixels()); }

TwipsRect SeenAreaTwips(const WindowEnvironment& env, const QWidget& thing) {
  const ScreenMetrics& m = env.Platform.Screen;
  const QRect seen = SeenArea(thing, ScreenRoom(env));
  return {m.ToTwips(seen.x()), m.ToTwips(seen.y()), m.ToTwips(seen.width()), m.ToTwips(seen.height())};
}

void PlaceFloating(const WindowEnvironment& env, QWidget* thing, const TwipsRect& wanted, Reckoning reckoning) {
  if (!thing) return;
  if (thing->isWindow()) return PlaceFloating(env, thing, wanted.Left, wanted.Top, reckoning);
  PlaceFloating(*thing, env.Platform.Screen.ToPixelRect(wanted.Left, wanted.Top, wanted.Width, wanted.Height), reckoning,
                ScreenRoom(env));
}

void PlaceFloating(const WindowEnvironment& env, QWidget* thing, double left, double top, Reckoning reckoning) {
  if (!thing) return;
  const ScreenMetrics& m = env.Platform.Screen;
  const QSize size = thing->isWindow() ? thing->frameGeometry().size() : thing->size();
  PlaceFloating(*thing, QRect(QPoint(m.ToPixels(left), m.ToPixels(top)), size), reckoning, ScreenRoom(env));
}

void CenterFormOnScreen(WindowEnvironment& env, QWidget* widget) { CentreWidget(env, widget, true); }

void CenterFormHorizontally(WindowEnvironment& env, QWidget* widget) {
  CentreWidget(env, widget, false);
}

double TopBelowMainMenuBar(WindowEnvironment& env) {
  Form* main = env.Registry.Existing("KRVGDemo");
  const QMenuBar* bar = main && main->isVisible() ? main->findChild<QMenuBar*>() : nullptr;
  if (!bar) return 0;
  return env.Platform.Screen.ToTwips(bar->mapToGlobal(QPoint(0, bar->height())).y());
}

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

void EndProgramNormally(WindowEnvironment& env) {
  env.Platform.Cursor.SetMousePointer(vbArrow);
  env.Platform.Exit.EndProgram(0);
}

}  // namespace krvg
