/*
 * Builds the profit and loss window as a Form from its control table, picks up the controls it
 * drives and wires grid, arrow, key and button events, with a WindowShell for the shared
 * behaviour. formLoad fixes the opening quarter; each activation runs ApplyProfitAndLossView,
 * which recolours the window, sets its caption, reads the periods and then calls update_display.
 * update_display computes the account into values_ and periodText_ and fills the grids. Arrow and
 * key steps change shownQuarter_ or shownCorporation_ and reload through ShowPeriodOf. ReadPeriods
 * catches company file errors so that a failed read leaves the last drawing in place.
 */
#include "ui/statements/profit_and_loss_window.h"

#include <QAction>
#include <QPushButton>

#include "data/company_file.h"
#include "data/files.h"
#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/statements/statement_controls.h"

namespace krvg {

namespace {

using T = ControlType;
using statement_controls::kWhite;

using statement_controls::Arrow;

// Five controls (the clock face used as the quit picture and the station icon) built from two
// boxes and spliced into the table below.
constexpr auto kClock = statement_controls::ClockAndStation({960, 360, 840, 840}, {1140, 1320, 480, 480});

// Entry 1 must stay the title grid, because LayOutProfitAndLossGrid sizes that grid from
// kProfitAndLossControls[1].Box. Later entries are built above earlier ones.
constexpr ControlSpec kProfitAndLossControls[] = {
    {.Type = T::Label, .Name = "background_label", .Box = {2760, 840, 9375, 9615}, .BackColor = 0x00FF8080u,
     .BackStyle = 1, .BorderStyle = 1},
    {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = 2, .Box = {3600, 1320, 7695, 1455},
     .Font = {"MS Sans Serif", 9.75, true}, .WordWrap = true, .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0,
     .ScrollBars = 0, .GridLines = 0},
    {.Type = T::PictureBox, .Name = "Picture10", .Box = {3720, 1440, 735, 735}, .BorderStyle = 0},
    {.Type = T::Image, .Name = "Image11", .Container = "Picture10", .Box = {0, 0, 735, 735}, .Stretch = true},
    {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Index = 0, .Box = {3600, 3120, 7695, 6615}, .Font = kSansSerif8,
     .Rows = kAccountGridRows, .Cols = kAccountGridCols, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0,
     .GridLines = 0},
    Arrow("uparrow", -1, {12360, 5520, 375, 825}, "arrow_up", "Next Screen"),
    Arrow("downarrow", -1, {12960, 5520, 375, 825}, "arrow_down", "Previous Screen"),
    Arrow("leftarrow", 0, {12360, 6600, 975, 375}, "arrow_left", "Previous Quarter"),
    Arrow("rightarrow", 0, {12360, 7200, 975, 375}, "arrow_right", "Next Quarter"),
    Arrow("leftarrow", 1, {12360, 7800, 975, 375}, "arrow_left", "Previous Year"),
    Arrow("rightarrow", 1, {12360, 8400, 975, 375}, "arrow_right", "Next Year"),
    {.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {12480, 9000, 495, 375}, .BackColor = kWhite,
     .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"},
    {.Type = T::CommandButton, .Name = "CommentsButton", .Box = {12480, 9840, 480, 480}, .Visible = false,
     .Picture = "comments", .ToolTip = "Show Educational Comments"},
    {.Type = T::CommandButton, .Name = "stopbutton", .Box = {720, 3360, 975, 375}, .Caption = "stop",
     .Visible = false},
    // The quit picture is the clock face; the station icon sits under it.
    kClock[0], kClock[1], kClock[2], kClock[3], kClock[4],
    statement_controls::kKeyCatcher,
    // The breakdown pop-up last, so that it stands above everything.
    {.Type = T::FlexGrid, .Name = "MSFlexGrid200", .Box = {7200, 2520, 2895, 1455}, .Font = kSansSerif8,
     .Visible = false, .Rows = 2, .Cols = 2, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0, .GridLines = 1},
};

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

}  // namespace

// Pairs the window class name with its controls, for both the constructor and any other caller.
ControlTable ProfitAndLossControlTable() { return {kProfitAndLossClass, kProfitAndLossControls}; }

// BuildLayout has to run before the BuiltControl lookups, because those find the controls it
// created. The title set here is replaced on each activation.
ProfitAndLossWindow::ProfitAndLossWindow(WindowEnvironment& env) : Form(env, kProfitAndLossClass, "pl") {
  setWindowTitle("Quarterly Profit and Loss Account");
  SetWidgetBackColor(this, kProfitAndLossDesignColours.Window);
  BuildLayout(*this, this, ProfitAndLossControlTable());
  BuildShortcutMenu(*this);
  // The table has no MsflexGrid1 with index 1, so slot 1 stays null.
  for (int i : {0, 2}) MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
  for (int i = 0; i < 2; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
  }
  uparrow = BuiltControl<QPushButton>(*this, "uparrow");
  downarrow = BuiltControl<QPushButton>(*this, "downarrow");
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  background_label = BuiltControl<VbLabel>(*this, "background_label");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");

  // A press on an account line shows its breakdown; a release on either grid hides it (before
  // the right button's shortcut menu comes up).
  connect(MsflexGrid1[0], &FlexGrid::MouseDown, this,
          [this](int, int, float x, float y) { MsflexGrid1_MouseDown(0, x, y); });
  // The release hides the pop-up on both the account grid and the pop-up grid itself.
  for (FlexGrid* grid : {MsflexGrid1[0], MSFlexGrid200()})
    connect(grid, &FlexGrid::MouseUp, this, [this](int, int, float, float) { HideFigurePopup(Env()); });
  shell_ = new WindowShell(*this);
  shell_->AddRightButtonSource(background_label);
  shell_->AddGrid(MsflexGrid1[0]);
  shell_->AddGrid(MsflexGrid1[2]);
  shell_->AddGrid(MSFlexGrid200());
  shell_->WireQuitPicture(Image1());
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 11);
  connect(Text1, &KeyCatcher::KeyDown, this, &ProfitAndLossWindow::Text1_KeyDown);
  for (int i = 0; i < 2; ++i) {
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowPreviousPeriod(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowNextPeriod(i); });
  }
  connect(uparrow, &QPushButton::clicked, this, [this] { ShowNextCorporation(); });
  connect(downarrow, &QPushButton::clicked, this, [this] { ShowPreviousCorporation(); });
  connect(XL[0], &QPushButton::clicked, this, [this] { XL_Click(0); });
}

