// The production and purchasing window: its controls, its load and activation, the layout of its
// nine grids, the refresh from the live company data and the quotations, the cell hints, the
// cancelling of a production order and the floating panels.
#include "ui/production/production_window.h"

#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include "data/format.h"
#include "data/text_helpers.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_scroll_bar.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/production/production_cells.h"
#include "ui/production/production_layout.h"

namespace krvg {

using namespace production_cells;

namespace {

// CR LF inside a cell text puts the rest on a new line in the heading, as in "Corpo- rate" over
// "Unit" in the decision grid.
const std::string kLineBreak = "\r\n";
// One byte, the euro sign in code page 1252, which is spliced into the cost and price headings of
// the tariff panel.
const std::string kEuro(1, char(128));

// ShapeGrid takes rows, columns, fixed rows and fixed columns in that order, which is not the
// order of the fields of ProdGridShape; every layout goes through this helper so the order is kept
// in one place.
void ApplyShape(FlexGrid& grid, const ProdGridShape& s) { ShapeGrid(grid, s.Rows, s.Cols, s.FixedRows, s.FixedCols); }

// Input cells of the production side: the window's pale yellow behind black text. kProdBlack is
// used rather than 0, which stands for no colour.
const CellLook kProductionInput{kProdWindowBack, kProdBlack};
// Input cells of the materials side (tons and source) use the light orange input colour.
const CellLook kMaterialsInput{kProdMaterialsInput, kProdBlack};

}  // namespace

// FindControls has to run before WireControls and SetGridLooks, because both of them dereference
// the control arrays that it fills.
ProductionWindow::ProductionWindow(WindowEnvironment& env) : Form(env, kProductionClass, "productions") {
  setWindowTitle("Production and Purchasing Decisions * Demo");
  BuildLayout(*this, this, ProductionControlTable());
  BuildShortcutMenu(*this);
  // The hint's label measures the hint text.
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  FindControls();
  WireControls();
  SetGridLooks();
}

ProductionWindow::~ProductionWindow() = default;

// Fills the control arrays from the built layout by name and index. Index 0 of each pair is the
// production side and index 1 is the materials side. MsflexGrid2 holds the five panel grids and
// Frame5 holds the four floating panels.
void ProductionWindow::FindControls() {
  for (int i = 0; i < 2; ++i) {
    MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
    MsflexGrid3[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid3", i);
    MsflexGrid4[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid4", i);
    Frame4[size_t(i)] = BuiltControl<QWidget>(*this, "Frame4", i);
    Frame6[size_t(i)] = BuiltControl<QWidget>(*this, "Frame6", i);
    Frame7[size_t(i)] = BuiltControl<QWidget>(*this, "Frame7", i);
    VScroll1[size_t(i)] = BuiltControl<QScrollBar>(*this, "VScroll1", i);
    command3[size_t(i)] = BuiltControl<QPushButton>(*this, "command3", i);
    RepeatButton[size_t(i)] = BuiltControl<QPushButton>(*this, "RepeatButton", i);
    refreshbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "refreshbutton", i);
  }
  for (int k = 0; k < 5; ++k) MsflexGrid2[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", k);
  for (int k = 0; k < 4; ++k) {
    // Four panels: the production log (0), the materials log (1), the tariff panel with two grids
    // (2) and the batch sheet (3). Each panel has its own close and execute button.
    Frame5[size_t(k)] = BuiltControl<FloatingPanel>(*this, "Frame5", k);
    closebutton[size_t(k)] = BuiltControl<QPushButton>(*this, "closebutton", k);
    execute[size_t(k)] = BuiltControl<QPushButton>(*this, "execute", k);
  }
  for (int i = 0; i < 3; ++i) logbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "logbutton", i);
  for (int i = 0; i < 6; ++i) XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
}

void ProductionWindow::WireControls() {
  // Every wiring below goes through this shell, so it must exist before the loops run.
  shell_ = new WindowShell(*this);
  for (int i = 0; i < 2; ++i) {
    for (QWidget* frame : {Frame4[size_t(i)], Frame6[size_t(i)], Frame7[size_t(i)]}) shell_->AddDropFrame(frame);
    shell_->AddDropGrid(MsflexGrid1[size_t(i)], Frame4[size_t(i)]);
    shell_->AddDropGrid(MsflexGrid3[size_t(i)], Frame6[size_t(i)]);
    shell_->AddDropGrid(MsflexGrid4[size_t(i)], Frame7[size_t(i)]);
    // The decision and position grids show only the cell hint. The order lists instead route
    // through MsflexGrid3_MouseDown, which shows the hint and then checks for a cancel press.
    auto hint = [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); };
    shell_->AddHintGrid(MsflexGrid1[size_t(i)], Frame4[size_t(i)], hint);
    shell_->AddHintGrid(MsflexGrid4[size_t(i)], Frame7[size_t(i)], hint);
    // The order lists: the hint, then the cancelling of the pressed order.
    shell_->AddHintGrid(MsflexGrid3[size_t(i)], Frame6[size_t(i)],
                        [this, i](FlexGrid&, QWidget&, float x, float y) { MsflexGrid3_MouseDown(i, x, y); });
    // A click on an order list or a position grid moves the focus to the side's command3 button.
    shell_->AddFocusOnClick(MsflexGrid3[size_t(i)], command3[size_t(i)]);
    shell_->AddFocusOnClick(MsflexGrid4[size_t(i)], command3[size_t(i)]);
    connect(command3[size_t(i)], &QPushButton::clicked, this, [this, i] { command3_Click(i); });
    connect(MsflexGrid1[size_t(i)], &FlexGrid::Click, this, [this, i] { MsflexGrid1_Click(i); });
    connect(static_cast<VbScrollBar*>(VScroll1[size_t(i)]), &VbScrollBar::Change, this, [this, i] { VScroll1_Change(i); });
    connect(RepeatButton[size_t(i)], &QPushButton::clicked, this, [this, i] { RepeatButton_Click(i); });
    connect(refreshbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { refreshbutton_Click(i); });
  }
  for (int k = 0; k < 4; ++k) {
    shell_->AddFloatingPanel(Frame5[size_t(k)]);
    connect(closebutton[size_t(k)], &QPushButton::clicked, this, [this, k] { closebutton_Click(k); });
    connect(execute[size_t(k)], &QPushButton::clicked, this, [this, k] { ExecuteProductionDecisions(k); });
  }
  for (int k = 0; k < 5; ++k) {
    // Maps each MsflexGrid2 grid to its panel. k = 0 goes to panel 0 and k = 1 to panel 1. Both k
    // = 2 (tariff) and k = 3 (purchase costs) go to panel 2, and k = 4 (batch sheet) goes to panel
    // 3.
    const int panel = k < 2 ? k : k < 4 ? 2 : 3;
    shell_->AddDropGrid(MsflexGrid2[size_t(k)], Frame5[size_t(panel)]);
    shell_->AddGrid(MsflexGrid2[size_t(k)]);
    // A click in a panel grid is tied to that panel's own close button.
    shell_->AddPanelGridClick(MsflexGrid2[size_t(k)], panel, closebutton[size_t(panel)]);
  }
  for (int i = 0; i < 3; ++i)
    connect(logbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { logbutton_Click(i); });
  for (int i = 0; i < 6; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 13);
}

// The design settings of the grids: the production side yellow, the materials side orange.
void ProductionWindow::SetGridLooks() {
  // Design colours for one grid: the fixed cells' back and fore colours, the cell back colour, and
  // the colour of the area beyond the last cell.
  struct Look {
    FlexGrid* Grid;
    uint32_t FixedBack, FixedFore, Back, Background;
  };
  const Look looks[] = {
      {MsflexGrid1[0], kProdYellow, kVbButtonText, kVbWindowBackground, kProdWindowBack},
      {MsflexGrid4[0], kProdYellow, kVbButtonText, kVbWindowBackground, kProdWindowBack},
      {MsflexGrid3[0], kProdYellow, kVbButtonText, kVbWindowBackground, kProdWindowBack},
      {MsflexGrid2[0], kProdYellow, kVbButtonText, kVbWindowBackground, kProdWindowBack},
      {MsflexGrid1[1], kProdMaterialsFixed, kProdWhite, kVbWindowBackground, kProdMaterialsBackground},
      {MsflexGrid4[1], kProdMaterialsFixed, kProdWhite, kVbWindowBackground, kProdMaterialsBackground},
      {MsflexGrid3[1], kProdMaterialsFixed, kProdWhite, kProdLightGreen, kProdMaterialsBackground},
      {MsflexGrid2[1], kProdMaterialsFixed, kProdWhite, kVbWindowBackground, kProdMaterialsBackground},
      {MsflexGrid2[2], kProdMaterialsFixed, kProdWhite, kVbWindowBackground, kProdMaterialsInput},
      {MsflexGrid2[3], kProdMaterialsFixed, kProdWhite, kVbWindowBackground, kProdMaterialsInput},
      {MsflexGrid2[4], kProdWindowBack, kVbButtonText, kProdWindowBack, kProdWindowBack},
  };
  // Every grid gets light grey lines between its cells and black lines between its fixed cells.
  for (const Look& l : looks) {
    l.Grid->SetBackColorFixed(l.FixedBack);
    l.Grid->SetForeColorFixed(l.FixedFore);
    l.Grid->SetBackColor(l.Back);
    l.Grid->SetBackColorBkg(l.Background);
    l.Grid->SetGridColor(0x00C0C0C0u);
    l.Grid->SetGridColorFixed(kProdBlack);
  }
}

// ---- load and activation -----------------------------------------------------------------------------

void ProductionWindow::formLoad() {
  // Runs once when the window loads. It clears the pending inputs and latest values, and then lays
  // out all nine grids with the current counts.
  WindowEnvironment& env = Env();
  ShellFormLoad(env, *this);
  inputs_.Clear();
  latest_.Clear();
  // Execute buttons 1 to 3 start disabled through SetButtonEnabled with 0. closebutton_Click
  // passes -1 to the same call to enable a button again.
  for (int i = 1; i <= 3; ++i) SetButtonEnabled(execute[size_t(i)], 0);
  // The batch button waits for a lot size, on its white face.
  execute[0]->setEnabled(false);
  // 10 selects the full layout. 1 would re-lay only the product headings and the inventory grid.
  LayOutProductionGrids(10);
}

// Each activation throws away whatever was typed into both decision grids and restores their input
// colours.
void ProductionWindow::formActivate() {
  WindowEnvironment& env = Env();
  ShellFormActivate(env, *this);
  ClearDecisionGrid(0);
  ClearDecisionGrid(1);
  // Both price cells come from the current quotations: column 6 of the materials grid and row 2 of
  // the purchase costs.
  WriteBoursePrices();
  // The next update_display that passes the throttle then treats both units and products as
  // changed. It recolours every unit's name and region cells and every product header, even if
  // nothing has changed since the last look.
  refresh_.ForceFullRefresh = true;
  // Kinds 6 and 7 are the two logs that logbutton_Click opens as panels 0 and 1.
  ShowLog(6);
  ShowLog(7);
}

void ProductionWindow::ShowLog(int kind) {
  ShowDecisionLog(Env(), Env().Game.OwnCorporation, static_cast<int16_t>(kind));
}

// ---- layout ----------------------------------------------------------------------------------------------

void ProductionWindow::LayOutProductionGrids(int which) {
  // Used by update_display when products are adopted. The product headings are rewritten, and the
  // inventory grid is cleared and rebuilt for the new column count.
  if (which == 1) {
    LayOutProductHeadings();
    LayOutInventoryGrid();
    return;
  }
  // Any value other than 1 or 10 lays out nothing.
  if (which != 10) return;
  LayOutDecisionGrid();
  LayOutProductHeadings();
  LayOutListGrid(*MsflexGrid2[0], ProdGrid::ProductionLog);
  LayOutListGrid(*MsflexGrid3[0], ProdGrid::ProductionOrders);
  LayOutInventoryGrid();
  LayOutMaterialGrids();
  ResetDecisionGridColours(1);
  ResetDecisionGridColours(0);
  LayOutListGrid(*MsflexGrid3[1], ProdGrid::MaterialOrders);
  LayOutListGrid(*MsflexGrid2[1], ProdGrid::MaterialsLog);
  // The materials log's heading row is set to 480 twips high.
  MsflexGrid2[1]->SetRowHeight(0, 480);
  LayOutTariffGrids();
  LayOutBatchSheet();
  // The region columns widen for long region names; every cell outside the headings
  // right-aligned; the totals of the positions bold.
  for (FlexGrid* grid : {MsflexGrid1[0], MsflexGrid1[1], MsflexGrid4[0], MsflexGrid4[1]}) {
    FitColumnToTexts(*grid, 1);
    const bool position = grid == MsflexGrid4[0] || grid == MsflexGrid4[1];
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
      for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
        const bool total = position && (r == grid->Rows() - 1 || c == grid->Cols() - 1);
        SetLook(*grid, r, c, {.Alignment = kRight, .Bold = total ? 1 : -1});
      }
  }
}

