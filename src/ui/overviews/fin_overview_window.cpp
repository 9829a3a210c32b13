/*
 * Shows one financial overview report for every corporation side by side, or a quarter's sales
 * with a separate prices panel, and opens a breakdown of a figure while a mouse button is held on
 * it. The constructor builds the controls from a table, looks each one up and connects its
 * signals. An option button picks the report kind and a view list picks the view; LayOut then
 * shapes the report_ and prices_ models, Fill loads the figures into them, and Paint copies a
 * model into its FlexGrid. reportShown_ is the shared gate: until it is set, arrows, keys, refresh
 * and breakdowns do nothing.
 */
#include "ui/overviews/fin_overview_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/company_file.h"
#include "data/files.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "figures/indicator_breakdown.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "ui/framework/form_registry.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/form_services.h"
#include "ui/framework/grid_cells.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/overviews/fin_overview_fill.h"
#include "ui/overviews/fin_overview_layout.h"

namespace krvg {

namespace {

// Every caption, list item and cell text goes through GameTextToQString before it reaches a Qt
// control.
QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

constexpr int kPictureCentreBottom = 5;
// Pixels of the 720-twip header row below a line of the name.
constexpr int kLogoHeight = 30;
// The grids' merging is restricted to rows, so a product's name spans its block in column 0.
constexpr int kMergeRestrictRows = 2;

}  // namespace

// The order matters: BuildLayout creates the controls, FindControls stores pointers to them, and
// only then can WireControls connect signals to those pointers.
FinOverviewWindow::FinOverviewWindow(WindowEnvironment& env) : Form(env, kFinOverviewClass, "fin_overview") {
  setWindowTitle("Financial Overviews");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetWidgetBackColor(this, kFinOverviewBack);
  setAutoFillBackground(true);
  BuildLayout(*this, this, FinOverviewControlTable());
  FindControls();
  WireControls();
}

FinOverviewWindow::~FinOverviewWindow() = default;

// Each control is found by its name and index in the layout the constructor built, so the loop
// counts must match both that table and the array sizes in the header.
void FinOverviewWindow::FindControls() {
  Frame1 = BuiltControl<QWidget>(*this, "Frame1");
  for (int k = 0; k < 4; ++k) Option1[size_t(k)] = BuiltControl<VbOptionButton>(*this, "Option1", k);
  for (int k = 0; k < 3; ++k) Combo1[size_t(k)] = BuiltControl<QComboBox>(*this, "Combo1", k);
  for (int i = 0; i < 2; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
  }
  refreshbutton = BuiltControl<QPushButton>(*this, "refreshbutton");
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  Command1 = BuiltControl<QPushButton>(*this, "Command1");
  closebutton = BuiltControl<QPushButton>(*this, "closebutton");
  Label1[0] = BuiltControl<VbLabel>(*this, "Label1", 0);
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  MsflexGrid2[0] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", 0);
  Frame5[0] = BuiltControl<FloatingPanel>(*this, "Frame5", 0);
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
}

// The shell handles the dragged frame, the floating panel, quitting and keys this window does not
// use itself; the window connects its own handlers after it.
void FinOverviewWindow::WireControls() {
  shell_ = new WindowShell(*this);
  shell_->AddDropFrame(Frame1);
  shell_->AddFloatingPanel(Frame5[0]);
  shell_->AddDropGrid(MsflexGrid1, this);
  shell_->AddDropGrid(MsflexGrid2[0], Frame5[0]);
  shell_->AddPanelGridClick(MsflexGrid2[0], 0, closebutton);
  shell_->WireQuitPicture(Image1());
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  connect(Text1, &KeyCatcher::KeyDown, this, &FinOverviewWindow::Text1_KeyDown);
  connect(MsflexGrid1, &FlexGrid::MouseDown, this, &FinOverviewWindow::ShowFigureBreakdown);
  // The release hides the breakdown whether it happens over the main grid or over MSFlexGrid200.
  for (FlexGrid* grid : {MsflexGrid1, MSFlexGrid200()})
    connect(grid, &FlexGrid::MouseUp, this, [this] { MsflexGrid1_MouseUp(); });
  // Each lambda captures its index, so a single handler can tell which member of a control array
  // fired.
  for (int k = 0; k < 4; ++k) connect(Option1[size_t(k)], &VbOptionButton::Click, this, [this, k] { Option1_Click(k); });
  for (int k = 0; k < 3; ++k) {
    // The lists take no typed text: a view is one of their items or none.
    Combo1[size_t(k)]->setEditable(false);
    // activated is emitted only for a choice the user makes, so the setCurrentIndex calls
    // elsewhere never re-enter Combo1_Click.
    connect(Combo1[size_t(k)], &QComboBox::activated, this, [this, k] { Combo1_Click(k); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowPreviousPeriod(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowNextPeriod(i); });
  }
  connect(refreshbutton, &QPushButton::clicked, this, [this] { refreshbutton_Click(); });
  connect(XL[0], &QPushButton::clicked, this, [this] { XL_Click(0); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(closebutton, &QPushButton::clicked, this, [this] { closebutton_Click(); });
}

// ---- load and activation ---------------------------------------------------------------------------

void FinOverviewWindow::formLoad() {
  // Resets the window so that no kind is chosen. All options are cleared, each view list is
  // refilled with its prompt as the placeholder and no selection, then hidden, and refresh and
  // copy are switched off.
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  if (auto* stop = ControlAs<QWidget>("stopbutton")) stop->setVisible(env.DebugMode);
  for (VbOptionButton* option : Option1) option->SetValue(false);
  for (int k = 0; k < 3; ++k) {
    QComboBox* combo = Combo1[size_t(k)];
    // Blocking keeps clear, addItem and setCurrentIndex from emitting index-change signals while
    // the list is rebuilt.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : OverviewViewListItems(k)) combo->addItem(Q(item));
    combo->setPlaceholderText(Q(OverviewViewListPrompt(k)));
    combo->setCurrentIndex(-1);
    combo->hide();
  }
  // SetButtonEnabled is given 0 here and -1 in the handlers below to switch a button off and on.
  SetButtonEnabled(refreshbutton, 0);
  SetButtonEnabled(XL[0], 0);
}

// Every activation makes this the current form again and gives focus to the key catcher, so the
// arrow keys reach Text1_KeyDown. It then lays the grids out again from the current game state.
void FinOverviewWindow::formActivate() {
  Env().Registry.SetCurrentForm(this);
  Text1->setFocus();
  LayOut();
}

// Only kinds numbered 0 to 2 have a view list. Any other kind, or a list with no choice (-1),
// gives an empty string. For example, kind 1 with chosenItem_[1] == 2 returns
// OverviewViewListItems(1)[2].
std::string FinOverviewWindow::ChosenItem() const {
  const int k = int(kind_);
  if (k < 0 || k > 2) return {};
  return chosenItem_[size_t(k)] >= 0 ? OverviewViewListItems(k)[size_t(chosenItem_[size_t(k)])] : std::string();
}

// ---- choices ------------------------------------------------------------------------------------------

void FinOverviewWindow::Option1_Click(int Index) {
  // Choosing a kind throws away every earlier list choice and hides all three lists. It shows only
  // the list for indices 0 to 2; index 3 shows none.
  if (Index < 0 || Index > 3) return;
  SetButtonEnabled(refreshbutton, 0);
  SetButtonEnabled(XL[0], 0);
  for (int k = 0; k < 3; ++k) {
    const QSignalBlocker quiet(Combo1[size_t(k)]);
    Combo1[size_t(k)]->setCurrentIndex(-1);
    Combo1[size_t(k)]->hide();
    chosenItem_[size_t(k)] = -1;
  }
  if (Index < 3) Combo1[size_t(Index)]->show();
  kind_ = OverviewKind(Index);
  // Until a view of the new kind is chosen the arrows would step the old one.
  reportShown_ = false;
  // With reportShown_ false, UpdateArrows hides all four arrows. LayOut then shapes the grid for
  // the new kind with no chosen item.
  UpdateArrows();
  LayOut();
  // The sales report needs no view choice, so it is filled at once for the current quarter and the
  // prices panel button is offered.
  if (kind_ == OverviewKind::Sales) {
    Label1[0]->show();
    MsflexGrid1->SetVisible(true);
    SetButtonEnabled(XL[0], -1);
    SetButtonEnabled(refreshbutton, -1);
    ShownQuarter = Env().Game.CurrentQuarter;
    reportShown_ = true;
    Fill();
    Command1->show();
    Command1->setEnabled(true);
  } else {
    Command1->hide();
    Frame5[0]->hide();
  }
  Text1->setFocus();
}

// OverviewViewOf turns a list position into a view number; when it yields none, nothing changes. A
// view that is refused in the current quarter brings up a notice. Otherwise the choice is
// recorded, the view is laid out and filled, and refresh is enabled only for views in the Live
// group.
void FinOverviewWindow::Combo1_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  WindowEnvironment& env = Env();
  QComboBox* combo = Combo1[size_t(Index)];
  const std::optional<int> view = OverviewViewOf(Index, combo->currentIndex());
  if (!view) return;
  const int quarter = env.Game.CurrentQuarter;
  if (OverviewViewRefused(*view, quarter)) {
    const OverviewNotice notice = OverviewRefusalNotice(Index);
    env.Platform.MessageBox.MsgBox(notice.Message, vbInformation | vbMsgBoxSetForeground, notice.Title);
    // The report on show stays, and so does the choice that made it.
    const QSignalBlocker quiet(combo);
    // When no earlier choice exists, -1 puts the list back to its placeholder.
    combo->setCurrentIndex(chosenItem_[size_t(Index)]);
    Text1->setFocus();
    return;
  }
  chosenItem_[size_t(Index)] = combo->currentIndex();
  OverviewView = *view;
  ShownQuarter = OverviewShownQuarterOnChoice(*view, quarter);
  reportShown_ = true;
  // LayOut must come first so that Fill writes into a report_ already shaped for the new view.
  LayOut();
  Fill();
  Label1[0]->show();
  MsflexGrid1->SetVisible(true);
  SetButtonEnabled(XL[0], -1);
  SetButtonEnabled(refreshbutton, OverviewGroupOf(*view) == OverviewGroup::Live ? -1 : 0);
  Text1->setFocus();
}

// The sales report is refilled at the period on show. A list kind replays Combo1_Click with the
// list's current index, which runs the refusal check again and resets ShownQuarter to the one
// chosen for the view.
void FinOverviewWindow::refreshbutton_Click() {
  if (!reportShown_) return;
  if (kind_ == OverviewKind::Sales)
    Fill();
  else if (int(kind_) >= 0)
    Combo1_Click(int(kind_));
}

// ---- periods ---------------------------------------------------------------------------------------------

void FinOverviewWindow::UpdateArrows() {
  // The arrows come in two pairs, indexed by i. A tooltip is replaced only when the new text is
  // non-empty, so an empty tip leaves the earlier one in place.
  const OverviewArrows arrows =
      OverviewArrowsFor(kind_ == OverviewKind::Sales, OverviewView, ShownQuarter, Env().Game.CurrentQuarter);
  for (size_t i = 0; i < 2; ++i) {
    leftarrow[i]->setVisible(reportShown_ && arrows.Left[i]);
    rightarrow[i]->setVisible(reportShown_ && arrows.Right[i]);
    if (!arrows.LeftTip[i].empty()) leftarrow[i]->setToolTip(Q(arrows.LeftTip[i]));
    if (!arrows.RightTip[i].empty()) rightarrow[i]->setToolTip(Q(arrows.RightTip[i]));
  }
}

// OverviewStep works out the new period from the arrow pair and the direction. Fill runs
// UpdateArrows, so the arrows then fit the new period.
void FinOverviewWindow::ShowPreviousPeriod(int arrow) {
  if (!reportShown_) return;
  ShownQuarter = OverviewStep(kind_ == OverviewKind::Sales, OverviewView, ShownQuarter, Env().Game.CurrentQuarter,
                              arrow, false);
  Fill();
}

void FinOverviewWindow::ShowNextPeriod(int arrow) {
  if (!reportShown_) return;
  ShownQuarter = OverviewStep(kind_ == OverviewKind::Sales, OverviewView, ShownQuarter, Env().Game.CurrentQuarter,
                              arrow, true);
  Fill();
}

void FinOverviewWindow::Text1_KeyDown(int KeyCode, int Shift) {
  // When OverviewKeyArrow finds no arrow for the key, the key is still used up and does not go on
  // to the shell.
  if ((KeyCode == vbKeyLeft || KeyCode == vbKeyRight) && reportShown_) {
    const bool forward = KeyCode == vbKeyRight;
    if (auto arrow = OverviewKeyArrow(kind_ == OverviewKind::Sales, OverviewView, ShownQuarter, forward))
      forward ? ShowNextPeriod(*arrow) : ShowPreviousPeriod(*arrow);
    return;
  }
  shell_->Text1_KeyDown(KeyCode, Shift);
}

// ---- the grids --------------------------------------------------------------------------------------------

void FinOverviewWindow::LayOut() {
  // Shapes the models and the title colours from the game, the kind, the view and the chosen item.
  // It loads no figures; the prices model is shaped only for sales.
  const DataContext& game = Env().Game;
  LayOutOverviewGrid(game, kind_, OverviewView, ChosenItem(), report_, titleBar_);
  if (kind_ == OverviewKind::Sales) LayOutPricesGrid(game, prices_);
  Label1[0]->SetBackColor(titleBar_.Back);
  Label1[0]->SetForeColor(titleBar_.Fore);
  Paint(*MsflexGrid1, report_);
  if (kind_ == OverviewKind::Sales) Paint(*MsflexGrid2[0], prices_);
}

// The hourglass pointer stays on for the whole load. The arrows are updated first, so they match
// ShownQuarter even before the figures show.
void FinOverviewWindow::Fill() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  UpdateArrows();
  if (kind_ == OverviewKind::Sales) {
    const SalesReportTexts texts = FillSalesReport(game, ShownQuarter, report_, prices_);
    reportTitle_ = texts.Title;
    Frame5[0]->SetCaption(Q(texts.PricesCaption));
    Paint(*MsflexGrid2[0], prices_);
  } else {
    reportTitle_ = FillOverviewReport(game, OverviewView, ShownQuarter, report_, titleBar_);
  }
  Label1[0]->SetCaption(reportTitle_);
  Paint(*MsflexGrid1, report_);
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

// Each file is loaded once and kept. A failed load is cached as a null pixmap and not tried again.
// Logos are only scaled down, keeping their aspect: a 60-pixel logo becomes 30, and a 20-pixel one
// stays as it is.
const QPixmap& FinOverviewWindow::Logo(const std::string& file) {
  auto found = logos_.find(file);
  if (found == logos_.end()) {
    // The logo stands below the name in the header row, so it is made to fit the room left there.
    QPixmap logo = LoadPictureFile(file);
    const int room = kLogoHeight;
    if (!logo.isNull() && logo.height() > room) logo = logo.scaledToHeight(room, Qt::SmoothTransformation);
    found = logos_.emplace(file, logo).first;
  }
  return found->second;
}

void FinOverviewWindow::Paint(FlexGrid& grid, const OverviewGrid& model) {
  // Redraw stays off while cells are written, then is switched back on at the end.
  grid.SetRedraw(false);
  // The grid has at least two rows, one of them fixed, and at least two columns beyond the fixed
  // ones. An empty model with FixedCols 1 gives a 2 by 3 grid.
  ShapeGrid(grid, std::max(model.Rows, 2), std::max(model.Cols, 2 + model.FixedCols), 1, model.FixedCols);
  grid.Clear();
  grid.SetForeColor(kNearBlack);
  grid.SetBackColor(kCellWhite);
  grid.SetBackColorFixed(model.BackColorFixed);
  grid.SetForeColorFixed(model.ForeColorFixed);
  grid.SetMergeCells(kMergeRestrictRows);
  // ColWidths and ColAlignments need at least Cols entries. Only column 0 merges, and only when
  // the model asks for it.
  for (int c = 0; c < model.Cols; ++c) {
    grid.SetColWidth(c, model.ColWidths[size_t(c)]);
    grid.SetColAlignment(c, model.ColAlignments[size_t(c)]);
    grid.SetMergeCol(c, c == 0 && model.MergeFirstCol);
  }
  grid.SetRowHeight(0, model.HeaderHeight);
  for (int r = 0; r < model.Rows; ++r)
    for (int c = 0; c < model.Cols; ++c) {
      const OverviewCell& cell = model.At(r, c);
      // A cell with nothing set keeps the defaults that Clear and the colours above gave it.
      if (cell.Text.empty() && !cell.Bold && cell.Alignment < 0 && !cell.Back && !cell.Fore && cell.Logo.empty())
        continue;
      grid.SetRow(r);
      grid.SetCol(c);
      grid.SetText(Q(cell.Text));
      if (cell.Bold) grid.SetCellFontBold(true);
      if (cell.Alignment >= 0) grid.SetCellAlignment(cell.Alignment);
      if (cell.Back) grid.SetCellBackColor(*cell.Back);
      if (cell.Fore) grid.SetCellForeColor(*cell.Fore);
      if (!cell.Logo.empty()) {
        // A corporation without its logo shows its name alone.
        const QPixmap& logo = Logo(cell.Logo);
        if (!logo.isNull()) {
          grid.SetCellPicture(logo);
          grid.SetCellPictureAlignment(kPictureCentreBottom);
        }
      }
    }
  // The current cell ends on row 1, or on the last row if there is only one, and on the first
  // column after the fixed ones.
  grid.SetRow(std::min(1, grid.Rows() - 1));
  grid.SetCol(model.FixedCols);
  grid.SetRedraw(true);
}

// ---- the figure breakdown ------------------------------------------------------------------------------

namespace {

// Both states of the corporation's column are on disk: a file gone since the fill leaves nothing
// to explain, and no file is made for it.
bool ColumnFilesReadable(GameContext& game, const OverviewLoadPlan& plan, int corporation) {
  // The later period's file must exist; the earlier one is checked only when the plan has one.
  auto readable = [&](int period) { return game.Files().Read(CompanyFilePath(game, period, corporation)).exists(); };
  return readable(plan.LaterPeriod) && (!plan.EarlierPeriod || readable(*plan.EarlierPeriod));
}

}  // namespace

void FinOverviewWindow::ShowFigureBreakdown(int Button, int Shift, float X, float Y) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // Any earlier popup is hidden first, so each press shows at most one breakdown.
  HideFigurePopup(env);
  // Only the statement on show is explained: after another report kind is chosen and before its
  // view, the grid holds the new kind's rows over the old view's figures.
  if (!reportShown_) return;
  // The cell under the pointer: a press on the caption column leaves the current cell where it was.
  const int row = MsflexGrid1->MouseRow();
  const int col = MsflexGrid1->MouseCol();
  // OverviewPressAt decides from the view, the kind, the cell and the quarter what the press opens
  // and for which corporation.
  const OverviewPress press =
      OverviewPressAt(OverviewView, kind_ == OverviewKind::Sales, row, col, game.NumberOfCorporations, ShownQuarter);
  if (press.What == OverviewPress::Opens::Nothing) return;
  // A column whose row 1 holds kNoDataText has no figures to explain.
  if (report_.At(1, col).Text == kNoDataText) return;
  const OverviewLoadPlan plan = OverviewLoadPlanOf(OverviewView, ShownQuarter);
  if (!ColumnFilesReadable(game, plan, press.Corporation)) return;
  try {
    switch (press.What) {
      case OverviewPress::Opens::BalanceSheetItem:
        ShowBalanceSheetItemBreakdown(env, {.Side = press.Side, .Item = press.Item, .Period = press.Period,
                                            .Corporation = press.Corporation, .View = OverviewView,
                                            .FromOverview = true});
        break;
      case OverviewPress::Opens::ProfitAndLossItem:
        ShowProfitAndLossItemBreakdown(env, press.Item, press.Period, press.Corporation, AccountKindOfView(OverviewView),
                                       BreakdownSource::SelfLoaded);
        break;
      case OverviewPress::Opens::Indicator: {
        // If loading fails, nothing is shown.
        if (!LoadCorporationReportData(game, plan, press.Corporation)) return;
        // The work totals follow the pressed corporation, as after every indicator's computation.
        ComputeTaxPosition(game, kWorkSlot);
        // View 14 asks for quarterly indicators; every other view asks for yearly ones.
        const std::optional<FigureTable> table =
            IndicatorBreakdownTable(game, press.Item, game.WorkCompany, game.CompareCompany,
                                    ComputeTaxPosition(game, game.WorkCompany),
                                    OverviewView == 14 ? IndicatorPeriod::Quarter : IndicatorPeriod::Year);
        if (table) RenderFigureTable(env, *table);
        break;
      }
      case OverviewPress::Opens::Nothing: return;
    }
  } catch (const DataFileError&) {
    // A damaged file explains nothing; the overview already shows what could be read.
    HideFigurePopup(env);
    return;
  }
  // The popup is placed only when MSFlexGrid200 is visible after the breakdown was drawn.
  if (MSFlexGrid200()->isHidden()) return;
  PlaceFigurePopup(env, *MsflexGrid1, X, Y, PopupAnchor::EndingAtPointer, press.Pause);
}

// Releasing the button ends the breakdown that the press opened.
void FinOverviewWindow::MsflexGrid1_MouseUp() { HideFigurePopup(Env()); }

// ---- the prices panel and the copy ------------------------------------------------------------------------

void FinOverviewWindow::Command1_Click() {
  // The button stays disabled while the panel is open, so it cannot be opened twice;
  // closebutton_Click turns it back on.
  FloatingPanel* panel = Frame5[0];
  CenterFormOnScreen(Env(), panel);
  panel->show();
  panel->raise();
  Command1->setEnabled(false);
}

void FinOverviewWindow::closebutton_Click() {
  Frame5[0]->hide();
  Command1->setEnabled(true);
  Text1->setFocus();
}

void FinOverviewWindow::XL_Click(int Index) {
  // Only a report on show is copied; the button is disabled otherwise.
  if (Index != 0 || !MsflexGrid1->Visible() || !XL[0]->isEnabled()) return;
  // The title label's text goes with MsflexGrid1's cells into the copy.
  CopyToSpreadsheet(Env(), *this, 0, {{1, Label1[0]->text()}}, {MsflexGrid1});
}

void RegisterFinOverviewWindow(WindowEnvironment& env) {
  // The registry uses this factory to create the window by its class name.
  env.Registry.RegisterClass(kFinOverviewClass,
                             [](WindowEnvironment& e) { return std::make_unique<FinOverviewWindow>(e); });
}

}  // namespace krvg
