// A maximised window whose design is wider or taller than the room the screen gives it scrolls.
//
// The windows are drawn for a screen 1366 pixels wide; on a smaller screen the right part of such
// a window would lie beyond the screen's edge, out of the player's reach. Such a window is shown
// inside a scroll area of its own, which is the top-level window the player sees: it carries the
// window's caption, frame and icon, is maximised in its place, and shows scroll bars as a desktop
// program does while the window is larger than the view. The window itself keeps every control
// where its design puts it (its own coordinates do not change when it scrolls), so code that
// reads a control's place back reads the design.
//
// A window that fits its screen is shown as it always was, maximised by itself, with no scroll
// area around it.
#pragma once

#include <functional>

#include <QPointer>
#include <QRect>
#include <QScrollArea>

namespace krvg {

class ScreenMetrics;

class WindowScroller : public QScrollArea {
  Q_OBJECT
 public:
  // The rectangle the window's visible controls cover, in its own pixels.
  using Extent = std::function<QRect()>;

  // Takes `window` (a top-level window, not on show) into a new scroll area, which takes over its
  // window kind, flags, caption and icon. The scroll area goes when the window is destroyed.
  WindowScroller(QWidget& window, Extent extent);
  ~WindowScroller() override;

  // The scroll area that holds `window`, or nullptr when the window stands by itself.
  static WindowScroller* Of(const QWidget* window);
  QWidget* Hosted() const { return window_; }

  // Makes the window as large as its design extent again (at least the view), after its controls
  // moved, grew, appeared or went. The scroll area does this itself soon after any such change.
  void UpdateExtent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Watch(QWidget* widget);
  void UpdateSoon();
  QPointer<QWidget> window_;
  Extent extent_;
  bool updatePending_ = false;
};

// The size of the client area a maximised window gets on this screen: the screen's work area less
// the window manager's title bar, which a window without a manager frame does not have.
QSize MaximisedRoom(const ScreenMetrics& screen, const QWidget& window);

// Shows `window` maximised. When its design extent does not fit `room` (MaximisedRoom) and the
// window is not held by a scroll area yet, it is first taken into one; a window that is held
// already shows in its scroll area.
void ShowMaximisedWhole(QWidget& window, QSize room, const WindowScroller::Extent& extent);

// The window the player sees for `window`: its scroll area, or the window itself.
QWidget* TopLevelOf(QWidget* window);
// The game's window inside `top` when `top` is a scroll area that holds one, else `top`.
QWidget* HostedWindow(QWidget* top);

// The part of `window` that shows, in the window's own coordinates: all of it when it stands by
// itself, the part inside the view of its scroll area when it scrolls.
QRect ShownPart(const QWidget& window);
// How far the window that holds `widget` is scrolled: (0, 0) unless it scrolls. A place on the
// screen that the game reckons from the window's corner lies this much further on the window.
QPoint ScrollOffset(const QWidget& widget);
// `place` (in the coordinates of the widget's parent) moved as little as needed for `widget` to lie
// on the window that scrolls and holds it, where the scroll bars reach it; left and top edges win
// when it is larger. Unchanged on a window that stands by itself.
QPoint KeptOnScrollingWindow(const QWidget& widget, QPoint place);

}  // namespace krvg