// The decision grid has three heading rows, so unit u sits in row u + 3. Columns 0 to 4 are the
// unit, region, capacity, current overtime and new overtime.
void ProductionWindow::LayOutDecisionGrid() {
  const DataContext& game = Env().Game;
  const ProductionCounts n = ProductionCountsOf(game);
  FlexGrid& grid = *MsflexGrid1[0];
  grid.SetMergeCells(3);
  ApplyShape(grid, ShapeOf(ProdGrid::Decisions, n));
  for (const auto& [col, width] : ColumnWidthsOf(ProdGrid::Decisions, 0)) grid.SetColWidth(col, width);
  const char* headings[] = {"Current Capacity", "Current Overtime Level", "New Overtime Level"};
  for (int r = 0; r < 3; ++r) {
    WriteCell(grid, r, 0, "Corpo- rate" + kLineBreak + "Unit");
    WriteCell(grid, r, 1, "Region");
    for (int k = 0; k < 3; ++k) WriteCell(grid, r, 2 + k, headings[k]);
  }
  for (int c = 0; c <= 4; ++c) grid.SetMergeCol(c, true);
  for (int u = 0; u < n.Units; ++u) WriteUnitLabels(0, u, LabelBlank::OwnRow);
}

void ProductionWindow::LayOutProductHeadings() {
  const DataContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[0];
  for (int c = 5; c < grid.Cols(); ++c) {
    // Each product takes eight columns from column 5: four for the current decision and four for
    // the previous one. Each four are lot size, decision date, start date and due date. For c =
    // 18: p = 13 / 8 = 1 and k = 13 % 8 = 5, which gives the heading "Previous decision" over
    // "Decision Date" for the second product.
    const int p = (c - 5) / 8, k = (c - 5) % 8;
    WriteCell(grid, 0, c, ProductTitle(game, p));
    WriteCell(grid, 1, c, k < 4 ? "Current decision" : "Previous decision");
    WriteCell(grid, 2, c, GetListItem("Lot Size,Decision Date,Start Date,Due Date,", k % 4 + 1));
    if (k % 4 == 1) grid.SetColWidth(c, 1200);  // "Decision Date" whole
  }
  // Merging the three heading rows lets the product title span its eight columns and each decision
  // label span its four.
  for (int r = 0; r < 3; ++r) grid.SetMergeRow(r, true);
}

