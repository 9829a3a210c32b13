// The sales report window: its controls, its load and activation, the years of its three reports,
// the painting of its six grids from their tables, the cell hints, the floating panels and the
// copies to a spreadsheet.
#include "ui/reports/sales_report_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg {

namespace {

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// Compares everything but the text, to decide whether a cell needs restyling.
bool SameLook(const FigureCell& a, const FigureCell& b) {
  return a.Bold == b.Bold && a.Italic == b.Italic && a.Alignment == b.Alignment && a.BackColor == b.BackColor &&
         a.ForeColor == b.ForeColor;
}

// Skips all calls when the widget already has the wanted shape. Rows and columns are first raised
// to at least the fixed counts. Example: from 2 rows with 1 fixed to 12 rows with 3 fixed, the
// steps go fixed 2, rows 12, fixed 3, rows 12.
void ApplyShape(FlexGrid& grid, const ReportGrid& want) {
  const int rows = want.Table.Rows(), cols = want.Table.Cols();
  if (grid.Rows() == rows && grid.Cols() == cols && grid.FixedRows() == want.FixedRows &&
      grid.FixedCols() == want.FixedCols)
    return;
  // The fixed counts never exceed the rows and columns on the way to the new shape.
  grid.SetFixedRows(std::min(want.FixedRows, grid.Rows()));
  grid.SetFixedCols(std::min(want.FixedCols, grid.Cols()));
  grid.SetRows(std::max(rows, want.FixedRows));
  grid.SetCols(std::max(cols, want.FixedCols));
  grid.SetFixedRows(want.FixedRows);
  grid.SetFixedCols(want.FixedCols);
  grid.SetRows(rows);
  grid.SetCols(cols);
}

}  // namespace

// FindControls must run before WireControls, which connects the pointers it fills.
SalesReportWindow::SalesReportWindow(WindowEnvironment& env) : Form(env, kSalesReportClass, "sales_report") {
  setWindowTitle("Sales Reports * Demo");
  SetWidgetBackColor(this, kSalesWindowBack);
  BuildLayout(*this, this, SalesReportControlTable());
  BuildShortcutMenu(*this);
  // The hint's label measures the hint text.
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  FindControls();
  WireControls();
  // Covers all six grids, including those in the floating panels.
  for (int i = 0; i < kSalesGridCount; ++i) {
    FlexGrid* grid = GridAt(i);
    grid->SetBackColorBkg(kSalesWindowBack);
    grid->SetGridColor(0x00C0C0C0u);
  }
}

SalesReportWindow::~SalesReportWindow() = default;

// Each indexed control has three copies, one per report. There are six XL buttons, one per grid.
void SalesReportWindow::FindControls() {
  for (int i = 0; i < 3; ++i) {
    const size_t k = size_t(i);
    MsflexGrid1[k] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
    MsflexGrid2[k] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", i);
    Frame4[k] = BuiltControl<QWidget>(*this, "Frame4", i);
    Frame5[k] = BuiltControl<FloatingPanel>(*this, "Frame5", i);
    leftarrow[k] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[k] = BuiltControl<QPushButton>(*this, "rightarrow", i);
    Command2[k] = BuiltControl<QPushButton>(*this, "Command2", i);
    Command4[k] = BuiltControl<QPushButton>(*this, "Command4", i);
    Label3[k] = BuiltControl<VbLabel>(*this, "Label3", i);
  }
  for (int i = 0; i < 6; ++i) XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
}

