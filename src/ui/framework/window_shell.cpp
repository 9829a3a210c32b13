/*
 * Implements the draggable floating panel and the shell each window wires its controls into. A
 * FloatingPanel only reports presses on its own surface, moves and left releases as signals;
 * WindowShell turns those into a drag, sending Frame5_DragOver enter, over and leave states,
 * drawing a rubber-band outline, and on release resolving the control under the pointer into a
 * DropTarget for DropPanel before moving the panel through Drop. Each widget the window registers
 * gets a role that decides whether it takes drops and whether a right-button release pops up the
 * shortcut menu, which the application-wide event filter checks. The free functions are the load,
 * activation, quit and comments steps the windows call.
 */
#include "ui/framework/window_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>

#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "ui/framework/application_watch.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/key_preview.h"
#include "ui/framework/opening_in_sight.h"
#include "ui/framework/window_environment.h"

namespace krvg {

// ---- FloatingPanel -----------------------------------------------------------------------------------

FloatingPanel::FloatingPanel(int index, const QString& caption, QWidget* parent)
    : QFrame(parent), index_(index), caption_(caption) {
  // The boxed frame fills its own background, so the panel hides what lies beneath it on the
  // surface.
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  hide();  // hidden at design; the window's buttons open it
}

void FloatingPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  // Repaints so that paintEvent draws the new caption into the top border.
  update();
}

void FloatingPanel::Place(const ScreenMetrics& metrics, double left, double top, double width, double height) {
  PlaceTwips(this, metrics, left, top, width, height);
  // The given twips are kept with the pixel rectangle they produced; PlaceInTwips returns these
  // exact twips while the geometry still equals that rectangle, so a pixel-to-twips round trip
  // never rounds them.
  place_ = {left, top, width, height};
  placedPixels_ = geometry();
}

void FloatingPanel::Drop(const WindowEnvironment& env, const TwipsRect& wanted) {
  PlaceFloating(env, this, wanted, Reckoning::OnWindow);
  // Where it landed as wanted, the twips of the drop stay its place.
  const ScreenMetrics& m = env.Platform.Screen;
  // When PlaceFloating moved the panel elsewhere, the old kept place no longer matches the
  // geometry, and PlaceInTwips then converts the pixels instead.
  if (geometry() == m.ToPixelRect(wanted.Left, wanted.Top, wanted.Width, wanted.Height)) {
    place_ = wanted;
    placedPixels_ = geometry();
  }
}

TwipsRect FloatingPanel::PlaceInTwips(const ScreenMetrics& metrics) const {
  // Example: a panel placed at left 1200 twips and not moved since reports exactly 1200; once
  // moved or resized, its twips come from its pixels.
  if (geometry() == placedPixels_) return place_;
  return GeometryInTwips(this, metrics);
}

void FloatingPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  // A caption written with "&&" shows one ampersand.
  QString text = caption_;
  text.replace("&&", "&");
  const QFontMetrics fm(font());
  // The box starts 6 pixels in on the top edge and is 4 pixels wider than the text; filling it
  // with the window colour blanks the frame's border line behind the caption.
  const QRect box(6, 0, fm.horizontalAdvance(text) + 4, fm.height());
  painter.fillRect(box, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(box, Qt::AlignCenter, text);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
  // Only the panel's own surface starts a drag, not a control inside it.
  if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
    // Moves and releases are reported only while pressed_ is set, so a press that started on a
    // child control never becomes a drag.
    pressed_ = true;
    emit PressedOnSurface(event->globalPosition().toPoint());
  }
  QFrame::mousePressEvent(event);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_) emit DragMoved(event->globalPosition().toPoint());
  QFrame::mouseMoveEvent(event);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && event->button() == Qt::LeftButton) {
    // Only a left release ends the press; releasing another button leaves the drag going.
    pressed_ = false;
    emit Released(event->globalPosition().toPoint());
  }
  QFrame::mouseReleaseEvent(event);
}

// ---- WindowShell ---------------------------------------------------------------------------------------

