// The investment window: its controls, its load and activation, the layout of its grids, the
// refresh from the live company data and the cell hints. Entry, execution and the panels are in
// investment_entry.cpp.
#include "ui/investment_finance/investment_window.h"

#include <QComboBox>
#include <QPushButton>

#include "data/format.h"
#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_scroll_bar.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/investment_finance/investment_layout.h"
#include "ui/logs/decision_log.h"

namespace krvg {

namespace {

// Every text written to a grid, combo box or frame title, and every grid text read back, passes
// through the game-text conversion.
QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// Cells beyond the grid's current last row or column are skipped, so callers can write a full set
// of headers or units into a grid that is smaller.
void WriteCell(FlexGrid& grid, int row, int col, const std::string& text) {
  if (row < grid.Rows() && col < grid.Cols()) grid.SetTextMatrix(row, col, Q(text));
}

// This leaves the grid's current cell at (row, col). The MouseDown handler in WireControls
// compares that current cell with the pressed cell.
void ColourCell(FlexGrid& grid, int row, int col, InvestColors colors) {
  if (row >= grid.Rows() || col >= grid.Cols()) return;
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetCellBackColor(colors.Back);
  grid.SetCellForeColor(colors.Fore);
}

// This covers every row from firstRow to the grid's end, for columns firstCol to lastCol, clipped
// to Cols(). For example, a decision grid with 5 units has 7 rows, and the call in align_grid
// aligns rows 2 to 6 in columns 2 to 8. Like ColourCell, it moves the current cell.
void AlignCells(FlexGrid& grid, int firstRow, int firstCol, int lastCol, int alignment) {
  for (int row = firstRow; row < grid.Rows(); ++row)
    for (int col = firstCol; col <= lastCol && col < grid.Cols(); ++col) {
      grid.SetRow(row);
      grid.SetCol(col);
      grid.SetCellAlignment(alignment);
    }
}

// These are the colours of the amount column (column 3) of the decision grids. Clearing a grid and
// adding unit rows both restore them.
const InvestColors kAmountColours{kInvestMenuColour, kInvestBlack};

// A heading "Expenditure" in a fixed row shows whole: its column gets the width the word needs.
void FitExpenditureColumns(FlexGrid& grid) {
  // Only the fixed rows are scanned. Callers set their own widths first, so 1050 wins for any
  // column headed "Expenditure", even column 1 or 2.
  for (int r = 0; r < grid.FixedRows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c)
      if (grid.TextMatrix(r, c) == QStringLiteral("Expenditure")) grid.SetColWidth(c, 1050);
}

}  // namespace

// The control table builds the widgets first, then FindControls fills the arrays by name and
// index, and WireControls connects those pointers. Running WireControls before FindControls would
// connect null controls.
InvestmentWindow::InvestmentWindow(WindowEnvironment& env, std::shared_ptr<InvestmentWindowState> state)
    : Form(env, kInvestmentClass, "investm"), state_(std::move(state)) {
  setWindowTitle("Investment Decisions * Demo");
  SetWidgetBackColor(this, kInvestWindowBack);
  BuildLayout(*this, this, InvestmentControlTable());
  BuildShortcutMenu(*this);
  // The hint's label measures the hint text.
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  FindControls();
  WireControls();
}

InvestmentWindow::~InvestmentWindow() = default;

// Each decision-grid control comes in three, each log-panel control in four, the execute and log
// buttons in six, and the XL buttons in seven. The index is the control's index in the table.
void InvestmentWindow::FindControls() {
  for (int k = 0; k < 3; ++k) {
    MsflexGrid1[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", k);
    MsflexGrid3[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid3", k);
    Frame4[size_t(k)] = BuiltControl<QWidget>(*this, "Frame4", k);
    Frame6[size_t(k)] = BuiltControl<QWidget>(*this, "Frame6", k);
    Frame2[size_t(k)] = BuiltControl<QWidget>(*this, "Frame2", k);
    VScroll1[size_t(k)] = BuiltControl<QScrollBar>(*this, "VScroll1", k);
    Command3[size_t(k)] = BuiltControl<QPushButton>(*this, "Command3", k);
    Command8[size_t(k)] = BuiltControl<QPushButton>(*this, "Command8", k);
    Command6[size_t(k)] = BuiltControl<QPushButton>(*this, "Command6", k);
    Label1[size_t(k)] = BuiltControl<VbLabel>(*this, "Label1", k);
  }
  // An improvement is spun in euros, the others in thousands: the bars reach as far as the
  // design's did.
  static_cast<VbScrollBar*>(VScroll1[0])->SetRange(-32000, 32000);
  for (int j = 0; j < 4; ++j) {
    MsflexGrid2[size_t(j)] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", j);
    Frame5[size_t(j)] = BuiltControl<FloatingPanel>(*this, "Frame5", j);
    refreshbutton[size_t(j)] = BuiltControl<QPushButton>(*this, "refreshbutton", j);
    closebutton[size_t(j)] = BuiltControl<QPushButton>(*this, "closebutton", j);
    Combo1[size_t(j)] = BuiltControl<QComboBox>(*this, "Combo1", j);
  }
  for (int i = 0; i < 6; ++i) {
    execute[size_t(i)] = BuiltControl<QPushButton>(*this, "execute", i);
    logbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "logbutton", i);
  }
  for (int i = 0; i < 7; ++i) XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  // The key catcher is the only control looked up without an index.
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
}

// A single WindowShell is created here. The three decision grids are registered in their Frame4
// and the three activity grids in their Frame6, each as a drop target and a hint source. The four
// log grids go in their floating Frame5 panels. Every button and combo box passes its array index
// to its handler.
void InvestmentWindow::WireControls() {
  shell_ = new WindowShell(*this);
  // All six hint grids share this lambda; ShowCellHint tells them apart by comparing pointers.
  const auto hint = [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); };
  for (int k = 0; k < 3; ++k) {
    FlexGrid* grid = MsflexGrid1[size_t(k)];
    shell_->AddDropFrame(Frame4[size_t(k)]);
    shell_->AddDropGrid(grid, Frame4[size_t(k)]);
    shell_->AddHintGrid(grid, Frame4[size_t(k)], hint);
    shell_->AddDropFrame(Frame6[size_t(k)]);
    shell_->AddDropGrid(MsflexGrid3[size_t(k)], Frame6[size_t(k)]);
    shell_->AddHintGrid(MsflexGrid3[size_t(k)], Frame6[size_t(k)], hint);
    shell_->AddFocusOnClick(MsflexGrid3[size_t(k)], Command3[size_t(k)]);
    shell_->AddRightButtonSource(Frame2[size_t(k)]);
    // A press on a unit's name or current value, or below the last unit, leaves the grid's current
    // cell where the window last painted: such a click selects nothing, rather than some other
    // unit's amount cell.
    connect(grid, &FlexGrid::MouseDown, this, [this, grid, k] {
      // Example: a decision grid has 2 fixed rows and 3 fixed columns. A press at (4, 3) counts
      // only if Row() and Col() are already 4 and 3. A press at row 1 or in column 2 never counts.
      pressOnCell_[size_t(k)] = grid->MouseRow() >= grid->FixedRows() && grid->MouseCol() >= grid->FixedCols() &&
                                grid->Row() == grid->MouseRow() && grid->Col() == grid->MouseCol();
    });
    // This relies on MouseDown coming before Click. A click whose press did not land on the
    // current data cell does not reach MsflexGrid1_Click.
    connect(grid, &FlexGrid::Click, this, [this, k] {
      if (pressOnCell_[size_t(k)]) MsflexGrid1_Click(k);
    });
    // Changes made while settingSpin_ is set do not reach VScroll1_Change. Without this check, a
    // value the window sets itself would be handled like a spin.
    connect(static_cast<VbScrollBar*>(VScroll1[size_t(k)]), &VbScrollBar::Change, this, [this, k] {
      if (!settingSpin_) VScroll1_Change(k);
    });
    connect(Command3[size_t(k)], &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
    connect(Command8[size_t(k)], &QPushButton::clicked, this, [this, k] { Command8_Click(k); });
    connect(Command6[size_t(k)], &QPushButton::clicked, this, [this, k] { Command6_Click(k); });
  }
  for (int j = 0; j < 4; ++j) {
    shell_->AddFloatingPanel(Frame5[size_t(j)]);
    shell_->AddDropGrid(MsflexGrid2[size_t(j)], Frame5[size_t(j)]);
    shell_->AddGrid(MsflexGrid2[size_t(j)]);
    shell_->AddPanelGridClick(MsflexGrid2[size_t(j)], j, closebutton[size_t(j)]);
    connect(refreshbutton[size_t(j)], &QPushButton::clicked, this, [this, j] { refreshbutton_Click(j); });
    connect(closebutton[size_t(j)], &QPushButton::clicked, this, [this, j] { closebutton_Click(j); });
    // QComboBox emits activated only when the user chooses an item. update_combo's
    // setCurrentIndex(-1) therefore triggers no Combo1_Click.
    connect(Combo1[size_t(j)], &QComboBox::activated, this, [this, j] { Combo1_Click(j); });
  }
  for (int i = 0; i < 6; ++i) {
    // All six indexes go straight to ExecuteInvestmentDecisions, although only three decision
    // grids exist.
    connect(execute[size_t(i)], &QPushButton::clicked, this, [this, i] { ExecuteInvestmentDecisions(i); });
    connect(logbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { logbutton_Click(i); });
  }
  for (int i = 0; i < 7; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 6);
}

// ---- load and activation -----------------------------------------------------------------------------

void InvestmentWindow::formLoad() {
  // The order matters: layout sizes each decision grid to the live unit count before
  // ClearDecisionGrid walks its rows. ClearDecisionGrid disables only execute[0..2], so the final
  // loop also disables buttons 3 to 5.
  WindowEnvironment& env = Env();
  ShellFormLoad(env, *this);
  inputs_.ClearAll();
  LayOutInvestmentGrids();
  for (int k = 0; k < 3; ++k) ClearDecisionGrid(k);
  for (QPushButton* button : execute) SetButtonEnabled(button, 0);
}

void InvestmentWindow::formActivate() {
  ShellFormActivate(Env(), *this);
  // The flag is set in the shared refresh state before the logs run, so the refreshes that follow
  // them can see it.
  state_->Refresh.ForceRelabel = true;
  // Each log ends with the window's refresh; the interval lets the first of them through.
  for (int kind : {12, 13, 14}) ShowLog(kind);
}

// The log is shown for the player's own corporation. The kind is narrowed to int16_t.
void InvestmentWindow::ShowLog(int kind) { ShowDecisionLog(Env(), Env().Game.OwnCorporation, static_cast<int16_t>(kind)); }

// ---- layout ----------------------------------------------------------------------------------------------

void InvestmentWindow::LayOutInvestmentGrids() {
  // Combo boxes come first, then the decision grids, the log grids and the activity grids.
  // align_grid runs last because it aligns only the rows that exist when it is called.
  update_combo();
  for (int k = 0; k < 3; ++k) LayOutDecisionGrid(k);
  for (int j = 0; j < 4; ++j) LayOutLogGrid(j);
  for (int k = 0; k < 3; ++k) {
    FlexGrid& grid = *MsflexGrid3[size_t(k)];
    // An activity grid starts with a header and one empty row; update_display resizes it to its
    // list.
    grid.SetRows(2);
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < 5; ++c) WriteCell(grid, 0, c, InvestmentLogHeader(k, c));
    grid.SetColWidth(1, 900);
    grid.SetColWidth(2, 1000);
    FitExpenditureColumns(grid);
  }
  align_grid();
}

// Two fixed header rows are followed by one row per unit; for example, 5 units give 7 rows, with
// unit u in row u + 2. The three fixed columns hold the unit's name, region and current value.
void InvestmentWindow::LayOutDecisionGrid(int k) {
  const int units = InvestmentUnitCount(Env().Game.LiveCompany);
  FlexGrid& grid = *MsflexGrid1[size_t(k)];
  grid.SetRows(units + 2);
  grid.SetCols(9);
  grid.SetFixedRows(2);
  grid.SetFixedCols(3);
  grid.SetColWidth(0, 800);
  grid.SetColWidth(1, 1200);
  // Merging is switched on only after the headers are written, and only for row 0 and columns 0 to
  // 2.
  grid.SetMergeCells(4);
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 9; ++c) WriteCell(grid, row, c, DecisionHeader(k, row, c));
  FitExpenditureColumns(grid);
  WriteUnitNames(k, 0, false);
  grid.SetMergeRow(0, true);
  for (int c = 0; c <= 2; ++c) grid.SetMergeCol(c, true);
}

