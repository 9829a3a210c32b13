/*
 * Builds the material flow and capacity report as four figure tables: goods flow per unit and
 * product with product and grand totals, material flow per unit with a total, capacity per unit
 * with an overall column, and the strategic counts. Each table is first laid out with headings,
 * colours, merge flags and row labels, then filled with figures computed from two company
 * snapshots. The fill functions write into columns whose positions the layout fixed, so both sides
 * share the same column arithmetic. MaterialFlowHint maps a cell's grid, row and column back to an
 * explanatory sentence with that same arithmetic.
 */
#include "ui/reports/material_flow_logic.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

// kEuro is a single byte, char(128); kThousands puts it before 1000 and heads every value column,
// whose figures the fill functions divide by 1000.
const std::string kEuro(1, char(128));
const std::string kThousands = kEuro + "1000";
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kProductItems = 0x00008080u, kProductValue = 0x008080FFu;
constexpr uint32_t kGrandItems = 0x00004040u, kGrandValue = 0x00000080u;
constexpr uint32_t kTons = 0x00004080u, kUnitValue = 0x00C0C0FFu;

// Counts from the data are clamped to 0..kMaxEntities before they size a table, so a negative or
// oversized count gives an empty or capped grid instead of a negative column count.
int Bounded(int n) { return std::clamp(n, 0, kMaxEntities); }

// Reads the unit's region from the live company by unit number; u must be below the size of
// UnitRegions.
std::string RegionOfUnit(const DataContext& ctx, const CompanyData& live, int u) {
  return RegionName(ctx, live.UnitRegions[static_cast<size_t>(u)]);
}

// The background is always set; a zero foreground or a false bold leaves the cell's existing
// foreground and boldness untouched, so Paint can recolour without clearing earlier bolding.
void Paint(FigureCell& cell, uint32_t back, uint32_t fore = 0, bool bold = false) {
  cell.BackColor = back;
  if (fore) cell.ForeColor = fore;
  if (bold) cell.Bold = true;
}

std::string Whole(double x) { return Format(x, "#0"); }
// Prefixes the whole number with OddBlank of row plus column, the same prefix FillCapacityGrid
// puts before its figures.
std::string WholeOddBlank(int row, int col, double x) { return OddBlank(row + col) + Whole(x); }

// Writes the row labels into column 0: the first headerRows rows are bold and flagged as header,
// and any row listed in bold is bolded too; labels must hold at least rows entries.
void Label(FigureTable& t, const char* const* labels, int rows, int headerRows, std::initializer_list<int> bold) {
  for (int r = 0; r < rows; ++r) {
    const bool header = r < headerRows;
    t.Set(r, 0, labels[r], header || std::find(bold.begin(), bold.end(), r) != bold.end(), header);
  }
}

}  // namespace

// The title without a period; the other overload appends the period text of the shown quarter.
std::string MaterialFlowTitle() { return " Material Flow and Capacity Report\r\nfor the period \r\n"; }

std::string MaterialFlowTitle(const DataContext& ctx, int shownQuarter) {
  return " Material Flow and Capacity Report\r\n" + ReportPeriodText(ctx, shownQuarter);
}

// ---- layouts -------------------------------------------------------------------------------------------