void ProductionWindow::LayOutInventoryGrid() {
  const DataContext& game = Env().Game;
  const ProductionCounts n = ProductionCountsOf(game);
  FlexGrid& grid = *MsflexGrid4[0];
  // The grid is cleared first because this also runs when products are added. A clear wipes the
  // texts, so every heading is written again below.
  grid.Clear();
  grid.SetMergeCells(3);
  ApplyShape(grid, ShapeOf(ProdGrid::Inventory, n));
  for (const auto& [col, width] : ColumnWidthsOf(ProdGrid::Inventory, 0)) grid.SetColWidth(col, width);
  const int last = grid.Cols() - 1;
  // Each product takes five columns from column 2: Available, WIP, GIT, Orders and Total. For p =
  // 1 those are columns 7 to 11, and the last column holds the Grand Total.
  for (int p = 0; p < n.Products; ++p)
    for (int k = 0; k < 5; ++k) {
      WriteCell(grid, 0, 5 * p + 2 + k, ProductTitle(game, p));
      WriteCell(grid, 1, 5 * p + 2 + k, GetListItem("Available,WIP,GIT,Orders,Total,", k + 1));
    }
  grid.SetColWidth(last, 1080);  // "Grand Total" whole
  for (int r = 0; r < 2; ++r) {
    WriteCell(grid, r, last, "Grand Total");
    SetLook(grid, r, last, {.Bold = 1});
    WriteCell(grid, r, 0, "Unit");
    WriteCell(grid, r, 1, "Region");
    grid.SetMergeRow(r, true);
  }
  grid.SetMergeCol(last, true);
  grid.SetMergeCol(0, true);
  grid.SetMergeCol(1, true);
  for (int u = 0; u < n.Units; ++u) {
    WriteCell(grid, u + 2, 0, GetUnitName(game, u));
    WriteCell(grid, u + 2, 1, RegionLabel(game, u, u + 2));
    for (int p = 0; p < n.Products; ++p) {
      // Within each product's block, WIP, GIT and Orders are green, and the product's Total column
      // and the Grand Total are yellow.
      for (int k = 1; k <= 3; ++k) SetLook(grid, u + 2, 5 * p + 2 + k, {.Back = kProdLightGreen});
      SetLook(grid, u + 2, 5 * p + 6, {.Back = kProdYellow});
    }
    SetLook(grid, u + 2, last, {.Back = kProdYellow});
  }
  // There are two heading rows, so units occupy rows 2 to n.Units + 1 and the Total row comes
  // right after them.
  const int totalRow = n.Units + 2;
  WriteCell(grid, totalRow, 0, "Total");
  SetLook(grid, totalRow, 0, {.Bold = 1});
  for (int c = 1; c <= last; ++c) SetLook(grid, totalRow, c, {.Back = kProdYellow});
}

