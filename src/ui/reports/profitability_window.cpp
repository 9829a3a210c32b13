/*
 * Builds and runs the profitability report window. A compile-time control table places the title
 * grid, the three report grids Grid2(0), (2) and (4), the period arrows, four detail buttons and
 * four hidden floating frames, each holding an MsflexGrid2, a picture, a copy button and a close
 * button. The constructor builds these controls, hands the title, arrows and keys to
 * QuarterReportWindow::WireReport, then colours, merges and registers each grid with the window
 * shell for hints and drops. Each update_display builds a whole ProfitabilityReport from the
 * game's three company states and copies its seven tables into the grids; cell presses turn into
 * hints through ProfitabilityHint.
 */
#include "ui/reports/profitability_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/format.h"
#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/form_services.h"
#include "ui/framework/hint_controls.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg {

namespace {

using T = ControlType;
// The white shared by the title grid, most report grids, the panels' captions and every button
// built here.
constexpr VbColor kReportWhite = 0x00FFFFFFu;

// Shared defaults of every report grid; callers override rows, columns, fixed counts and colours.
// The name defaults to Grid2, so the main grids pass only an index, while the frame grids pass
// "MsflexGrid2" with Frame5 and the frame's index as container.
constexpr ControlSpec Grid(int index, ControlBox box, std::string_view container = {}, int containerIndex = -1,
                           std::string_view name = "Grid2") {
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container, .ContainerIndex = containerIndex,
          .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .WordWrap = true, .ScrollBars = 3, .GridLines = 1};
}

// White picture buttons with a tooltip; `visible` lets the arrows start hidden until UpdateArrows
// decides which of them apply.
constexpr ControlSpec Button(std::string_view name, int index, ControlBox box, std::string_view picture,
                             std::string_view tip, std::string_view container = {}, int containerIndex = -1,
                             bool visible = true) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .BackColor = kReportWhite, .Visible = visible, .Picture = picture,
          .ToolTip = tip};
}

