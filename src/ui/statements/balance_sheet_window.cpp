/*
 * Builds the balance sheet window from a compile-time control table and drives it from the rules
 * in balance_sheet_logic. formLoad lays out the asset and liability tables and picks the shown
 * corporation and quarter. Each activation (activate1) sets the menu, colours and caption, then
 * LoadBalanceSheetPeriod reads a stored quarter's blocks into the work slot before update_display
 * fills the tables. sheets_ holds each side's FigureTable between layout and fill. shownQuarter_
 * and shownCorporation_ are changed only by load, the arrows, the keys and the competitor steps,
 * each of which reloads and redraws through ShowPeriodOf.
 */
#include "ui/statements/balance_sheet_window.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include "data/company_file.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_label.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/statements/statement_controls.h"

namespace krvg {

namespace {

using T = ControlType;
using statement_controls::Arrow;
using statement_controls::kWhite;
// Background of the liquidity actions frame, both in the table and in the palette the constructor
// sets on Frame1.
constexpr VbColor kLiquidityRed = 0x000000FFu;
// The title grid's box. Its width and height also size that grid's single cell when the layout
// runs.
constexpr ControlBox kTitleBand = {1080, 1680, 13092, 972};

// A statement grid with no fixed rows or columns, scroll bars or lines. Its shape comes from the
// logic's constants, so the tables built there fit it.
constexpr ControlSpec StatementGrid(int index, ControlBox box) {
  return {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = index, .Box = box, .Font = kSansSerif8,
          .Rows = kBalanceGridRows, .Cols = kBalanceGridCols, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0,
          .GridLines = 0};
}

// Order matters: a container (Picture1, Frame1) comes before the controls placed in it, and a
// later control stands above earlier ones.
constexpr auto BuildTable() {
  statement_controls::TableRows<32> t;
  t.Add({.Type = T::Label, .Name = "background_label", .Box = {480, 1320, 14292, 9012},
         .BackColor = kBalanceSheetDesignColours.Panel, .BackStyle = 1, .BorderStyle = 1});
  t.Add({.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = 2, .Box = kTitleBand,
         .Font = {"MS Sans Serif", 9.75, true}, .WordWrap = true, .Rows = 1, .Cols = 1, .FixedRows = 0,
         .FixedCols = 0, .ScrollBars = 0, .GridLines = 0});
  // The shown corporation's logotype at the left end of the title band.
  t.Add({.Type = T::PictureBox, .Name = "Picture1", .Box = {1200, 1800, 735, 735}, .BorderStyle = 0});
  t.Add({.Type = T::Image, .Name = "Image11", .Container = "Picture1", .Box = {0, 0, 735, 735}, .Stretch = true});
  t.Add(StatementGrid(0, {1080, 2880, 5892, 6972}));
  t.Add(StatementGrid(1, {7200, 2880, 6972, 6972}));
  // Index 0 arrows step by a quarter and index 1 by a year. The constructor passes the index
  // straight to the step functions as the arrow argument.
  t.Add(Arrow("leftarrow", 0, {8760, 10440, 975, 375}, "arrow_left", "Previous Quarter"));
  t.Add(Arrow("rightarrow", 0, {9960, 10440, 975, 375}, "arrow_right", "Next Quarter"));
  t.Add(Arrow("leftarrow", 1, {11160, 10440, 975, 375}, "arrow_left", "Previous Year"));
  t.Add(Arrow("rightarrow", 1, {12360, 10440, 975, 375}, "arrow_right", "Next Year"));
  // Index -1 marks a single control, not an array member, which is why the constructor fetches the
  // up and down arrows without an index.
  t.Add(Arrow("uparrow", -1, {14880, 8520, 375, 825}, "arrow_up", "Next Screen"));
  t.Add(Arrow("downarrow", -1, {14880, 9480, 375, 825}, "arrow_down", "Previous Screen"));
  t.Add({.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {13560, 10440, 495, 375}, .BackColor = kWhite,
         .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"});
  t.Add({.Type = T::CommandButton, .Name = "CommentsButton", .Box = {14280, 10440, 480, 480}, .Visible = false,
         .Picture = "comments", .ToolTip = "Show Educational Comments"});
  t.Add({.Type = T::CommandButton, .Name = "stopbutton", .Box = {480, 10440, 975, 375}, .Caption = "stop",
         .Visible = false});
  // The liquidity view's actions: two ways of raising cash, each with its decision log. They
  // stand right of the statement's panel, clear of the title band.
  t.Add({.Type = T::Frame, .Name = "Frame1", .Box = {14880, 240, 2295, 2175}, .Caption = "Liquidity Actions",
         .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kLiquidityRed, .Visible = false,
         .Make = MakeCaptionedFrame});
  // The entries line up with Action1 and logbutton index i; each pair sits 900 twips below the
  // previous one.
  constexpr std::string_view kActions[] = {"Sell Assets", "New Stock"};
  constexpr std::string_view kLogTips[] = {"Show Decision Log regarding Sold Assets",
                                           "Show Decision Log regarding Issued Stock"};
  for (int i = 0; i < 2; ++i) {
    t.Add({.Type = T::CommandButton, .Name = "Action1", .Index = i, .Container = "Frame1",
           .Box = {180, 360.0 + 900 * i, 1335, 735}, .Caption = kActions[i], .Font = kSansSerif8Bold,
           .BackColor = kWhite});
    t.Add({.Type = T::CommandButton, .Name = "logbutton", .Index = i, .Container = "Frame1",
           .Box = {1620, 480.0 + 900 * i, 495, 495}, .BackColor = kWhite, .Picture = "log", .ToolTip = kLogTips[i]});
  }
  t.Add(statement_controls::ClockAndStation({960, 240, 840, 840}, {2040, 360, 480, 480}));
  t.Add(statement_controls::kKeyCatcher);
  // The breakdown pop-up last, so that it stands above everything. Its double-height rows (the
  // loans' headings, the tax computation's long lines) wrap their texts.
  t.Add({.Type = T::FlexGrid, .Name = "MSFlexGrid200", .Box = {5280, 2280, 2895, 1455}, .Font = kSansSerif8,
         .Visible = false, .WordWrap = true, .Rows = 2, .Cols = 2, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0,
         .GridLines = 1});
  return t;
}
// Evaluated at compile time, so BalanceSheetControlTable only hands out a view of its filled rows.
constexpr auto kBalanceSheetControls = BuildTable();

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// The table's shape and texts into the grid: rows, columns, widths and the merged label rows.
void ShowTable(FlexGrid& grid, const FigureTable& table) {
  grid.SetRows(table.Rows());
  grid.SetCols(table.Cols());
  for (int c = 0; c < table.Cols(); ++c) grid.SetColWidth(c, table.ColWidth(c));
  for (int r = 0; r < table.Rows(); ++r) grid.SetMergeRow(r, table.MergeRow(r));
  FillFlexGrid(grid, table);
}

}  // namespace

// Only the first Count rows of the fixed-capacity table are exposed.
ControlTable BalanceSheetControlTable() {
  return {kBalanceSheetClass, {kBalanceSheetControls.Rows.data(), kBalanceSheetControls.Count}};
}

// BuildLayout must create every control first, since each BuiltControl lookup below finds a
// control by its name and index.
BalanceSheetWindow::BalanceSheetWindow(WindowEnvironment& env) : Form(env, kBalanceSheetClass, "bs") {
  setWindowTitle("Balance Sheet");
  SetWidgetBackColor(this, kBalanceSheetDesignColours.Window);
  BuildLayout(*this, this, BalanceSheetControlTable());
  BuildShortcutMenu(*this);
  // Index 2 is the title band; the arrows, actions and log buttons have two members each.
  for (int i = 0; i < 3; ++i) MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
  for (int i = 0; i < 2; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
    Action1[size_t(i)] = BuiltControl<QPushButton>(*this, "Action1", i);
    logbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "logbutton", i);
  }
  uparrow = BuiltControl<QPushButton>(*this, "uparrow");
  downarrow = BuiltControl<QPushButton>(*this, "downarrow");
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  Frame1 = BuiltControl<QWidget>(*this, "Frame1");
  background_label = BuiltControl<VbLabel>(*this, "background_label");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  // The palette is applied only when the frame was built as a group box; otherwise the frame keeps
  // the look its table row gave it.
  if (auto* box = qobject_cast<QGroupBox*>(Frame1)) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, VbColorToQColor(kLiquidityRed));
    palette.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(palette);
  }
  // Merging is enabled only on the two statement grids, so the rows LayOutBalanceSheetGrid marks
  // as merged show their label once.
  for (FlexGrid* grid : {MsflexGrid1[0], MsflexGrid1[1]}) grid->SetMergeCells(1);