void ProductionWindow::LayOutMaterialGrids() {
  const DataContext& game = Env().Game;
  const ProductionCounts n = ProductionCountsOf(game);
  FlexGrid& decisions = *MsflexGrid1[1];
  // The material decision grid has one heading row, so unit u sits in row u + 1.
  ApplyShape(decisions, ShapeOf(ProdGrid::Materials, n));
  for (const auto& [col, width] : ColumnWidthsOf(ProdGrid::Materials, 0)) decisions.SetColWidth(col, width);
  WriteHeadingList(decisions, HeadingListOf(ProdGrid::Materials));

  FlexGrid& stock = *MsflexGrid4[1];
  stock.Clear();
  ApplyShape(stock, ShapeOf(ProdGrid::MaterialStock, n));
  for (const auto& [col, width] : ColumnWidthsOf(ProdGrid::MaterialStock, 0)) stock.SetColWidth(col, width);
  WriteHeadingList(stock, HeadingListOf(ProdGrid::MaterialStock));
  SetLook(stock, 0, 6, {.Bold = 1});
  // The stock grid also has one heading row, so its Total row is n.Units + 1.
  const int totalRow = n.Units + 1;
  WriteCell(stock, totalRow, 0, "Total");
  SetLook(stock, totalRow, 0, {.Bold = 1});
  // Each unit row and the Total row get the same column colours: the allocation colour in 3, green
  // in 4 and 5, and white on orange in 6.
  for (int r = 1; r <= totalRow; ++r) {
    SetLook(stock, r, 3, {.Back = kProdAllocations});
    SetLook(stock, r, 4, {.Back = kProdLightGreen});
    SetLook(stock, r, 5, {.Back = kProdLightGreen});
    SetLook(stock, r, 6, {.Back = kProdMaterialsFixed, .Fore = kProdWhite});
  }
  for (int c = 2; c <= 6; ++c) SetLook(stock, totalRow, c, {.Back = kProdMaterialsFixed, .Fore = kProdWhite});
  // Both grids of the side are shaped now: the unit labels go into both.
  for (int u = 0; u < n.Units; ++u) WriteUnitLabels(1, u, LabelBlank::OwnRow);
}

// Shapes one order list or log grid, sets its fixed column widths and writes its comma-ended
// heading list into row 0.
void ProductionWindow::LayOutListGrid(FlexGrid& grid, ProdGrid which) {
  ApplyShape(grid, ShapeOf(which, ProductionCountsOf(Env().Game)));
  for (const auto& [col, width] : ColumnWidthsOf(which, 0)) grid.SetColWidth(col, width);
  WriteHeadingList(grid, HeadingListOf(which));
}

void ProductionWindow::LayOutTariffGrids() {
  const DecisionContext& game = Env().Game;
  const ProductionCounts n = ProductionCountsOf(game);
  // The euro byte sits inside the list item itself, so the heading reads "Fixed Cost (" + euro +
  // ")".
  const std::string fixedCost = "Fixed Cost (" + kEuro + "),";
  FlexGrid& tariff = *MsflexGrid2[2];
  tariff.SetMergeCells(1);
  ApplyShape(tariff, ShapeOf(ProdGrid::Tariff, n));
  tariff.SetRowHeight(1, 480);
  // "To" and "From" go into both fixed columns of the two heading rows; the merge on rows 0 and 1
  // then joins each pair.
  for (int c = 0; c < 2; ++c) {
    WriteCell(tariff, 0, c, "To");
    SetLook(tariff, 0, c, {.Alignment = kRight});
    WriteCell(tariff, 1, c, "From");
  }
  // Each destination region r takes three columns from column 2: days, fixed cost and variable
  // cost. WriteTariffs maps the cells back by subtracting the fixed rows and columns.
  for (int r = 0; r < n.Regions; ++r)
    for (int k = 0; k < 3; ++k) {
      WriteCell(tariff, 0, 3 * r + 2 + k, RegionHeading(game, r));
      WriteCell(tariff, 1, 3 * r + 2 + k, GetListItem("Time (Days)," + fixedCost + "Variable Cost (%),", k + 1));
    }
  for (int s = 0; s < n.Regions; ++s) {
    WriteCell(tariff, s + 2, 0, "Region" + Str(s + 1));
    // Source region names are cut or padded to 20 characters. Column 1 is then widened to fit
    // them.
    WriteCell(tariff, s + 2, 1, FitText(game.RegionNames[size_t(s)], 20));
  }
  FitColumnToTexts(tariff, 1);
  tariff.SetMergeRow(0, true);
  tariff.SetMergeRow(1, true);

  FlexGrid& costs = *MsflexGrid2[3];
  costs.SetMergeCells(1);
  ApplyShape(costs, ShapeOf(ProdGrid::PurchaseCosts, n));
  costs.SetRowHeight(1, 480);
  costs.SetColWidth(0, 1000);
  // "(€1000/Ton)" whole on the second line of the price heading.
  for (int r = 0; r < n.Regions; ++r) costs.SetColWidth(3 * r + 3, 1050);
  for (int r = 0; r < 2; ++r) {
    WriteCell(costs, r, 0, "From");
    SetLook(costs, r, 0, {.Alignment = kLeft});
  }
  costs.SetMergeCol(0, true);
  for (int r = 0; r < n.Regions; ++r)
    for (int k = 0; k < 3; ++k) {
      WriteCell(costs, 0, 3 * r + 1 + k, RegionHeading(game, r));
      WriteCell(costs, 1, 3 * r + 1 + k,
                GetListItem("Time (Days)," + fixedCost + "Price (" + kEuro + "1000/Ton),", k + 1));
    }
  costs.SetMergeRow(0, true);
  costs.SetMergeRow(1, true);
  // Row 2 is the vendor's row. WriteTariffs fills its days and fixed costs, and WriteBoursePrices
  // fills its prices.
  WriteCell(costs, 2, 0, "Vendor");
}

void ProductionWindow::LayOutBatchSheet() {
  FlexGrid& sheet = *MsflexGrid2[4];
  // The batch sheet's shape does not depend on the live counts, so empty counts are passed.
  ApplyShape(sheet, ShapeOf(ProdGrid::BatchSheet, {}));
  // The last column takes what the others leave of the sheet's design width.
  for (const auto& [col, w] : ColumnWidthsOf(ProdGrid::BatchSheet, 4815)) sheet.SetColWidth(col, w);
  // Each of the 24 rows gets its label in column 1 and its unit of measure in column 3.
  for (int r = 0; r < 24; ++r) {
    const auto [label, unit] = BatchSheetRow(r);
    WriteCell(sheet, r, 1, label);
    WriteCell(sheet, r, 3, unit);
  }
  SetLook(sheet, 18, 1, {.Bold = 1});
  SetLook(sheet, 18, 3, {.Bold = 1});
  // The unit's name spans the label and value columns.
  sheet.SetMergeCells(1);
  sheet.SetMergeRow(1, true);
}