// firstUnit lets update_display name only units added since the layout. Example: with firstUnit 5
// and withBlank set, unit 5 goes in row 7 and its region gets OddBlank(8) appended. Column 1 is
// refitted once, after every row is written.
void InvestmentWindow::WriteUnitNames(int k, int firstUnit, bool withBlank) {
  const DataContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[size_t(k)];
  const int units = InvestmentUnitCount(game.LiveCompany);
  for (int u = firstUnit; u < units; ++u) {
    const int row = u + 2;
    WriteCell(grid, row, 0, GetUnitName(game, u));
    WriteCell(grid, row, 1, UnitRegionText(game, u) + (withBlank ? OddBlank(row + 1) : std::string()));
  }
  FitColumnToTexts(grid, 1);  // long region names widen it
}

// Indexes 0 to 2 are per-kind unit logs with one fixed row and units + 2 rows. Index 3 is the
// strategic log, with a fixed 7 by 9 layout and two header rows.
void InvestmentWindow::LayOutLogGrid(int j) {
  FlexGrid& grid = *MsflexGrid2[size_t(j)];
  if (j < 3) {
    grid.SetRows(InvestmentUnitCount(Env().Game.LiveCompany) + 2);
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < 5; ++c) WriteCell(grid, 0, c, InvestmentLogHeader(j, c));
    grid.SetColWidth(1, 1200);
    grid.SetColWidth(2, 1200);
    FitExpenditureColumns(grid);
    return;
  }
  grid.SetRows(7);
  grid.SetCols(9);
  grid.SetFixedRows(2);
  grid.SetFixedCols(1);
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 9; ++c) WriteCell(grid, row, c, StrategicLogHeader(row, c));
  grid.SetRowHeight(0, 480);
  // All of columns 1 to 8 get 1200, and then column 1 is narrowed. Swapping the two lines would
  // leave column 1 at 1200.
  for (int c = 1; c <= 8; ++c) grid.SetColWidth(c, 1200);
  grid.SetColWidth(1, 500);
  grid.SetMergeCells(1);
  grid.SetMergeRow(0, true);
  for (int c = 0; c < 9; ++c) grid.SetMergeCol(c, true);
}