WindowShell::WindowShell(Form& form, QWidget* surface)
    : QObject(&form), form_(form), surface_(surface ? surface : &form), metrics_(form.Env().Platform.Screen) {
  // The surface is registered from the start with role Surface, which both takes drops and pops up
  // the menu.
  registered_[surface_] = {Role::Surface, {}};
  // Esc anywhere in the window leaves it.
  new KeyPreview(form, {.KeyPress = [this](int ascii) {
                          // The callback calls Form_KeyPress and returns true only for Esc; every
                          // other key returns false.
                          if (ascii != kKeyAsciiEscape) return false;
                          Form_KeyPress(kKeyAsciiEscape);
                          return true;
                        }},
                 this);
  // The right button on its surface and frames: every event passes the application's filters,
  // once for each widget it is offered to.
  InstallApplicationWatch(this);
  // A panel dragged while the player leaves the window stays where it was.
  connect(&form, &Form::PressEnded, this, [this] { EndDrag(); });
}

WindowShell::~WindowShell() = default;

WindowEnvironment& WindowShell::Env() const { return form_.Env(); }

double WindowShell::Twips(double pixels) const { return metrics_.ToTwips(pixels); }

// Converts a global pointer position into twips from the widget's top-left, the frame of reference
// Frame5_DragOver and DragDrop take.
QPointF WindowShell::TwipsIn(const QWidget* widget, QPoint global) const {
  const QPoint local = widget->mapFromGlobal(global);
  return {Twips(local.x()), Twips(local.y())};
}

void WindowShell::AddFloatingPanel(FloatingPanel* panel) {
  // A second panel with the same index replaces the first in panels_, so Frame5 returns the newer
  // one.
  panels_[panel->Index()] = panel;
  registered_[panel] = {Role::Panel, {}};
  // Registered with the form under the control name Frame5 and its index, alongside the window's
  // other controls.
  form_.RegisterControl("Frame5", panel, panel->Index());
  // Each signal is forwarded with its panel captured, so one shell handles the drags of all its
  // panels.
  connect(panel, &FloatingPanel::PressedOnSurface, this, [this, panel](QPoint g) { OnPanelPressed(panel, g); });
  connect(panel, &FloatingPanel::DragMoved, this, [this, panel](QPoint g) { OnPanelDragMoved(panel, g); });
  connect(panel, &FloatingPanel::Released, this, [this, panel](QPoint g) { OnPanelReleased(panel, g); });
}

FloatingPanel* WindowShell::Frame5(int index) const {
  auto it = panels_.find(index);
  // The QPointer reads as nullptr once a panel is deleted, so a destroyed panel counts as missing
  // rather than dangling.
  return it == panels_.end() ? nullptr : it->second.data();
}

void WindowShell::AddDropFrame(QWidget* frame) { registered_[frame] = {Role::Frame, {}}; }

// The container is kept so that a drop on the grid can report the grid's offset in its frame and
// the frame's offset on the surface.
void WindowShell::AddDropGrid(QWidget* grid, QWidget* container) { registered_[grid] = {Role::Grid, container}; }

void WindowShell::Frame5_DragOver(int Index, int source, float X, float Y, int State) {
  // Only source, State and the twips go to NotePanelDragOver; Index is not used. Raising the
  // dragged panel keeps it above any panel it passes.
  NotePanelDragOver(drag_, source, State, X, Y);
  if (FloatingPanel* dragged = Frame5(source)) dragged->raise();
  (void)Index;
}

void WindowShell::Form_DragDrop(float X, float Y) {
  // DropPanel gives the new top-left from the drag state and the drop point; an empty result
  // leaves the panel where it is.
  const auto place = DropPanel(drag_, DropTarget{DropKind::Form}, X, Y);
  FloatingPanel* panel = Frame5(drag_.DraggedPanel);
  if (!place || !panel) return;
  // Width and height come from the panel's current place; only left and top come from the drop.
  const TwipsRect now = panel->PlaceInTwips(metrics_);
  panel->Drop(Env(), {place->Left, place->Top, now.Width, now.Height});
}

