#include "ui/framework/form.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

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

void Form::RegisterControl(std::string_view name, QObject* control, int index) {
  controls_[ControlKey(name, index)] = control;
}

QObject* Form::Control(std::string_view name, int index) const {
  auto it = controls_.find(ControlKey(name, index));
  return it == controls_.end() ? nullptr : it->second.data();
}

QMenu* Form::Menushortcut() const { return ControlAs<QMenu>("Menushortcut"); }
QAction* Form::menuselection(int index) const { return ControlAs<QAction>("menuselection", index); }
QLineEdit* Form::TextGrid() const { return ControlAs<QLineEdit>("TextGrid"); }
QPushButton* Form::CommentsButton() const { return ControlAs<QPushButton>("CommentsButton"); }
QAction* Form::MenuClosing_Balance() const { return ControlAs<QAction>("MenuClosing_Balance"); }
QAction* Form::MenuClosing_PL() const { return ControlAs<QAction>("MenuClosing_PL"); }

void Form::closeEvent(QCloseEvent* event) {
  // Closing a window from the desktop unloads it like any other way of leaving it.
  event->ignore();
  env_.Registry.Unload(this);
}

}  // namespace krvg