FigureTable LayOutGoodsFlowGrid(const DataContext& ctx, const CompanyData& W, const CompanyData& live) {
  // Column 0 holds labels, then each unit and product gets an items/value pair, each product a
  // total pair, and the grand total a last pair: 1 + 2UP + 2P + 2 columns. With 2 units and 3
  // products, unit pairs fill columns 1–12, product totals 13–18 and the grand total 19–20, 21
  // columns in all.
  const int U = Bounded(W.NumberOfUnits), P = Bounded(W.NumberOfAdoptedProducts);
  FigureTable t(15, 2 * U * P + 2 * P + 3);
  t.SetColWidth(0, 1650);
  for (int u = 0; u < U; ++u)
    for (int p = 0; p < P; ++p) {
      const std::string product = ProductName(ctx, live.AdoptedProducts[static_cast<size_t>(p)]);
      // Both columns of a pair get the same unit, region and product text, so the row merging on
      // rows 0–2 can join them into one heading.
      for (int c : {1 + 2 * (u * P + p), 2 + 2 * (u * P + p)}) {
        t.Cell(0, c).Text = GetUnitName(ctx, u);
        t.Cell(1, c).Text = RegionOfUnit(ctx, live, u);
        t.Cell(2, c).Text = product;
      }
    }
  // The totals: a pair of columns (items, value) per product, then the grand total.
  for (int p = 0; p <= P; ++p) {
    const bool grand = p == P;
    // Product p's total pair starts after all unit pairs; p == P is the grand total pair at the
    // far end.
    const int items = 2 * U * P + 1 + 2 * p, value = items + 1;
    for (int c : {items, value}) {
      t.Set(0, c, grand ? "Grand Total" : "Total", true, false, kAlignCentreTop);
      Paint(t.Cell(0, c), grand ? kGrandItems : kProductItems, kWhite);
      // Rows 1–3 start on back colour 0 with white bold text; the branches and row-3 painting
      // below overwrite most backgrounds, leaving row 2 of each product total on back colour 0.
      for (int r = 1; r <= 3; ++r) Paint(t.Cell(r, c), 0, kWhite, true);
      t.SetMergeCol(c, true);
    }
    if (grand) {
      t.Cell(1, items).Text = "Items";
      t.Cell(1, value).Text = kThousands;
      Paint(t.Cell(1, items), kGrandItems);
      Paint(t.Cell(1, value), kGrandValue);
      Paint(t.Cell(2, items), kProductItems);
      Paint(t.Cell(2, value), kProductValue);
    } else {
      const std::string product = ProductName(ctx, live.AdoptedProducts[static_cast<size_t>(p)]);
      t.Cell(1, items).Text = t.Cell(1, value).Text = product;
      Paint(t.Cell(1, items), kProductItems);
      Paint(t.Cell(1, value), kProductValue);
    }
    t.Cell(2, items).Text = "Items";
    t.Cell(2, value).Text = kThousands;
    Paint(t.Cell(3, items), grand ? kGrandItems : kProductItems);
    Paint(t.Cell(3, value), grand ? kGrandValue : kProductValue);
  }
  // Odd columns are items and even ones thousands; this holds for unit, product and grand pairs
  // alike because every pair starts on an odd column.
  for (int c = 1; c < t.Cols(); ++c) t.Cell(3, c).Text = c % 2 == 1 ? "Items" : kThousands;
  const char* const labels[] = {"Goods Flow",        "Goods Flow",        "Goods Flow",      "Goods Flow",
                                "Reserved Inventory", "Opening Inventory", "Goods Received",  "Production",
                                "Goods Delivered",   "Sales",             "Closing Inventory", "Goods-in-Transit",
                                "Work-in-Process",   "Production Orders", "Inventory Position"};
  // Rows 0–3 are headings; rows 5, 10 and 14 (opening and closing inventory, inventory position)
  // are bold, matching the bold figures FillGoodsFlowGrid writes.
  Label(t, labels, 15, 4, {5, 10, 14});
  t.SetMergeCol(0, true);
  // Merging is enabled on each unit pair's value column, beside the row merging of the three
  // heading rows below.
  for (int c = 2; c <= 2 * U * P; c += 2) t.SetMergeCol(c, true);
  for (int r : {0, 1, 2}) t.SetMergeRow(r, true);
  AlignReportBody(t, 4, 1);
  return t;
}

