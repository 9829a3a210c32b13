// The sales report window `Sales_report`: the corporation's orders, sales and lost sales by month
// (report 0), its sales revenue by markets (report 1) and by corporate units (report 2), each for
// a year the player steps with its arrows, and the current inventory position, reserved levels
// and trade debtors. The revenue reports and the debtors stand in floating panels that the
// buttons at the bottom open. The rules are sales_report_logic's; the window keeps the grids'
// tables and paints them into its grids.
#pragma once

#include <array>
#include <optional>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/reports/sales_report_logic.h"
#include "ui/reports/sales_report_refresh.h"
#include "ui/reports/sales_report_layout.h"

class QPushButton;
class QWidget;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbLabel;
class WindowShell;

class SalesReportWindow : public Form, public IUpdateDisplayReport, public IUpdateArrows {
  Q_OBJECT
 public:
  explicit SalesReportWindow(WindowEnvironment& env);
  ~SalesReportWindow() override;

  void formLoad() override;
  void formActivate() override;

  // ---- display ------------------------------------------------------------------------------
  // distant_control 1: new live data from outside; 2: every report on the game year drawn from
  // the live data; 3: report Index1 drawn for its past year from WorkCompany.
  void update_display(uint8_t distant_control, uint8_t Index1) override;
  void UpdateArrows() override;
  void LayOutSalesReport();
  void grid_sizeX(int type1, int Par);
  void clear_grid(int k);

  // ---- years ------------------------------------------------------------------------------------
  void ShowPreviousYear(int i);
  void ShowNextYear(int i);
  int DisplayYear(int report) const { return display_year[size_t(report)]; }

  // ---- the player's handlers --------------------------------------------------------------------
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);
  void Command2_Click(int Index);
  void Command4_Click(int Index);
  void XL_Click(int Index);
  void Text1_KeyDown(int KeyCode, int Shift);

  // The tables the grids show (what the window last painted).
  const SalesReportGrids& Grids() const { return grids_; }
  // The grid of a table index (MsflexGrid1(0..2) are 0 to 2, MsflexGrid2(0..2) 3 to 5).
  FlexGrid* GridAt(int index) const;

  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<FlexGrid*, 3> MsflexGrid2{};
  std::array<QWidget*, 3> Frame4{};
  std::array<FloatingPanel*, 3> Frame5{};
  std::array<QPushButton*, 3> leftarrow{};
  std::array<QPushButton*, 3> rightarrow{};
  std::array<QPushButton*, 3> Command2{};
  std::array<QPushButton*, 3> Command4{};
  std::array<QPushButton*, 6> XL{};
  std::array<VbLabel*, 3> Label3{};
  VbLabel* Label2 = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  SalesLayoutSource LayoutSource() const;
  // Draws month `month` of report `report` from `company` and sets its panel's grand total.
  void DrawMonth(int report, int mode, int month, const CompanyData& company);
  // Report `report` drawn from the live data from January to the game's month, on the game year.
  void DrawGameYear(int report);
  // Reads the report's blocks of a past year into WorkCompany; false (the player told why) when
  // the file cannot be read.
  bool ReadPastYear(int report, int period);
  int GameYear() const;
  // Brings grid `index` in line with its table: shape, sizes and merging, then the cells that
  // differ from what it shows.
  void PaintGrid(int index);
  void PaintAll();

  std::array<int, 3> display_year{};
  // What the last refresh saw: when it ran (monotonic seconds), the masks and unit states it
  // coloured, and the counts the grids are laid out for.
  std::optional<double> last_refresh;
  int32_t saved_products_mask = 0;
  int32_t saved_markets_mask = 0;
  std::array<uint8_t, kMaxEntities> saved_unit_status{};
  SalesCounts laidOutFor_;
  bool refresh_all = false;
  SalesReportStores stores_;
  // During an activation the three redraws of the game year share one drawing of each report
  // and one painting of the grids.
  bool activating_ = false;
  std::array<bool, 3> drawnOnActivation_{};
  SalesReportGrids grids_;
  SalesReportGrids shown_;  // what each grid shows, to paint only what changed
  WindowShell* shell_ = nullptr;
};

// Registers the sales report over its stand-in.
void RegisterSalesReportWindow(WindowEnvironment& env);

}  // namespace krvg
