#include "ui/framework/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "platform/window_scroller.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

constexpr const char* kSceneryProperty = "krvgScenery";

std::string ControlKey(std::string_view name, int index) {
  std::string key = FoldCase(name);
  if (index >= 0) key += "(" + std::to_string(index) + ")";
  return key;
}

}  // namespace

Form::Form(WindowEnvironment& env, std::string className, std::string tag, QWidget* parent)
    : QWidget(parent), env_(env), className_(std::move(className)), tag_(std::move(tag)) {
  setObjectName(QString::fromStdString(className_));
}

Form::~Form() = default;

double Form::Left() const { return env_.Platform.Screen.ToTwips(x()); }
double Form::Top() const { return env_.Platform.Screen.ToTwips(y()); }
double Form::Width() const { return env_.Platform.Screen.ToTwips(width()); }
double Form::Height() const { return env_.Platform.Screen.ToTwips(height()); }

void Form::Move(double left, double top) {
  const ScreenMetrics& m = env_.Platform.Screen;
  move(m.ToPixels(left), m.ToPixels(top));
}

void Form::Resize(double width, double height) {
  const ScreenMetrics& m = env_.Platform.Screen;
  resize(m.ToPixels(width), m.ToPixels(height));
}

void Form::ShowMaximised() {
  ShowMaximisedWhole(*this, MaximisedRoom(env_.Platform.Screen, *this), [this] { return DesignExtent(); });
}

void Form::SetOwner(const QWidget* owner) {
  QWindow* over = owner ? owner->window()->windowHandle() : nullptr;
  // The desktop knows the window by what it sees: the scroll area that holds it, where it scrolls.
  QWidget* top = TopLevelOf(this);
  if (over && top == this && !isVisible()) {
    // The desktop hears of an owner only from a window of the dialog kind: a plain window (the
    // browser, the closing introduction) shown over another becomes one, its other flags kept (a
    // window manager may then leave out the minimise and maximise boxes, which the game's windows
    // are not meant to have).
    if (windowType() == Qt::Window) setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // A window not yet shown gets its place on the desktop now, so that it comes up with its owner.
    if (!windowHandle()) create();
  }
  if (QWindow* own = top->windowHandle()) own->setTransientParent(over);
}

void Form::MarkAsScenery(QWidget* control) {
  if (control) control->setProperty(kSceneryProperty, true);
}

QRect Form::DesignExtent() const {
  QRect extent;
  for (const auto& [key, control] : controls_) {
    const auto* widget = qobject_cast<const QWidget*>(control.data());
    if (!widget || widget->isWindow() || !widget->isVisibleTo(this) || widget->property(kSceneryProperty).toBool())
      continue;
    extent |= QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
  }
  // What lies left of or above the window's corner is kept out of sight on purpose.
  return extent & QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::RegisterControl(std::string_view name, QObject* control, int index) {
  controls_[ControlKey(name, index)] = control;
}

QObject* Form::Control(std::string_view name, int index) const {
  auto it = controls_.find(ControlKey(name, index));
  return it == controls_.end() ? nullptr : it->second.data();
}

QMenu* Form::Menushortcut() const { return ControlAs<QMenu>("Menushortcut"); }
QAction* Form::menuselection(int index) const { return ControlAs<QAction>("menuselection", index); }
FlexGrid* Form::MSFlexGrid100() const { return ControlAs<FlexGrid>("MSFlexGrid100"); }
VbLabel* Form::Label100() const { return ControlAs<VbLabel>("Label100"); }
QLineEdit* Form::TextGrid() const { return ControlAs<QLineEdit>("TextGrid"); }
VbShape* Form::Shape4() const { return ControlAs<VbShape>("Shape4"); }
VbShape* Form::Shape5() const { return ControlAs<VbShape>("Shape5"); }
VbImage* Form::Image1() const { return ControlAs<VbImage>("Image1"); }
VbLabel* Form::label1000(int index) const { return ControlAs<VbLabel>("label1000", index); }
VbImage* Form::Image10() const { return ControlAs<VbImage>("Image10"); }
VbLabel* Form::Label10() const { return ControlAs<VbLabel>("Label10"); }
VbImage* Form::Image11() const { return ControlAs<VbImage>("Image11"); }
QPushButton* Form::CommentsButton() const { return ControlAs<QPushButton>("CommentsButton"); }
VbLine* Form::Line1() const { return ControlAs<VbLine>("Line1"); }
VbLine* Form::Line2() const { return ControlAs<VbLine>("Line2"); }
QAction* Form::MenuClosing_Balance() const { return ControlAs<QAction>("MenuClosing_Balance"); }
QAction* Form::MenuClosing_PL() const { return ControlAs<QAction>("MenuClosing_PL"); }
VbImage* Form::Image21() const { return ControlAs<VbImage>("Image21"); }
VbLabel* Form::Label5(int index) const { return ControlAs<VbLabel>("Label5", index); }
FlexGrid* Form::MSFlexGrid200() const { return ControlAs<FlexGrid>("MSFlexGrid200"); }
VbPictureBox* Form::Picture1() const { return ControlAs<VbPictureBox>("Picture1"); }

void Form::EndPress() {
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    if (button->isDown()) button->setDown(false);
  PutAwayPress();
  emit PressEnded();
}

void Form::PutAwayPress() {
  for (FlexGrid* popup : {MSFlexGrid100(), MSFlexGrid200()})
    if (popup) popup->hide();  // a breakdown's slide stops with its pop-up hidden
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Once the event is over, never in the middle of a window's showing or unloading; and only if
  // the window is still the active one by then.
  QTimer::singleShot(0, this, [this] {
    if (isActiveWindow()) env_.Registry.DesktopActivated(this);
  });
}

void Form::closeEvent(QCloseEvent* event) {
  // Closing a window from the desktop unloads it like any other way of leaving it.
  event->ignore();
  env_.Registry.Unload(this);
}

}  // namespace krvg