  // A release on a grid or the pop-up hides the breakdown, before the right button's shortcut menu
  // (the shell's, wired next) comes up.
  for (FlexGrid* grid : {MsflexGrid1[0], MsflexGrid1[1], MsflexGrid1[2], MSFlexGrid200()})
    connect(grid, &FlexGrid::MouseUp, this, [this](int, int, float, float) { PutAwayPress(); });
  shell_ = new WindowShell(*this);
  shell_->AddRightButtonSource(background_label);
  // All three grids, the title band too, get the shell's handling, along with the pop-up.
  for (FlexGrid* grid : MsflexGrid1) shell_->AddGrid(grid);
  shell_->AddGrid(MSFlexGrid200());
  shell_->WireQuitPicture(Image1());
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 1);
  connect(Text1, &KeyCatcher::KeyDown, this, &BalanceSheetWindow::Text1_KeyDown);
  connect(XL[0], &QPushButton::clicked, this, [this] { XL_Click(0); });
  for (int i = 0; i < 2; ++i) {
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowEarlierBalanceSheet(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowLaterBalanceSheet(i); });
  }
  connect(uparrow, &QPushButton::clicked, this, [this] { ShowNextCompetitor(); });
  connect(downarrow, &QPushButton::clicked, this, [this] { ShowPreviousCompetitor(); });
  // A press on a figure shows its breakdown.
  for (int i = 0; i < 3; ++i)
    connect(MsflexGrid1[size_t(i)], &FlexGrid::MouseDown, this,
            [this, i](int, int, float x, float y) { MsflexGrid1_MouseDown(i, x, y); });
  for (int i = 0; i < 2; ++i) {
    connect(Action1[size_t(i)], &QPushButton::clicked, this, [this, i] { Action1_Click(i); });
    connect(logbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { logbutton_Click(i); });
  }
}

