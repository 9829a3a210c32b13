/*
 * Builds the window of the material flow and capacity report and keeps its four report grids in
 * step with the quarter shown. A compile-time table of control specs lays out the title grid,
 * picture, report grids, arrows, spreadsheet button, badge rows, stop button, key catcher and hint
 * controls. The constructor builds them, looks up each Grid2 by index and gives it its colours,
 * cell merging and a press hint. Each update_display rebuilds the whole report from the game's
 * companies with BuildMaterialFlowReport and moves its four tables into Grid2(0) to (3) in the
 * same order.
 */
#include "ui/reports/material_flow_window.h"

#include <algorithm>

#include <QPushButton>

#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_colors.h"
#include "ui/framework/flex_grid_fill.h"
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
constexpr VbColor kReportWhite = 0x00FFFFFFu;

// All report grids share the name Grid2 and differ only by index, which is how the constructor
// finds each one again; every grid gets one fixed label column.
constexpr ControlSpec Grid(int index, ControlBox box, int rows, int cols, int fixedRows, VbColor back) {
  return {.Type = T::FlexGrid, .Name = "Grid2", .Index = index, .Box = box, .Font = kSansSerif8, .BackColor = back,
          .BorderStyle = 1, .WordWrap = true, .Rows = rows, .Cols = cols, .FixedRows = fixedRows, .FixedCols = 1,
          .ScrollBars = 3, .GridLines = 1};
}

constexpr ControlSpec Arrow(std::string_view name, int index, ControlBox box, std::string_view picture,
                            std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Box = box, .BackColor = kReportWhite,
          .Visible = false, .Picture = picture, .ToolTip = tip};
}

// Returns the filled array with the count of slots used, because the badge and hint helpers supply
// a number of rows not fixed here.
constexpr auto BuildTable() {
  std::array<ControlSpec, 32> t{};
  size_t n = 0;
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {2880, 240, 5895, 1455},
            .Font = {"Times New Roman", 14.25, true}, .BackColor = kReportWhite, .BorderStyle = 1, .WordWrap = true,
            .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0, .GridLines = 0};
  t[n++] = {.Type = T::PictureBox, .Name = "Picture12", .Box = {3000, 360, 735, 735}, .BackColor = kReportWhite,
            .BorderStyle = 0};
  t[n++] = {.Type = T::Image, .Name = "Image12", .Container = "Picture12", .Box = {0, 0, 735, 735}, .Stretch = true};
  // Index 3 is the strategic counts grid; the lambda starts from the shared grid spec and changes
  // only its scroll bars.
  t[n++] = [] {
    // The counts fill their grid; no scroll bars stand over them.
    ControlSpec g = Grid(3, {11400, 240, 3855, 1455}, 6, 3, 1, kReportWhite);
    g.ScrollBars = 0;
    return g;
  }();
  // Rows, columns and fixed rows here are only the starting shape; update_display reshapes each
  // grid to its table with ShapeFlexGrid.
  t[n++] = Grid(2, {2880, 2040, 12375, 1575}, 5, 2, 3, kReportWhite);
  t[n++] = Grid(0, {120, 3960, 15135, 3855}, 12, 6, 4, 0x00C0FFFFu);
  t[n++] = Grid(1, {120, 7920, 15135, 3255}, 11, 2, 3, 0x00C0E0FFu);
  // Every arrow carries the quarter's tooltip by design; UpdateArrows gives the year arrows theirs.
  t[n++] = Arrow("leftarrow", 0, {9000, 240, 975, 375}, "arrow_left", "Previous Quarter");
  t[n++] = Arrow("rightarrow", 0, {9000, 720, 975, 375}, "arrow_right", "Next Quarter");
  t[n++] = Arrow("leftarrow", 1, {10200, 240, 975, 375}, "arrow_left", "Previous Quarter");
  t[n++] = Arrow("rightarrow", 1, {10200, 720, 975, 375}, "arrow_right", "Next Quarter");
  t[n++] = {.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {9840, 1200, 492, 495},
            .BackColor = kReportWhite, .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"};
  for (const ControlSpec& row : ReportBadgeRows({960, 480, 840, 840})) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {2280, 3480, 732, 492}, .Caption = "stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 495}};
  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // Checked during the constant evaluation of kBuilt, so a table that outgrows its array stops the
  // build.
  if (n > t.size()) throw "the table is too small for its rows";
  return std::pair{t, n};
}

constexpr auto kBuilt = BuildTable();

// The design colours of the grids' fixed cells and of the area beyond the last cell.
struct GridLook {
  VbColor Fixed, FixedText, Beyond;
};
// Indexed by Grid2 index; the capacity and strategic grids share one look.
constexpr GridLook kLooks[] = {{0x0000C0C0u, kReportWhite, 0x0080FFFFu},
                               {0x000040C0u, kReportWhite, 0x0080C0FFu},
                               {0x00404040u, kReportWhite, 0x00E0E0E0u},
                               {0x00404040u, kReportWhite, 0x00E0E0E0u}};

}  // namespace