void SalesReportWindow::WireControls() {
  shell_ = new WindowShell(*this);
  // Every grid, in a frame or in a panel, shows its cell hints through ShowCellHint.
  auto hint = [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); };
  for (int i = 0; i < 3; ++i) {
    const size_t k = size_t(i);
    shell_->AddDropFrame(Frame4[k]);
    shell_->AddRightButtonSource(Frame4[k]);
    shell_->AddFloatingPanel(Frame5[k]);
    shell_->AddDropGrid(MsflexGrid1[k], Frame4[k]);
    shell_->AddDropGrid(MsflexGrid2[k], Frame5[k]);
    shell_->AddHintGrid(MsflexGrid1[k], Frame4[k], hint);
    shell_->AddHintGrid(MsflexGrid2[k], Frame5[k], hint);
    // A click on a panel's grid brings the panel to the front.
    shell_->AddPanelGridClick(MsflexGrid2[k], i);
    // i is captured by value, so each button acts on its own report.
    connect(leftarrow[k], &QPushButton::clicked, this, [this, i] { ShowPreviousYear(i); });
    connect(rightarrow[k], &QPushButton::clicked, this, [this, i] { ShowNextYear(i); });
    connect(Command2[k], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(Command4[k], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
  }
  for (int i = 0; i < 6; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  // The arrow keys step report 0, whichever panel is in front.
  shell_->WireKeyCatcher(Text1, [this](YearStep step) {
    if (step == YearStep::Previous) ShowPreviousYear(0);
    if (step == YearStep::Next) ShowNextYear(0);
  });
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "Command1"));
  shell_->WireCommentsButton(CommentsButton(), 16);
}

// Indexes 0–2 are the frames' grids and 3–5 the panels' grids. Anything else gives null.
FlexGrid* SalesReportWindow::GridAt(int index) const {
  if (index < 0 || index >= kSalesGridCount) return nullptr;
  return index < 3 ? MsflexGrid1[size_t(index)] : MsflexGrid2[size_t(index - 3)];
}

int SalesReportWindow::GameYear() const { return Year(Env().Game.GameDate); }

// The layout data are taken for the current game year.
SalesLayoutSource SalesReportWindow::LayoutSource() const { return SalesLayoutSourceOf(Env().Game, GameYear()); }

// ---- load and activation -----------------------------------------------------------------------------

void SalesReportWindow::formLoad() {
  WindowEnvironment& env = Env();
  ShellFormLoad(env, *this);
  // The grids are laid out once per load and then painted.
  LayOutSalesReport();
}

void SalesReportWindow::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  Text1->setFocus();
  // Every activation returns all three reports to the game year, recoloured throughout.
  refresh_all = true;
  // While this is set, update_display does not paint, and DrawGameYear draws each report at most
  // once. The three calls therefore end in a single PaintAll.
  activating_ = true;
  // Cleared so that this activation's first DrawGameYear per report draws it.
  drawnOnActivation_ = {};
  for (int r = 0; r < 3; ++r) {
    display_year[size_t(r)] = GameYear();
    update_display(2, uint8_t(r));
  }
  activating_ = false;
  PaintAll();
  ShellFormActivate(env, *this);
}

// ---- layout and painting ----------------------------------------------------------------------------------

void SalesReportWindow::LayOutSalesReport() {
  // Qualified so it calls the free function of the same name, not this member.
  krvg::LayOutSalesReport(grids_, LayoutSource());
  PaintAll();
}

void SalesReportWindow::grid_sizeX(int type1, int Par) {
  // Changes the tables and then repaints every grid. update_display applies its own plan through
  // the free function so that it paints only once.
  krvg::grid_sizeX(grids_, type1, Par, LayoutSource());
  PaintAll();
}

void SalesReportWindow::clear_grid(int k) {
  krvg::clear_grid(grids_, k);
  const int index = ReportGridOf(k);
  // Only the report's own grid is repainted. A report with no grid repaints nothing.
  if (index >= 0) PaintGrid(index);
}

void SalesReportWindow::PaintAll() {
  for (int i = 0; i < kSalesGridCount; ++i) PaintGrid(i);
}

