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
#include <vector>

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
  // window kind, flags, caption and icon, and is maximised in `room` (MaximisedRoom) whenever the
  // game shows the window. The scroll area goes when the window is destroyed.
  WindowScroller(QWidget& window, Extent extent, const QRect& room);
  ~WindowScroller() override;

  // The room changes with the screen the game takes.
  void SetRoom(const QRect& room) { room_ = room; }

  // The scroll area that holds `window`, or nullptr when the window stands by itself.
  static WindowScroller* Of(const QWidget* window);
  QWidget* Hosted() const { return window_; }

  // Makes the window as large as its design extent again (at least the view), after its controls
  // moved, grew, appeared or went. The scroll area does this itself soon after any such change.
  void UpdateExtent();

  // Whether the player sees the scroll area: it is on show and the window system has mapped it at
  // the size it gives it. Before that its view has no settled size.
  bool HasView() const { return isVisible() && testAttribute(Qt::WA_Mapped); }

  // Brings `things` (controls or panels of the window) whole into the view, with `focus`, the
  // control among them that takes the keys: the view moves once, the least it must from where it
  // stands now, as soon as it has its size (at once when it has it). Until the player scrolls,
  // clicks or types, a view that changes its size after that (the window manager maximising the
  // window) is moved again from that same place, the least its new size needs.
  void BringIntoView(const std::vector<QWidget*>& things, QWidget* focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The view follows the focus only when the player tabs to a control out of sight; a focus that
  // moves on because its control closed or hid (a panel's Close button) leaves the view alone.
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Watch(QWidget* widget);
  void UpdateSoon();
  QPointer<QWidget> window_;
  Extent extent_;
  QRect room_;
  bool updatePending_ = false;
  // A Tab or Backtab of the player is being delivered.
  bool tabbing_ = false;
  // What a menu item or the game showed, to be kept in sight until the player acts.
  void KeepInSight();
  void ForgetSight();
  std::vector<QPointer<QWidget>> sightThings_;
  QPointer<QWidget> sightFocus_;
  QPoint sightOrigin_;  // the view's scroll values when the game asked
  bool sightPending_ = false;
};

// Where a maximised window stands on this screen, on the desktop: its corner is the corner of the
// screen's work area, and its size is the size of the client area it gets there, the work area
// less the window manager's title bar, which a window without a manager frame does not have.
QRect MaximisedRoom(const ScreenMetrics& screen, const QWidget& window);

// Shows `window` maximised in `room` (MaximisedRoom): on the game's screen, wherever that screen
// stands on the desktop. When its design extent does not fit the room and the window is not held
// by a scroll area yet, it is first taken into one; a window that is held already shows in its
// scroll area.
void ShowMaximisedWhole(QWidget& window, const QRect& room, const WindowScroller::Extent& extent);

// The window the player sees for `window`: its scroll area, or the window itself.
QWidget* TopLevelOf(QWidget* window);
// The game's window inside `top` when `top` is a scroll area that holds one, else `top`.
QWidget* HostedWindow(QWidget* top);

// The part of `window` that shows, in the window's own coordinates: all of it when it stands by
// itself, the part inside the view of its scroll area when it scrolls.
QRect ShownPart(const QWidget& window);

// Where a view of `viewLength` that starts at `viewStart` must start, along one axis, so that the
// span `wanted` (start and length) and the span `focus` lie whole in it, moved the least it must:
// where `wanted` is longer than the view, its start edge wins, and the view then moves on as little
// as it must to take in `focus`. A focus of no length asks for nothing.
struct Span {
  int Start = 0;
  int Length = 0;
};
int LeastViewStart(int viewStart, int viewLength, Span wanted, Span focus);

// What a menu item, a shortcut entry or the game itself shows on `window` (its panels, and among
// them the control that takes the keys) brought whole into the player's view when the window
// scrolls (WindowScroller::BringIntoView); on a window that stands by itself it shows already.
void BringIntoView(QWidget& window, const std::vector<QWidget*>& things, QWidget* focus);

// ---- placing what floats ------------------------------------------------------------------------
// Whatever floats over the game (a panel, a hint, a pop-up, a tool window, a dialog) is placed by
// one rule: where the game wants it, mapped onto the part of the screen the player sees and moved
// as little as needed to lie whole inside it; left and top edges win where it is larger. The
// game's own fitting rules (a hint kept 150 twips inside the window's right edge, a pop-up that
// slides in) take their edges from SeenArea.

// How the game reckons the place it wants. A window of its own has one kind of coordinates
// whatever the reckoning: the desktop's, in which `screenRoom` is given too (ScreenMetrics); the
// framework turns a place the game reckons from the screen's corner into one on the desktop
// (form_services.h), so that the window lands on the game's screen wherever it stands.
enum class Reckoning {
  // From the screen's corner, as the game's Left and Top of a thing centred on the screen. For a
  // thing on a window this is a place in its container as if the window stood at the screen's
  // corner: on a window that scrolls, the screen's corner is the corner of the part that shows.
  FromScreen,
  // On the window, beside the control the thing belongs to (a hint by its cell, a values panel by
  // its chart): it stays where the design puts it unless that lies out of sight.
  OnWindow,
  // Its left from the screen's corner and its top on the window: a thing centred across the
  // screen at the height its design gives it.
  AcrossScreen,
};

// The part of the screen the player sees, in the coordinates `thing` is placed in: for a thing on
// a window, the shown part of that window in the thing's container; for a window of its own,
// `screenRoom` (the screen's work area, on the desktop).
QRect SeenArea(const QWidget& thing, const QRect& screenRoom);

// Places `thing` at `wanted` as reckoned, kept whole inside SeenArea where it fits. A thing on a
// window takes `wanted` as its geometry; a window of its own is moved by its frame, `wanted`
// being its frame's rectangle on the desktop. On a window that stands by itself the design rules alone decide
// (the window is as large as the screen it is drawn for), so what it places stays as wanted.
// Returns the rectangle it was given.
QRect PlaceFloatingIn(QWidget& thing, QRect wanted, Reckoning reckoning, const QRect& screenRoom);

}  // namespace krvg