void WindowShell::DragDrop(QWidget* target, float X, float Y) {
  if (target == surface_) return Form_DragDrop(X, Y);
  // Stays NoDropHandler for a null target, an unregistered control, a MenuOnly control, or a grid
  // registered without a live container.
  DropTarget where{DropKind::NoDropHandler};
  auto it = target ? registered_.find(target) : registered_.end();
  if (it != registered_.end()) {
    const auto placeIn = [&](const QWidget* w, const QWidget* in) {
      // The widget's top-left offset within another widget, converted to twips.
      const QPoint p = w->mapTo(in, QPoint(0, 0));
      return QPointF(Twips(p.x()), Twips(p.y()));
    };
    // A panel standing directly on the surface reports its kept twips place, which avoids
    // rounding; a nested panel or a fixed frame reports its pixel offset on the surface converted
    // to twips.
    if (it->second.role == Role::Panel && target->parentWidget() == surface_) {
      const TwipsRect at = static_cast<FloatingPanel*>(target)->PlaceInTwips(metrics_);
      where = {DropKind::Frame, at.Left, at.Top};
    } else if (it->second.role == Role::Panel || it->second.role == Role::Frame) {
      const QPointF at = placeIn(target, surface_);
      where = {DropKind::Frame, at.x(), at.y()};
    } else if (it->second.role == Role::Grid && it->second.container) {
      // For a grid the drop carries two offsets, for example a grid at (120, 240) twips in a frame
      // that stands at (600, 900) on the surface.
      const QWidget* container = it->second.container;
      const QPointF gridAt = placeIn(target, container);
      const QPointF containerAt = placeIn(container, surface_);
      where = {DropKind::Grid, gridAt.x(), gridAt.y(), containerAt.x(), containerAt.y()};
    }
  }
  const auto place = DropPanel(drag_, where, X, Y);
  FloatingPanel* panel = Frame5(drag_.DraggedPanel);
  if (!place || !panel) return;
  const TwipsRect now = panel->PlaceInTwips(metrics_);
  panel->Drop(Env(), {place->Left, place->Top, now.Width, now.Height});
}

QWidget* WindowShell::DropTargetAt(QPoint global) const {
  const QPoint local = surface_->mapFromGlobal(global);
  // A point outside the surface's rectangle gives no target, so a release off the window drops
  // nowhere.
  if (!surface_->rect().contains(local)) return nullptr;
  QWidget* w = surface_->childAt(local);
  // Nothing but the surface under the pointer: the surface itself is the target.
  if (!w) return surface_;
  // Walks up from the deepest child until a registered widget decides; a registered MenuOnly
  // control refuses the drop.
  for (; w; w = w->parentWidget()) {
    auto it = registered_.find(w);
    if (it != registered_.end()) return it->second.TakesDrops() ? w : nullptr;
    // Plain containers (a grid's viewport, a client area) pass the drop on to their parent;
    // every other control takes none.
    if (w->metaObject() != &QWidget::staticMetaObject) return nullptr;
  }
  return nullptr;
}

void WindowShell::OnPanelPressed(FloatingPanel* panel, QPoint global) {
  // A new press clears any earlier drag and records where it began; the drag itself starts only
  // once the pointer has moved far enough.
  dragging_ = false;
  pressGlobal_ = global;
  (void)panel;
}

