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

// Makes `window` the active window and puts the keyboard focus where its keys are taken: its key
// catcher (the first one on show that takes input), else the control it names as its focus proxy,
// so that its keys work at once. This is the one way code gives a window the keys, whether it
// brings the window up or back: a modal box that closes leaves no window active on some desktops,
// and a bare activation leaves the focus wherever the window last had it (the window itself, a
// button), where the player's next key goes nowhere. A window that is gone or hidden is left alone;
// one with neither is only activated.
void GiveKeysBackTo(QWidget* window);

// Told of every window the game asks the desktop to make the active one (GiveKeysBackTo), before
// it asks: the desktop answers later, and may first hand on activations it still had in hand. The
// window registry is the one watcher.
class KeysRequestWatcher {
 public:
  virtual void KeysRequested(QWidget* window) = 0;

 protected:
  ~KeysRequestWatcher() = default;
};
// Sets the watcher (nullptr for none); the last one set is told.
void SetKeysRequestWatcher(KeysRequestWatcher* watcher);
KeysRequestWatcher* CurrentKeysRequestWatcher();

}  // namespace krvg
