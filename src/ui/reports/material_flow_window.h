// The material flow and capacity report QB: how one completed quarter's finished goods and raw
// materials flowed through each corporate unit (goods flow by unit and product with product and
// grand totals, material flow by unit with a total), how far the units' production capacity and
// warehouses were used, and the corporation's counts, under the title. The rules are
// material_flow_logic's; the window moves their tables into its grids.
#pragma once

#include <array>

#include "ui/framework/control_table.h"
#include "ui/reports/material_flow_logic.h"
#include "ui/reports/quarter_report_window.h"

namespace krvg {

class MaterialFlowWindow : public QuarterReportWindow {
  Q_OBJECT
 public:
  explicit MaterialFlowWindow(WindowEnvironment& env);
  ~MaterialFlowWindow() override;

  // distant_control 1: the live data were read again; the stored quarter on show stays.
  void update_display(int16_t distant_control) override;
  void XL_Click(int Index);
  // A press on a report grid: the hint of the pressed cell above the pointer.
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  // Grid2(0) the goods flow, (1) the material flow, (2) the capacity, (3) the strategic counts.
  std::array<FlexGrid*, 4> Grid2{};
  std::array<QPushButton*, 1> XL{};
};

ControlTable MaterialFlowControlTable();

// Registers the material flow and capacity report over its stand-in.
void RegisterMaterialFlowWindow(WindowEnvironment& env);

}  // namespace krvg
