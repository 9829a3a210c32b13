// The market window: its controls, its load and activation, the layout of its grids, the
// refresh from the live company data and the cell hints. Entry, execution and the panels are in
// market_entry.cpp.
#include "ui/market/market_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_scroll_bar.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form_services.h"
#include "ui/framework/grid_cells.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/logs/decision_log_logic.h"
#include "ui/market/market_layout.h"

namespace krvg {

namespace {

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// Cells beyond the grid's present rows or columns are skipped, so callers may colour positions
// computed from the live counts before the grid has grown to hold them. The colour setters act on
// the current cell, so the row and column are selected first, and the grid's current cell stays at
// (row, col) afterwards.
void ColourCell(FlexGrid& grid, int row, int col, CellColors colors) {
  if (row >= grid.Rows() || col >= grid.Cols()) return;
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetCellBackColor(colors.Back);
  grid.SetCellForeColor(colors.Fore);
}

// The shading of every cell that takes input: the input background with kMarketBlackText, the
// black that differs from 0.
const CellColors kEditable{kMarketInputBack, kMarketBlackText};

}  // namespace

// FindControls must run before WireControls, because WireControls connects signals through the
// pointers that FindControls fills in.
MarketWindow::MarketWindow(WindowEnvironment& env) : Form(env, kMarketClass, "market") {
  setWindowTitle("Market Decisions * Demo");
  BuildLayout(*this, this, MarketControlTable());
  BuildShortcutMenu(*this);
  // The hint's label measures the hint text.
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  FindControls();
  WireControls();
}

MarketWindow::~MarketWindow() = default;

// Fetches each control array by name and index: four decision grids, each with its frame, scroll
// bar and clear button; five log grids with their floating panels and buttons; six execute and log
// buttons; nine XL buttons; and two strategic panels.
void MarketWindow::FindControls() {
  for (int i = 0; i < 4; ++i) {
    MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
    Frame4[size_t(i)] = BuiltControl<QWidget>(*this, "Frame4", i);
    VScroll1[size_t(i)] = BuiltControl<QScrollBar>(*this, "VScroll1", i);
    command3[size_t(i)] = BuiltControl<QPushButton>(*this, "command3", i);
  }
  for (int k = 0; k < 5; ++k) {
    MsflexGrid2[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", k);
    Frame5[size_t(k)] = BuiltControl<FloatingPanel>(*this, "Frame5", k);
    refreshbutton[size_t(k)] = BuiltControl<QPushButton>(*this, "refreshbutton", k);
    closebutton[size_t(k)] = BuiltControl<QPushButton>(*this, "closebutton", k);
  }
  for (int i = 0; i < 6; ++i) {
    execute[size_t(i)] = BuiltControl<QPushButton>(*this, "execute", i);
    logbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "logbutton", i);
  }
  for (int i = 0; i < 9; ++i) XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  for (int i = 0; i < 2; ++i) {
    Frame2[size_t(i)] = BuiltControl<QWidget>(*this, "Frame2", i);
    Command8[size_t(i)] = BuiltControl<QPushButton>(*this, "Command8", i);
    Command6[size_t(i)] = BuiltControl<QPushButton>(*this, "Command6", i);
    Combo1[size_t(i)] = BuiltControl<QComboBox>(*this, "Combo1", i);
    Label1[size_t(i)] = BuiltControl<VbLabel>(*this, "Label1", i);
  }
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  Label3 = BuiltControl<VbLabel>(*this, "Label3");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
}

void MarketWindow::WireControls() {
  shell_ = new WindowShell(*this);
  for (int i = 0; i < 4; ++i) {
    FlexGrid* grid = MsflexGrid1[size_t(i)];
    shell_->AddDropFrame(Frame4[size_t(i)]);
    shell_->AddDropGrid(grid, Frame4[size_t(i)]);
    shell_->AddHintGrid(
        grid, Frame4[size_t(i)],
        [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); }, true);
    // The grid index is captured by value, so each grid's click handler and scroll handler always
    // report their own grid.
    connect(grid, &FlexGrid::Click, this, [this, i] { MsflexGrid1_Click(i); });
    // VScroll1_Change is skipped while settingSpin_ is true, so the window's own code can move a
    // scroll bar without it counting as the user's spin.
    connect(static_cast<VbScrollBar*>(VScroll1[size_t(i)]), &VbScrollBar::Change, this, [this, i] {
      if (!settingSpin_) VScroll1_Change(i);
    });
    connect(command3[size_t(i)], &QPushButton::clicked, this, [this, i] { ClearDecisionInputs(i); });
  }
  for (int k = 0; k < 5; ++k) {
    shell_->AddFloatingPanel(Frame5[size_t(k)]);
    shell_->AddDropGrid(MsflexGrid2[size_t(k)], Frame5[size_t(k)]);
    shell_->AddGrid(MsflexGrid2[size_t(k)]);
    shell_->AddPanelGridClick(MsflexGrid2[size_t(k)], k, closebutton[size_t(k)]);
    connect(refreshbutton[size_t(k)], &QPushButton::clicked, this, [this, k] { refreshbutton_Click(k); });
    connect(closebutton[size_t(k)], &QPushButton::clicked, this, [this, k] { closebutton_Click(k); });
  }
  for (int i = 0; i < 6; ++i) {
    // Each execute button i passes i as the kind to ExecuteMarketDecision, covering kinds 0 to 5.
    connect(execute[size_t(i)], &QPushButton::clicked, this, [this, i] { ExecuteMarketDecision(i); });
    connect(logbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { logbutton_Click(i); });
  }
  for (int i = 0; i < 9; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  for (int i = 0; i < 2; ++i) {
    shell_->AddRightButtonSource(Frame2[size_t(i)]);
    connect(Command8[size_t(i)], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    connect(Command6[size_t(i)], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  }
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 7);
}

// ---- load and activation -----------------------------------------------------------------------------

void MarketWindow::formLoad() {
  // Every execute button starts disabled. Only execute[5] may start enabled, depending on whether
  // decision area 0 is open for the satellite. ForceFullRefresh makes the first Refresh treat
  // markets, products and units all as changed, so every name cell gets its colours.
  WindowEnvironment& env = Env();
  inputs_.ClearAll();
  for (QPushButton* button : execute) SetButtonEnabled(button, 0);
  if (IsDecisionAreaOpen(env, env.SatelliteNumber, 0)) SetButtonEnabled(execute[5], -1);
  ShellFormLoad(env, *this);
  LayOutMarketGrids(10);
  refresh_.ForceFullRefresh = true;
  for (int kind : {2, 3, 4, 5}) ShowLog(kind);
}

// update_display is throttled, so activating the window more often than the refresh interval does
// not redraw the grids each time.
void MarketWindow::formActivate() {
  ShellFormActivate(Env(), *this);
  update_display();
}

void MarketWindow::ShowLog(int kind) { ShowDecisionLog(Env(), Env().Game.OwnCorporation, static_cast<int16_t>(kind)); }

// ---- layout ----------------------------------------------------------------------------------------------

void MarketWindow::LayOutMarketGrids(int which) {
  if (which == 1) {
    for (int g : {kPriceGrid, kAdvertisingGrid, kReservedGrid}) {
      FlexGrid& grid = *MsflexGrid1[size_t(g)];
      grid.SetMergeRow(0, false);
      grid.SetMergeRow(1, false);
      WriteProductHeaders(g);
      grid.SetMergeRow(0, true);
      grid.SetMergeRow(1, true);
    }
    return;
  }
  if (which != 10) return;
  const char* choiceTexts[] = {kNewMarketChoiceText, kNewProductChoiceText};
  for (int i = 0; i < 2; ++i) {
    QComboBox* combo = Combo1[size_t(i)];
    combo->clear();
    for (const std::string& item : ChoiceListItems(Env().Game, i)) combo->addItem(Q(item));
    combo->setPlaceholderText(choiceTexts[i]);
    // Index -1 leaves no item selected, so the combo shows its placeholder text until a region or
    // product is picked.
    combo->setCurrentIndex(-1);
  }
  for (int g = 0; g < 4; ++g) LayOutDecisionGrid(g);
  for (int k = 0; k < 5; ++k) LayOutLogGrid(k);
  // Runs last so that the input store matches the grid sizes the layout has just set.
  SizeInputs();
}

// Columns are raised to one more than the fixed count before FixedCols is set, so the fixed count
// stays below the column count while both change.
void MarketWindow::LayOutDecisionGrid(int g) {
  const MarketCounts n = CountsOf(Env().Game.LiveCompany);
  FlexGrid& grid = *MsflexGrid1[size_t(g)];
  grid.SetMergeCells(3);
  const DecisionGridShape shape = DecisionGridShapeOf(g, n);
  // Cut to one body row and grown again: the cells that stay keep their texts and colours.
  if (g == kDevelopmentGrid) {
    grid.SetRows(3);
    grid.SetFixedRows(2);
    grid.SetRows(shape.Rows);
    grid.SetCols(8);
    grid.SetFixedCols(2);
  } else {
    grid.SetRows(4);
    grid.SetFixedRows(3);
    grid.SetRows(shape.Rows);
    grid.SetCols(shape.FixedCols + 1);
    grid.SetFixedCols(shape.FixedCols);
    grid.SetCols(shape.Cols);
  }
  grid.SetColWidth(1, 1200);
  if (g == kDevelopmentGrid) {
    for (int row = 0; row < 2; ++row) {
      const auto header = DevelopmentHeaderRow(row);
      for (int c = 0; c < 8; ++c) WriteCell(grid, row, c, header[size_t(c)]);
    }
    for (int c : {2, 5}) grid.SetColWidth(c, kExpenditureWidth);
    WriteDevelopmentRows(2, shape.Rows - 1);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
  } else {
    // All three heading rows of columns 0 and 1 carry the same text, so the merged columns show it
    // as one heading.
    for (int row = 0; row < 3; ++row) {
      WriteCell(grid, row, 0, g == kReservedGrid ? "Unit" : "Market");
      WriteCell(grid, row, 1, "Region");
    }
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    if (g == kReservedGrid)
      WriteUnitRowNames(3, shape.Rows - 1);
    else
      WriteMarketRowNames(grid, 3, shape.Rows - 1);
    WriteProductHeaders(g);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
  }
  ResetEditableShading(g);
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
    for (int col = 2; col < grid.Cols(); ++col) {
      grid.SetRow(row);
      grid.SetCol(col);
      grid.SetCellAlignment(kMarketRightCentre);
    }
}

// m is the market position (row 3 is market 0). The table index is clamped to 0..20, so a row past
// the 21 entries reads the last entry instead of leaving the table. FitColumnToTexts then sizes
// column 1 to the new region texts, overriding the 1200 twips set during layout.
void MarketWindow::WriteMarketRowNames(FlexGrid& grid, int firstRow, int lastRow) {
  const DataContext& game = Env().Game;
  const CompanyData& live = game.LiveCompany;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int m = row - 3;
    WriteCell(grid, row, 0, MarketRowName(m));
    const int region = live.MarketRegions[size_t(std::clamp(m, 0, 20))];
    WriteCell(grid, row, 1, RegionName(game, region) + OddBlank(row + 1));
  }
  FitColumnToTexts(grid, 1);
}

// Always writes to grid 3. Row 3 is unit 0, and the unit's region index is clamped to the 21 table
// entries in the same way as for markets.
void MarketWindow::WriteUnitRowNames(int firstRow, int lastRow) {
  const DataContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[kReservedGrid];
  for (int row = firstRow; row <= lastRow; ++row) {
    const int u = row - 3;
    WriteCell(grid, row, 0, GetUnitName(game, u));
    const int region = game.LiveCompany.UnitRegions[size_t(std::clamp(u, 0, 20))];
    WriteCell(grid, row, 1, RegionField(game, region) + OddBlank(row + 1));
  }
  FitColumnToTexts(grid, 1);
}

// Row 2 is product A. For example, row 4 gives p = 2, labelled "Product C", and its name comes
// from AdoptedProducts[2].
void MarketWindow::WriteDevelopmentRows(int firstRow, int lastRow) {
  const DataContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[kDevelopmentGrid];
  for (int row = firstRow; row <= lastRow; ++row) {
    const int p = row - 2;
    WriteCell(grid, row, 0, "Product " + std::string(1, char('A' + p)));
    const int product = game.LiveCompany.AdoptedProducts[size_t(std::clamp(p, 0, 20))];
    WriteCell(grid, row, 1, ProductField(game, product));
  }
  FitColumnToTexts(grid, 1);
}

// Except in the advertising grid, columns 2 onward hold one current-value column per product,
// headed identically in all three rows and 1560 twips wide. Each product p then owns six columns
// starting at b + 6p; for example, product 1's group begins at b + 6 and its "Previous Decision"
// half at b + 9.
void MarketWindow::WriteProductHeaders(int g) {
  const DataContext& game = Env().Game;
  const MarketCounts n = CountsOf(game.LiveCompany);
  FlexGrid& grid = *MsflexGrid1[size_t(g)];
  const auto columns = GroupColumnHeaders(g);
  const int b = BaseColumn(g, n.Products);
  for (int p = 0; p < n.Products; ++p) {
    const std::string name20 = ProductField(game, game.LiveCompany.AdoptedProducts[size_t(p)]);
    if (g != kAdvertisingGrid) {
      for (int row = 0; row < 3; ++row) WriteCell(grid, row, 2 + p, CurrentValueHeader(g, name20));
      if (2 + p < grid.Cols()) grid.SetMergeCol(2 + p, true);
      // The product's name whole in the three heading rows.
      if (2 + p < grid.Cols()) grid.SetColWidth(2 + p, 1560);
    }
    for (int j = 0; j < 6; ++j) {
      const int c = b + 6 * p + j;
      WriteCell(grid, 0, c, ProductGroupHeader(p, name20));
      WriteCell(grid, 1, c, j < 3 ? "New Decision" : "Previous Decision");
      WriteCell(grid, 2, c, columns[size_t(j)]);
      if (columns[size_t(j)] == "Expenditure" && c < grid.Cols()) grid.SetColWidth(c, kExpenditureWidth);
    }
  }
}

// Header texts come from GetListItem with a 1-based index, so column c shows item c + 1 of the
// row's list. Only log grid 4 merges its columns and its top row, and word wrap is turned on only
// where a header height is given.
void MarketWindow::LayOutLogGrid(int k) {
  const LogGridSpec& design = LogGridSpecs()[size_t(k)];
  FlexGrid& grid = *MsflexGrid2[size_t(k)];
  grid.SetRows(design.Rows);
  grid.SetCols(design.Cols);
  grid.SetFixedRows(design.FixedRows);
  grid.SetFixedCols(1);
  for (int row = 0; row < design.FixedRows; ++row)
    for (int c = 0; c < design.Cols; ++c) WriteCell(grid, row, c, GetListItem(design.HeaderRows[size_t(row)], c + 1));
  for (const auto& [col, width] : design.ColWidths) grid.SetColWidth(col, width);
  if (design.HeaderRowHeight > 0) grid.SetRowHeight(0, design.HeaderRowHeight);
  if (k == 4) {
    grid.SetMergeCells(1);
    for (int c = 0; c < design.Cols; ++c) grid.SetMergeCol(c, true);
    grid.SetMergeRow(0, true);
  }
  if (design.HeaderRowHeight > 0) grid.SetWordWrap(true);
  for (int row = design.FixedRows; row < grid.Rows(); ++row)
    for (int c = 1; c < grid.Cols(); ++c) {
      grid.SetRow(row);
      grid.SetCol(c);
      grid.SetCellAlignment(kMarketRightCentre);
    }
}

// The input store is addressed by grid row and column, so it is resized whenever a grid's size may
// have changed.
void MarketWindow::SizeInputs() {
  for (int g = 0; g < 4; ++g) inputs_.Resize(g, MsflexGrid1[size_t(g)]->Rows(), MsflexGrid1[size_t(g)]->Cols());
}

// Grid indices outside 0..3 are ignored. In grid 2 the input column 2 is shaded from row 2 down.
// In the other grids, the first column of every six-column product group is shaded from row 3
// down.
void MarketWindow::ResetEditableShading(int g) {
  if (g < 0 || g > 3) return;
  FlexGrid& grid = *MsflexGrid1[size_t(g)];
  const int products = CountsOf(Env().Game.LiveCompany).Products;
  if (g == kDevelopmentGrid) {
    for (int row = 2; row < grid.Rows(); ++row) ColourCell(grid, row, 2, kEditable);
    return;
  }
  for (int row = 3; row < grid.Rows(); ++row)
    for (int col = BaseColumn(g, products); col < grid.Cols(); col += 6) ColourCell(grid, row, col, kEditable);
}

// ---- refresh ----------------------------------------------------------------------------------------------

void MarketWindow::update_display() { Refresh(true); }

// An unthrottled refresh still records the time, so the next throttled refresh counts its interval
// from now. The decision grids are hidden while their cells are rewritten and shown again at the
// end.
void MarketWindow::Refresh(bool throttled) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const double now = game.Clock().MonotonicSeconds();
  if (throttled) {
    if (!PassesRefreshThrottle(refresh_, now, game.RefreshInterval)) return;
  } else {
    refresh_.LastRefreshSeconds = now;
  }
  const CompanyData& live = game.LiveCompany;
  const MarketCounts n = CountsOf(live);
  RefreshChanges changes = NoteRefreshChanges(refresh_, live);
  for (FlexGrid* grid : MsflexGrid1) grid->SetVisible(false);
  FlexGrid& prices = *MsflexGrid1[kPriceGrid];
  FlexGrid& advertising = *MsflexGrid1[kAdvertisingGrid];
  FlexGrid& development = *MsflexGrid1[kDevelopmentGrid];
  FlexGrid& reserved = *MsflexGrid1[kReservedGrid];