BalanceSheetWindow::~BalanceSheetWindow() = default;

int BalanceSheetWindow::View() const { return BalanceSheetViewOrDefault(Env().ViewOf(kBalanceSheetClass)); }

// ---- load and activation ---------------------------------------------------------------------------

void BalanceSheetWindow::formLoad() {
  WindowEnvironment& env = Env();
  const int view = View();
  env.Registry.SetCurrentForm(this);
  LayOutBalanceSheetGrids();
  shownCorporation_ = BalanceSheetShownCorporationAtLoad(view, env.Game.OwnCorporation);
  shownQuarter_ = BalanceSheetShownQuarterAtLoad(view, env.Game.CurrentQuarter, shownQuarter_);
}

void BalanceSheetWindow::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  // The stop button is visible only in debug mode, and is hidden again on every activation when
  // that mode is off.
  if (auto* stop = ControlAs<QWidget>("stopbutton")) stop->setVisible(env.DebugMode);
  Text1->setFocus();
  // The comments button is only ever shown here, never hidden, once the flags allow it.
  if (CommentsButtonAllowed(env.CommentsFlags, 0, 1)) CommentsButton()->show();
  activate1();
}

// Views other than the liquidity view and view 0 leave menu entries 5, 7 and 8 as they were. If
// the period cannot be loaded, nothing is redrawn and the grids keep what they last showed.
void BalanceSheetWindow::activate1() {
  WindowEnvironment& env = Env();
  const int view = View();
  env.Registry.SetCurrentForm(this);
  // The entry that leads to the sheet on show goes; the one that leads to its sibling comes.
  auto showEntry = [this](int entry, bool visible) {
    if (QAction* item = menuselection(entry)) item->setVisible(visible);
  };
  if (view == kLiquidityView) {
    showEntry(5, false);
    showEntry(7, true);
    showEntry(8, true);
  } else if (view == 0) {
    showEntry(5, true);
    showEntry(7, false);
    showEntry(8, false);
  }
  PlaySoundEffect(env, view == kLiquidityView ? 2 : 9);
  const BalanceSheetColours colours = BalanceSheetColoursOf(view);
  SetWidgetBackColor(this, colours.Window);
  background_label->SetBackColor(colours.Panel);
  setWindowTitle(Q(BalanceSheetCaption(view)));
  ArrangeCorporationBadge(env, 2);
  // The liquidity actions exist only in the liquidity view.
  Frame1->setVisible(view == kLiquidityView);
  if (LoadBalanceSheetPeriod()) update_display(0);
}

