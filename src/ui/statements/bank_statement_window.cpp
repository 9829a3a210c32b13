/*
 * Builds the quarterly bank statement window from a control table made at compile time, then
 * fetches its controls, hands grids, floating panel and buttons to a WindowShell, and connects the
 * arrows, keys and panel buttons. formLoad shapes the grids once for the live account count. Each
 * activation moves to the last completed quarter, reads that quarter and the one before into the
 * work and compare slots, and redraws. A redraw resizes statement_, the FigureTable behind
 * MsflexGrid1(0), fills it from the computed figures and copies it into the grid; hints and copies
 * read statement_ and title_. The loan applications log lives in the floating panel Frame5, opened
 * by the log button and closed by its Close button.
 */
#include "ui/statements/bank_statement_window.h"

#include <algorithm>

#include <QAction>
#include <QPushButton>

#include "data/company_file.h"
#include "engine/game_context.h"
#include "figures/bank_figures.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_label.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/statements/statement_controls.h"

namespace krvg {

namespace {

using T = ControlType;
using statement_controls::Arrow;
using statement_controls::kWhite;
constexpr VbColor kWindowBack = 0x00FFC0FFu;     // RGB (255, 192, 255)
constexpr VbColor kPanelBack = 0x00C000C0u;      // RGB (192, 0, 192)
constexpr VbColor kLogPanelBack = 0x00800080u;   // RGB (128, 0, 128)
// The log panel's size in twips; the panel's grid and buttons are placed from its right and bottom
// edges, so they follow any change here.
constexpr double kLogWidth = 12975, kLogHeight = 5895;
constexpr const char* kLogCaption = "Loan Applications Log";
// Shared with LayOutStatementGrids, which sizes the title grid's one cell to the whole band.
constexpr ControlBox kTitleBand = {3240, 480, 11640, 975};

// A white bold button inside the log panel Frame5; its box is relative to the panel.
constexpr ControlSpec PanelButton(std::string_view name, int index, ControlBox box, std::string_view caption,
                                  std::string_view picture, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = "Frame5", .ContainerIndex = 0,
          .Box = box, .Caption = caption, .Font = kSansSerif8Bold, .BackColor = kWhite, .Picture = picture,
          .ToolTip = tip};
}

// Controls are built in table order, so a container comes before what it holds: Picture10 before
// Image11, and Frame5 before its grid and buttons.
constexpr auto BuildTable() {
  statement_controls::TableRows<32> t;
  t.Add({.Type = T::Label, .Name = "background_label", .Box = {600, 1680, 17400, 7680}, .BackColor = kPanelBack,
         .BackStyle = 1, .BorderStyle = 1});
  // The title band: one cell, with no fixed rows or columns and no scroll bars; the window writes
  // title_ into it.
  t.Add({.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = 2, .Box = kTitleBand,
         .Font = {"MS Sans Serif", 9.75, true}, .WordWrap = true, .Rows = 1, .Cols = 1, .FixedRows = 0,
         .FixedCols = 0, .ScrollBars = 0, .GridLines = 0});
  t.Add({.Type = T::PictureBox, .Name = "Picture10", .Box = {3360, 600, 735, 735}, .BorderStyle = 0});
  t.Add({.Type = T::Image, .Name = "Image11", .Container = "Picture10", .Box = {0, 0, 735, 735}, .Stretch = true});
  // The statement grid: one fixed header row and two fixed columns, the account number and type,
  // which stay in view while the rest scrolls.
  t.Add({.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = 0, .Box = {840, 1920, 16935, 6375},
         .Font = kSansSerif8, .WordWrap = true, .Rows = 2, .Cols = kStatementCols, .FixedRows = 1, .FixedCols = 2,
         .ScrollBars = 3, .GridLines = 1});
  // Index 1 steps four quarters and index 0 steps one, the same arrow numbers the quarter steps
  // take.
  t.Add(Arrow("leftarrow", 1, {6000, 8640, 975, 375}, "arrow_left", "Four Quarters Earlier"));
  t.Add(Arrow("leftarrow", 0, {7080, 8640, 975, 375}, "arrow_left", "Previous Quarter"));
  t.Add(Arrow("rightarrow", 0, {8160, 8640, 975, 375}, "arrow_right", "Next Quarter"));
  t.Add(Arrow("rightarrow", 1, {9240, 8640, 975, 375}, "arrow_right", "Four Quarters Later"));
  t.Add({.Type = T::CommandButton, .Name = "logbutton", .Index = 0, .Box = {11040, 8640, 495, 375},
         .BackColor = kWhite, .Picture = "log", .ToolTip = "Loan Applications Log"});
  t.Add({.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {11640, 8640, 495, 375}, .BackColor = kWhite,
         .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"});
  // Hidden until formLoad finds comments allowed.
  t.Add({.Type = T::CommandButton, .Name = "CommentsButton", .Box = {12240, 8580, 480, 480}, .Visible = false,
         .Picture = "comments", .ToolTip = "Show Educational Comments"});
  // Shown by formLoad only in debug mode.
  t.Add({.Type = T::CommandButton, .Name = "stopbutton", .Box = {720, 9600, 975, 375}, .Caption = "stop",
         .Visible = false});
  t.Add(statement_controls::ClockAndStation({960, 240, 840, 840}, {2040, 360, 480, 480}));
  t.Add(statement_controls::kKeyCatcher);
  // The loan applications log, floating and hidden until its button opens it.
  t.Add({.Type = T::Panel, .Name = "Frame5", .Index = 0, .Box = {0, 0, kLogWidth, kLogHeight},
         .Caption = kLogCaption, .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kLogPanelBack,
         .Visible = false, .Make = MakeFloatingPanel});
  t.Add({.Type = T::FlexGrid, .Name = "MsflexGrid2", .Index = 0, .Container = "Frame5", .ContainerIndex = 0,
         .Box = {120, 300, kLogWidth - 240, kLogHeight - 900}, .Font = kSansSerif8, .BorderStyle = 1,
         .WordWrap = true, .Rows = 3, .Cols = kLoanLogCols, .FixedRows = 1, .FixedCols = 1, .ScrollBars = 3,
         .GridLines = 1});
  // Refresh, copy and Close sit on one row 495 twips above the panel's bottom, each placed from
  // the panel's right edge.
  t.Add(PanelButton("refreshbutton", 0, {kLogWidth - 3420, kLogHeight - 495, 1100, 375}, "Refresh", {}, "Refresh"));
  t.Add(PanelButton("XL", 1, {kLogWidth - 2220, kLogHeight - 495, 495, 375}, {}, "xl", "Copy to Excel Worksheet"));
  t.Add(PanelButton("Command2", 0, {kLogWidth - 1620, kLogHeight - 495, 1100, 375}, "Close", {}, "Close"));
  // The pop-up hint last, so that it stands above everything.
  t.Add({.Type = T::FlexGrid, .Name = "MSFlexGrid100", .Box = {0, 0, 2000, 495}, .Font = kSansSerif8,
         .Visible = false, .BorderStyle = 1, .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0,
         .GridLines = 1});
  t.Add({.Type = T::Label, .Name = "Label100", .Box = {0, 0, 1000, 255}, .Font = kSansSerif8, .Visible = false});
  return t;
}
// Evaluated at compile time; BankStatementControlTable hands out its filled rows.
constexpr auto kBankStatementControls = BuildTable();

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// The table's shape into the grid: rows, columns, widths and heights.
void ShapeGrid(FlexGrid& grid, const FigureTable& table) {
  // Row and column counts come first, so the width and height loops below touch only cells that
  // exist.
  grid.SetRows(table.Rows());
  grid.SetCols(table.Cols());
  for (int c = 0; c < table.Cols(); ++c) grid.SetColWidth(c, table.ColWidth(c));
  for (int r = 0; r < table.Rows(); ++r) grid.SetRowHeight(r, table.RowHeight(r));
}

}  // namespace

ControlTable BankStatementControlTable() {
  // Only the first Count rows of the fixed-capacity table hold controls.
  return {kBankStatementClass, {kBankStatementControls.Rows.data(), kBankStatementControls.Count}};
}

BankStatementWindow::BankStatementWindow(WindowEnvironment& env) : Form(env, kBankStatementClass, "bank") {
  setWindowTitle(kBankStatementCaption);
  SetWidgetBackColor(this, kWindowBack);
  // Every control must exist before the BuiltControl lookups below.
  BuildLayout(*this, this, BankStatementControlTable());
  BuildShortcutMenu(*this);
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  // The table has only indexes 0 and 2 of MsflexGrid1: the statement and the title band.
  for (int i : {0, 2}) MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
  MsflexGrid2[0] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", 0);
  for (int i = 0; i < 2; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
    // XL 0 copies the statement; XL 1 sits in the log panel and copies the log.
    XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  }
  logbutton[0] = BuiltControl<QPushButton>(*this, "logbutton", 0);
  refreshbutton[0] = BuiltControl<QPushButton>(*this, "refreshbutton", 0);
  Command2[0] = BuiltControl<QPushButton>(*this, "Command2", 0);
  Frame5[0] = BuiltControl<FloatingPanel>(*this, "Frame5", 0);
  background_label = BuiltControl<VbLabel>(*this, "background_label");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");

  shell_ = new WindowShell(*this);
  shell_->AddRightButtonSource(background_label);
  shell_->AddFloatingPanel(Frame5[0]);
  // A press on the statement grid goes to ShowCellHint with the pointer position.
  shell_->AddHintGrid(MsflexGrid1[0], MsflexGrid1[0],
                      [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); });
  shell_->AddGrid(MsflexGrid1[2]);
  shell_->AddDropGrid(MsflexGrid1[0], this);
  shell_->AddDropGrid(MsflexGrid2[0], Frame5[0]);
  shell_->AddGrid(MsflexGrid2[0]);
  shell_->AddPanelGridClick(MsflexGrid2[0], 0);
  shell_->WireQuitPicture(Image1());
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 0);
  connect(Text1, &KeyCatcher::KeyDown, this, &BankStatementWindow::Text1_KeyDown);
  // The index is captured by value, so each arrow calls the step of its own size.
  for (int i = 0; i < 2; ++i) {
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowPreviousPeriod(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowNextPeriod(i); });
    connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  }
  connect(logbutton[0], &QPushButton::clicked, this, [this] { logbutton_Click(0); });
  connect(refreshbutton[0], &QPushButton::clicked, this, [this] { refreshbutton_Click(0); });
  connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
}

