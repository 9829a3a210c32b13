/*
 * Carries out, on the current form, the steps that PlanHeartbeatForWindow chooses from the form's
 * Tag, its maximised state, debug mode and the open windows. Each step finds its controls by name
 * on the form. A missing control is reported through ContractBreach and ends this heartbeat's work
 * on the window, so the later steps are skipped. Game values come from env.Game. The icon frame
 * counter env.WindowIconFrame is the state carried from one heartbeat to the next.
 */
#include "ui/framework/heartbeat_window.h"

#include <cmath>
#include <string>

#include <QAction>
#include <QIcon>

#include "data/format.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

void Breach(WindowEnvironment& env, const Form& form, const std::string& control) {
  // The message names the form's class and Tag, so a failing window can be found.
  env.ContractBreach("window " + form.ClassName() + " (Tag \"" + form.Tag() + "\") lacks " + control +
                     ", which the heartbeat reaches on it");
}

// Trimmed of blanks (and the NULs of an unwritten name field).
std::string TrimmedName(const std::string& name) {
  // The two-argument constructor builds the set blank plus NUL. A plain " \0" literal would end at
  // the NUL and trim blanks only.
  const auto first = name.find_first_not_of(std::string(" \0", 2));
  // A name of nothing but blanks and NULs gives an empty string.
  if (first == std::string::npos) return {};
  const auto last = name.find_last_not_of(std::string(" \0", 2));
  return name.substr(first, last - first + 1);
}

// The corporation name as the badge shows it: its first "&" doubled, so the label shows it as a
// character.
std::string BadgeName(const std::string& name) {
  std::string text = TrimmedName(name);
  const auto amp = text.find('&');
  // Only the first "&" is doubled: "A&B" becomes "A&&B", and any later "&" stays single.
  if (amp != std::string::npos) text.insert(amp, "&");
  return text;
}

}  // namespace

void RunHeartbeatOnWindow(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  // With no current form the heartbeat does nothing to a window.
  if (!form) return;
  GameContext& game = env.Game;
  // A window that scrolls is maximised as its scroll area.
  QWidget* top = form->window();
  const HeartbeatWindowPlan plan = PlanHeartbeatForWindow(form->Tag(), top->isMaximized(), env.DebugMode, env.Windows);

  // ORing the flag keeps the window's other state flags as they were.
  if (plan.Maximise) top->setWindowState(top->windowState() | Qt::WindowMaximized);

  if (plan.DrawClock) DrawClockHands(env);

  if (plan.ClosingItems) {
    QAction* balance = form->MenuClosing_Balance();
    QAction* pl = form->MenuClosing_PL();
    // The return leaves the heartbeat at once, so nothing after this step runs for the window.
    if (!balance || !pl) return Breach(env, *form, "MenuClosing_Balance or MenuClosing_PL");
    // The balance and P&L items are open only after the game is closed.
    balance->setEnabled(game.GameClosed);
    pl->setEnabled(game.GameClosed);
    if (VbImage* image21 = form->Image21())
      image21->setVisible(game.GameClosed);
    else
      return Breach(env, *form, "Image21");
  }

  if (plan.GazetteDate) {
    VbLabel* date = form->Label5(3);
    if (!date) return Breach(env, *form, "Label5(3)");
    // The floor drops the time of day, so only the date is formatted.
    date->SetCaption(FormatDate(std::floor(game.GameDate), "dddd, mmmm d, yyyy"));
  }

  // Read once, so the real date and time labels below show the same instant.
  const double realNow = game.Clock().Now();
  if (plan.BadgeLabels) {
    VbLabel* labels[4] = {form->label1000(0), form->label1000(1), form->label1000(2), form->label1000(3)};
    for (VbLabel* label : labels)
      if (!label) return Breach(env, *form, "label1000(0..3) of the corporation badge");
    // An own-corporation number beyond the name list falls back to name 0.
    const size_t own = game.OwnCorporation < game.CorporationNames.size() ? game.OwnCorporation : 0;
    labels[0]->SetCaption(BadgeName(game.CorporationNames[own]));
    labels[1]->SetCaption("Company Date and Time\r\n" + FormatDate(game.GameDate, "mmmm d, yyyy") + "\r\n at " +
                          FormatDate(game.GameDate, "hh:mm:ss"));
    labels[2]->SetCaption(FormatDate(realNow, "dd.mm.yyyy"));
    labels[3]->SetCaption(FormatDate(realNow, "hh:mm:ss"));
  }

  if (plan.OverviewLabels) {
    VbLabel* labels[4] = {form->label1000(1), form->label1000(2), form->label1000(3), form->label1000(4)};
    for (VbLabel* label : labels)
      if (!label) return Breach(env, *form, "label1000(1..4) of the overview");
    labels[0]->SetCaption(FormatDate(game.GameDate, "dd.mm.yyyy"));
    labels[1]->SetCaption(FormatDate(realNow, "dd.mm.yyyy"));
    labels[2]->SetCaption(FormatDate(realNow, "hh:mm:ss"));
    labels[3]->SetCaption(FormatDate(game.GameDate, "hh:mm:ss"));
  }

  if (plan.IconFrame) {
    const int frame = env.WindowIconFrame;
    // Modulo 9 keeps the index in 0 to 8. A null picture leaves the icon unchanged, but the
    // counter still advances.
    const QPixmap& picture = env.Pictures.IconFrames[static_cast<size_t>(frame % 9)];
    if (!picture.isNull()) form->setWindowIcon(QIcon(picture));
    // The counter wraps from 8 back to 0.
    env.WindowIconFrame = (frame + 1) % 9;
  }
}

}  // namespace krvg
