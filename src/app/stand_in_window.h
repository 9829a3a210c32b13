// The windows that are not built yet, as the player meets them in the running program: an empty
// window with the shortcut menu, left like every game window (its close button or Esc brings
// the player back to the main window and unloads it).
#pragma once

#include <string>
#include <vector>

#include "ui/framework/stub_form.h"

namespace krvg {

class StandInWindow : public StubForm {
  Q_OBJECT
 public:
  using StubForm::StubForm;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Leave();
};

// Every window class of the game that no window group has registered stands in as a
// StandInWindow; returns those classes, in the order of their rows.
std::vector<std::string> RegisterStandInWindowsForPlay(WindowEnvironment& env);

}  // namespace krvg