BankStatementWindow::~BankStatementWindow() = default;

// ---- load and activation ---------------------------------------------------------------------------

void BankStatementWindow::formLoad() {
  WindowEnvironment& env = Env();
  // Registered as the current form before any control is touched.
  env.Registry.SetCurrentForm(this);
  if (auto* stop = ControlAs<QWidget>("stopbutton")) stop->setVisible(env.DebugMode);
  if (CommentsButtonAllowed(env.CommentsFlags, 0, 0)) CommentsButton()->show();
  // The grid shapes depend on the live account count at load; later redraws only resize rows.
  LayOutStatementGrids();
  ArrangeCorporationBadge(env, 2);
}

void BankStatementWindow::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  // The grid stays hidden while the period is read and redrawn, and is shown again even when the
  // read fails.
  MsflexGrid1[0]->SetVisible(false);
  // Only completed quarters have a statement: the last one on every activation.
  period_number = int16_t(std::max(env.Game.CurrentQuarter - 1, 1));
  UpdateArrows();
  // A failed read leaves the grid as it was drawn.
  if (LoadStatementPeriods()) update_display(0);
  MsflexGrid1[0]->SetVisible(true);
  PlaySoundEffect(env, 9);
}

void BankStatementWindow::LayOutStatementGrids() {
  FlexGrid& title = *MsflexGrid1[2];
  title.SetColWidth(0, int(kTitleBand.Width));
  title.SetRowHeight(0, int(kTitleBand.Height));
  title.SetColAlignment(0, kAlignCentreCentre);

  // The model table keeps header, widths and numbering; the grid displays it.
  statement_ = LayOutBankStatementGrid(Env().Game.LiveCompany.NumberOfAccounts);
  FlexGrid& statement = *MsflexGrid1[0];
  statement.SetVisible(false);
  // Fixed counts are cleared while the shape is copied, then set back to one header row and the
  // number and type columns.
  statement.SetFixedRows(0);
  statement.SetFixedCols(0);
  ShapeGrid(statement, statement_);
  statement.SetFixedRows(1);
  statement.SetFixedCols(2);
  FillFlexGrid(statement, statement_);
  statement.SetVisible(true);

  // The log grid gets only its header and widths here; its rows come from the log.
  const FigureTable log = LayOutLoanLogGrid();
  FlexGrid& logGrid = *MsflexGrid2[0];
  ShapeGrid(logGrid, log);
  FillFlexGrid(logGrid, log);
}