// Clearing first keeps repeated calls from duplicating items. Index -1 leaves no item chosen, so
// the placeholder prompt shows.
void InvestmentWindow::update_combo() {
  const DataContext& game = Env().Game;
  for (int i = 0; i < 4; ++i) {
    QComboBox* combo = Combo1[size_t(i)];
    combo->clear();
    for (const std::string& item : ComboItems(game, i)) combo->addItem(Q(item));
    combo->setPlaceholderText(Q(ComboPrompt(i)));
    combo->setCurrentIndex(-1);
  }
}

void InvestmentWindow::align_grid() {
  // Decision grids are aligned from row 2, columns 2 to 8. Unit logs and activity grids are
  // aligned from row 1, columns 1 to 4. The strategic log (MsflexGrid2[3]) is centred from row 2,
  // columns 0 to 8.
  for (FlexGrid* grid : MsflexGrid1) AlignCells(*grid, 2, 2, 8, kInvestRightCentre);
  for (int k = 0; k < 3; ++k) {
    AlignCells(*MsflexGrid2[size_t(k)], 1, 1, 4, kInvestRightCentre);
    AlignCells(*MsflexGrid3[size_t(k)], 1, 1, 4, kInvestRightCentre);
  }
  AlignCells(*MsflexGrid2[3], 2, 0, 8, kInvestCentreCentre);
}