// Runs at compile time: fills a 64-slot array and returns it with the count n of slots used. The
// order of rows matters, because the hint rows are appended last.
constexpr auto BuildTable() {
  std::array<ControlSpec, 64> t{};
  size_t n = 0;
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {2760, 240, 5775, 1455},
            .Font = {"Times New Roman", 14.25, true}, .BackColor = kReportWhite, .BorderStyle = 1, .WordWrap = true,
            .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0, .GridLines = 0};
  t[n++] = {.Type = T::PictureBox, .Name = "Picture12", .Box = {2880, 360, 735, 735}, .BackColor = kReportWhite,
            .BorderStyle = 0};
  t[n++] = {.Type = T::Image, .Name = "Image12", .Container = "Picture12", .Box = {0, 0, 735, 735}, .Stretch = true};
  // Immediately invoked lambdas let each grid adjust the Grid defaults inside the
  // constant-evaluated table. The row and column counts are design values only; ShapeFlexGrid
  // resizes every grid to its table on each update.
  t[n++] = [] {
    ControlSpec g = Grid(4, {11400, 240, 3855, 1455});
    g.Rows = 6, g.Cols = 3, g.FixedRows = 1, g.FixedCols = 1, g.BackColor = kReportWhite, g.ScrollBars = 0;
    return g;
  }();
  t[n++] = [] {
    ControlSpec g = Grid(2, {2760, 1920, 12495, 1695});
    g.Rows = 6, g.Cols = 3, g.FixedRows = 3, g.FixedCols = 1, g.BackColor = 0x00FFFFC0u;
    return g;
  }();
  t[n++] = [] {
    ControlSpec g = Grid(0, {120, 3840, 15135, 6255});
    g.Rows = 23, g.Cols = 3, g.FixedRows = 2, g.FixedCols = 1, g.BackColor = kReportWhite;
    return g;
  }();
  // Index 0 steps a quarter and index 1 a year, with the right arrow above the left in each pair;
  // all start hidden.
  t[n++] = Button("leftarrow", 0, {8760, 720, 975, 375}, "arrow_left", "Previous Quarter", {}, -1, false);
  t[n++] = Button("rightarrow", 0, {8760, 240, 975, 375}, "arrow_right", "Next Quarter", {}, -1, false);
  t[n++] = Button("leftarrow", 1, {9960, 720, 975, 375}, "arrow_left", "Previous Year", {}, -1, false);
  t[n++] = Button("rightarrow", 1, {9960, 240, 975, 375}, "arrow_right", "Next Year", {}, -1, false);
  // The detail buttons end above the bottom of a 768-pixel screen under a title bar.
  constexpr ControlBox commands[] = {
      {2160, 10200, 3135, 975}, {5880, 10200, 2055, 975}, {8520, 10200, 2295, 975}, {11400, 10200, 1695, 975}};
  constexpr std::string_view commandCaptions[] = {"VALUE ADDED TO INVENTORY", "CURRENT ASSETS",
                                                  "CURRENT LIABILITIES", "KEY INDICATORS"};
  constexpr std::string_view commandTips[] = {"Plant expenditure added to inventory value", "Current Assets",
                                              "Current Liabilities", "Key Indicators"};
  // Button i opens Frame5(i), so the captions line up with kProfitabilityDetailCaptions and with
  // the frame loop below.
  for (int i = 0; i < 4; ++i)
    t[n++] = {.Type = T::CommandButton, .Name = "Command1", .Index = i, .Box = commands[i],
              .Caption = commandCaptions[i], .Font = kSansSerif8Bold, .BackColor = kReportWhite, .ToolTip = commandTips[i]};
  // XL(5) copies the main report; XL(0) to XL(3) are created inside the frames.
  t[n++] = Button("XL", 5, {9600, 1200, 495, 375}, "xl", "Copy to Excel Worksheet");
  for (const ControlSpec& row : ReportBadgeRows({840, 360, 840, 840})) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {0, 3240, 735, 375}, .Caption = "stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 255}};
  t[n++] = {.Type = T::TextBox, .Name = "Text2", .Box = {480, 10680, 1575, 495}, .Font = kSansSerif8,
            .Visible = false};

  // The detail frames, hidden until their buttons open them.
  constexpr ControlBox frames[] = {
      {7920, 5160, 6975, 2775}, {720, 6960, 4695, 2775}, {4440, 2160, 4695, 2775}, {7200, 8160, 4695, 2775}};
  // Each frame adds five rows: panel, grid, picture, copy button and close button. The buttons are
  // placed from the frame's width: frame 0 is 6975 wide, so XL sits at 5895 and close at 6375.
  for (int i = 0; i < 4; ++i) {
    const double width = frames[i].Width;
    t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = i, .Box = frames[i],
              .Caption = kProfitabilityDetailCaptions[size_t(i)], .Font = kSansSerif8Bold, .ForeColor = kReportWhite,
              .BackColor = i == 0 ? 0x00008080u : 0x00800080u, .Visible = false, .Make = MakeFloatingPanel};
    // The balance grids hold their seven rows whole, without scroll bars over the figures.
    ControlSpec g = Grid(i, {240, 840, i == 0 ? 6495.0 : 4215.0, i == 0 ? 1695.0 : 1815.0}, "Frame5", i, "MsflexGrid2");
    // Frame 0 (value added) starts at 6 by 6 with two fixed rows; the three balance frames start
    // at 7 rows by 2 columns with one fixed row.
    g.Rows = i == 0 ? 6 : 7, g.Cols = i == 0 ? 6 : 2, g.FixedRows = i == 0 ? 2 : 1, g.FixedCols = 1;
    if (i > 0) g.ScrollBars = 0;
    g.BackColor = i == 0 ? 0x00C0FFFFu : 0x00FFC0FFu;
    t[n++] = g;
    t[n++] = {.Type = T::Image, .Name = "Image2", .Index = i, .Container = "Frame5", .ContainerIndex = i,
              .Box = {240, 300, 480, 480}, .Picture = i == 0 ? "batch" : "log", .Stretch = true};
    t[n++] = Button("XL", i, {width - 1080, 360, 375, 375}, "xl", "Copy to Excel Worksheet", "Frame5", i);
    t[n++] = Button("closebutton", i, {width - 600, 360, 375, 375}, "close", "Close", "Frame5", i);
  }

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // Because kBuilt is constexpr, this check runs during compilation, and reaching the throw stops
  // the build rather than the running program.
  if (n > t.size()) throw "the table is too small for its rows";
  return std::pair{t, n};
}

// kBuilt.first holds the slots and kBuilt.second the number used; ProfitabilityControlTable
// exposes only that used prefix.
constexpr auto kBuilt = BuildTable();

// The design colours of the grids' fixed cells: back, text.
struct FixedLook {
  VbColor Back, Fore;
};
// Indexed by the Grid2 index. Entries 1 and 3 stay default and are never read, because the
// constructor builds only 0, 2 and 4.
constexpr FixedLook kGrid2Fixed[] = {{0x0080C0FFu, 0x00000000u}, {}, {0x00C0C000u, kReportWhite}, {}, {0x00404040u, kReportWhite}};

}  // namespace

