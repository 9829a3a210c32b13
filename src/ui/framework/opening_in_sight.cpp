#include "ui/framework/opening_in_sight.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/window_scroller.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// The panels of a window: the frames, panels, pictures and grids its design keeps hidden until the
// game shows them.
std::vector<QWidget*> PanelsOf(const Form& form) {
  std::vector<QWidget*> panels;
  for (const ControlTable& table : form.LayoutTables())
    for (const ControlSpec& row : table.Controls) {
      if (row.Visible) continue;
      if (row.Type != ControlType::Frame && row.Type != ControlType::Panel && row.Type != ControlType::PictureBox &&
          row.Type != ControlType::FlexGrid)
        continue;
      if (auto* w = qobject_cast<QWidget*>(form.Control(row.Name, row.Index))) panels.push_back(w);
    }
  return panels;
}

// A window as the opening found it: the panels it showed and the control that had its keys.
struct WindowBefore {
  QPointer<Form> Window;
  std::vector<QWidget*> Shown;
  QPointer<QWidget> Focus;
};

std::vector<Form*> ExistingWindows(const FormRegistry& registry) {
  std::vector<Form*> windows;
  for (const std::string& name : registry.RegisteredClasses())
    if (Form* form = registry.Existing(name)) windows.push_back(form);
  return windows;
}

void BringOpenedIntoView(Form& form, const WindowBefore* before) {
  std::vector<QWidget*> showing;
  for (QWidget* panel : PanelsOf(form))
    if (panel->isVisibleTo(&form)) showing.push_back(panel);
  const auto among = [](const std::vector<QWidget*>& set, const QWidget* w) {
    return std::find(set.begin(), set.end(), w) != set.end();
  };
  std::vector<QWidget*> opened;
  for (QWidget* panel : showing)
    if (!before || !among(before->Shown, panel)) opened.push_back(panel);
  // A panel inside another that opened shows with it.
  std::vector<QWidget*> things;
  for (QWidget* panel : opened) {
    bool inner = false;
    for (const QWidget* p = panel->parentWidget(); p && p != &form && !inner; p = p->parentWidget())
      inner = among(opened, p);
    if (!inner) things.push_back(panel);
  }
  // The control that took the keys, when the opening moved them into a panel.
  QWidget* focus = form.focusWidget();
  QWidget* focusPanel = nullptr;
  if (focus && (!before || focus != before->Focus) && focus->isVisibleTo(&form))
    for (QWidget* p = focus->parentWidget(); p && p != &form; p = p->parentWidget())
      if (among(showing, p)) focusPanel = p;  // the outermost
  if (!focusPanel) {
    focus = nullptr;
  } else if (std::none_of(things.begin(), things.end(),
                          [focusPanel](QWidget* t) { return t == focusPanel || t->isAncestorOf(focusPanel); })) {
    things.push_back(focusPanel);
  }
  if (things.empty()) return;
  BringIntoView(form, things, focus);
}

}  // namespace

void OpenInSight(WindowEnvironment& env, const std::function<void()>& opening) {
  FormRegistry& registry = env.Registry;
  std::vector<WindowBefore> before;
  for (Form* form : ExistingWindows(registry)) {
    WindowBefore& b = before.emplace_back();
    b.Window = form;
    for (QWidget* panel : PanelsOf(*form))
      if (panel->isVisibleTo(form)) b.Shown.push_back(panel);
    b.Focus = form->focusWidget();
  }
  opening();
  for (Form* form : ExistingWindows(registry)) {
    const auto found =
        std::find_if(before.begin(), before.end(), [form](const WindowBefore& b) { return b.Window == form; });
    BringOpenedIntoView(*form, found == before.end() ? nullptr : &*found);
  }
}

}  // namespace krvg
