// The player's mouse, keys and menus as the window tests give them to the program's windows, and
// where the player sees a control. Two ways of giving a press: to the top-level window on the
// screen (its QWindow), which hands it to whatever lies at the point as the desktop does, or to a
// widget itself. The "Send" helpers give the events and nothing more; the others then let the
// event loop run once, as it does between two presses of the player's. Header only.
#pragma once

#include <optional>
#include <string>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg::testing {

// ---- the mouse ---------------------------------------------------------------------------------

// A press or a release of `button` at `at`, in the pixels of the top-level window `top`, given to
// its window on the screen as the player's mouse gives it; nothing runs after. The release goes,
// as the desktop's pointer grab has it, to the control that took the press, whichever window is
// in front by then.
inline void SendMouseAt(QWidget* top, QPoint at, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  QWindow* window = top->windowHandle();
  ASSERT_NE(window, nullptr);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(window, &event);
}

// A press and release of `button` at `at`, in the pixels of the top-level window `top`, given to
// its window on the screen as the player's mouse gives it; nothing runs after.
inline void SendClickAt(QWidget* top, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, type, button));
}

// A click of the left button where the player points, `at` in the pixels of the top-level window
// `top`; the event loop runs once after it.
inline void ClickAt(QWidget* top, QPoint at) {
  ASSERT_NO_FATAL_FAILURE(SendClickAt(top, at));
  QCoreApplication::processEvents();
}

// Where the player points at a control, in the pixels of the top-level window `top`: at `point`
// in the control, else its middle.
inline QPoint WhereItShows(const QWidget* top, const QWidget* control, std::optional<QPoint> point = {}) {
  return control->mapTo(top, point.value_or(control->rect().center()));
}

// A click of the player's on the control where it shows in the top-level window `top`: at `point`
// in it, else its middle; the event loop runs once after it.
inline void ClickWhereItShows(QWidget* top, const QWidget* control, std::optional<QPoint> point = {}) {
  ClickAt(top, WhereItShows(top, control, point));
}

// The first place of the window's own surface where no control lies, in the window's pixels: the
// places 8 pixels apart from (4, 4), row by row.
inline std::optional<QPoint> BareSurfaceOf(const Form& form) {
  for (int y = 4; y < form.height(); y += 8)
    for (int x = 4; x < form.width(); x += 8)
      if (!form.childAt(x, y)) return QPoint(x, y);
  return std::nullopt;
}

// A press and release of the right button on the window's own surface, where no control lies,
// given to the top-level window on the screen; nothing runs after.
inline void SendRightClickOnTheSurface(Form& form) {
  QWidget* top = form.window();
  const std::optional<QPoint> bare = BareSurfaceOf(form);
  ASSERT_TRUE(bare.has_value()) << form.ClassName() << " shows no free place to click";
  SendClickAt(top, form.mapTo(top, *bare), Qt::RightButton);
}

// A press, move or release of `button` at `at` in `to`, in its pixels, given to the widget itself,
// as the desktop's pointer grab gives the release to the control that took the press.
inline void Mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

// ---- the keys ----------------------------------------------------------------------------------

// A key pressed and released in the top-level window `top`, given to its window on the screen as
// the player's keyboard gives it; nothing runs after.
inline void SendKeyTo(QWidget* top, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}) {
  QWindow* window = top->windowHandle();
  ASSERT_NE(window, nullptr);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(window, &event);
  }
}

// A key typed in the window the player sees; the event loop runs once after it.
inline void Type(QWidget* top, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 const QString& text = {}) {
  ASSERT_NO_FATAL_FAILURE(SendKeyTo(top, key, modifiers, text));
  QCoreApplication::processEvents();
}

// Where the keys go now, whichever window that is: the control that has the keyboard focus, or the
// active window when no control has it (nullptr when no window has them).
inline QWidget* WhereTheKeysGo() {
  QWidget* keys = QApplication::focusWidget();
  return keys ? keys : QApplication::activeWindow();
}

// A key typed wherever the keys go now; the event loop runs once after. Unlike Type, it finds no
// key catcher that the program did not give the keys to.
inline void TypeWhereTheKeysGo(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QWidget* keys = WhereTheKeysGo();
  ASSERT_NE(keys, nullptr) << "no window has the keys";
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(keys, &event);
  }
  QCoreApplication::processEvents();
}