bool BankStatementWindow::LoadStatementPeriods() {
  GameContext& game = Env().Game;
  try {
    // The shown quarter goes into the work slot and the quarter before into the compare slot, the
    // pair ComputeBankStatementFigures reads: quarter 1 compares with quarter 0.
    ReadCompanyFileBlocks(game, kWorkSlot, period_number, game.OwnCorporation, kBankStatementBlockCodes);
    ReadCompanyFileBlocks(game, kCompareSlot, period_number - 1, game.OwnCorporation, kBankStatementBlockCodes);
    return true;
  } catch (const DataFileError& e) {
    // A damaged company file: the player is told, and the statement stays as it was drawn.
    Env().Platform.MessageBox.MsgBox(std::string("The company data of this bank statement cannot be read: ") +
                                         e.what(),
                                     vbExclamation, "Quarterly Bank Statement");
    return false;
  }
}

// ---- display ------------------------------------------------------------------------------------------

void BankStatementWindow::update_display(int16_t distant_control) {
  // 1 means only the live data were read again, so the shown statement stays as it is.
  if (distant_control == 1) return;
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  FlexGrid& grid = *MsflexGrid1[0];
  grid.SetVisible(false);
  // An account opened since the last redraw gets its row before anything is written.
  const int accounts = std::clamp<int>(game.LiveCompany.NumberOfAccounts, 0, kMaxEntities);
  SizeBankStatementGrid(statement_, accounts);
  ShowDecisionLog(env, game.OwnCorporation, 15);
  UpdateArrows();
  // Kept in title_ so the spreadsheet copy can put it above the statement.
  title_ = BankStatementTitle(game, period_number);
  MsflexGrid1[2]->SetTextMatrix(0, 0, Q(title_));
  // Cells that no figure reaches keep the text already in statement_, such as the loan
  // descriptions.
  FillBankStatementGrid(game, ComputeBankStatementFigures(game.WorkCompany, game.CompareCompany, accounts),
                        statement_);
  grid.SetVisible(false);
  // The model is shaped into the grid again, since the row count may have grown.
  ShapeGrid(grid, statement_);
  FillFlexGrid(grid, statement_);
  grid.SetVisible(true);
  // Focus on the key catcher lets the arrow keys reach Text1_KeyDown.
  Text1->setFocus();
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

void BankStatementWindow::WriteApprovedLoans(const std::vector<LoanApplicationRecord>& log) {
  // Writes into statement_ only; the grid shows the result at the next redraw.
  krvg::WriteApprovedLoans(Env().Game, log, period_number, statement_);
}

void BankStatementWindow::UpdateArrows() {
  // The statement has no up or down arrows, so null is passed for them.
  ShowArrows(BankStatementArrows(period_number, Env().Game.CurrentQuarter), leftarrow, rightarrow, nullptr, nullptr);
}

// ---- steps ---------------------------------------------------------------------------------------------

void BankStatementWindow::ShowPeriod(int quarter) {
  // Set before the read, since LoadStatementPeriods reads from period_number.
  period_number = int16_t(quarter);
  if (LoadStatementPeriods()) update_display(0);
}

void BankStatementWindow::ShowPreviousPeriod(int Index) {
  // A step with no quarter to go to does nothing.
  if (auto quarter = PreviousStatementQuarter(Index, period_number)) ShowPeriod(*quarter);
}

void BankStatementWindow::ShowNextPeriod(int Index) {
  if (auto quarter = NextStatementQuarter(Index, period_number, Env().Game.CurrentQuarter)) ShowPeriod(*quarter);
}

void BankStatementWindow::Text1_KeyDown(int KeyCode, int Shift) {
  switch (KeyCode) {
    // Left and right step one quarter; any other key goes to the shell.
    case vbKeyLeft: ShowPreviousPeriod(0); break;
    case vbKeyRight: ShowNextPeriod(0); break;
    default: shell_->Text1_KeyDown(KeyCode, Shift); break;
  }
}

void BankStatementWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  // Only the statement grid has hints.
  if (&grid != MsflexGrid1[0]) return;
  // LocateGridCell puts the cell under X, Y into env.HintCell.
  LocateGridCell(env, grid, X, Y);
  // The hint reads statement_, not the grid's text; the header row or an empty cell gives nothing.
  const std::optional<std::string> hint = BankStatementHint(statement_, env.HintCell.Row, env.HintCell.Col);
  if (hint) ShowPopupGrid(env, *hint, grid, container, 0, 0, X, Y);
}