ControlTable MaterialFlowControlTable() {
  return {kMaterialFlowClass, std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

// BuildLayout has to create the controls before the BuiltControl lookups below can find them by
// name and index.
MaterialFlowWindow::MaterialFlowWindow(WindowEnvironment& env)
    : QuarterReportWindow(env, {kMaterialFlowClass, "qb", kMaterialFlowCaption, kMaterialFlowBlockCodes,
                                kMaterialFlowCommentsPage, 7}) {
  SetWidgetBackColor(this, 0x00FFC0C0u);
  BuildLayout(*this, this, MaterialFlowControlTable());
  WireReport();
  WindowShell& shell = Shell();
  // One builder serves all four grids; ShowCellHint tells them apart by the grid's address.
  const CellHintBuilder hint = [this](FlexGrid& grid, QWidget& container, float x, float y) {
    ShowCellHint(grid, container, x, y);
  };
  for (int i = 0; i < 4; ++i) {
    FlexGrid* grid = Grid2[size_t(i)] = BuiltControl<FlexGrid>(*this, "Grid2", i);
    grid->SetBackColorFixed(kLooks[i].Fixed);
    grid->SetForeColorFixed(kLooks[i].FixedText);
    grid->SetBackColorBkg(kLooks[i].Beyond);
    grid->SetGridColor(0x00C0C0C0u);
    grid->SetGridColorFixed(0x00000000u);
    grid->SetMergeCells(1);
    shell.AddHintGrid(grid, grid, hint);
  }
  MsflexGrid1->SetBackColorBkg(kReportWhite);
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  connect(XL[0], &QPushButton::clicked, this, [this] { XL_Click(0); });
  // Shows the dateless title until update_display lays out the dated one.
  LayOutTitleGrid(MaterialFlowTitle());
}

MaterialFlowWindow::~MaterialFlowWindow() = default;

void MaterialFlowWindow::update_display(int16_t distant_control) {
  // The report shows a stored quarter, which no live change touches.
  if (distant_control == 1) return;
  // The work company supplies the later quarter, the compare company the earlier one, and the live
  // company the adopted products used for names.
  GameContext& game = Env().Game;
  UpdateArrows();
  const MaterialFlowReport report =
      BuildMaterialFlowReport(game, ShownQuarter(), game.WorkCompany, game.CompareCompany, game.LiveCompany);
  // All grids are hidden before the first is reshaped and shown only after the last is filled.
  for (FlexGrid* grid : Grid2) grid->SetVisible(false);
  LayOutTitleGrid(report.Title);
  const std::pair<FlexGrid*, const FigureTable*> grids[] = {
      {Grid2[0], &report.Goods}, {Grid2[1], &report.Materials}, {Grid2[2], &report.Capacity},
      {Grid2[3], &report.Strategic}};
  for (const auto& [grid, table] : grids) {
    ShapeFlexGrid(*grid, *table);
    FillFlexGrid(*grid, *table);
    FitColumnsToHeadings(*grid);  // long region and product names widen their columns
  }
  for (FlexGrid* grid : Grid2) grid->SetVisible(true);
}

// Only index 0 has a button; the title's text goes with all four grids, copied in Grid2 order.
void MaterialFlowWindow::XL_Click(int Index) {
  if (Index != 0) return;
  CopyToSpreadsheet(Env(), *this, 0, {{1, MsflexGrid1->TextMatrix(0, 0)}}, {Grid2[0], Grid2[1], Grid2[2], Grid2[3]});
}

// LocateGridCell stores the pressed cell in env.HintCell, which is read back at once. A grid not
// matched among Grid2(0) to (2) counts as the strategic one, and the unit count is clamped to
// 0..kMaxEntities before it reaches MaterialFlowHint.
void MaterialFlowWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  LocateGridCell(env, grid, X, Y);
  const int r = env.HintCell.Row, c = env.HintCell.Col;
  MaterialFlowGrid kind = MaterialFlowGrid::Strategic;
  for (int i = 0; i < 3; ++i)
    if (&grid == Grid2[size_t(i)]) kind = static_cast<MaterialFlowGrid>(i);
  const int units = std::clamp(static_cast<int>(env.Game.WorkCompany.NumberOfUnits), 0, kMaxEntities);
  const ReportHint hint =
      MaterialFlowHint(kind, units, r, c, QStringToGameText(grid.TextMatrix(r, 0)),
                       QStringToGameText(grid.TextMatrix(r, c)), QStringToGameText(grid.TextMatrix(0, c)));
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

// The factory gives each new window the environment the registry passes to it.
void RegisterMaterialFlowWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kMaterialFlowClass,
                             [](WindowEnvironment& e) { return std::make_unique<MaterialFlowWindow>(e); });
}

}  // namespace krvg