void WindowShell::OnPanelDragMoved(FloatingPanel* panel, QPoint global) {
  if (!dragging_) {
    // Shorter movement is ignored: with a start distance of 10 pixels, a move from (100, 100) to
    // (104, 105), Manhattan length 9, starts nothing.
    if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // The first drag-over comes from the grabbed panel, where the pointer was pressed.
    panelUnderPointer_ = panel;
    const QPointF grab = TwipsIn(panel, pressGlobal_);
    Frame5_DragOver(panel->Index(), panel->Index(), float(grab.x()), float(grab.y()), kDragEnter);
    if (!outline_) {
      // Created once per shell on the surface; being transparent for the mouse, childAt in
      // DropTargetAt looks through it.
      outline_ = new QRubberBand(QRubberBand::Rectangle, surface_);
      outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The outline starts over the panel's rectangle in surface coordinates and then follows the
    // pointer's offset from the press, so the panel itself stays put during the drag.
    outlineStart_ = QRect(panel->mapTo(surface_, QPoint(0, 0)), panel->size());
    outline_->setGeometry(outlineStart_);
    outline_->show();
    outline_->raise();
  }
  if (outline_) outline_->setGeometry(outlineStart_.translated(global - pressGlobal_));

  QWidget* target = DropTargetAt(global);
  auto* over = qobject_cast<FloatingPanel*>(target);
  // Only a panel registered with this shell counts as passed over; any other target sends no
  // drag-over.
  if (over && !panels_.count(over->Index())) over = nullptr;
  // The panel under the pointer at the last move gets leave when the pointer has left it; the one
  // now under it gets enter, or over when it is the same panel as before.
  if (panelUnderPointer_ && panelUnderPointer_ != over) {
    const QPointF at = TwipsIn(panelUnderPointer_, global);
    Frame5_DragOver(panelUnderPointer_->Index(), panel->Index(), float(at.x()), float(at.y()), kDragLeave);
  }
  if (over) {
    const QPointF at = TwipsIn(over, global);
    Frame5_DragOver(over->Index(), panel->Index(), float(at.x()), float(at.y()),
                    over == panelUnderPointer_ ? kDragOver : kDragEnter);
  }
  // Kept for the next move, which needs it to choose between enter and over and to know which
  // panel gets leave.
  panelUnderPointer_ = over;
}

bool WindowShell::EndDrag() {
  // False when no drag started, so a plain click on a panel's surface drops nothing.
  if (!dragging_) return false;
  dragging_ = false;
  panelUnderPointer_ = nullptr;
  if (outline_) outline_->hide();
  return true;
}

void WindowShell::OnPanelReleased(FloatingPanel* panel, QPoint global) {
  if (!EndDrag()) return;
  QWidget* target = DropTargetAt(global);
  // With no target the drop point is (0, 0), and DragDrop passes NoDropHandler to DropPanel.
  const QPointF at = target ? TwipsIn(target, global) : QPointF();
  DragDrop(target, float(at.x()), float(at.y()));
  (void)panel;
}

void WindowShell::AddRightButtonSource(QWidget* control) {
  // An existing role is kept, so a panel, frame or grid keeps its drop role.
  if (!registered_.count(control)) registered_[control] = {Role::MenuOnly, {}};
}

void WindowShell::AddGrid(FlexGrid* grid) {
  // Only the button goes on; the grid's shift state and position are not used.
  connect(grid, &FlexGrid::MouseUp, this, [this](int button, int, float, float) { MouseUp(MouseUpSource::Grid, button); });
}

void WindowShell::AddHintGrid(FlexGrid* grid, QWidget* container, CellHintBuilder showCellHint, bool menuFirst) {
  // The container is held in a QPointer, so a press after it is destroyed shows no hint instead of
  // using a dangling widget.
  QPointer<QWidget> holder = container;
  connect(grid, &FlexGrid::MouseDown, this, [grid, holder, showCellHint](int, int, float x, float y) {
    if (showCellHint && holder) showCellHint(*grid, *holder, x, y);
  });
  // menuFirst picks GridMenuFirst; the plan PlanMouseUp makes for the source decides whether the
  // hint hides before or after the menu.
  const MouseUpSource source = menuFirst ? MouseUpSource::GridMenuFirst : MouseUpSource::GridWithHints;
  connect(grid, &FlexGrid::MouseUp, this, [this, source](int button, int, float, float) { MouseUp(source, button); });
  // The hint grid itself hides on any release over it and opens no menu.
  FlexGrid* hint = form_.MSFlexGrid100();
  // The shared hint grid is connected once per shell however many hint grids are added;
  // hintGridWired_ prevents a repeat connection that would handle each release twice.
  if (hint && hint != hintGridWired_) {
    hintGridWired_ = hint;
    connect(hint, &FlexGrid::MouseUp, this, [this](int button, int, float, float) { MouseUp(MouseUpSource::HintGrid, button); });
  }
}

void WindowShell::AddPanelGridClick(FlexGrid* grid, int panel, QWidget* focusTarget) {
  QPointer<QWidget> focus = focusTarget;
  connect(grid, &FlexGrid::Click, this, [this, panel, focus] {
    // The panel is looked up by index when clicked, so a panel deleted since wiring is skipped.
    if (FloatingPanel* p = Frame5(panel)) p->raise();
    if (focus) focus->setFocus();
  });
}

void WindowShell::AddFocusOnClick(FlexGrid* grid, QWidget* focusTarget) {
  QPointer<QWidget> focus = focusTarget;
  connect(grid, &FlexGrid::Click, this, [focus] {
    if (focus) focus->setFocus();
  });
}

void WindowShell::HideHint() {
  if (FlexGrid* hint = form_.MSFlexGrid100()) hint->hide();
}

void WindowShell::ShowMenu() {
  // A window without a shortcut menu of its own (the financial overviews) offers none: the right
  // button on its background does nothing, rather than asking it for a menu it never had.
  if (!form_.Menushortcut()) return;
  ShowShortcutMenu(Env());
}

void WindowShell::MouseUp(MouseUpSource source, int Button) {
  // The steps run in a fixed order, so a plan can hide the hint either before the menu opens or
  // once ShowMenu has returned.
  const MouseUpPlan plan = PlanMouseUp(source, Button);
  if (plan.HideHintBefore) HideHint();
  if (plan.ShortcutMenu) ShowMenu();
  if (plan.HideHintAfter) HideHint();
}

void WindowShell::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == kKeyAsciiEscape) ReturnToMainForm(Env(), form_);
}