// The logo is updated first, so it changes even when the read fails. A view with no stored period
// (the live ones) needs no read. A corporation outside 1 to NumberOfCorporations fails without a
// message.
bool BalanceSheetWindow::LoadBalanceSheetPeriod() {
  ShowCorporationLogo(Env(), *this, shownCorporation_);
  const std::optional<int> period = BalanceSheetPeriodRead(View(), shownQuarter_);
  if (!period) return true;
  GameContext& game = Env().Game;
  if (shownCorporation_ < 1 || shownCorporation_ > game.NumberOfCorporations) return false;
  try {
    // The blocks land in the work slot, which update_display then reads for stored views through
    // BalanceSheetSlot.
    ReadCompanyFileBlocks(game, kWorkSlot, *period, shownCorporation_, kBalanceSheetBlockCodes);
    return true;
  } catch (const DataFileError& e) {
    // A damaged company file: the player is told, and the sheet stays as it was drawn.
    Env().Platform.MessageBox.MsgBox(std::string("The company data of this balance sheet cannot be read: ") +
                                         e.what(),
                                     vbExclamation, "Balance Sheet");
    return false;
  }
}

// ---- display ------------------------------------------------------------------------------------------

void BalanceSheetWindow::LayOutBalanceSheetGrids() {
  FlexGrid& title = *MsflexGrid1[2];
  title.SetColWidth(0, int(kTitleBand.Width));
  title.SetRowHeight(0, int(kTitleBand.Height));
  title.SetColAlignment(0, kAlignCentreCentre);
  // A fresh table for each side: a change of layout leaves no label of the other layout behind.
  const int balanceType = Env().Game.BalanceType;
  // Each grid is hidden while it is rebuilt and scrolled back to its top-left cell before it shows
  // again.
  for (int grid : {kAssetsGrid, kLiabilitiesGrid}) {
    FlexGrid& g = *MsflexGrid1[size_t(grid)];
    g.SetVisible(false);
    sheets_[size_t(grid)] = LayOutBalanceSheetGrid(grid, balanceType);
    ShowTable(g, sheets_[size_t(grid)]);
    g.SetGridLines(0);
    g.SetLeftCol(0);
    g.SetTopRow(0);
    g.SetVisible(true);
  }
}

