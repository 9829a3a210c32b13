/*
 * Implements StubForm, a window of any class and Tag that answers every refresh interface and only
 * reports each call by name to Called. Offers limits the methods that callers treat as present to
 * the set given at construction. AddContractControls gives a form the controls that shared code
 * looks up by name. It reads the class's control needs and the heartbeat plan for its Tag, then
 * creates each control, places it in twips and registers it under its name and index.
 */
#include "ui/framework/stub_form.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <type_traits>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"

namespace krvg {

StubForm::StubForm(WindowEnvironment& env, std::string className, std::string tag, std::set<WindowMethod> methods)
    : Form(env, std::move(className), std::move(tag)), methods_(std::move(methods)) {}

// The names passed to Called are the texts that the tests record.
void StubForm::formLoad() { Called("Load"); }
void StubForm::formActivate() { Called("Activate"); }
void StubForm::formUnload() { Called("Unload"); }

void StubForm::update_display() { Called("update_display()"); }
void StubForm::update_display(int16_t value) { Called("update_display(" + std::to_string(value) + ")"); }
void StubForm::update_display(uint8_t distant_control, uint8_t Index1) {
  // std::to_string promotes the uint8_t arguments to int, so the values 1 and 0 are recorded as
  // "update_display(1,0)", the same text DescribeCall produces.
  Called("update_display(" + std::to_string(distant_control) + "," + std::to_string(Index1) + ")");
}
void StubForm::UpDateBourse() { Called("UpDateBourse()"); }
void StubForm::UpdateArrows() { Called("UpdateArrows()"); }
void StubForm::update_calendar() { Called("update_calendar()"); }
void StubForm::display() { Called("display()"); }
void StubForm::quit1() { Called("quit1"); }

namespace {

// A control of the stand-in's design, registered under its name.
template <class T>
T* Design(Form& form, std::string_view name, int index, double left, double top, double width, double height) {
  // A control type whose constructor takes the screen metrics gets them; any other type gets only
  // the form as parent.
  const ScreenMetrics& m = form.Env().Platform.Screen;
  T* control;
  if constexpr (std::is_constructible_v<T, QWidget*, ScreenMetrics>)
    control = new T(&form, m);
  else
    control = new T(&form);
  PlaceTwips(control, m, left, top, width, height);
  form.RegisterControl(name, control, index);
  return control;
}

}  // namespace

void AddContractControls(Form& form) {
  const WindowCatalog& windows = form.Env().Windows;
  const WindowControlNeeds needs = ControlsCarriedBy(form.ClassName(), windows);
  // The plan is asked as if the window were already maximised and not in debug mode; only its
  // control fields are used here.
  const HeartbeatWindowPlan plan = PlanHeartbeatForWindow(form.Tag(), true, false, windows);
  if (needs.ShortcutMenu) BuildShortcutMenu(form);
  if (needs.HintGrid) {
    auto* hint = Design<FlexGrid>(form, "MSFlexGrid100", -1, 0, 0, 2000, 495);
    hint->SetFixedRows(0);
    hint->SetFixedCols(0);
    hint->SetRows(1);
    hint->SetCols(1);
    hint->hide();
    auto* label = Design<VbLabel>(form, "Label100", -1, 0, 0, 1000, 255);
    label->SetAutoSize(true);
    label->hide();
  }
  if (needs.InCellEditor) Design<QLineEdit>(form, "TextGrid", -1, 0, 0, 1000, 285)->hide();

  // The corporation badge in the lower left, and the clock on its quit picture.
  const bool clock = plan.DrawClock || needs.BadgeLayout > 0;
  if (clock) {
    Design<VbImage>(form, plan.ClockFace, -1, 1200, 6720, 900, 900);
    Design<VbLine>(form, "Line1", -1, 0, 0, 0, 0);
    Design<VbLine>(form, "Line2", -1, 0, 0, 0, 0);
  }
  // Image1 is added on its own only when the clock face is another image, so it is not registered
  // twice.
  if (clock && plan.ClockFace != "Image1" && needs.BadgeLayout > 0)
    Design<VbImage>(form, "Image1", -1, 1200, 6720, 900, 900);
  if (!plan.DateLabel.empty()) Design<VbLabel>(form, plan.DateLabel, -1, 3000, 600, 3000, 255);
  if (needs.BadgeLayout > 0) {
    Design<VbImage>(form, "Image10", -1, 1300, 8400, 480, 480)->SetStretch(true);
    Design<VbLabel>(form, "Label10", -1, 1300, 8450, 300, 200);
    Design<VbImage>(form, "Image11", -1, 600, 8400, 600, 480)->SetStretch(true);
  }
  // Layout 1 alone adds the two frame shapes and the hidden comments button.
  if (needs.BadgeLayout == 1) {
    Design<VbShape>(form, "Shape4", -1, 600, 6600, 2400, 2400);
    Design<VbShape>(form, "Shape5", -1, 700, 6700, 2200, 2200);
    Design<QPushButton>(form, "CommentsButton", -1, 2100, 8400, 375, 375)->hide();
  }
  // Each label sits 255 twips below the one before it; for example, index 2 is at 7700 + 510 =
  // 8210.
  if (plan.BadgeLabels || needs.BadgeLayout == 1)
    for (int i = 0; i < 4; ++i) Design<VbLabel>(form, "label1000", i, 600, 7700 + 255.0 * i, 2400, 255);
  // The overview set uses indices 1 to 4 in the same column and spacing.
  if (plan.OverviewLabels)
    for (int i = 1; i <= 4; ++i) Design<VbLabel>(form, "label1000", i, 600, 7700 + 255.0 * i, 2400, 255);

  // The closing items and their picture are added only to the window tagged "krvg".
  if (plan.ClosingItems) {
    form.RegisterControl("MenuClosing_Balance", new QAction("Closing  Balance", &form));
    form.RegisterControl("MenuClosing_PL", new QAction("Closing Profit and Loss Account", &form));
    Design<VbImage>(form, "Image21", -1, 11520, 2520, 480, 480)->hide();
  }
  if (plan.GazetteDate) Design<VbLabel>(form, "Label5", 3, 600, 1200, 4000, 255);
  if (needs.BreakdownGrid) Design<FlexGrid>(form, "MSFlexGrid200", -1, 0, 0, 3000, 2000)->hide();
  if (needs.ChartPicture) Design<VbPictureBox>(form, "Picture1", -1, 600, 600, 9000, 6000);
}

}  // namespace krvg