void InvestmentWindow::ClearDecisionGrid(int k) {
  // Indexes outside 0 to 2 are ignored. For a valid grid, the entry columns 3 to 6 of every unit
  // row are blanked and that grid's inputs are dropped. The shared selected row is also reset to
  // 0.
  if (k < 0 || k > 2) return;
  FlexGrid& grid = *MsflexGrid1[size_t(k)];
  for (int row = 2; row < grid.Rows(); ++row)
    for (int col = 3; col <= 6; ++col) WriteCell(grid, row, col, {});
  inputs_.Clear(k);
  ResetDecisionGridColours(k);
  SetButtonEnabled(execute[size_t(k)], 0);
  state_->SelectedRow = 0;
}

void InvestmentWindow::ResetDecisionGridColours(int k) {
  if (k < 0 || k > 2) return;
  FlexGrid& grid = *MsflexGrid1[size_t(k)];
  // Only column 3 is recoloured; columns 4 to 6 keep whatever colours they had.
  for (int row = 2; row < grid.Rows(); ++row) ColourCell(grid, row, 3, kAmountColours);
}

// ---- refresh ----------------------------------------------------------------------------------------------

void InvestmentWindow::update_display() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  InvestmentRefreshState& refresh = state_->Refresh;
  // When the throttle refuses, nothing at all is updated, not even the current values or the
  // activities.
  if (!PassesInvestmentThrottle(refresh, game.Clock().MonotonicSeconds(), game.RefreshInterval)) return;
  const CompanyData& live = game.LiveCompany;
  const int units = InvestmentUnitCount(live);
  bool relabel = TakeRelabel(refresh, live);

  // Units that came after the layout (established here or by the automatic decisions).
  if (MsflexGrid1[0]->Rows() < units + 2) {
    relabel = true;
    const int shown = std::max(0, MsflexGrid1[0]->Rows() - 2);
    for (int k = 0; k < 3; ++k) {
      FlexGrid& grid = *MsflexGrid1[size_t(k)];
      grid.SetRows(units + 2);
      WriteUnitNames(k, shown, true);
      for (int u = shown; u < units; ++u) ColourCell(grid, u + 2, 3, kAmountColours);
      AlignCells(grid, shown + 2, 2, 8, kInvestRightCentre);
    }
  }
  if (relabel) {
    for (int k = 0; k < 3; ++k) {
      FlexGrid& grid = *MsflexGrid1[size_t(k)];
      if (grid.Rows() != units + 2) grid.SetRows(units + 2);
      for (int u = 0; u < units; ++u) {
        const int row = u + 2;
        const int status = live.UnitStatus[size_t(u)];
        // A move has just been completed: the unit's new region.
        if (status == 0 && refresh.SavedUnitStatus[size_t(u)] >= 4)
          WriteCell(grid, row, 1, UnitRegionText(game, u) + OddBlank(row + 1));
        // The name and region cells of every unit are recoloured by its current status.
        for (int col = 0; col < 2; ++col) ColourCell(grid, row, col, InvestmentUnitColors(status));
      }
    }
  }
  // The statuses are saved on every pass, after the relabel. The next relabel therefore compares
  // with the status shown last, and that status sits in the shared state, which outlives the
  // window.
  for (int u = 0; u < units; ++u) refresh.SavedUnitStatus[size_t(u)] = live.UnitStatus[size_t(u)];

  // The current value column is rewritten on every pass that gets through the throttle.
  for (int k = 0; k < 3; ++k)
    for (int u = 0; u < units; ++u) WriteCell(*MsflexGrid1[size_t(k)], u + 2, 2, CurrentValueText(game, k, u));

  // The activities still ahead, one row each.
  for (int k = 0; k < 3; ++k) {
    // Each grid has one row per list entry plus its header; an empty list leaves only the header.
    // activityUnits_[k][e] holds the unit of row e + 1, and ActivityCellHint reads that mapping.
    const ActivityList list = BuildActivityList(game, k);
    FlexGrid& grid = *MsflexGrid3[size_t(k)];
    // The grid stays hidden while rows are rebuilt and the name columns refitted, and it is shown
    // again afterwards.
    grid.SetVisible(false);
    grid.SetRows(int(list.Rows.size()) + 1);
    std::vector<int>& rowUnits = activityUnits_[size_t(k)];
    rowUnits.clear();
    for (size_t e = 0; e < list.Rows.size(); ++e) {
      const int row = int(e) + 1;
      rowUnits.push_back(list.Rows[e].Unit);
      for (int c = 0; c < 5; ++c) {
        grid.SetRow(row);
        grid.SetCol(c);
        grid.SetCellAlignment(c == 1 || c == 2 ? kInvestLeftCentre : kInvestRightCentre);
        grid.SetText(Q(list.Rows[e].Texts[size_t(c)]));
      }
    }
    // The units' and regions' names whole on their lines.
    for (int c : {1, 2}) FitColumnToTexts(grid, c);
    grid.SetVisible(true);
    // The frame's caption comes from the same list as the rows, so caption and rows always match.
    Frame6[size_t(k)]->setProperty("title", Q(list.Caption));
  }
}

