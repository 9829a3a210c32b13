// The rules of the material flow and capacity report QB without its controls: the title, the
// layout of its four grids for the counts of the quarter shown (headers, labels, colours, merging,
// widths), the texts its figures take, and the hint of a pressed cell. The figures are the figures
// library's (material_flow_figures.h). No Qt here.
#pragma once

#include <string>

#include "data/company_data.h"
#include "figures/figure_table.h"
#include "figures/material_flow_figures.h"
#include "ui/reports/quarter_report_logic.h"

namespace krvg {

class DataContext;
class GameContext;

inline constexpr const char* kMaterialFlowClass = "QB";
inline constexpr const char* kMaterialFlowCaption = "Material Flow and Capacity Report * Demo";
// The blocks the report reads of each quarter: the goods' volumes and values, the materials'
// tons and values, the plant capacity and the warehouse space.
inline constexpr const char* kMaterialFlowBlockCodes = "(/759)1-,086:32.H_aceFDI`bdfGERV";
inline constexpr int kMaterialFlowCommentsPage = 15;

// The title before the first quarter is drawn, and with the quarter's dates.
std::string MaterialFlowTitle();
std::string MaterialFlowTitle(const DataContext& ctx, int shownQuarter);

// ---- layouts: the grids for the counts of the quarter shown, without figures ----------------------
// Units are named with their present regions and products with the live adopted-product list.
FigureTable LayOutGoodsFlowGrid(const DataContext& ctx, const CompanyData& later, const CompanyData& live);
FigureTable LayOutMaterialFlowGrid(const DataContext& ctx, const CompanyData& later, const CompanyData& live);
FigureTable LayOutCapacityGrid(const DataContext& ctx, const CompanyData& later, const CompanyData& live);
FigureTable LayOutMaterialFlowStrategicGrid();

// ---- the figures into the laid-out grids ---------------------------------------------------------
void FillGoodsFlowGrid(const GoodsAndMaterialFlow& figures, FigureTable& table);
void FillMaterialFlowGrid(const GoodsAndMaterialFlow& figures, FigureTable& table);
void FillCapacityGrid(const CapacityFigures& figures, FigureTable& table);

struct MaterialFlowReport {
  std::string Title;
  FigureTable Goods;      // Grid2(0)
  FigureTable Materials;  // Grid2(1)
  FigureTable Capacity;   // Grid2(2)
  FigureTable Strategic;  // Grid2(3)
};
MaterialFlowReport BuildMaterialFlowReport(const GameContext& ctx, int shownQuarter, const CompanyData& later,
                                           const CompanyData& earlier, const CompanyData& live);

// ---- hints -----------------------------------------------------------------------------------------
enum class MaterialFlowGrid { Goods, Materials, Capacity, Strategic };
// The hint of cell (row, col) of a grid with `units` units: `label` is the text in column 0 of the
// row, `value` the cell's own and `heading` the text in row 0 of the column.
ReportHint MaterialFlowHint(MaterialFlowGrid grid, int units, int row, int col, const std::string& label,
                            const std::string& value, const std::string& heading);

}  // namespace krvg