  // New markets (established by the automatic decisions, or read from the live file).
  if (prices.Rows() < n.Markets + 3) {
    const int first = prices.Rows();
    for (int g : {kPriceGrid, kAdvertisingGrid}) {
      FlexGrid& grid = *MsflexGrid1[size_t(g)];
      const int from = std::min(first, grid.Rows());
      grid.SetRows(n.Markets + 3);
      WriteMarketRowNames(grid, from, n.Markets + 2);
      for (int row = from; row < grid.Rows(); ++row)
        for (int col = BaseColumn(g, n.Products); col < grid.Cols(); col += 6) ColourCell(grid, row, col, kEditable);
    }
    changes.Markets = true;
  }
  // New products.
  int oldProducts = n.Products;
  bool groupsMoved = false;
  // The development grid's row count minus its two header rows gives the number of products
  // already shown. For example, 4 rows with 3 live products means oldProducts = 2, the grid grows
  // to 5 rows, and only row 4 is written.
  if (development.Rows() < n.Products + 2) {
    oldProducts = development.Rows() - 2;
    development.SetRows(n.Products + 2);
    WriteDevelopmentRows(oldProducts + 2, n.Products + 1);
    changes.Products = true;
  }
  // New units.
  if (reserved.Rows() < n.Units + 3) {
    const int first = reserved.Rows();
    reserved.SetRows(n.Units + 3);
    WriteUnitRowNames(first, n.Units + 2);
    for (int row = first; row < reserved.Rows(); ++row)
      for (int col = BaseColumn(kReservedGrid, n.Products); col < reserved.Cols(); col += 6)
        ColourCell(reserved, row, col, kEditable);
    changes.Units = true;
  }
  // Price and reserved grids hold one current-value column plus six group columns per product: 3
  // products give 7·3 + 2 = 23 columns with 5 fixed. Advertising has no current-value columns: 6·3
  // + 2 = 20 columns. Before each group after the first, the boundary column is white; before the
  // first group it is cyan, except in advertising.
  if (oldProducts < n.Products) {
    for (int g : {kPriceGrid, kReservedGrid}) {
      MsflexGrid1[size_t(g)]->SetCols(7 * n.Products + 2);
      MsflexGrid1[size_t(g)]->SetFixedCols(n.Products + 2);
    }
    advertising.SetCols(6 * n.Products + 2);
    LayOutMarketGrids(1);
    for (int g : {kPriceGrid, kAdvertisingGrid, kReservedGrid}) {
      FlexGrid& grid = *MsflexGrid1[size_t(g)];
      const int b = BaseColumn(g, n.Products);
      for (int row = 3; row < grid.Rows(); ++row)
        for (int p = 0; p < n.Products; ++p) {
          ColourCell(grid, row, b + 6 * p, kEditable);
          if (p > 0)
            ColourCell(grid, row, b + 6 * p - 1, {kMarketWhite, 0});
          else if (g != kAdvertisingGrid)
            ColourCell(grid, row, b - 1, {kMarketCyan, 0});
        }
    }
    ColourCell(development, development.Rows() - 1, 2, kEditable);
    // In the price and reserved-inventory grids every new product's current-value column pushed
    // the product groups to the right: what stood in them now stands under the wrong headings.
    // The groups are emptied (an input there could no longer be executed anyway) and their
    // previous decisions are written again below.
    for (int g : {kPriceGrid, kReservedGrid}) {
      FlexGrid& grid = *MsflexGrid1[size_t(g)];
      for (int row = 3; row < grid.Rows(); ++row)
        for (int col = BaseColumn(g, n.Products); col < grid.Cols(); ++col) grid.SetTextMatrix(row, col, QString());
      inputs_.Clear(g);
      // Row 0 is a header row, so after this no input cell of the cleared grid stays selected.
      if (selectedGrid_ == g) selectedRow_ = 0;
    }
    // Kinds 2 to 5 follow grids 0 to 3 (kind 4 sends product positions, like grid 2's rows), so
    // execute[2] is the price grid's button, and its inputs were just cleared.
    SetButtonEnabled(execute[2], 0);
    SizeInputs();
    groupsMoved = true;
  }
  // Bit m of OpenMarketsMask decides market m's colours. For example, a mask of 5 (binary 101)
  // shows markets 0 and 2 as in effect and market 1 as decided but not yet in effect.
  if (changes.Markets)
    for (int g : {kPriceGrid, kAdvertisingGrid})
      for (int m = 0; m < n.Markets; ++m)
        for (int col = 0; col < 2; ++col)
          ColourCell(*MsflexGrid1[size_t(g)], m + 3, col, InEffectColors((live.OpenMarketsMask >> m) & 1));
  // Bit p of AvailableProductsMask colours the six top-row cells of product p's group in grids 0,
  // 1 and 3, and its two name cells in grid 2.
  if (changes.Products) {
    for (int p = 0; p < n.Products; ++p) {
      const CellColors colors = InEffectColors((live.AvailableProductsMask >> p) & 1);
      for (int g : {kPriceGrid, kAdvertisingGrid, kReservedGrid})
        for (int j = 0; j < 6; ++j)
          ColourCell(*MsflexGrid1[size_t(g)], 0, BaseColumn(g, n.Products) + 6 * p + j, colors);
      for (int col = 0; col < 2; ++col) ColourCell(development, p + 2, col, colors);
    }
  }
  if (changes.Units) {
    for (int u = 0; u < n.Units; ++u) {
      const int status = live.UnitStatus[size_t(u)];
      if (status == 0 && refresh_.SeenUnitStatus[size_t(u)] >= 4) {
        // A move has just been completed: the unit's new region.
        WriteCell(reserved, u + 3, 1, RegionName(game, live.UnitRegions[size_t(u)]) + OddBlank(u + 4));
      }
      for (int col = 0; col < 2; ++col) ColourCell(reserved, u + 3, col, UnitStatusColors(status));
    }
  }
  // Every shown unit's status is stored as seen, even when no unit change was noted.
  for (int u = 0; u < n.Units; ++u) refresh_.SeenUnitStatus[size_t(u)] = live.UnitStatus[size_t(u)];