FigureTable LayOutMaterialFlowGrid(const DataContext& ctx, const CompanyData& W, const CompanyData& live) {
  const int U = Bounded(W.NumberOfUnits);
  // Column 0 labels, one tons/value pair per unit, then the total pair; with 3 units that is 9
  // columns, the total in columns 7 and 8.
  FigureTable t(12, 2 * U + 3);
  t.SetColWidth(0, 2610);
  for (int u = 0; u < U; ++u)
    for (int c : {2 * u + 1, 2 * u + 2}) {
      t.Cell(0, c).Text = GetUnitName(ctx, u);
      t.Cell(1, c).Text = RegionOfUnit(ctx, live, u);
    }
  for (int c = 1; c < t.Cols(); ++c) t.Cell(2, c).Text = c % 2 == 1 ? "Tons" : kThousands;
  const int tons = 2 * U + 1, value = 2 * U + 2;
  for (int c : {tons, value}) {
    t.Set(0, c, "Total", true, false, kAlignCentreTop);
    Paint(t.Cell(0, c), kTons);
    t.SetMergeCol(c, true);
  }
  t.Set(1, tons, "Tons", true);
  Paint(t.Cell(1, tons), kTons);
  t.Set(1, value, kThousands, true);
  Paint(t.Cell(1, value), kGrandValue);
  Paint(t.Cell(2, tons), kTons, kWhite, true);
  Paint(t.Cell(2, value), kGrandValue, kWhite, true);
  const char* const labels[] = {"Material Flow",        "Material Flow",       "Material Flow",
                                "Opening Raw Materials", "Materials Received",  "Materials Purchased",
                                "Materials Used in Production", "Materials Transferred", "Closing Raw Materials",
                                "Materials-in-Transit", "Materials-on-Order",  "Material Position"};
  // Rows 3, 8 and 11 (opening and closing raw materials, material position) are bold, as
  // FillMaterialFlowGrid bolds their figures.
  Label(t, labels, 12, 3, {3, 8, 11});
  t.SetMergeCol(0, true);
  t.SetMergeRow(0, true);
  t.SetMergeRow(1, true);
  AlignReportBody(t, 3, 1);
  return t;
}

FigureTable LayOutCapacityGrid(const DataContext& ctx, const CompanyData& W, const CompanyData& live) {
  const int U = Bounded(W.NumberOfUnits);
  // Each unit takes four columns (beginning, end and average capacity, then utilisation %) and the
  // overall utilisation sits last at 4U+1; with 2 units that is columns 1–8 and 9, 10 columns in
  // all.
  FigureTable t(5, 4 * U + 2);
  t.SetColWidth(0, 3390);
  t.SetColWidth(4 * U + 1, 1300);
  const char* kinds[] = {"Capacity", "Capacity", "Capacity", "Average Utilisation %"};
  const char* ends[] = {"Beginning", "End", "Average", "Average Utilisation %"};
  for (int u = 0; u < U; ++u) {
    const std::string heading = GetUnitName(ctx, u) + "  " + RegionOfUnit(ctx, live, u);
    for (int i = 0; i < 4; ++i) {
      const int c = 4 * u + 1 + i;
      t.Cell(0, c).Text = heading;
      t.Cell(1, c).Text = kinds[i];
      t.Cell(2, c).Text = ends[i];
    }
    // The utilisation column repeats its text in rows 1 and 2, so enabling merging on it lets
    // those two heading cells join.
    t.SetMergeCol(4 * u + 4, true);
    t.SetColWidth(4 * u + 4, 1100);  // "Average" over "Utilisation %" in the two heading rows
  }
  // The overall column repeats its heading in rows 0–2, which the merge flag set on that column
  // below lets join.
  for (int r = 0; r < 3; ++r) t.Set(r, 4 * U + 1, "Overall Average Utilisation %", true);
  const char* const labels[] = {"Capacity Characteristics", "Capacity Characteristics", "Capacity Characteristics",
                                "Production", "Warehouses"};
  Label(t, labels, 5, 3, {});
  t.SetMergeCol(0, true);
  t.SetMergeCol(4 * U + 1, true);
  t.SetMergeRow(0, true);
  t.SetMergeRow(1, true);
  AlignReportBody(t, 3, 1);
  return t;
}

FigureTable LayOutMaterialFlowStrategicGrid() {
  return LayOutStrategicGrid({"Strategic", "Number of Markets", "Number of Adopted Products", "Number of Units",
                              "Number of Bank Account Types", "Number of Security Types"});
}

// ---- figures -------------------------------------------------------------------------------------------