// The unit's name and region label in the unit's row of the side's decision and position grids.
void ProductionWindow::WriteUnitLabels(int side, int u, LabelBlank blank) {
  const DataContext& game = Env().Game;
  FlexGrid& decisions = *MsflexGrid1[size_t(side)];
  FlexGrid& position = *MsflexGrid4[size_t(side)];
  // The two sides differ in heading rows. On the production side the decision grid has three and
  // the position grid two; on the materials side both have one. So unit u is row u + 3 and u + 2
  // on side 0, and u + 1 in both grids on side 1.
  const int decisionRow = side == 0 ? u + 3 : u + 1;
  const int positionRow = side == 0 ? u + 2 : u + 1;
  const bool ownRow = blank == LabelBlank::OwnRow;
  WriteCell(decisions, decisionRow, 0, GetUnitName(game, u));
  // RegionLabel appends a blank on odd rows. With OwnRow each cell uses its own row. With
  // DecisionCell both use decisionRow + 1. For side 0, u = 0, OwnRow gives row 3 (blank) in the
  // decisions and row 2 (no blank) in the position grid. DecisionCell gives row 4 (no blank) in
  // both.
  WriteCell(decisions, decisionRow, 1, RegionLabel(game, u, ownRow ? decisionRow : decisionRow + 1));
  WriteCell(position, positionRow, 0, GetUnitName(game, u));
  WriteCell(position, positionRow, 1, RegionLabel(game, u, ownRow ? positionRow : decisionRow + 1));
}

// Restores the input colours: side 0 gets the new overtime column and the first (lot size) column
// of each product's block; side 1 gets columns 2 and 3.
void ProductionWindow::ResetDecisionGridColours(int g) {
  if (g == 0) {
    FlexGrid& grid = *MsflexGrid1[0];
    const int products = ProductionCountsOf(Env().Game).Products;
    for (int r = 3; r < grid.Rows(); ++r) {
      SetLook(grid, r, 4, kProductionInput);
      for (int j = 0; j < products; ++j) SetLook(grid, r, 5 + 8 * j, kProductionInput);
    }
  } else if (g == 1) {
    FlexGrid& grid = *MsflexGrid1[1];
    for (int r = 1; r < grid.Rows(); ++r)
      for (int c : {2, 3}) SetLook(grid, r, c, kMaterialsInput);
  }
}

// Empties the typed cells and zeroes the matching inputs_ entries. Grid 0 row r is unit r - 3,
// with entry 0 for the overtime and j + 1 for product j's lot. Grid 1 row r is unit r - 1, with
// entry 0 for the tons and 1 for the source. Any other g changes nothing.
void ProductionWindow::ClearDecisionGrid(int g) {
  if (g == 0) {
    FlexGrid& grid = *MsflexGrid1[0];
    const int products = ProductionCountsOf(Env().Game).Products;
    for (int r = 3; r < grid.Rows(); ++r) {
      const int u = r - 3;
      WriteCell(grid, r, 4, "");
      inputs_.Set(0, u, 0, 0);
      for (int j = 0; j < products; ++j) {
        // Only the current decision's four columns (lot, decision, start and due date) of each
        // product are emptied. The previous decision's four stay as they are.
        for (int c = 5 + 8 * j; c <= 8 + 8 * j; ++c) WriteCell(grid, r, c, "");
        inputs_.Set(0, u, j + 1, 0);
      }
    }
  } else if (g == 1) {
    FlexGrid& grid = *MsflexGrid1[1];
    for (int r = 1; r < grid.Rows(); ++r) {
      for (int c = 2; c <= 5; ++c) WriteCell(grid, r, c, "");
      inputs_.Set(1, r - 1, 0, 0);
      inputs_.Set(1, r - 1, 1, 0);
    }
  } else {
    return;
  }
  ResetDecisionGridColours(g);
}

// ---- refresh ----------------------------------------------------------------------------------------------

void ProductionWindow::ColourNewUnitRows(int side, int u) {
  const ProductionCounts n = ProductionCountsOf(Env().Game);
  FlexGrid& decisions = *MsflexGrid1[size_t(side)];
  FlexGrid& position = *MsflexGrid4[size_t(side)];
  if (side == 0) {
    const int r = u + 3, pr = u + 2;
    SetLook(decisions, r, 4, {.Back = kProdWindowBack});
    for (int p = 0; p < n.Products; ++p) SetLook(decisions, r, 8 * p + 5, kProductionInput);
    SetLook(position, pr, 0, {.Bold = 0});
    SetLook(position, pr, 1, {.Bold = 0});
    for (int p = 0; p < n.Products; ++p) {
      SetLook(position, pr, 5 * p + 2, {.Back = kProdWhite, .Alignment = kRight, .Bold = 0});
      for (int k = 3; k <= 5; ++k) SetLook(position, pr, 5 * p + k, {.Back = kProdLightGreen, .Alignment = kRight, .Bold = 0});
      SetLook(position, pr, 5 * p + 6, {.Back = kProdYellow, .Alignment = kRight, .Bold = 0});
    }
    // The Grand Total of the new unit's row is the column after the last product block, 5 ×
    // Products + 2.
    SetLook(position, pr, 5 * n.Products + 2, {.Back = kProdYellow, .Alignment = kRight, .Bold = 1});
  } else {
    const int r = u + 1;
    SetLook(decisions, r, 2, {.Back = kProdMaterialsInput});
    SetLook(decisions, r, 3, {.Back = kProdMaterialsInput});
    SetLook(position, r, 0, {.Bold = 0});
    SetLook(position, r, 1, {.Bold = 0});
    SetLook(position, r, 2, {.Back = kProdWhite, .Fore = kProdBlack, .Bold = 0});
    SetLook(position, r, 3, {.Back = kProdAllocations, .Fore = kProdBlack, .Bold = 0});
    SetLook(position, r, 4, {.Back = kProdLightGreen, .Fore = kProdBlack, .Bold = 0});
    SetLook(position, r, 5, {.Back = kProdLightGreen, .Fore = kProdBlack, .Bold = 0});
    SetLook(position, r, 6, {.Back = kProdMaterialsFixed, .Fore = kProdWhite});
  }
}