// The opening label is written into the table for later fills and straight into the grid. The
// direct write matters when the view cannot be drawn, because no fill follows then.
void BalanceSheetWindow::ShowBalanceSheetHeader() {
  const GameContext& game = Env().Game;
  const int view = View();
  // The game holds no separate closing date: the closing sheet is dated the day the game closed.
  title_ = BalanceSheetTitle(game, view, shownQuarter_, shownCorporation_, game.GameDate);
  MsflexGrid1[2]->SetTextMatrix(0, 0, Q(title_));
  FigureTable& liabilities = sheets_[kLiabilitiesGrid];
  WriteOpeningLabel(BalanceSheetOpeningLabel(game, view, shownQuarter_, game.GameDate), game.BalanceType,
                    liabilities);
  const int row = BalanceSheetRow(kOpeningBalanceItem, game.BalanceType);
  for (int c : {2, 3}) MsflexGrid1[kLiabilitiesGrid]->SetTextMatrix(row, c, Q(liabilities.Cell(row, c).Text));
}

// Called with 0 after a load or step and with 1 when live data changes. The grids stay hidden
// until ShowSheet shows each again.
void BalanceSheetWindow::update_display(int16_t distant_control) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int view = View();
  // A stored view shows data read from a company file, so new live data cannot change it.
  if (distant_control == 1 && IsStoredBalanceSheetView(view)) return;
  for (int grid : {kAssetsGrid, kLiabilitiesGrid}) MsflexGrid1[size_t(grid)]->SetVisible(false);
  UpdateArrows();
  // When the view cannot be drawn, only the title and opening label are refreshed and both
  // statement grids stay hidden.
  if (!BalanceSheetViewDrawable(view, game.NumberOfCorporations, game.CurrentQuarter)) {
    ShowBalanceSheetHeader();
    return;
  }
  // The layout is rebuilt only when the game's balance type differs from the one the tables were
  // laid out for.
  if (game.BalanceType != layoutBalanceType_) {
    layoutBalanceType_ = game.BalanceType;
    LayOutBalanceSheetGrids();
  }
  // The header after any new layout, so that the opening row always carries its date.
  ShowBalanceSheetHeader();
  const int slot = BalanceSheetSlot(view);
  // The other reports of the tax figures read the sheet's tax position from the work totals.
  ComputeTaxPosition(game, slot);
  const CompanyData& copy = slot == kWorkSlot ? game.WorkCompany : game.LiveCompany;
  const BalanceSheetItems items = ComputeBalanceSheetItems(game, copy, view);
  for (int grid : {kAssetsGrid, kLiabilitiesGrid}) {
    FillBalanceSheetGrid(game, BalanceValuesOf(items, grid, game.BalanceType), sheets_[size_t(grid)]);
    ShowSheet(grid);
  }
  Text1->show();
  BringUpCashFlowIfShown(env);
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

// The grid is hidden while every cell is written and then shown again.
void BalanceSheetWindow::ShowSheet(int grid) {
  FlexGrid& g = *MsflexGrid1[size_t(grid)];
  g.SetVisible(false);
  FillFlexGrid(g, sheets_[size_t(grid)]);
  g.SetVisible(true);
}

void BalanceSheetWindow::UpdateArrows() {
  const GameContext& game = Env().Game;
  const ProfitAndLossArrows arrows =
      BalanceSheetArrows(View(), shownQuarter_, game.CurrentQuarter, game.NumberOfCorporations);
  ShowArrows(arrows, leftarrow, rightarrow, uparrow, downarrow);
}

// ---- steps -------------------------------------------------------------------------------------------

void BalanceSheetWindow::ShowPeriodOf(int quarter) {
  shownQuarter_ = quarter;
  if (LoadBalanceSheetPeriod()) update_display(0);
}

void BalanceSheetWindow::ShowEarlierBalanceSheet(int Index) {
  // A step the rules refuse (see EarlierBalanceSheetQuarter) does nothing, with no reload.
  if (auto quarter = EarlierBalanceSheetQuarter(View(), Index, shownQuarter_)) ShowPeriodOf(*quarter);
}

