// A text box that reports every key the way the windows' key handlers take it: KeyDown and KeyUp
// with (KeyCode, Shift), KeyPress with KeyAscii. Windows keep one in focus to catch keys such as
// Esc and Ctrl+Shift+C; it types like any text box otherwise.
#pragma once

#include <QLineEdit>

namespace krvg {

class KeyCatcher : public QLineEdit {
  Q_OBJECT
 public:
  explicit KeyCatcher(QWidget* parent = nullptr);

 signals:
  void KeyDown(int KeyCode, int Shift);
  void KeyPress(int KeyAscii);
  void KeyUp(int KeyCode, int Shift);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
};

// Makes `window` the active window again and puts the keyboard focus on its key catcher (the first
// one on show that takes input), so that its keys work at once. A modal box that closes leaves no
// window active on some desktops: without this no key reaches the game until the player clicks a
// window. A window that is gone or hidden is left alone; one without a key catcher is only
// activated.
void GiveKeysBackTo(QWidget* window);

}  // namespace krvg