void WindowShell::WireKeyCatcher(KeyCatcher* text1, std::function<void(YearStep)> yearKeys) {
  yearKeys_ = std::move(yearKeys);
  // UniqueConnection stops a second wiring of the same catcher from handling each key twice; the
  // latest yearKeys replaces any earlier one.
  connect(text1, &KeyCatcher::KeyDown, this, &WindowShell::Text1_KeyDown, Qt::UniqueConnection);
}

void WindowShell::Text1_KeyDown(int KeyCode, int Shift) {
  // Year steps count only when the window gave yearKeys; otherwise no key is a year step.
  const YearStep step = yearKeys_ ? SalesReportYearKey(KeyCode) : YearStep::None;
  const bool cashFlow = IsCashFlowKey(KeyCode, Shift);
  if (step == YearStep::None && !cashFlow) return;  // most keys show nothing: no windows to look over
  // What a key shows (the cash-flow window, a year of the report) comes into sight as a menu's does.
  OpenInSight(Env(), [&] {
    // A key that is both a year key and the cash-flow key runs both actions inside the one
    // OpenInSight.
    if (step != YearStep::None) yearKeys_(step);
    if (cashFlow) CashFlowKey(Env(), form_.ClassName());
  });
}

void WindowShell::WireQuitPicture(VbImage* image1) {
  image1->setToolTip("Quit");
  connect(image1, &VbImage::Click, this, [this] { ReturnToMainForm(Env(), form_); });
}

void WindowShell::WireStopButton(QAbstractButton* stop) {
  connect(stop, &QAbstractButton::clicked, this, [this] { EndProgramNormally(Env()); });
}

void WindowShell::WireCommentsButton(QAbstractButton* button, int page) {
  button->setToolTip("Show Educational Comments");
  connect(button, &QAbstractButton::clicked, this, [this, page] { OpenComments(Env(), form_, page); });
}

