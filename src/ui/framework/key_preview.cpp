/*
 * An application-wide event filter, installed through InstallApplicationWatch, that hands the key
 * events of one window to its handlers before the focus control acts on them. Each event is
 * answered only at the widget where it starts. KeyDown, then KeyPress, may consume a press.
 * Releases are never consumed. Watching builds handlers that only look. The QObject parent ties
 * the filter's life to the owner or the window, and the destructor removes it from the
 * application.
 */
#include "ui/framework/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/vb_events.h"
#include "ui/framework/application_watch.h"

namespace krvg {

KeyPreviewHandlers KeyPreviewHandlers::Watching(std::function<void(int, int)> keyDown,
                                                std::function<void(int)> keyPress, std::function<void(int, int)> keyUp) {
  KeyPreviewHandlers handlers;
  if (keyDown)
    handlers.KeyDown = [keyDown = std::move(keyDown)](int code, int shift) {
      keyDown(code, shift);
      return false;
    };
  if (keyPress)
    handlers.KeyPress = [keyPress = std::move(keyPress)](int ascii) {
      keyPress(ascii);
      return false;
    };
  // KeyUp returns nothing and cannot stop a key, so it is stored unwrapped.
  handlers.KeyUp = std::move(keyUp);
  return handlers;
}

KeyPreview::KeyPreview(QWidget& window, KeyPreviewHandlers handlers, QObject* owner)
    : QObject(owner ? owner : &window), window_(window), handlers_(std::move(handlers)) {
  InstallApplicationWatch(this);
}

KeyPreview::~KeyPreview() {
  // qApp is checked because the application object may already be gone during shutdown.
  if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  QWidget* window = window_.window();
  // window_.window() gives the top-level window even when window_ is a child widget. Widgets of
  // other windows are ignored.
  if (!widget || widget->window() != window) return false;
  if (handlers_.OnlyWhileVisible && !window_.isVisible()) return false;
  // The event travels from the focus control to its parents; answer it once, where it starts.
  QWidget* focus = QApplication::focusWidget();
  // The first stop is the focus widget itself, or the window when no widget of this window has the
  // focus. Parents that see the same event later are skipped, so a handler never runs twice for
  // one key.
  const bool first = widget == focus || (widget == window && (!focus || focus->window() != window));
  if (!first) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease) {
    // Releases from auto-repeat are skipped, so KeyUp runs once for each key held down.
    if (handlers_.KeyUp && !key->isAutoRepeat()) handlers_.KeyUp(VbKeyCode(*key), VbShiftState(key->modifiers()));
    return false;
  }
  // A KeyDown that returns true swallows the press, and KeyPress never sees it.
  if (handlers_.KeyDown && handlers_.KeyDown(VbKeyCode(*key), VbShiftState(key->modifiers()))) return true;
  // Only keys with a non-zero ASCII value reach KeyPress, and its answer decides whether the press
  // is swallowed.
  if (const int ascii = VbKeyAscii(*key); ascii && handlers_.KeyPress) return handlers_.KeyPress(ascii);
  return false;
}

}  // namespace krvg