ProfitAndLossWindow::~ProfitAndLossWindow() = default;

// The view setting is read from the environment on every call, so a menu change applies at the
// next step or redraw without reloading the window.
int ProfitAndLossWindow::View() const { return ProfitAndLossViewOrDefault(Env().ViewOf(kProfitAndLossClass)); }

// ---- load and activation ---------------------------------------------------------------------------

void ProfitAndLossWindow::formLoad() {
  // Only the opening state is set here; nothing is read or drawn until activation.
  WindowEnvironment& env = Env();
  const int view = View();
  env.Registry.SetCurrentForm(this);
  LayOutProfitAndLossGrid();
  shownCorporation_ = ShownCorporationAtLoad(view, env.Game.OwnCorporation);
  // The current shownQuarter_ is passed in so that the closing view keeps the quarter it already
  // had.
  shownQuarter_ = ShownQuarterAtLoad(view, env.Game.CurrentQuarter, shownQuarter_);
}

void ProfitAndLossWindow::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  // The stop button shows only in debug mode.
  if (auto* stop = ControlAs<QWidget>("stopbutton")) stop->setVisible(env.DebugMode);
  Text1->setFocus();
  // Each activation puts the competitor view back on its first corporation.
  shownCorporation_ = ShownCorporationAtLoad(View(), env.Game.OwnCorporation);
  ApplyProfitAndLossView();
  if (CommentsButtonAllowed(env.CommentsFlags, 1, 3)) CommentsButton()->show();
}

void ProfitAndLossWindow::ApplyProfitAndLossView() {
  WindowEnvironment& env = Env();
  const int view = View();
  env.Registry.SetCurrentForm(this);
  Text1->setFocus();
  shownCorporation_ = ShownCorporationAtLoad(view, env.Game.OwnCorporation);
  // In view 7, menu entries 8 and 9 are hidden.
  if (view == 7) {
    // The window is the current account already: the entry that leads to it goes.
    for (int entry : {8, 9})
      if (QAction* item = menuselection(entry)) item->setVisible(false);
  }
  const ProfitAndLossColours colours = ProfitAndLossColoursOf(view);
  SetWidgetBackColor(this, colours.Window);
  background_label->SetBackColor(colours.Panel);
  setWindowTitle(Q(ProfitAndLossCaption(view)));
  ArrangeCorporationBadge(env, 3);
  // The account is redrawn only after a successful read; on failure the previous drawing stays.
  if (LoadProfitAndLossPeriods()) update_display(0);
}

