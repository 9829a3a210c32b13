/*
 * A line edit that turns its key events into KeyDown, KeyPress and KeyUp signals and still types
 * them, plus the process-wide watcher and the routine that activates a window and focuses its
 * catcher.
 */
#include "platform/key_catcher.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/vb_events.h"

namespace krvg {

KeyCatcher::KeyCatcher(QWidget* parent) : QLineEdit(parent) {}

bool KeyCatcher::event(QEvent* e) {
  // Tab and Backtab would move the focus away before the handlers saw them.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      // Returning true ends the event here, so the focus chain never gets these keys.
      keyPressEvent(k);
      return true;
    }
  }
  return QLineEdit::event(e);
}

void KeyCatcher::keyPressEvent(QKeyEvent* e) {
  const int keyCode = VbKeyCode(*e);
  // KeyDown comes before KeyPress, and either is skipped when its code is 0.
  if (keyCode != 0) emit KeyDown(keyCode, VbShiftState(e->modifiers()));
  const int ascii = VbKeyAscii(*e);
  if (ascii != 0) emit KeyPress(ascii);
  QLineEdit::keyPressEvent(e);
}

void KeyCatcher::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeat releases are skipped, so a held key ends with one KeyUp.
  if (!e->isAutoRepeat()) {
    const int keyCode = VbKeyCode(*e);
    if (keyCode != 0) emit KeyUp(keyCode, VbShiftState(e->modifiers()));
  }
  QLineEdit::keyReleaseEvent(e);
}

namespace {

KeysRequestWatcher* g_keysRequestWatcher = nullptr;

}  // namespace

void SetKeysRequestWatcher(KeysRequestWatcher* watcher) { g_keysRequestWatcher = watcher; }
KeysRequestWatcher* CurrentKeysRequestWatcher() { return g_keysRequestWatcher; }

void GiveKeysBackTo(QWidget* window) {
  if (!window || !window->isVisible()) return;
  if (g_keysRequestWatcher) g_keysRequestWatcher->KeysRequested(window->window());
  window->activateWindow();
  for (KeyCatcher* catcher : window->findChildren<KeyCatcher*>())
    if (catcher->window() == window->window() && catcher->isVisible() && catcher->isEnabled()) {
      catcher->setFocus();
      return;
    }
  if (window->focusProxy()) window->setFocus();
}

}  // namespace krvg