ControlTable ProfitabilityControlTable() {
  return {kProfitabilityClass, std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

// BuildLayout must run before WireReport and the BuiltControl lookups, since those look up the
// controls it created. The closing LayOutTitleGrid shows the dateless title until a quarter has
// been read.
ProfitabilityWindow::ProfitabilityWindow(WindowEnvironment& env)
    : QuarterReportWindow(env, {kProfitabilityClass, "qa", kProfitabilityCaption, kProfitabilityBlockCodes,
                                kProfitabilityCommentsPage, 6}) {
  SetWidgetBackColor(this, 0x00FFC0C0u);
  BuildLayout(*this, this, ProfitabilityControlTable());
  WireReport();
  WindowShell& shell = Shell();
  // One hint builder serves all seven hint grids; the shell passes each press's grid, container
  // and position on to ShowCellHint.
  const CellHintBuilder hint = [this](FlexGrid& grid, QWidget& container, float x, float y) {
    ShowCellHint(grid, container, x, y);
  };
  // Each main grid gets its fixed-cell colours from kGrid2Fixed and is registered for hints and
  // drops, with the window itself as container.
  for (int i : {0, 2, 4}) {
    FlexGrid* grid = Grid2[size_t(i)] = BuiltControl<FlexGrid>(*this, "Grid2", i);
    grid->SetBackColorFixed(kGrid2Fixed[i].Back);
    grid->SetForeColorFixed(kGrid2Fixed[i].Fore);
    shell.AddHintGrid(grid, grid, hint);
    shell.AddDropGrid(grid, this);
  }
  Grid2[0]->SetMergeCells(1);
  Grid2[2]->SetMergeCells(1);
  shell.AddDropGrid(MsflexGrid1, this);
  for (int i = 0; i < 4; ++i) {
    const size_t k = size_t(i);
    Frame5[k] = BuiltControl<FloatingPanel>(*this, "Frame5", i);
    MsflexGrid2[k] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", i);
    Command1[k] = BuiltControl<QPushButton>(*this, "Command1", i);
    closebutton[k] = BuiltControl<QPushButton>(*this, "closebutton", i);
    XL[k] = BuiltControl<QPushButton>(*this, "XL", i);
    // The value-added grid is coloured and merged differently from the three balance grids.
    MsflexGrid2[k]->SetBackColorFixed(i == 0 ? 0x0000C0C0u : 0x00C000C0u);
    MsflexGrid2[k]->SetForeColorFixed(i == 0 ? 0x00000000u : kReportWhite);
    MsflexGrid2[k]->SetMergeCells(i == 0 ? 1 : 3);
    // Each frame becomes a floating panel of the shell, and its grid takes drops and hints with
    // the frame as container; AddPanelGridClick ties the grid to frame index i.
    shell.AddFloatingPanel(Frame5[k]);
    shell.AddDropGrid(MsflexGrid2[k], Frame5[k]);
    shell.AddHintGrid(MsflexGrid2[k], Frame5[k], hint);
    shell.AddPanelGridClick(MsflexGrid2[k], i);
    // The lambdas capture i, so each handler receives its own frame's index.
    connect(Command1[k], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(closebutton[k], &QPushButton::clicked, this, [this, i] { closebutton_Click(i); });
    connect(XL[k], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  }
  // XL(5) is wired apart from the frame loop; slot 4 of XL is never built and stays null.
  XL[5] = BuiltControl<QPushButton>(*this, "XL", 5);
  connect(XL[5], &QPushButton::clicked, this, [this] { XL_Click(5); });
  Text2 = BuiltControl<QLineEdit>(*this, "Text2");
  // Text2 only receives the row, column and LeftCol of the last pressed cell from ShowCellHint;
  // formActivate shows it only in debug mode.
  Text2->setReadOnly(true);
  LayOutTitleGrid(ProfitabilityTitle());
}

ProfitabilityWindow::~ProfitabilityWindow() = default;

void ProfitabilityWindow::update_display(int16_t distant_control) {
  // The report shows a stored quarter, which no live change touches.
  if (distant_control == 1) return;
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // The arrows are updated first, so they match shownQuarter_ before any figures change; the
  // hourglass covers only the building of the report, not the filling of the grids.
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  UpdateArrows();
  const ProfitabilityReport report =
      BuildProfitabilityReport(game, ShownQuarter(), game.WorkCompany, game.CompareCompany, game.LiveCompany);
  env.Platform.Cursor.SetMousePointer(vbArrow);
  LayOutProfitabilityGrids(report);
}

// The three main grids stay hidden until every table is in, so they reappear already filled; the
// frame grids are refilled in the same pass whether their frames are open or not.
void ProfitabilityWindow::LayOutProfitabilityGrids(const ProfitabilityReport& report) {
  for (int i : {0, 2, 4}) Grid2[size_t(i)]->SetVisible(false);
  LayOutTitleGrid(report.Title);
  const std::pair<FlexGrid*, const FigureTable*> grids[] = {
      {Grid2[0], &report.Main},           {Grid2[2], &report.Regional},       {Grid2[4], &report.Strategic},
      {MsflexGrid2[0], &report.Details[0]}, {MsflexGrid2[1], &report.Details[1]}, {MsflexGrid2[2], &report.Details[2]},
      {MsflexGrid2[3], &report.Details[3]}};
  // Each grid is first reshaped to its table's rows and columns, then filled, then widened where a
  // heading is longer than its column.
  for (const auto& [grid, table] : grids) {
    ShapeFlexGrid(*grid, *table);
    FillFlexGrid(*grid, *table);
    FitColumnsToHeadings(*grid);  // long region and product names widen their columns
  }
  for (int i : {0, 2, 4}) Grid2[size_t(i)]->SetVisible(true);
}

// ---- the detail frames ------------------------------------------------------------------------------------

void ProfitabilityWindow::Command1_Click(int Index) {
  // Indices outside the four frames are ignored.
  if (Index < 0 || Index > 3) return;
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  FloatingPanel* frame = Frame5[size_t(Index)];
  CenterFormOnScreen(env, frame);
  frame->show();
  // The button stays disabled while its frame is open, so it cannot open the frame a second time;
  // closebutton_Click re-enables it with -1.
  SetButtonEnabled(Command1[size_t(Index)], 0);
  closebutton[size_t(Index)]->setFocus();
  frame->raise();
}

void ProfitabilityWindow::closebutton_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  Frame5[size_t(Index)]->hide();
  SetButtonEnabled(Command1[size_t(Index)], -1);
  // Focus returns to Text1, the key catcher that handles Ctrl+Shift+C, because the hidden frame's
  // close button held it.
  Text1->setFocus();
}

// Indices 0 to 3 copy one detail grid, headed by its frame's caption. Index 5 copies the three
// main grids together, headed by the title text. Index 4 does nothing.
void ProfitabilityWindow::XL_Click(int Index) {
  if (Index >= 0 && Index <= 3) {
    CopyToSpreadsheet(Env(), *this, Index, {{1, Frame5[size_t(Index)]->Caption()}}, {MsflexGrid2[size_t(Index)]});
  } else if (Index == 5) {
    CopyToSpreadsheet(Env(), *this, Index, {{1, MsflexGrid1->TextMatrix(0, 0)}}, {Grid2[0], Grid2[2], Grid2[4]});
  }
}

// ---- hints ------------------------------------------------------------------------------------------------

ProfitabilityGrid ProfitabilityWindow::GridKind(const FlexGrid& grid) const {
  // Grids are matched by address. Grid2(0), and any grid not matched here, count as the main
  // breakdown.
  if (&grid == Grid2[2]) return ProfitabilityGrid::Regional;
  if (&grid == Grid2[4]) return ProfitabilityGrid::Strategic;
  for (int i = 0; i < 4; ++i)
    if (&grid == MsflexGrid2[size_t(i)])
      return std::array{ProfitabilityGrid::ValueAdded, ProfitabilityGrid::CurrentAssets,
                        ProfitabilityGrid::CurrentLiabilities, ProfitabilityGrid::KeyIndicators}[size_t(i)];
  return ProfitabilityGrid::Main;
}

void ProfitabilityWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  // LocateGridCell stores the cell under the pointer in env.HintCell. The hint is then built from
  // that row's column-0 label and the cell's own text, both turned into game text.
  LocateGridCell(env, grid, X, Y);
  const int r = env.HintCell.Row, c = env.HintCell.Col;
  Text2->setText(GameTextToQString("row=" + Str(r) + "\r\ncol=" + Str(c) + "\r\nleftcol=" + Str(grid.LeftCol())));
  const GameContext& game = env.Game;
  const ReportHint hint = ProfitabilityHint(game, game.WorkCompany, game.LiveCompany, GridKind(grid), r, c,
                                            QStringToGameText(grid.TextMatrix(r, 0)),
                                            QStringToGameText(grid.TextMatrix(r, c)));
  // ProfitabilityHint returns an empty text for a cell with nothing to say, and an empty text
  // shows no pop-up.
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

// The registry creates a new ProfitabilityWindow from this factory whenever the class "QA" is
// asked for.
void RegisterProfitabilityWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kProfitabilityClass,
                             [](WindowEnvironment& e) { return std::make_unique<ProfitabilityWindow>(e); });
}

}  // namespace krvg