// The Total row of the side's position grid, below the last unit.
void ProductionWindow::WriteTotalRow(int side) {
  FlexGrid& position = *MsflexGrid4[size_t(side)];
  const int last = position.Rows() - 1;
  for (int c = 2; c < position.Cols(); ++c) {
    if (side == 0)
      SetLook(position, last, c, {.Back = kProdYellow, .Bold = 1});
    else
      SetLook(position, last, c, {.Back = kProdMaterialsFixed, .Fore = kProdWhite, .Bold = 1});
  }
  SetLook(position, last - 1, 0, {.Bold = 0});
  SetLook(position, last - 1, 1, {.Bold = 0});
  WriteCell(position, last, 0, "Total");
  SetLook(position, last, 0, {.Bold = 1});
  WriteCell(position, last, 1, "");
}

void ProductionWindow::update_display() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // A held-back call returns here, before any grid is hidden, so the grids never stay invisible.
  if (!PassesProductionThrottle(refresh_, game.Clock().MonotonicSeconds(), game.RefreshInterval)) return;
  const CompanyData& live = game.LiveCompany;
  const ProductionCounts n = ProductionCountsOf(game);
  ProductionChanges changes = NoteProductionChanges(refresh_, live);
  FlexGrid& decisions = *MsflexGrid1[0];
  // The counts already shown are read back from the grid's shape: the three heading rows and five
  // leading columns are removed, with eight columns per product.
  const int shownUnits = decisions.Rows() - 3;
  const int shownProducts = (decisions.Cols() - 5) / 8;
  const std::array<FlexGrid*, 6> six = {MsflexGrid1[0], MsflexGrid3[0], MsflexGrid4[0],
                                        MsflexGrid1[1], MsflexGrid3[1], MsflexGrid4[1]};
  // The six grids stay hidden while their rows, columns and colours change, and are shown again at
  // the end.
  for (FlexGrid* grid : six) grid->SetVisible(false);

  // Units established while the window is open get their rows in all four unit grids.
  if (shownUnits < n.Units) {
    changes.Units = true;
    // The inventory grid's column count is set from the live products here as well, so its Grand
    // Total column is in place before the rows are coloured.
    MsflexGrid4[0]->SetCols(5 * n.Products + 3);
    decisions.SetRows(n.Units + 3);
    MsflexGrid4[0]->SetRows(n.Units + 3);
    MsflexGrid1[1]->SetRows(n.Units + 1);
    MsflexGrid4[1]->SetRows(n.Units + 2);
    for (int side = 0; side < 2; ++side) {
      for (int u = std::max(shownUnits, 0); u < n.Units; ++u) {
        WriteUnitLabels(side, u, LabelBlank::DecisionCell);
        ColourNewUnitRows(side, u);
      }
      WriteTotalRow(side);
    }
    SetLook(*MsflexGrid4[0], MsflexGrid4[0]->Rows() - 1, MsflexGrid4[0]->Cols() - 1, {.Alignment = kRight});
  }
  // Products adopted while the window is open get their columns.
  if (shownProducts < n.Products) {
    changes.Products = true;
    decisions.SetCols(8 * n.Products + 5);
    MsflexGrid4[0]->SetCols(5 * n.Products + 3);
    // The headings of all products are rewritten and the inventory grid is rebuilt with the new
    // column count. The colouring below then repeats for the new product columns.
    LayOutProductionGrids(1);
    // The colouring starts one block before the first new product, so the last product shown
    // earlier is also given its input colour again.
    for (int r = 3; r < decisions.Rows(); ++r)
      for (int p = std::max(shownProducts - 1, 0); p < n.Products; ++p)
        SetLook(decisions, r, 8 * p + 5, {.Back = kProdWindowBack, .Fore = kProdBlack, .Alignment = kRight});
    FlexGrid& inventory = *MsflexGrid4[0];
    const int totalRow = n.Units + 2;
    for (int r = 2; r <= totalRow; ++r)
      for (int p = shownProducts; p < n.Products; ++p) {
        if (r < totalRow) {
          SetLook(inventory, r, 5 * p + 2, {.Back = kProdWhite});
          for (int k = 3; k <= 5; ++k) SetLook(inventory, r, 5 * p + k, {.Back = kProdLightGreen});
        } else {
          for (int k = 2; k <= 5; ++k) SetLook(inventory, r, 5 * p + k, {.Back = kProdYellow});
        }
        SetLook(inventory, r, 5 * p + 6, {.Back = kProdYellow});
        // The column 5p + 7 is the next product's first column. For the last product it is the
        // Grand Total: with 2 products and p = 1 that is column 12, which is 5 × 2 + 2.
        SetLook(inventory, r, 5 * p + 7, {.Back = kProdYellow, .Alignment = kRight, .Bold = 1});
      }
  }
  // The row counts are set again, because a full refresh can report changed units even when none
  // were added.
  if (changes.Units) {
    decisions.SetRows(n.Units + 3);
    MsflexGrid4[0]->SetRows(n.Units + 3);
    MsflexGrid1[1]->SetRows(n.Units + 1);
    MsflexGrid4[1]->SetRows(n.Units + 2);
    for (int side = 0; side < 2; ++side)
      for (int u = 0; u < n.Units; ++u) {
        const int status = live.UnitStatus[size_t(u)];
        // A move has just been completed: the unit's new region.
        if (status == 0 && refresh_.SeenUnitStatus[size_t(u)] >= 4) WriteUnitLabels(side, u, LabelBlank::DecisionCell);
        const ProdColors colours = UnitStatusColours(side, status);
        const int r = side == 0 ? u + 3 : u + 1;
        const int pr = side == 0 ? u + 2 : u + 1;
        for (int c = 0; c < 2; ++c) {
          SetLook(*MsflexGrid1[size_t(side)], r, c, {.Back = colours.Back, .Fore = colours.Fore});
          SetLook(*MsflexGrid4[size_t(side)], pr, c, {.Back = colours.Back, .Fore = colours.Fore});
        }
      }
    // Status colours do not change texts, but the labels above may have been rewritten, so the
    // region columns are fitted again.
    for (FlexGrid* grid : {MsflexGrid1[0], MsflexGrid1[1], MsflexGrid4[0], MsflexGrid4[1]}) FitColumnToTexts(*grid, 1);
  }
  if (changes.Products)
    for (int p = 0; p < n.Products; ++p) {
      // The mask is a 32-bit value, and only bits 0 to 30 are tested. A product past bit 30 gets
      // the header colours of an adoption not yet in effect.
      const ProdColors colours = ProductHeaderColours(p < 31 && ((live.AvailableProductsMask >> p) & 1) != 0);
      for (int c = 8 * p + 5; c <= 8 * p + 12; ++c) SetLook(decisions, 0, c, {.Back = colours.Back, .Fore = colours.Fore});
      for (int c = 5 * p + 2; c <= 5 * p + 6; ++c)
        SetLook(*MsflexGrid4[0], 0, c, {.Back = colours.Back, .Fore = colours.Fore});
    }
  NoteUnitsSeen(refresh_, live);

  for (const ProdCellText& cell : InventoryPositionTexts(game)) WriteCell(*MsflexGrid4[0], cell.Row, cell.Col, cell.Text);
  for (const ProdCellText& cell : MaterialStockTexts(game)) {
    WriteCell(*MsflexGrid4[1], cell.Row, cell.Col, cell.Text);
    if (cell.Col == 6) SetLook(*MsflexGrid4[1], cell.Row, cell.Col, {.Bold = 1});
  }
  WriteOrders();
  for (int u = 0; u < n.Units; ++u) {
    WriteCell(decisions, u + 3, 2, CapacityText(game, u));
    WriteCell(decisions, u + 3, 3, OvertimeText(game, u));
  }
  for (FlexGrid* grid : six) grid->SetVisible(true);
}