// shown_ holds what the widget shows now, so only changed text, styles, sizes and merges are sent
// to the widget.
void SalesReportWindow::PaintGrid(int index) {
  FlexGrid& grid = *GridAt(index);
  const ReportGrid& want = grids_[size_t(index)];
  ReportGrid& have = shown_[size_t(index)];
  const FigureTable& t = want.Table;
  // The grid paints once, after the whole table is in.
  grid.SetRedraw(false);
  ApplyShape(grid, want);
  have.Table.Resize(t.Rows(), t.Cols());
  if (grid.MergeCells() != want.MergeCells) grid.SetMergeCells(want.MergeCells);
  for (int c = 0; c < t.Cols(); ++c) {
    if (grid.ColWidth(c) != t.ColWidth(c)) grid.SetColWidth(c, t.ColWidth(c));
    if (grid.MergeCol(c) != t.MergeCol(c)) grid.SetMergeCol(c, t.MergeCol(c));
  }
  for (int r = 0; r < t.Rows(); ++r) {
    if (grid.RowHeight(r) != t.RowHeight(r)) grid.SetRowHeight(r, t.RowHeight(r));
    if (grid.MergeRow(r) != t.MergeRow(r)) grid.SetMergeRow(r, t.MergeRow(r));
  }
  // Restyling moves the widget's current cell, so the user's cell is kept and restored at the end
  // if it still exists.
  const int row = grid.Row(), col = grid.Col();
  for (int r = 0; r < t.Rows(); ++r)
    for (int c = 0; c < t.Cols(); ++c) {
      const FigureCell& cell = t.Cell(r, c);
      FigureCell& old = have.Table.Cell(r, c);
      if (cell.Text != old.Text) grid.SetTextMatrix(r, c, Q(cell.Text));
      if (!SameLook(cell, old)) {
        grid.SetRow(r);
        grid.SetCol(c);
        grid.SetCellFontBold(cell.Bold);
        grid.SetCellFontItalic(cell.Italic);
        grid.SetCellAlignment(cell.Alignment);
        grid.SetCellBackColor(cell.BackColor);
        grid.SetCellForeColor(cell.ForeColor);
      }
      // Recorded so that the next paint compares against what was sent.
      old = cell;
    }
  if (row < grid.Rows() && col < grid.Cols()) {
    grid.SetRow(row);
    grid.SetCol(col);
  }
  // Together with the cells, this brings shown_ up to date with grids_.
  have.FixedRows = want.FixedRows;
  have.FixedCols = want.FixedCols;
  have.MergeCells = want.MergeCells;
  grid.SetRedraw(true);
}

// ---- display -------------------------------------------------------------------------------------------------