// The logo changes before the read, so it follows shownCorporation_ even when the read fails. The
// returned earlier period is stored in comparedPeriod_ so that update_display does not read it a
// second time.
bool ProfitAndLossWindow::LoadProfitAndLossPeriods() {
  ShowCorporationLogo(Env(), *this, shownCorporation_);
  return ReadPeriods([this] {
    comparedPeriod_ = krvg::LoadProfitAndLossPeriods(Env().Game, View(), shownQuarter_, shownCorporation_);
  });
}

// Only DataFileError is caught; any other exception passes through to the caller.
bool ProfitAndLossWindow::ReadPeriods(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const DataFileError& e) {
    // A damaged company file: the player is told, and the account stays as it was drawn.
    Env().Platform.MessageBox.MsgBox(std::string("The company data of this account cannot be read: ") + e.what(),
                                     vbExclamation, "Profit and Loss Account");
    return false;
  }
}

// ---- display ------------------------------------------------------------------------------------------

void ProfitAndLossWindow::update_display(int16_t distant_control) {
  GameContext& game = Env().Game;
  const int view = View();
  // Until the competitor view can be drawn, nothing is updated, the arrows included.
  if (!ProfitAndLossViewDrawable(view, game.NumberOfCorporations, game.CurrentQuarter)) return;
  // A stored period keeps what it shows: WorkCompany is also the engine's working copy.
  if (distant_control == 1 && IsStoredProfitAndLossView(view)) return;
  UpdateArrows();
  if (!IsStoredProfitAndLossView(view)) {
    // A current account open across a quarter or year change starts from the new period.
    const int earlier = ProfitAndLossPeriod(game, view, shownQuarter_).EarlierPeriod;
    // comparedPeriod_ is updated before the read, so a failed read is not retried on the next
    // refresh. Only CompareCompany is read again, because the later state stays live.
    if (earlier != comparedPeriod_) {
      // Tried once per period: the daily refresh does not repeat the message.
      comparedPeriod_ = earlier;
      if (!ReadPeriods([&] { LoadProfitAndLossEarlierPeriod(game, earlier, shownCorporation_); })) return;
    }
  }
  // The period text is built before FillProfitAndLossGrid, which writes it into the title grid.
  periodText_ = ProfitAndLossPeriodText(game, view, shownQuarter_, shownCorporation_);
  values_ = AccountValuesOf(ComputeProfitAndLossAccount(game, view));
  FillProfitAndLossGrid();
  Env().Platform.Cursor.SetMousePointer(vbArrow);
}

// The title cell is sized to the whole title grid's box. The account grid is hidden while it is
// set up and shown once complete.
void ProfitAndLossWindow::LayOutProfitAndLossGrid() {
  FlexGrid& title = *MsflexGrid1[2];
  title.SetColWidth(0, int(kProfitAndLossControls[1].Box.Width));
  title.SetRowHeight(0, int(kProfitAndLossControls[1].Box.Height));
  title.SetColAlignment(0, kAlignCentreCentre);

  FlexGrid& account = *MsflexGrid1[0];
  account.SetVisible(false);
  account.SetRows(kAccountGridRows);
  account.SetCols(kAccountGridCols);
  for (int c = 0; c < kAccountGridCols; ++c) account.SetColWidth(c, kAccountGridColWidths[size_t(c)]);
  account.SetGridLines(0);
  account.SetBackColorBkg(kWhite);
  // The grid starts out scrolled past the heading column it had before its table took the
  // headings away; the account always shows from its first column.
  account.SetLeftCol(0);
  account.SetTopRow(0);
  account.SetVisible(true);
}

// Hidden while filling, so the grid appears only once all 25 rows are in place. values_ and
// periodText_ must already be set by update_display.
void ProfitAndLossWindow::FillProfitAndLossGrid() {
  FlexGrid& account = *MsflexGrid1[0];
  account.SetVisible(false);
  FillFlexGrid(account, ProfitAndLossAccountTable(Env().Game, values_));
  MsflexGrid1[2]->SetTextMatrix(0, 0, Q(periodText_));
  account.SetVisible(true);
}