void FillGoodsFlowGrid(const GoodsAndMaterialFlow& f, FigureTable& t) {
  // Figures start at row 4, under the four heading rows; each FlowAmounts holds entries unit-major
  // at u*P+p, then the P product totals at U*P+p and the grand total at U*P+P.
  const int U = f.Units, P = f.Products;
  for (int i = 0; i < kGoodsFlowRows; ++i) {
    const int r = 4 + i;
    const FlowAmounts& a = f.Goods[static_cast<size_t>(i)];
    // The inventory position row's value is only a blank, so only rows 5 and 10 bold their values.
    const bool boldItems = r == 5 || r == 10 || r == 14;
    const bool boldValues = r == 5 || r == 10;
    // The value of a row: none for the reserved inventory, a blank for the orders and the position.
    auto valueText = [&](int col, double value) {
      // Row 4 (reserved inventory) has no value; rows 13 and up (production orders, inventory
      // position) show a single space; other rows show thousands.
      if (r == 4) return std::string();
      if (r >= 13) return std::string(" ");
      return WholeOddBlank(r, col, value / 1000);
    };
    for (int p = 0; p <= P; ++p) {
      const bool total = p == P;
      // The grand total (p == P) has no unit columns, so the unit loop runs zero times for it.
      for (int u = 0; u < (total ? 0 : U); ++u) {
        // Example with 2 units and 3 products: unit 1, product 2 reads index 5 into columns 11 and
        // 12; product 1's total reads index 7 into column 15; the grand total reads index 9 into
        // column 19.
        const size_t at = static_cast<size_t>(u * P + p);
        const int items = 1 + 2 * (u * P + p);
        // A unit's items carry no blank: its neighbours are its own value columns.
        t.Cell(r, items).Text = Whole(a.Quantity[at]);
        t.Cell(r, items).Bold = boldItems;
        FigureCell& value = t.Cell(r, items + 1);
        value.Text = valueText(items + 1, a.Value[at]);
        value.BackColor = kUnitValue;
        value.Bold = boldValues;
      }
      const size_t at = static_cast<size_t>(U * P + p);
      const int items = 2 * U * P + 1 + 2 * p;
      t.Cell(r, items).Text = WholeOddBlank(r, items, a.Quantity[at]);
      Paint(t.Cell(r, items), total ? kGrandItems : kProductItems, kWhite, boldItems);
      t.Cell(r, items + 1).Text = valueText(items + 1, a.Value[at]);
      Paint(t.Cell(r, items + 1), total ? kGrandValue : kProductValue, kWhite, boldValues);
    }
  }
}

void FillMaterialFlowGrid(const GoodsAndMaterialFlow& f, FigureTable& t) {
  // Figures start at row 3; index u holds unit u and index U the total, which lands in columns
  // 2U+1 and 2U+2.
  const int U = f.Units;
  for (int i = 0; i < kMaterialFlowRows; ++i) {
    const int r = 3 + i;
    const FlowAmounts& a = f.Materials[static_cast<size_t>(i)];
    const bool bold = r == 3 || r == 8 || r == 11;
    for (int u = 0; u <= U; ++u) {
      const bool total = u == U;
      const int tons = 2 * u + 1, value = tons + 1;
      const size_t at = static_cast<size_t>(u);
      t.Cell(r, tons).Text = WholeOddBlank(r, tons, a.Quantity[at]);
      t.Cell(r, value).Text = WholeOddBlank(r, value, a.Value[at] / 1000);
      // Only the total pair is coloured in both cells; a unit's tons cell keeps its laid-out look
      // and only its value cell is tinted.
      if (total) {
        Paint(t.Cell(r, tons), kTons, kWhite);
        Paint(t.Cell(r, value), kGrandValue, kWhite);
      } else {
        Paint(t.Cell(r, value), kUnitValue);
      }
      t.Cell(r, tons).Bold = t.Cell(r, value).Bold = bold;
    }
  }
}

void FillCapacityGrid(const CapacityFigures& f, FigureTable& t) {
  // The unit count comes from the production list; the warehouse loop also stops at its own size,
  // so a shorter warehouse list leaves the remaining cells as laid out.
  const int U = static_cast<int>(f.Production.size());
  auto text = [&](int r, int c, const std::string& pattern, const std::optional<double>& x) {
    // An absent figure empties the cell; a present one is formatted with the given pattern after
    // OddBlank's prefix.
    t.Cell(r, c).Text = x ? OddBlank(r + c) + Format(*x, pattern) : std::string();
  };
  for (int row : {3, 4}) {
    const auto& units = row == 3 ? f.Production : f.Warehouses;
    for (int u = 0; u < U && u < static_cast<int>(units.size()); ++u) {
      const UnitCapacityFigures& unit = units[static_cast<size_t>(u)];
      text(row, 4 * u + 1, "0", unit.Beginning);
      text(row, 4 * u + 2, "0", unit.End);
      text(row, 4 * u + 3, "0.0", unit.Average);
      text(row, 4 * u + 4, "0.0", unit.Utilisation);
    }
    text(row, 4 * U + 1, "0.0", row == 3 ? f.OverallProduction : f.OverallWarehouses);
    t.Cell(row, 4 * U + 1).Bold = true;
  }
}