// ---- the window manager ------------------------------------------------------------------------

// The event loop runs as it does between two things the player does: the game takes up a change
// of the active window once the desktop's event is over.
inline void LetTheDesktopSettle() {
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

// The window manager makes the window the player sees the active one (a click on it, Alt+Tab to it,
// the window above it gone), and the game takes that up.
inline void ActivateAsTheDesktopDoes(QWidget* window) {
  window->window()->activateWindow();
  LetTheDesktopSettle();
}

// The desktop hands the window the focus before it answers what the game has just asked of it: an
// activation it had in hand already, its order catching up with the game's. Qt takes it up at
// once, ahead of the answer still to come, the way it takes any activation from the desktop: the
// window on the screen becomes the focus window, then its widget the active window. The game looks
// once the desktop's event is over.
//
// Given to Qt's widgets alone (QApplication::setActiveWindow), the activation would leave the focus
// window behind, and the widget taking the keys would then ask the desktop for its window once more,
// after the answer the game awaits: on a desktop whose program is already in front (any earlier test
// of the binary that activated a window), that late request would win.
inline void TheDesktopCatchesUpWith(QWidget* window) {
  QWindow* onScreen = window->window()->windowHandle();
  ASSERT_NE(onScreen, nullptr);
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      onScreen, Qt::ActiveWindowFocusReason);
  LetTheDesktopSettle();
}

// ---- the menus ---------------------------------------------------------------------------------

// Which of a window's menu items that share a caption a choice triggers.
enum class SameCaption { Every, FirstOnly };

// Triggers the menu items of the window (its menu bar's and its right-click menu's alike) with
// this caption, as the player chooses them; nothing runs after. Returns how many it triggered.
inline int TriggerMenuItems(QWidget& window, const QString& caption, SameCaption which = SameCaption::Every) {
  int triggered = 0;
  for (QAction* item : window.findChildren<QAction*>())
    if (item->text() == caption && (which == SameCaption::Every || triggered == 0)) {
      ++triggered;
      item->trigger();
    }
  return triggered;
}

// The main window on show and its menu item with this caption chosen; the event loop runs once
// after. Returns the main window.
inline Form* ChooseOnTheMainWindow(WindowEnvironment& env, const QString& caption) {
  Form* main = env.Registry.Show("KRVGDemo");
  TriggerMenuItems(*main, caption);
  QCoreApplication::processEvents();
  return main;
}

// The window the menu item opens from the main window, as the player opens it: the current window
// after the choice, which must be another than the main window (nullptr then).
inline Form* OpenFromTheMenu(WindowEnvironment& env, const QString& item) {
  Form* main = ChooseOnTheMainWindow(env, item);
  Form* opened = env.Registry.CurrentForm();
  EXPECT_NE(opened, main) << item.toStdString();
  return opened == main ? nullptr : opened;
}

// ---- where things show -------------------------------------------------------------------------

// A widget's place in one of the widgets that hold it, in that one's pixels.
inline QRect PlaceIn(const QWidget* holder, const QWidget* w) {
  return QRect(w->mapTo(holder, QPoint(0, 0)), w->size());
}
// A widget's place in the top-level window on the screen.
inline QRect InTopLevel(const QWidget* w) { return PlaceIn(w->window(), w); }
// A widget's place in the view of a scroll area, in the view's pixels.
inline QRect InView(const QAbstractScrollArea* host, const QWidget* w) { return PlaceIn(host->viewport(), w); }

// A rectangle as a failure message gives it: "x 10..49, y 0..19".
inline std::string Where(const QRect& r) {
  return "x " + std::to_string(r.x()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.y()) + ".." +
         std::to_string(r.bottom());
}

// The window's scroll area maximised as the window manager maximises it on a 1024 x 768 screen,
// below the manager's title bar; the event loop runs once after. nullptr for a window that does not
// scroll.
inline WindowScroller* MaximisedOn1024x768(Form* window) {
  WindowScroller* host = WindowScroller::Of(window);
  if (!host) return nullptr;
  host->setWindowState(Qt::WindowNoState);
  host->setFixedSize(1024, 768 - CaptionBar::kHeight);
  host->move(0, CaptionBar::kHeight);
  QCoreApplication::processEvents();
  return host;
}

}  // namespace krvg::testing