// ---- the log panel and the copies ------------------------------------------------------------------------

void BankStatementWindow::OpenLog() {
  WindowEnvironment& env = Env();
  // The log is read again each time the panel opens.
  ShowDecisionLog(env, env.Game.OwnCorporation, 15);
  FloatingPanel* panel = Frame5[0];
  CenterFormOnScreen(env, panel);
  panel->show();
  Command2[0]->setFocus();
  // The log button is disabled while the panel is open; Command2_Click enables it again.
  SetButtonEnabled(logbutton[0], 0);
  panel->raise();
}

void BankStatementWindow::logbutton_Click(int Index) {
  if (Index == 0) OpenLog();
  // The pointer is reset even when Index is not 0.
  Env().Platform.Cursor.SetMousePointer(vbArrow);
}

// A refresh reads the log again and centres the panel again, as opening it does.
void BankStatementWindow::refreshbutton_Click(int Index) { logbutton_Click(Index); }

void BankStatementWindow::Command2_Click(int Index) {
  if (Index != 0) return;
  Frame5[0]->hide();
  SetButtonEnabled(logbutton[0], -1);
}

void BankStatementWindow::XL_Click(int Index) {
  // Index 0 copies the statement under title_ and index 1 copies the log under the log caption;
  // any other index copies nothing.
  if (Index == 0) CopyToSpreadsheet(Env(), *this, 0, {{1, Q(title_)}}, {MsflexGrid1[0]});
  if (Index == 1) CopyToSpreadsheet(Env(), *this, 1, {{1, Q(kLogCaption)}}, {MsflexGrid2[0]});
}

void RegisterBankStatementWindow(WindowEnvironment& env) {
  // The class name maps to a factory that makes a new window on each call.
  env.Registry.RegisterClass(kBankStatementClass,
                             [](WindowEnvironment& e) { return std::make_unique<BankStatementWindow>(e); });
}

}  // namespace krvg