  // Current values go into columns p + 2, within the grid's present size only. Alignment and text
  // act on the current cell, so each cell is selected before it is written.
  for (int m = 0; m < n.Markets; ++m)
    for (int p = 0; p < n.Products; ++p)
      if (m + 3 < prices.Rows() && p + 2 < prices.Cols()) {
        prices.SetRow(m + 3);
        prices.SetCol(p + 2);
        prices.SetCellAlignment(kMarketRightCentre);
        prices.SetText(Q(CurrentPriceText(m, p, live.CurrentPrices(m, p))));
      }
  for (int u = 0; u < n.Units; ++u)
    for (int p = 0; p < n.Products; ++p)
      if (u + 3 < reserved.Rows() && p + 2 < reserved.Cols()) {
        reserved.SetRow(u + 3);
        reserved.SetCol(p + 2);
        reserved.SetCellAlignment(kMarketRightCentre);
        reserved.SetText(Q(CurrentLevelText(u, p, live.ReservedInventoryLevels(u, p))));
      }
  for (FlexGrid* grid : MsflexGrid1) grid->SetVisible(true);
  // Rows or columns may have grown above, so the input store is resized once more.
  SizeInputs();
  // Logs of kinds 2 and 5 are shown again because those two grids' moved groups were emptied
  // above.
  if (groupsMoved)
    for (int kind : {2, 5}) ShowLog(kind);
  if (env.DebugMode) Label2->SetCaption(DebugEffectsText(live));
}

// ---- cell hints -------------------------------------------------------------------------------------------

void MarketWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  LocateGridCell(env, grid, X, Y);
  int index = 0;
  for (int i = 0; i < 4; ++i)
    if (MsflexGrid1[size_t(i)] == &grid) index = i;
  // The pressed cell's own text: a press never makes a current-value cell (a fixed column) current,
  // so the grid's current cell may be another market's or unit's.
  const int r = env.HintCell.Row, c = env.HintCell.Col;
  const std::string text = CellInside(grid, r, c) ? QStringToGameText(grid.TextMatrix(r, c)) : std::string();
  const MarketCellHint hint = CellHintFor(index, r, c, text, env.Game);
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

// ---- registration -----------------------------------------------------------------------------------------

void RegisterMarketWindows(WindowEnvironment& env) {
  // Each call of the registered factory builds a new MarketWindow on the given environment.
  env.Registry.RegisterClass(kMarketClass, [](WindowEnvironment& e) { return std::make_unique<MarketWindow>(e); });
}

}  // namespace krvg