void SalesReportWindow::update_display(uint8_t distant_control, uint8_t Index1) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int mode = distant_control;
  const double now = game.Clock().MonotonicSeconds();
  // last_refresh moves only when a refresh runs, so skipped calls do not extend the wait.
  if (RefreshSkipped(mode, last_refresh, now, game.RefreshInterval)) return;
  last_refresh = now;
  if (env.DebugMode) Label2->SetCaption(DebugYearsCaption(display_year));

  // What changed since the last refresh.
  const CompanyData& live = game.LiveCompany;
  RecolourFlags flags;
  // Set on each activation, so every state is recoloured once after it.
  if (refresh_all) {
    flags = {true, true, true};
    refresh_all = false;
  }
  if (saved_products_mask != live.AvailableProductsMask) flags.Products = true;
  if (saved_markets_mask != live.OpenMarketsMask) flags.Markets = true;
  const SalesCounts counts = SalesCountsOf(live);
  // Only unit slots within the live count are compared.
  for (int u = 0; u < counts.Units; ++u)
    if (saved_unit_status[size_t(u)] != live.UnitStatus[size_t(u)]) flags.Units = true;
  UpdateArrows();

  // The grids grow with the corporation.
  const SalesLayoutSource source = LayoutSource();
  // laidOutFor_ is updated before any month is drawn, so new figures land under the new columns.
  const RelayoutPlan plan = PlanRelayout(laidOutFor_, counts);
  for (const auto& [type, par] : plan.Calls) krvg::grid_sizeX(grids_, type, par, source);
  flags.Products |= plan.Products;
  flags.Markets |= plan.Markets;
  flags.Units |= plan.Units;
  laidOutFor_ = plan.LaidOutFor;
  // Runs while saved_unit_status still holds the previous states, which marks units that have just
  // finished a move.
  RecolourSalesReport(grids_, flags, live, saved_unit_status, source);

  // A report whose grid was laid out again is drawn in full at once, on the game year: its old
  // figures and running totals stand under columns that have moved.
  std::array<bool, 3> full = ReportsLaidOutAgain(plan);
  // The report stepping to a past year is drawn in full by mode 3, not on the game year.
  if (mode == 3 && Index1 < 3) full[Index1] = false;
  const int gameYear = GameYear();
  const int month = Month(game.GameDate);
  switch (mode) {
    case 1:
      for (int r = 0; r < 3; ++r)
        if (!full[size_t(r)] && display_year[size_t(r)] == gameYear) DrawMonth(r, 1, month, live);
      break;
    case 2:
      for (int r = 0; r < 3; ++r)
        if (display_year[size_t(r)] == gameYear) full[size_t(r)] = true;
      break;
    case 3:
      if (Index1 < 3) {
        // All twelve months of the read year are drawn from a fresh start.
        stores_[Index1].RestartTotals = true;
        for (int m = 1; m <= 12; ++m) DrawMonth(Index1, 3, m, game.WorkCompany);
      }
      break;
    default: break;
  }
  for (int r = 0; r < 3; ++r)
    if (full[size_t(r)]) DrawGameYear(r);
  if (mode == 1) {
    const std::string debtors = DrawPresentPositions(grids_, live, laidOutFor_);
    // Label3[2] shows the debtors total. Label3[0] and Label3[1] get the revenue totals through
    // DrawMonth.
    Label3[2]->SetCaption(debtors);
  }
  // Run again because DrawGameYear may have moved a report back to the game year.
  UpdateArrows();

  // Saved last, after recolouring has compared against the previous values.
  saved_products_mask = live.AvailableProductsMask;
  saved_markets_mask = live.OpenMarketsMask;
  for (int u = 0; u < counts.Units; ++u) saved_unit_status[size_t(u)] = live.UnitStatus[size_t(u)];
  if (!activating_) PaintAll();
}

void SalesReportWindow::DrawGameYear(int report) {
  const GameContext& game = Env().Game;
  // The live data do not change between the activation's redraws.
  if (activating_ && drawnOnActivation_[size_t(report)]) return;
  // Outside an activation, the flag is reset to false, so the next activation draws again.
  drawnOnActivation_[size_t(report)] = activating_;
  display_year[size_t(report)] = GameYear();
  // The months after the game's month, and the quarters after its quarter, may still show another
  // year's figures, or figures under columns that have since moved: the report starts empty.
  krvg::clear_grid(grids_, report);
  stores_[size_t(report)].RestartTotals = true;
  // Months 1 through the game month are drawn in order, each folding the one before into the
  // totals.
  for (int m = 1; m <= Month(game.GameDate); ++m) DrawMonth(report, 2, m, game.LiveCompany);
}

void SalesReportWindow::DrawMonth(int report, int mode, int month, const CompanyData& company) {
  const auto caption =
      DrawReportMonth(grids_, stores_, report, mode, month, display_year[size_t(report)], company, laidOutFor_);
  // Report 1's caption goes to Label3[0] and report 2's to Label3[1].
  if (caption && report > 0) Label3[size_t(report - 1)]->SetCaption(*caption);
}

void SalesReportWindow::UpdateArrows() {
  const GameContext& game = Env().Game;
  for (int i = 0; i < 3; ++i) {
    // The arrows of each report depend on its year, the game year and the base year.
    const YearArrows arrows = SalesYearArrows(display_year[size_t(i)], GameYear(), game.BaseYear);
    leftarrow[size_t(i)]->setVisible(arrows.Left);
    rightarrow[size_t(i)]->setVisible(arrows.Right);
  }
}