void BalanceSheetWindow::ShowLaterBalanceSheet(int Index) {
  if (auto quarter = LaterBalanceSheetQuarter(View(), Index, shownQuarter_, Env().Game.CurrentQuarter))
    ShowPeriodOf(*quarter);
}

// Only the competitor's view with at least two corporations steps. The new corporation is reloaded
// at the same quarter.
void BalanceSheetWindow::ShowNextCompetitor() {
  const GameContext& game = Env().Game;
  if (View() != 6 || game.NumberOfCorporations < 2) return;
  shownCorporation_ = NextCorporation(shownCorporation_, game.OwnCorporation, game.NumberOfCorporations);
  ShowPeriodOf(shownQuarter_);
}

void BalanceSheetWindow::ShowPreviousCompetitor() {
  const GameContext& game = Env().Game;
  if (View() != 6 || game.NumberOfCorporations < 2) return;
  shownCorporation_ = PreviousCorporation(shownCorporation_, game.OwnCorporation, game.NumberOfCorporations);
  ShowPeriodOf(shownQuarter_);
}

// ---- breakdowns --------------------------------------------------------------------------------------

void BalanceSheetWindow::MsflexGrid1_MouseDown(int Index, float X, float Y) {
  if (Index < 0 || Index > 2) return;
  WindowEnvironment& env = Env();
  const GameContext& game = env.Game;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  const int item = BalanceSheetItemOfRow(Index, grid.Row(), game.BalanceType);
  // The title band explains nothing but still shows the bare pop-up.
  if (Index != 2 && !BalanceSheetItemHasBreakdown(Index, item)) return;
  const int view = View();
  const BalanceSheetBreakdownRequest request{Index, item, BalanceSheetBreakdownPeriod(view, shownQuarter_, game.GameClosed),
                                             shownCorporation_, view, false};
  try {
    ShowBalanceSheetItemBreakdown(env, request);
  } catch (const DataFileError& e) {
    env.Platform.MessageBox.MsgBox(std::string("The company data of this balance sheet cannot be read: ") + e.what(),
                                   vbExclamation, "Balance Sheet");
    return;
  }
  // The assets' pop-up begins at the pointer, the others end there; one reaching past the
  // window waits a second and then slides into it.
  PlaceFigurePopup(env, grid, X, Y, Index == kAssetsGrid ? PopupAnchor::BeginningAtPointer
                                                          : PopupAnchor::EndingAtPointerAnyTop,
                   1.0);
}

// ---- keys, copies and the liquidity actions ----------------------------------------------------------

void BalanceSheetWindow::Text1_KeyDown(int KeyCode, int Shift) {
  switch (KeyCode) {
    case vbKeyLeft: ShowEarlierBalanceSheet(BalanceSheetKeyArrow(View())); break;
    case vbKeyRight: ShowLaterBalanceSheet(BalanceSheetKeyArrow(View())); break;
    case vbKeyUp: ShowNextCompetitor(); break;
    case vbKeyDown: ShowPreviousCompetitor(); break;
    default: shell_->Text1_KeyDown(KeyCode, Shift); break;
  }
}

// Only button 0 exists. It copies both statement grids, with the current title as the heading.
void BalanceSheetWindow::XL_Click(int Index) {
  if (Index != 0) return;
  CopyToSpreadsheet(Env(), *this, 0, {{1, Q(title_)}}, {MsflexGrid1[0], MsflexGrid1[1]});
}

// Both liquidity buttons and both log buttons lead only to this notice.
void BalanceSheetWindow::NotInThisEdition() {
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
}

void BalanceSheetWindow::Action1_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  NotInThisEdition();
}

void BalanceSheetWindow::logbutton_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  NotInThisEdition();
}

// Each window of class "BS" is made through this factory with the environment it is given.
void RegisterBalanceSheetWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kBalanceSheetClass,
                             [](WindowEnvironment& e) { return std::make_unique<BalanceSheetWindow>(e); });
}

}  // namespace krvg
