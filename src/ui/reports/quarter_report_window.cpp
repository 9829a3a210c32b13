/*
 * Provides the base window of the quarter reports. Its constructor keeps the design, and a
 * subclass must call WireReport after building its controls, to wire the title grid, the arrows,
 * the key catcher and the window shell. formActivate resets the report to the last completed
 * quarter. Every move, whether by arrow button or arrow key, goes through ShowQuarter: it reads
 * the quarter's blocks into WorkCompany and CompareCompany, then calls the subclass's
 * update_display, which in turn calls UpdateArrows and LayOutTitleGrid.
 */
#include "ui/reports/quarter_report_window.h"

#include <QPushButton>

#include "data/data_context.h"
#include "data/files.h"
#include "engine/game_context.h"
#include "figures/figure_table.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form_services.h"
#include "ui/framework/key_preview.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg {

QuarterReportWindow::QuarterReportWindow(WindowEnvironment& env, Design design)
    : Form(env, design.ClassName, design.Tag), design_(std::move(design)), read_(DefaultCompanyBlockReader()) {
  setWindowTitle(GameTextToQString(design_.Caption));
}

QuarterReportWindow::~QuarterReportWindow() = default;

// Needs the controls named here to exist already, because each BuiltControl looks one up by name
// and index.
void QuarterReportWindow::WireReport() {
  BuildShortcutMenu(*this);
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  // The title stands in large bold print.
  MsflexGrid1->SetFontSize(14.25);
  MsflexGrid1->SetFontBold(true);
  for (int i = 0; i < 2; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowPreviousPeriod(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowNextPeriod(i); });
  }
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  // The hint measures its text on the label.
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  shell_ = new WindowShell(*this);
  shell_->AddGrid(MsflexGrid1);
  shell_->WireQuitPicture(Image1());
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), design_.CommentsPage);
  // The steps answer the arrow keys in one place, whatever control has the focus, so that one
  // press steps once; the key catcher keeps Ctrl+Shift+C.
  new KeyPreview(*this, {.KeyDown = [this](int code, int shift) { return Form_KeyDown(code, shift); }}, this);
  connect(Text1, &KeyCatcher::KeyDown, this, &QuarterReportWindow::Text1_KeyDown);
}

void QuarterReportWindow::formLoad() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  if (auto* stop = ControlAs<QWidget>("stopbutton")) stop->setVisible(env.DebugMode);
  ArrangeCorporationBadge(env, 1);
}

void QuarterReportWindow::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  for (const char* debug : {"stopbutton", "Text2"})
    if (auto* control = ControlAs<QWidget>(debug)) control->setVisible(env.DebugMode);
  PlaySoundEffect(env, 9);
  Text1->setFocus();
  // Before the first quarter has ended, nothing is read and the grids keep their design layout.
  if (const auto quarter = OpeningReportQuarter(env.Game.CurrentQuarter)) {
    // Every opening returns to the last completed quarter.
    shownQuarter_ = *quarter;
    if (ReadShownQuarter()) update_display(0);
  }
  if (CommentsButtonAllowed(env.CommentsFlags, 1, design_.CommentsBit)) CommentsButton()->show();
}

void QuarterReportWindow::UpdateArrows() {
  const ReportArrows arrows = ReportArrowsFor(shownQuarter_, Env().Game.CurrentQuarter);
  static const char* const tips[2][2] = {{"Previous Quarter", "Next Quarter"}, {"Previous Year", "Next Year"}};
  for (size_t i = 0; i < 2; ++i) {
    leftarrow[i]->setVisible(arrows.Left[i]);
    rightarrow[i]->setVisible(arrows.Right[i]);
    leftarrow[i]->setToolTip(tips[i][0]);
    rightarrow[i]->setToolTip(tips[i][1]);
  }
}

// A DataFileError is reported in a message box, and false stops the caller from calling
// update_display. Any other exception passes through.
bool QuarterReportWindow::ReadShownQuarter() {
  WindowEnvironment& env = Env();
  try {
    ReadReportQuarter(env.Game, read_, shownQuarter_, env.Game.OwnCorporation, design_.BlockCodes);
    return true;
  } catch (const DataFileError& e) {
    env.Platform.MessageBox.MsgBox(std::string("The company data of this quarter cannot be read: ") + e.what(),
                                   vbExclamation, design_.Caption);
    return false;
  }
}

// shownQuarter_ is set before the read, so UpdateArrows and update_display work from the new
// quarter.
void QuarterReportWindow::ShowQuarter(int quarter) {
  shownQuarter_ = quarter;
  if (ReadShownQuarter()) update_display(0);
}

void QuarterReportWindow::ShowPreviousPeriod(int arrow) {
  if (const auto quarter = PreviousReportQuarter(arrow, shownQuarter_)) ShowQuarter(*quarter);
}

void QuarterReportWindow::ShowNextPeriod(int arrow) {
  if (const auto quarter = NextReportQuarter(arrow, shownQuarter_, Env().Game.CurrentQuarter)) ShowQuarter(*quarter);
}

// Returning true consumes the key; every other key returns false and goes on to the focused
// control.
bool QuarterReportWindow::Form_KeyDown(int KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == vbKeyLeft) {
    ShowPreviousPeriod(0);
    return true;
  }
  if (KeyCode == vbKeyRight) {
    ShowNextPeriod(0);
    return true;
  }
  return false;
}

void QuarterReportWindow::Text1_KeyDown(int KeyCode, int Shift) { shell_->Text1_KeyDown(KeyCode, Shift); }

void QuarterReportWindow::LayOutTitleGrid(const std::string& text) {
  FlexGrid& title = *MsflexGrid1;
  // The single title cell is sized to the grid's pixel size converted to twips, so the centred
  // text fills the whole control.
  title.SetColWidth(0, Env().Platform.Screen.ToTwips(title.width()));
  title.SetRowHeight(0, Env().Platform.Screen.ToTwips(title.height()));
  title.SetColAlignment(0, kAlignCentreCentre);
  title.SetTextMatrix(0, 0, GameTextToQString(text));
  if (auto* logo = ControlAs<VbImage>("Image12")) logo->SetPicture(Env().Pictures.Logo);
}

}  // namespace krvg