// ---- cell hints -------------------------------------------------------------------------------------------

void InvestmentWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  // LocateGridCell leaves the cell under (X, Y) in env.HintCell, and the hint is chosen by that
  // row and column.
  LocateGridCell(env, grid, X, Y);
  const int row = env.HintCell.Row, col = env.HintCell.Col;
  InvestmentHint hint;
  for (int k = 0; k < 3; ++k) {
    // For a decision grid, the hint also gets the cell's current text, converted back to game
    // text. A grid that matches neither array keeps the default-constructed hint.
    if (MsflexGrid1[size_t(k)] == &grid)
      hint = DecisionCellHint(env.Game, k, row, col, QStringToGameText(grid.TextMatrix(row, col)));
    if (MsflexGrid3[size_t(k)] == &grid) hint = ActivityCellHint(env.Game, row, col, activityUnits_[size_t(k)]);
  }
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

// ---- registration -----------------------------------------------------------------------------------------

void RegisterInvestmentWindows(WindowEnvironment& env) {
  // The refresh time, the unit states last shown and the selection outlive an unloaded window.
  auto state = std::make_shared<InvestmentWindowState>();
  // State is created once per registration and captured by the factory, so every window the
  // registry creates shares the same state.
  env.Registry.RegisterClass(kInvestmentClass,
                             [state](WindowEnvironment& e) { return std::make_unique<InvestmentWindow>(e, state); });
}

}  // namespace krvg