// The arrows follow shownQuarter_, so any step must update it before redrawing.
void ProfitAndLossWindow::UpdateArrows() {
  const GameContext& game = Env().Game;
  const ProfitAndLossArrows arrows =
      ProfitAndLossArrowsFor(View(), shownQuarter_, game.CurrentQuarter, game.NumberOfCorporations);
  ShowArrows(arrows, leftarrow, rightarrow, uparrow, downarrow);
}

// ---- steps ---------------------------------------------------------------------------------------------

void ProfitAndLossWindow::ShowPeriodOf(int quarter) {
  shownQuarter_ = quarter;
  if (LoadProfitAndLossPeriods()) update_display(0);
}

void ProfitAndLossWindow::ShowPreviousPeriod(int arrow) {
  // When no quarter is returned the step does nothing, so an arrow press or key press beyond the
  // range is ignored.
  if (auto quarter = PreviousPeriodQuarter(View(), arrow, shownQuarter_)) ShowPeriodOf(*quarter);
}

void ProfitAndLossWindow::ShowNextPeriod(int arrow) {
  if (auto quarter = NextPeriodQuarter(View(), arrow, shownQuarter_, Env().Game.CurrentQuarter))
    ShowPeriodOf(*quarter);
}

void ProfitAndLossWindow::ShowNextCorporation() {
  // Corporation steps apply only in the competitor view; the same quarter is then read for the new
  // corporation.
  if (View() != 13) return;
  const GameContext& game = Env().Game;
  shownCorporation_ = NextCorporation(shownCorporation_, game.OwnCorporation, game.NumberOfCorporations);
  ShowPeriodOf(shownQuarter_);
}

void ProfitAndLossWindow::ShowPreviousCorporation() {
  if (View() != 13) return;
  const GameContext& game = Env().Game;
  shownCorporation_ = PreviousCorporation(shownCorporation_, game.OwnCorporation, game.NumberOfCorporations);
  ShowPeriodOf(shownQuarter_);
}

void ProfitAndLossWindow::Text1_KeyDown(int KeyCode, int Shift) {
  const int view = View();
  switch (KeyCode) {
    case vbKeyLeft: ShowPreviousPeriod(ArrowOfPeriodKeys(view)); break;
    case vbKeyRight: ShowNextPeriod(ArrowOfPeriodKeys(view)); break;
    case vbKeyUp: ShowNextCorporation(); break;
    case vbKeyDown: ShowPreviousCorporation(); break;
    // Any key not used for a step is passed on to the shell.
    default: shell_->Text1_KeyDown(KeyCode, Shift); break;
  }
}

// Index is always 0 from the constructor's wiring. grid.Row() selects the account line, whose
// numbers match the rows of the label table.
void ProfitAndLossWindow::MsflexGrid1_MouseDown(int Index, float X, float Y) {
  WindowEnvironment& env = Env();
  const int view = View();
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  // The current accounts (the closing one is the current year) end with the live state.
  const int period = IsStoredProfitAndLossView(view) ? shownQuarter_ : kLivePeriod;
  // If the breakdown cannot be read, the pop-up is not placed.
  if (!ReadPeriods([&] {
        ShowProfitAndLossItemBreakdown(env, grid.Row(), period, shownCorporation_, AccountKindOfView(view),
                                       BreakdownSource::CallerLoaded);
      }))
    return;
  PlaceFigurePopup(env, grid, X, Y, PopupAnchor::EndingAtPointer, kAccountPause);
}

void ProfitAndLossWindow::XL_Click(int Index) {
  // Only index 0 copies: the account grid, headed by the period text.
  if (Index != 0) return;
  CopyToSpreadsheet(Env(), *this, 0, {{1, Q(periodText_)}}, {MsflexGrid1[0]});
}

void RegisterProfitAndLossWindow(WindowEnvironment& env) {
  // The registry's factory makes a new window from the environment each time it is called.
  env.Registry.RegisterClass(kProfitAndLossClass,
                             [](WindowEnvironment& e) { return std::make_unique<ProfitAndLossWindow>(e); });
}

}  // namespace krvg
