/*
 * Fills every window class that no group registered with an empty placeholder window, and defines
 * how the player leaves one. The registration loop walks the game's window descriptors and
 * registers one factory per missing class. Each factory builds a StandInWindow titled with the
 * class name, maximised unless its tag is on the not-maximised list, with the contract controls
 * added.
 */
#include "app/stand_in_window.h"

#include <set>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

// The main window, when one exists, becomes current and is shown before this window unloads, so
// the player lands on it.
void StandInWindow::Leave() {
  WindowEnvironment& env = Env();
  if (Form* main = env.Registry.Instance(FormRegistry::kMainWindowClass)) {
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
  }
  env.Registry.Unload(this);
}

void StandInWindow::closeEvent(QCloseEvent* event) {
  // The close is refused here because Leave unloads the window through the registry instead.
  event->ignore();
  Leave();
}

void StandInWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return Leave();
  StubForm::keyPressEvent(event);
}

void StandInWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A right click opens the shortcut menu only when Menushortcut() allows it; otherwise the base
  // class handles the release.
  if (event->button() == Qt::RightButton && Menushortcut()) return ShowShortcutMenu(Env());
  StubForm::mouseReleaseEvent(event);
}

std::vector<std::string> RegisterStandInWindowsForPlay(WindowEnvironment& env) {
  std::vector<std::string> standIns;
  for (const WindowDescriptor* row : env.Windows.Classes()) {
    if (env.Registry.IsRegistered(row->ClassName)) continue;
    // The factory runs later, outside this loop, so the methods, class name and tag are captured
    // by value.
    std::set<WindowMethod> methods(row->Methods.begin(), row->Methods.end());
    const std::string className(row->ClassName);
    const std::string tag(row->Tag);
    env.Registry.RegisterClass(className, [=](WindowEnvironment& e) {
      auto form = std::make_unique<StandInWindow>(e, className, tag, methods);
      form->setWindowTitle(QString::fromStdString(className));
      form->SetDesignMaximised(!TagOccursIn(tag, e.Windows.Lists().NotMaximised));
      // Full screen even where no window manager maximises it.
      if (form->DesignMaximised())
        if (const QScreen* screen = QGuiApplication::primaryScreen()) form->setGeometry(screen->availableGeometry());
      AddContractControls(*form);
      return form;
    });
    standIns.push_back(className);
  }
  return standIns;
}

}  // namespace krvg
