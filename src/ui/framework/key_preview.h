// Key preview: a window's key handlers see every key typed in it before the control that has the
// focus does. The game's windows take keys this way (Esc to leave, the debug and management
// keys); each gives its handlers here, in the form the key events give them (KeyCode and Shift on
// down and up, KeyAscii on press). A key is answered once, where it starts: at the focus control,
// or at the window when no control of it has the focus.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace krvg {

struct KeyPreviewHandlers {
  // Handlers that only look at the keys: every key goes on to the control.
  static KeyPreviewHandlers Watching(std::function<void(int KeyCode, int Shift)> keyDown,
                                     std::function<void(int KeyAscii)> keyPress,
                                     std::function<void(int KeyCode, int Shift)> keyUp = {});

  // Return true when the key stops here and the control never sees it.
  std::function<bool(int KeyCode, int Shift)> KeyDown = {};
  std::function<bool(int KeyAscii)> KeyPress = {};
  // Not for the repeats of a key held down.
  std::function<void(int KeyCode, int Shift)> KeyUp = {};
  // Keys reach the window only while it is on screen.
  bool OnlyWhileVisible = false;
};

class KeyPreview : public QObject {
 public:
  // Watches the keys of the whole application for `window` until it or `owner` (the window when
  // none) is destroyed.
  KeyPreview(QWidget& window, KeyPreviewHandlers handlers, QObject* owner = nullptr);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  KeyPreviewHandlers handlers_;
};

}  // namespace krvg