MaterialFlowReport BuildMaterialFlowReport(const GameContext& ctx, int shownQuarter, const CompanyData& later,
                                           const CompanyData& earlier, const CompanyData& live) {
  MaterialFlowReport r;
  r.Title = MaterialFlowTitle(ctx, shownQuarter);
  // Layouts take counts from the later snapshot and names and regions from the live company, while
  // figures compare later with earlier; each fill runs after its layout because it writes into
  // cells the layout created.
  r.Goods = LayOutGoodsFlowGrid(ctx, later, live);
  r.Materials = LayOutMaterialFlowGrid(ctx, later, live);
  r.Capacity = LayOutCapacityGrid(ctx, later, live);
  r.Strategic = LayOutMaterialFlowStrategicGrid();
  const GoodsAndMaterialFlow flow = ComputeGoodsAndMaterialFlow(later, earlier);
  FillGoodsFlowGrid(flow, r.Goods);
  FillMaterialFlowGrid(flow, r.Materials);
  FillCapacityGrid(ComputeCapacityFigures(ctx, later, earlier, live), r.Capacity);
  FillStrategicCounts(earlier, later, r.Strategic);
  return r;
}

// ---- hints -----------------------------------------------------------------------------------------------

ReportHint MaterialFlowHint(MaterialFlowGrid grid, int units, int r, int c, const std::string& label,
                            const std::string& value, const std::string& heading) {
  const std::string thousands = "  (" + kThousands + ") ";
  switch (grid) {
    case MaterialFlowGrid::Goods:
    case MaterialFlowGrid::Materials: {
      // Heading rows give no hint; the label column repeats the row label; odd columns are
      // quantities (items or tons), even ones thousands.
      const int firstFigureRow = grid == MaterialFlowGrid::Goods ? 4 : 3;
      if (r < firstFigureRow) return {};
      if (c == 0) return {label};
      const std::string unit = grid == MaterialFlowGrid::Goods ? " Items" : " Tons";
      return {label + " = " + value + (c % 2 == 1 ? unit : thousands)};
    }
    case MaterialFlowGrid::Capacity: {
      // In the label column only rows past 1 give their label as a hint.
      if (c == 0) return r > 1 ? ReportHint{label} : ReportHint{};
      // A cell holding nothing but blanks explains nothing.
      if (r < 3 || r > 4 || Trim(value).empty()) return {};
      if (c == 4 * units + 1) {
        const char* overall = r == 3 ? "Overall Production Capacity Utilisation during Period = "
                                     : "Overall Average Percentage of Storage Space Used during Period = ";
        return {overall + value + " % "};
      }
      // Columns past the overall column have no sentence.
      if (c > 4 * units) return {};
      static const char* const production[] = {
          "Average Production Capacity Utilisation during Period = ", "Production Capacity at Beginning of Period = ",
          "Production Capacity at End of Period = ", "Average Production Capacity during Period = "};
      static const char* const storage[] = {nullptr, "Storage Space at Beginning of Period = For ",
                                            "Storage Space at End of Period = For ",
                                            "Average Storage Space during Period = For "};
      // Within a unit's four columns c % 4 picks the kind: 1 beginning, 2 end, 3 average, 0
      // utilisation. Example: c = 8 gives kind 0 and unit (8−1)/4 = 1, the utilisation sentence of
      // the second unit.
      const int kind = c % 4;
      std::string sentence;
      // Row 3 uses the production sentences in percent or machine hours; row 4 the storage ones in
      // items, where kind 0 has no sentence and so gives no hint.
      if (r == 3)
        sentence = production[kind] + value + (kind == 0 ? " % " : " Machine Hours per Month ");
      else if (storage[kind])
        sentence = storage[kind] + value + " Items ";
      else
        return {};
      // The sentence is prefixed with the trimmed unit heading, and the hint also carries 1 and
      // the unit's index (c − 1)/4.
      return {Trim(heading) + ": " + sentence, 1, (c - 1) / 4};
    }
    case MaterialFlowGrid::Strategic:
      return {};
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

}  // namespace krvg