// Installed on the application, it sees events of every widget; it acts only on a release over a
// registered widget whose role pops up the menu, that is any role but Grid.
bool WindowShell::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      auto* widget = qobject_cast<QWidget*>(watched);
      auto it = widget ? registered_.find(widget) : registered_.end();
      // Grids are left out because their own MouseUp connections already handle the release.
      if (it == registered_.end() || !it->second.PopsUpMenu()) break;
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A release that a control inside passed on is that control's: no menu, wherever the pointer
      // is by then (off the window, on its title bar, the release still goes to the pressed control
      // and up through its parents).
      if (Env().Registry.PassedOnFromInside(widget, *mouse)) break;
      MouseUp(MouseUpSource::Window, VbMouseButton(mouse->button()));
      break;
    }
    default:
      break;
  }
  // Returns the base result, so the event is never consumed here and reaches the control as usual.
  return QObject::eventFilter(watched, event);
}

// ---- shared steps ---------------------------------------------------------------------------------------

void ReturnToMainForm(WindowEnvironment& env, Form& window) {
  FormRegistry& registry = env.Registry;
  // The main window is made current and shown before this window is unloaded, so another window is
  // current and visible when this one goes.
  Form* main = registry.Instance(FormRegistry::kMainWindowClass);
  registry.SetCurrentForm(main);
  registry.Show(main);
  registry.Unload(&window);
}

namespace {

void SetVisibleByName(Form& window, std::string_view name, bool visible) {
  // A control missing under that name, or not a widget, is left as it is.
  if (auto* widget = window.ControlAs<QWidget>(name)) widget->setVisible(visible);
}

}  // namespace

void ApplyDebugControls(WindowEnvironment& env, Form& window, bool atActivation) {
  const ShellMember* member = FindShellMember(window.ClassName(), env.Windows);
  const bool debug = env.DebugMode;
  if (!member) {
    // A window without a shell member row toggles only its "stopbutton", and only at load.
    if (!atActivation) SetVisibleByName(window, "stopbutton", debug);
    return;
  }
  // AtLoad sets the stop control at load only, AtEveryActivation at activation only, and any other
  // value at both.
  const bool setsNow = atActivation ? member->StopSet != StopControlSet::AtLoad
                                    : member->StopSet != StopControlSet::AtEveryActivation;
  if (setsNow) SetVisibleByName(window, member->StopControl, debug);
  // The debug labels follow the mode at load only.
  if (!atActivation)
    for (std::string_view label : member->DebugLabels) SetVisibleByName(window, label, debug);
}

void ShowCommentsButtonIfAllowed(WindowEnvironment& env, Form& window) {
  const ShellMember* member = FindShellMember(window.ClassName(), env.Windows);
  // This step only shows the button; when the flags do not allow it, its visibility stays as it
  // was.
  if (!member || !CommentsButtonAllowed(env.CommentsFlags, member->CommentsByte, member->CommentsBit)) return;
  if (QPushButton* button = window.CommentsButton()) button->show();
}

void ShellFormLoad(WindowEnvironment& env, Form& window) {
  env.Registry.SetCurrentForm(&window);
  ApplyDebugControls(env, window, false);
  ArrangeCorporationBadge(env, 1);
}

void ShellFormActivate(WindowEnvironment& env, Form& window) {
  env.Registry.SetCurrentForm(&window);
  ApplyDebugControls(env, window, true);
  ShowCommentsButtonIfAllowed(env, window);
}

void OpenComments(WindowEnvironment& env, Form& from, int page) {
  Form* comments = env.Registry.Instance("Comments");
  auto* target = dynamic_cast<ICommentsWindow*>(comments);
  // A missing comments window or one without ICommentsWindow gives nullptr from dynamic_cast, and
  // the breach is reported.
  if (!target) {
    env.ContractBreach("window Comments lacks OldForm and ShowComments, called from " + from.ClassName());
    return;
  }
  // SetOldForm comes first, so ShowComments already has the window to hide and to return to.
  target->SetOldForm(&from);
  target->ShowComments(page);
}

}  // namespace krvg