// Rebuilds both order lists from the decisions. It keeps the rows shown for the cancel check and
// the unit and product codes for the cell hints.
void ProductionWindow::WriteOrders() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  ProductionOrderListing orders = ListProductionOrders(game, game.OwnCorporation);
  FlexGrid& production = *MsflexGrid3[0];
  // One heading row plus one row per listed entry. This includes entries that were passed over,
  // which show as empty rows.
  production.SetRows(int(orders.Rows.size()) + 1);
  for (size_t e = 0; e < orders.Rows.size(); ++e) {
    const ShownProductionOrder& row = orders.Rows[e];
    const int r = int(e) + 1;
    // A passed-over entry shows an empty row: what stood there may belong to another order.
    for (int c = 0; c < 7; ++c) WriteCell(production, r, c, row.Texts[size_t(c)]);
    if (!row.Order) {
      // A finished batch stays listed until the day's closing takes it out; there is nothing
      // left to cancel, so its row carries no state colour and no Cancel mark either.
      for (int c = 1; c <= 7; ++c) SetLook(production, r, c, {.Back = production.BackColor()});
      production.SetCellPicture(QPixmap());
      continue;
    }
    // Columns 1 to 6 take the state colour of the order. Columns 4 to 6 are right-aligned, and the
    // others are passed -1. Column 7, the Cancel column, is white with the cancel picture.
    for (int c = 1; c <= 6; ++c) SetLook(production, r, c, {.Back = row.StateBack, .Alignment = c >= 4 ? kRight : -1});
    SetLook(production, r, 7, {.Back = kProdWhite});
    production.SetCellPicture(env.Pictures.CancelOrder);
    production.SetCellPictureAlignment(3);
  }
  // While any production order is listed, the current production decision is set to the
  // corporation's last entry.
  if (!orders.Rows.empty()) {
    auto& list = game.Decisions.ProductionOrders[game.OwnCorporation];
    game.Decisions.CurrentProductionDecision = list.back();
  }
  // The units' and regions' names whole on their lines.
  for (int c : {1, 2}) FitColumnToTexts(production, c);
  if (auto* box = qobject_cast<QGroupBox*>(Frame6[0])) box->setTitle(Q(orders.Caption));
  // A later press is checked against these rows. OrderToCancel only cancels if the entry is still
  // the order that its row shows.
  shownOrders_ = std::move(orders.Rows);
  codes_.Units = orders.UnitCodes;
  codes_.Products = orders.ProductCodes;

  const MaterialOrderListing materials = ListMaterialOrders(game, game.OwnCorporation);
  FlexGrid& grid = *MsflexGrid3[1];
  grid.SetRows(int(materials.Rows.size()) + 1);
  if (!materials.Rows.empty()) grid.SetRow(0);
  for (size_t i = 0; i < materials.Rows.size(); ++i)
    for (int c = 0; c < 7; ++c) {
      WriteCell(grid, int(i) + 1, c, materials.Rows[i][size_t(c)]);
      // Columns 3 and 4 of the material orders are right-aligned, and every other column is
      // left-aligned.
      SetLook(grid, int(i) + 1, c, {.Alignment = c == 3 || c == 4 ? kRight : kLeft});
    }
  for (int c : {1, 2, 5}) FitColumnToTexts(grid, c);
  // As with the production orders, the last material order of the corporation becomes the current
  // material decision.
  if (!game.Decisions.MaterialOrders[game.OwnCorporation].empty())
    game.Decisions.CurrentMaterialDecision = game.Decisions.MaterialOrders[game.OwnCorporation].back();
  if (auto* box = qobject_cast<QGroupBox*>(Frame6[1])) box->setTitle(Q(materials.Caption));
  codes_.MaterialUnits = materials.UnitCodes;
}

void ProductionWindow::UpDateBourse() { WriteBoursePrices(); }

// The material price of every unit's region and the vendor's price into every region.
void ProductionWindow::WriteBoursePrices() {
  const DataContext& game = Env().Game;
  const ProductionCounts n = ProductionCountsOf(game);
  FlexGrid& materials = *MsflexGrid1[1];
  for (int u = 0; u < n.Units && u + 1 < materials.Rows(); ++u) {
    // The price shown for a unit is the quote of the region where the unit now stands.
    const int region = game.LiveCompany.UnitRegions[size_t(u)];
    WriteCell(materials, u + 1, 6, MaterialPriceText(RegionMaterialQuote(game, region)));
  }
  FlexGrid& costs = *MsflexGrid2[3];
  for (int r = 0; r < n.Regions && 3 * r + 3 < costs.Cols(); ++r)
    WriteCell(costs, 2, 3 * r + 3, MaterialPriceText(RegionMaterialQuote(game, r)));
}

// ---- hints and cancelling ----------------------------------------------------------------------------------

void ProductionWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  // LocateGridCell stores the cell under the pointer in env.HintCell, which MsflexGrid3_MouseDown
  // then reads for the cancel check.
  WindowEnvironment& env = Env();
  LocateGridCell(env, grid, X, Y);
  const int r = env.HintCell.Row, c = env.HintCell.Col;
  int number = 0, index = 0;
  // The grid is identified as the 1, 3 or 4 of its control array, plus its index, which is what
  // ProductionCellHint expects. A grid found in none of them keeps number 0.
  for (int i = 0; i < 2; ++i) {
    if (&grid == MsflexGrid1[size_t(i)]) number = 1, index = i;
    if (&grid == MsflexGrid3[size_t(i)]) number = 3, index = i;
    if (&grid == MsflexGrid4[size_t(i)]) number = 4, index = i;
  }
  // Outside the cells the text is empty, and ProductionCellHint is still asked, with the row and
  // column as they are.
  const std::string text = CellInside(grid, r, c) ? QStringToGameText(grid.TextMatrix(r, c)) : std::string();
  const ProductionHint hint = ProductionCellHint(number, index, r, c, text, env.Game, codes_);
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

void ProductionWindow::MsflexGrid3_MouseDown(int Index, float X, float Y) {
  WindowEnvironment& env = Env();
  // Only indexes 0 and 1 exist. OrderToCancel itself accepts presses only on index 0, the
  // production orders.
  if (Index < 0 || Index > 1) return;
  ShowCellHint(*MsflexGrid3[size_t(Index)], *Frame6[size_t(Index)], X, Y);
  GameContext& game = env.Game;
  // The pressed cell, never a current cell left from an earlier press.
  const std::optional<ProductionOrderRecord> order =
      OrderToCancel(game, game.OwnCorporation, Index, env.HintCell.Row, env.HintCell.Col, shownOrders_);
  if (!order) return;
  PlaySoundEffect(env, 6);
  // The order becomes the current production decision before the question is asked. It stays so
  // even if the answer is no.
  game.Decisions.CurrentProductionDecision = *order;
  const int answer = env.Platform.MessageBox.MsgBox(CancelQuestion(game, *order), vbYesNo | vbQuestion, kCancelTitle);
  if (answer != vbYes) return;
  // The cancel is submitted with the unit, product, lot and start day of the order. A refusal is
  // shown with its own text, and nothing in the window is changed.
  const IntakeResult result =
      CancelProductionOrder{order->Unit, order->Product, order->LotSize, order->StartDay}.Submit(game, game.OwnCorporation);
  if (!result.accepted) {
    PlaySoundEffect(env, 4);
    env.Platform.MessageBox.MsgBox(result.refusal, vbCritical, "Execution Violation");
  } else {
    // The intake's own read of the live file redrew the window while the order was still
    // pending; the redraw after the log must not be held back by that one, or the cancelled
    // order would stay listed.
    refresh_.LastRefreshSeconds.reset();
  }
  // The production log is redrawn after a refusal too.
  ShowLog(6);
}

// ---- panels -------------------------------------------------------------------------------------------------

void ProductionWindow::logbutton_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  if (Index < 2)
    ShowLog(6 + Index);
  else
    WriteTariffs();
  // The panel is centred on the screen, shown, and raised last so that it lies above the window's
  // other controls.
  FloatingPanel* panel = Frame5[size_t(Index)];
  CenterFormOnScreen(env, panel);
  panel->show();
  SetButtonEnabled(logbutton[size_t(Index)], 0);
  env.Platform.Cursor.SetMousePointer(vbArrow);
  closebutton[size_t(Index)]->setFocus();
  panel->raise();
}

// The tariff from region to region, and the vendor's delivery days and fixed cost per region.
void ProductionWindow::WriteTariffs() {
  const DecisionContext& game = Env().Game;
  FlexGrid& tariff = *MsflexGrid2[2];
  for (int r = tariff.FixedRows(); r < tariff.Rows(); ++r)
    for (int c = tariff.FixedCols(); c < tariff.Cols(); ++c)
      WriteCell(tariff, r, c, TariffText(game, r - tariff.FixedRows(), c - tariff.FixedCols()));
  FlexGrid& costs = *MsflexGrid2[3];
  const int regions = ProductionCountsOf(game).Regions;
  for (int r = 0; r < regions; ++r) {
    WriteCell(costs, 2, 3 * r + 1, VendorTermText(game, r, 0));
    WriteCell(costs, 2, 3 * r + 2, VendorTermText(game, r, 1));
  }
}

// A refresh button opens its panel again through the same path as the log button, which re-reads
// the log or the tariffs.
void ProductionWindow::refreshbutton_Click(int Index) { logbutton_Click(Index); }

// Panels 0 to 2 are only hidden and their log buttons enabled again. Panel 3 is the batch sheet,
// and closing it drops the batch on show.
void ProductionWindow::closebutton_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  Frame5[size_t(Index)]->hide();
  if (Index <= 2) {
    SetButtonEnabled(logbutton[size_t(Index)], -1);
    return;
  }
  // The batch sheet's close button skips the batch on show: its lot is discarded.
  if (AreaOpen()) {
    SetButtonEnabled(execute[0], -1);
    SetButtonEnabled(execute[2], -1);
  }
  DropShownBatch();
  ShowBatchCharacteristics();
}

void ProductionWindow::XL_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  QString caption;
  std::vector<FlexGrid*> grids;
  // XL indexes 0 and 1 copy the decision grid of the production or materials side under its
  // frame's title. Indexes 2 to 5 copy panels 0 to 3 under the panel's caption, and the tariff
  // panel copies both of its grids.
  if (Index < 2) {
    caption = Frame4[size_t(Index)]->property("title").toString();
    grids = {MsflexGrid1[size_t(Index)]};
  } else {
    const int panel = Index - 2;
    caption = Frame5[size_t(panel)]->Caption();
    if (panel < 2) grids = {MsflexGrid2[size_t(panel)]};
    else if (panel == 2) grids = {MsflexGrid2[2], MsflexGrid2[3]};
    else grids = {MsflexGrid2[4]};
  }
  CopyToSpreadsheet(Env(), *this, Index, {{1, caption}}, grids);
}

// ---- registration -----------------------------------------------------------------------------------------

void RegisterProductionWindows(WindowEnvironment& env) {
  env.Registry.RegisterClass(kProductionClass,
                             [](WindowEnvironment& e) { return std::make_unique<ProductionWindow>(e); });
}

}  // namespace krvg
