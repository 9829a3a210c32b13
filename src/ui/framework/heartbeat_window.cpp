#include "ui/framework/heartbeat_window.h"

#include <QAction>
#include <QIcon>

#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

void Breach(WindowEnvironment& env, const Form& form, const std::string& control) {
  env.ContractBreach("window " + form.ClassName() + " (Tag \"" + form.Tag() + "\") lacks " + control +
                     ", which the heartbeat reaches on it");
}

}  // namespace

void RunHeartbeatOnWindow(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  if (!form) return;
  const GameContext& game = env.Game;
  const HeartbeatWindowPlan plan = PlanHeartbeatForWindow(form->Tag(), form->isMaximized(), env.DebugMode);

  if (plan.Maximise) form->setWindowState(form->windowState() | Qt::WindowMaximized);

  if (plan.ClosingItems) {
    QAction* balance = form->MenuClosing_Balance();
    QAction* pl = form->MenuClosing_PL();
    if (!balance || !pl) return Breach(env, *form, "MenuClosing_Balance or MenuClosing_PL");
    balance->setEnabled(game.GameClosed);
    pl->setEnabled(game.GameClosed);
    if (QWidget* image21 = form->ControlAs<QWidget>("Image21"))
      image21->setVisible(game.GameClosed);
    else
      return Breach(env, *form, "Image21");
  }

  if (plan.IconFrame) {
    const int frame = env.WindowIconFrame;
    const QPixmap& picture = env.Pictures.IconFrames[static_cast<size_t>(frame % 9)];
    if (!picture.isNull()) form->setWindowIcon(QIcon(picture));
    env.WindowIconFrame = (frame + 1) % 9;
  }
}

}  // namespace krvg