// ---- years ----------------------------------------------------------------------------------------------------

void SalesReportWindow::ShowPreviousYear(int i) {
  if (i < 0 || i > 2) return;
  GameContext& game = Env().Game;
  // With no plan, the report stays on its year.
  const auto plan = PreviousYearPlan(display_year[size_t(i)], game.BaseYear);
  if (!plan) return;
  if (!ReadPastYear(i, plan->Period)) return;
  // The year is set before the redraw because DrawReportMonth titles the report with it.
  display_year[size_t(i)] = plan->Year;
  clear_grid(i);
  update_display(3, uint8_t(i));
}

void SalesReportWindow::ShowNextYear(int i) {
  if (i < 0 || i > 2) return;
  GameContext& game = Env().Game;
  const auto plan = NextYearPlan(display_year[size_t(i)], GameYear(), game.BaseYear);
  if (!plan) return;
  // A plan with no load returns to the game year, which mode 2 draws from the live data.
  if (plan->Load && !ReadPastYear(i, plan->Period)) return;
  display_year[size_t(i)] = plan->Year;
  clear_grid(i);
  update_display(plan->Load ? 3 : 2, uint8_t(i));
}

bool SalesReportWindow::ReadPastYear(int report, int period) {
  GameContext& game = Env().Game;
  try {
    // Only DataFileError is caught, so other exceptions reach the caller.
    ReadCompanyFileBlocks(game, kWorkSlot, period, game.OwnCorporation, ReportBlockCodes(report));
    return true;
  } catch (const DataFileError& e) {
    // A damaged file of that year: the player is told, and the report keeps the year it shows.
    Env().Platform.MessageBox.MsgBox(std::string("The sales figures of that year cannot be read: ") + e.what(),
                                     vbExclamation, "Sales Reports");
    return false;
  }
}

// ---- hints, panels and copies --------------------------------------------------------------------------------

void SalesReportWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  int index = -1;
  // index stays −1 when the grid is not one of the six.
  for (int i = 0; i < kSalesGridCount; ++i)
    if (GridAt(i) == &grid) index = i;
  LocateGridCell(env, grid, X, Y);
  // The row and column come from env.HintCell after LocateGridCell.
  const SalesHint hint = SalesCellHint(index, env.HintCell.Row, env.HintCell.Col, LayoutSource());
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

void SalesReportWindow::Command2_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  FloatingPanel* panel = Frame5[size_t(Index)];
  CenterFormOnScreen(Env(), panel);
  panel->show();
  panel->raise();
  // Command4_Click passes −1 where this passes 0, undoing it.
  SetButtonEnabled(Command2[size_t(Index)], 0);
  Command4[size_t(Index)]->setFocus();
}

void SalesReportWindow::Command4_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  Frame5[size_t(Index)]->hide();
  SetButtonEnabled(Command2[size_t(Index)], -1);
}

void SalesReportWindow::XL_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  // Each copy goes under the caption of the frame or panel that holds its grid.
  const QString caption = Index < 3 ? qobject_cast<QGroupBox*>(Frame4[size_t(Index)])->title()
                                    : Frame5[size_t(Index - 3)]->Caption();
  // XL 0–2 copy the frames' grids and XL 3–5 the panels' grids.
  FlexGrid* grid = Index < 3 ? MsflexGrid1[size_t(Index)] : MsflexGrid2[size_t(Index - 3)];
  CopyToSpreadsheet(Env(), *this, Index, {{1, caption}}, {grid});
}

// Key handling is left to the shell.
void SalesReportWindow::Text1_KeyDown(int KeyCode, int Shift) { shell_->Text1_KeyDown(KeyCode, Shift); }

// Each window instance is made by this factory with the environment passed in.
void RegisterSalesReportWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kSalesReportClass,
                             [](WindowEnvironment& e) { return std::make_unique<SalesReportWindow>(e); });
}

}  // namespace krvg
