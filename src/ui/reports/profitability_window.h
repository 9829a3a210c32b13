// The profitability breakdown report QA: one completed quarter's operating profit broken down by
// unit and product, by market and product, by product, into common costs and a total, under the
// title, with the regional indices and the strategic counts beside it and four floating detail
// frames (the value added to inventory, the current assets, the current liabilities and the key
// indicators). The rules are profitability_logic's; the window moves their tables into its grids.
#pragma once

#include <array>

#include "ui/framework/control_table.h"
#include "ui/reports/profitability_logic.h"
#include "ui/reports/quarter_report_window.h"

class QLineEdit;

namespace krvg {

class FloatingPanel;

class ProfitabilityWindow : public QuarterReportWindow {
  Q_OBJECT
 public:
  explicit ProfitabilityWindow(WindowEnvironment& env);
  ~ProfitabilityWindow() override;

  // distant_control 1: the live data were read again; the stored quarter on show stays.
  void update_display(int16_t distant_control) override;

  void Command1_Click(int Index);
  void closebutton_Click(int Index);
  void XL_Click(int Index);
  // A press on a report grid: the hint of the pressed cell above the pointer.
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  // Grid2(0) the breakdown, (2) the regional indices, (4) the strategic counts.
  std::array<FlexGrid*, 5> Grid2{};
  std::array<FlexGrid*, 4> MsflexGrid2{};
  std::array<FloatingPanel*, 4> Frame5{};
  std::array<QPushButton*, 4> Command1{};
  std::array<QPushButton*, 4> closebutton{};
  std::array<QPushButton*, 6> XL{};
  QLineEdit* Text2 = nullptr;

 private:
  void LayOutProfitabilityGrids(const ProfitabilityReport& report);
  ProfitabilityGrid GridKind(const FlexGrid& grid) const;
};

ControlTable ProfitabilityControlTable();

// Registers the profitability breakdown report over its stand-in.
void RegisterProfitabilityWindow(WindowEnvironment& env);

}  // namespace krvg
