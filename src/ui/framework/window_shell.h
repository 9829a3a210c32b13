// The shell that every decision and report window shares, as pieces a window wires in: the
// floating panels Frame5(i) that the player drags about the window, the shortcut menu on the
// right mouse button, the cell hint shown while a mouse button is held on a grid, the quit
// picture and Esc back to the main window, the debug-only stop button, the key catcher Text1
// with Ctrl+Shift+C for the cash-flow tool window, the comments button and the housekeeping at
// load and activation. The rules are window_shell_logic's; each window tells its WindowShell
// which of its controls play which part.
#pragma once

#include <functional>
#include <string_view>
#include <map>

#include <QFrame>
#include <QObject>
#include <QPointer>

#include "platform/screen_metrics.h"
#include "ui/framework/window_shell_logic.h"

class QAbstractButton;
class QRubberBand;

namespace krvg {

class FlexGrid;
class Form;
class KeyCatcher;
class VbImage;
struct WindowEnvironment;

// ---- a floating panel ------------------------------------------------------------------------------
// A frame with its caption in the top border. Pressing the mouse button on its surface (not on a
// control inside it) and moving the mouse drags it; the panel stays in place, an outline follows
// the pointer, and the drop decides where it lands (WindowShell).
class FloatingPanel : public QFrame {
  Q_OBJECT
 public:
  FloatingPanel(int index, const QString& caption, QWidget* parent = nullptr);
  int Index() const { return index_; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Its place on the window in twips. The place given is kept exactly while the panel stays
  // where it was put (pixels hold whole multiples of the twips per pixel only).
  void Place(const ScreenMetrics& metrics, double left, double top, double width, double height);
  TwipsRect PlaceInTwips(const ScreenMetrics& metrics) const;
  // Where a drop wants it, in twips on the window: through the one rule for what floats, so that
  // on a window that scrolls it lies whole in the part the player sees.
  void Drop(const WindowEnvironment& env, const TwipsRect& wanted);

 signals:
  void PressedOnSurface(QPoint global);
  void DragMoved(QPoint global);
  void Released(QPoint global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  QString caption_;
  bool pressed_ = false;
  TwipsRect place_;
  QRect placedPixels_;
};

// ---- the shell of one window -----------------------------------------------------------------------
// A window's cell hint: its own ShowCellHint(grid, frame holding the grid, X, Y).
using CellHintBuilder = std::function<void(FlexGrid& grid, QWidget& container, float X, float Y)>;

class WindowShell : public QObject {
  Q_OBJECT
 public:
  // `surface` is the widget the window's frames and panels stand on: the window itself unless it
  // keeps them in a client area. Positions of drops are taken in it.
  explicit WindowShell(Form& form, QWidget* surface = nullptr);
  ~WindowShell() override;

  Form& Window() const { return form_; }
  QWidget* Surface() const { return surface_; }

  // ---- floating panels and drops --------------------------------------------------------------------
  // A floating panel of the window, standing on the surface: registered as Frame5(index),
  // dragged by its surface, a drop target itself, and a source of the right-button menu.
  void AddFloatingPanel(FloatingPanel* panel);
  FloatingPanel* Frame5(int index) const;
  // A fixed frame that takes drops (and pops up the menu on the right button).
  void AddDropFrame(QWidget* frame);
  // A grid that takes drops, with the frame that holds it.
  void AddDropGrid(QWidget* grid, QWidget* container);

  // The drag as the mouse drives it; X and Y in twips relative to the control named.
  // A drag-over of panel `Index` (the one under the pointer) by the dragged panel `source`.
  void Frame5_DragOver(int Index, int source, float X, float Y, int State);
  // The drop: on the window's surface, or on a control (a frame, a panel or a grid that takes
  // drops; any other control takes none and nothing moves).
  void Form_DragDrop(float X, float Y);
  void DragDrop(QWidget* target, float X, float Y);
  const PanelDrag& Drag() const { return drag_; }

  // ---- the mouse -----------------------------------------------------------------------------------
  // The right button released on the control pops up the shortcut menu. The window's surface is
  // one from the start.
  void AddRightButtonSource(QWidget* control);
  // A grid without hints: its right button pops up the menu.
  void AddGrid(FlexGrid* grid);
  // A grid with hints: a press shows the hint of the pressed cell, a release hides it (market's
  // decision grids hide it only after the menu has closed: `menuFirst`).
  void AddHintGrid(FlexGrid* grid, QWidget* container, CellHintBuilder showCellHint, bool menuFirst = false);
  // A click on a grid inside a floating panel brings that panel to the front and, when given,
  // moves the focus to `focusTarget` (the panel's close button).
  void AddPanelGridClick(FlexGrid* grid, int panel, QWidget* focusTarget = nullptr);
  // A click on an information grid moves the focus to `focusTarget`.
  void AddFocusOnClick(FlexGrid* grid, QWidget* focusTarget);
  // What a mouse button released on a source does (exposed for the windows' own handlers).
  void MouseUp(MouseUpSource source, int Button);

  // ---- keys, quitting, debug and comments ---------------------------------------------------------------
  // The window's key preview: Esc returns to the main window whatever control has the focus.
  void Form_KeyPress(int KeyAscii);
  // The key catcher Text1; the sales report passes its year steps for the arrow keys.
  void WireKeyCatcher(KeyCatcher* text1, std::function<void(YearStep)> yearKeys = {});
  void Text1_KeyDown(int KeyCode, int Shift);
  // Image1: a click returns to the main window.
  void WireQuitPicture(VbImage* image1);
  // The debug-only stop control: a click ends the program at once.
  void WireStopButton(QAbstractButton* stop);
  // CommentsButton: a click opens the window's page of educational comments.
  void WireCommentsButton(QAbstractButton* button, int page);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Role { Surface, Panel, Frame, Grid, MenuOnly };
  struct Registered {
    Role role;
    QPointer<QWidget> container;  // grids
    bool TakesDrops() const { return role != Role::MenuOnly; }
    bool PopsUpMenu() const { return role != Role::Grid; }
  };
  double Twips(double pixels) const;
  QPointF TwipsIn(const QWidget* widget, QPoint global) const;
  // The control the player points at for a drag: a registered one, or nullptr for a control
  // that takes no drop (or a point outside the window).
  QWidget* DropTargetAt(QPoint global) const;
  void OnPanelPressed(FloatingPanel* panel, QPoint global);
  void OnPanelDragMoved(FloatingPanel* panel, QPoint global);
  void OnPanelReleased(FloatingPanel* panel, QPoint global);
  // The outline of a drag under way goes and the drag ends; false when none was under way.
  bool EndDrag();
  void HideHint();
  void ShowMenu();
  WindowEnvironment& Env() const;

  Form& form_;
  QWidget* surface_;
  ScreenMetrics metrics_;
  std::map<QWidget*, Registered> registered_;
  std::map<int, QPointer<FloatingPanel>> panels_;
  PanelDrag drag_;
  // The drag under way.
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPointer<FloatingPanel> panelUnderPointer_;
  QRubberBand* outline_ = nullptr;
  QRect outlineStart_;
  QPointer<FlexGrid> hintGridWired_;
  std::function<void(YearStep)> yearKeys_;
};

// ---- shared steps ------------------------------------------------------------------------------------
// Back to the main window: it becomes CurrentForm, it is shown, and then the window left is
// unloaded (everything of it is gone; the next opening starts from its design).
void ReturnToMainForm(WindowEnvironment& env, Form& window);

// The shell's part of Form_Load: the window becomes CurrentForm, the stop control and the debug
// labels show exactly in debug mode (for the member windows that set them at load; other windows
// their "stopbutton"), and the corporation badge is arranged (layout 1).
void ShellFormLoad(WindowEnvironment& env, Form& window);
// The shell's part of Form_Activate: the window becomes CurrentForm, the stop control follows the
// debug mode for the windows that set it at every activation, and the comments button shows when
// the comments flags allow it.
void ShellFormActivate(WindowEnvironment& env, Form& window);
// The steps one by one, for windows that put their own work between them.
void ApplyDebugControls(WindowEnvironment& env, Form& window, bool atActivation);
void ShowCommentsButtonIfAllowed(WindowEnvironment& env, Form& window);

// The comments window's side of the comments button: the window to return to, and the page to
// show (it fills and shows itself and hides the window it came from).
class ICommentsWindow {
 public:
  virtual ~ICommentsWindow() = default;
  virtual void SetOldForm(Form* window) = 0;
  virtual void ShowComments(int page) = 0;
};
void OpenComments(WindowEnvironment& env, Form& from, int page);

}  // namespace krvg
