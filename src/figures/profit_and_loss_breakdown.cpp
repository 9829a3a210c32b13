// The tables of the profit and loss item breakdowns: what makes up one line of the account, by
// unit and product, by cost account, by unit or finance account, and the provision and tax
// figures. Every figure is the later state less the earlier one at the same position: a unit,
// product or account added during the period shows its whole later value there.
#include <algorithm>
#include <vector>

#include "data/text_helpers.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "figures/breakdown_frame.h"
#include "figures/statement_figures.h"

namespace krvg {

namespace {

// Width of every amount column in these tables; label columns get their own widths in each table.
constexpr int kBreakdownColWidth = 1500;

// Keeps every entity loop between 0 and kMaxEntities iterations, so a negative count gives an
// empty table section.
int Clamp(int count) { return std::clamp(count, 0, kMaxEntities); }

// Bundles the context with the later and earlier states; every count comes from the later state
// only, and both states are read at the same positions, which is why an entity new in the period
// shows its full later value.
struct Slots {
  const GameContext& ctx;
  const CompanyData& F;  // the later state
  const CompanyData& C;  // the earlier state
  bool own;              // the player's own corporation: its units carry the player's names
  int Units() const { return Clamp(F.NumberOfUnits); }
  int Products() const { return Clamp(F.NumberOfAdoptedProducts); }
  int Markets() const { return Clamp(F.NumberOfMarkets); }
  int Accounts() const { return Clamp(F.NumberOfAccounts); }
  std::string Amount(double amount) const { return FormatAmount(ctx, amount, 1); }
  std::string Product(int p) const { return ProductName(ctx, F.AdoptedProducts[size_t(p)]); }
  std::string Region(int u) const { return RegionName(ctx, F.UnitRegions[size_t(u)]); }
};

// ---- turnover, cost of goods sold and gross profit: units down, products across -------------------
FigureTable SalesTable(const Slots& s, int item) {
  // Layout: row 0 captions, rows 1 to U one per unit, row U+1 column totals, plus two rows for
  // miscellaneous income and the grand total when showing gross profit; column 0 labels, columns 1
  // to P products, column P+1 row totals. With U 3 and P 2 the gross table is 7 by 4.
  const int U = s.Units(), P = s.Products();
  const bool gross = item == 4;
  FigureTable t(gross ? U + 4 : U + 2, P + 2);
  auto amountOf = [&](const CompanyData& d, int u, int p) -> double {
    switch (item) {
      case 1: return d.Turnover(u, p);
      case 3: return d.CostOfGoodsSold(u, p);
      // Item 4: turnover less cost of goods sold, with turnover widened to double before the
      // subtraction.
      default: return static_cast<double>(d.Turnover(u, p)) - d.CostOfGoodsSold(u, p);
    }
  };
  const char* title = item == 1 ? "Turnover" : item == 3 ? "Cost of Goods Sold" : "Gross Profits";
  t.Set(0, 0, title, true, true);
  t.SetColWidth(0, 2000);
  // Indexed by row, slot 0 unused; the row sums are kept in single precision, so the Total column
  // and the grand total built from it carry float rounding.
  std::vector<float> rowSums(size_t(U) + 1, 0.0f);
  double grandTotal = 0.0;
  // Columns are filled left to right, so every product column has added into rowSums before column
  // P+1 reads them.
  for (int c = 0; c <= P + 1; ++c) {
    double columnSum = 0.0;
    for (int r = 0; r <= U; ++r) {
      if (c == 0) {
        if (r >= 1) t.Set(r, 0, UnitLabelName(s.ctx, r - 1, s.own) + " " + s.Region(r - 1));
      } else if (c <= P) {
        if (r == 0) {
          t.Set(0, c, s.Product(c - 1), true, true, kAlignRightCentre);
        } else {
          const double amount = amountOf(s.F, r - 1, c - 1) - amountOf(s.C, r - 1, c - 1);
          t.Set(r, c, OddBlank(r + c) + s.Amount(amount), false, false, kAlignRightCentre);
          columnSum += amount;
          rowSums[size_t(r)] += static_cast<float>(amount);
        }
      } else if (r == 0) {
        t.Set(0, c, "Total", true, true, kAlignRightCentre);
      } else {
        t.Set(r, c, OddBlank(r + c) + s.Amount(rowSums[size_t(r)]), true, false, kAlignRightCentre);
        columnSum += rowSums[size_t(r)];
      }
    }
    if (c >= 1) t.SetColWidth(c, kBreakdownColWidth);
    // The grand total is the sum of the Total column, that is of the float row sums.
    if (c == P + 1) grandTotal = columnSum;
    if (c == 0)
      t.Set(U + 1, 0, gross ? "Subtotal" : "Total", true);
    else
      t.Set(U + 1, c, OddBlank(U + 1 + c) + s.Amount(columnSum), true, false, kAlignRightCentre);
  }
  if (gross) {
    // Only a rise in miscellaneous income counts here; a fall, for example −50, shows 0 here and
    // 50 as a cost in the miscellaneous costs table.
    const double income =
        std::max(static_cast<double>(s.F.MiscellaneousIncome) - s.C.MiscellaneousIncome, 0.0);
    // The label goes into every column up to P and the row is merged, so it spans the product
    // columns; only column P+1 holds an amount.
    for (int c = 0; c <= P; ++c) {
      t.Set(U + 2, c, "Miscellaneous Income");
      t.Set(U + 3, c, "Total", true);
    }
    t.Set(U + 2, P + 1, OddBlank(U + 2 + P + 1) + s.Amount(income), false, false, kAlignRightCentre);
    t.Set(U + 3, P + 1, OddBlank(U + 3 + P + 1) + s.Amount(grandTotal + income), true, false, kAlignRightCentre);
    t.SetMergeRow(U + 2, true);
    t.SetMergeRow(U + 3, true);
  }
  return t;
}

// ---- miscellaneous costs: general, by product, by unit ---------------------------------------------
FigureTable MiscellaneousCostsTable(const Slots& s) {
  const CompanyData& F = s.F;
  const CompanyData& C = s.C;
  const int U = s.Units(), P = s.Products(), M = s.Markets();
  // One label column, enough columns for the wider of the product and unit sections (at least
  // one), and the total column: P 2 and U 5 give 7 columns, with totals in column 6.
  const int cols = 2 + std::max(1, std::max(P, U));
  const int last = cols - 1;
  // Fixed rows: 0 to 8 the general block, 9 to 13 products (caption, three costs, subtotal), 14 to
  // 20 units (caption, five costs, subtotal) and 21 the grand total.
  FigureTable t(22, cols);
  t.SetColWidth(0, 2500);
  for (int c = 1; c < cols; ++c) t.SetColWidth(c, kBreakdownColWidth);
  // The second line of the unit captions is the unit's region.
  t.SetRowHeight(14, 480);

  const char* generalLabels[] = {"Miscellaneous Costs",        "General",
                                 "General Miscellaneous Costs", "General Administration Costs",
                                 "Market Establishment Costs",  "Unit Abolishment Costs",
                                 "Unit Move Costs",             "Market Survey Costs",
                                 "Subtotal"};
  for (int r = 0; r <= 8; ++r) {
    const bool bold = r == 0 || r == 1 || r == 8;
    // Each general label fills the whole row and the row is merged; the amount is then written
    // into the last column.
    for (int c = 0; c < cols; ++c) t.Set(r, c, generalLabels[r], bold, r == 0);
    t.SetMergeRow(r, true);
  }
  for (int c = 0; c < cols; ++c) t.Set(21, c, "Total", true);
  t.SetMergeRow(21, true);
  const char* productLabels[] = {"Product Adoptation Costs", "Research & Development Costs", "Advertising Costs"};
  const char* unitLabels[] = {"Projecting Costs", "Administrative Expenses Unit", "Raw Materials Holding Costs",
                              "Finished Goods Holding Costs", "Production Improvement Costs"};
  for (int i = 0; i < 3; ++i) t.Set(10 + i, 0, productLabels[i]);
  t.Set(13, 0, "Subtotal", true);
  for (int i = 0; i < 5; ++i) t.Set(15 + i, 0, unitLabels[i]);
  t.Set(20, 0, "Subtotal", true);

  // General costs.
  auto diff = [](float later, float earlier) { return static_cast<double>(later) - earlier; };
  double marketEstablishment = 0.0;
  // Establishment costs of all markets make up a single general line.
  for (int m = 0; m < M; ++m) marketEstablishment += diff(F.MarketEstablishmentCosts(m), C.MarketEstablishmentCosts(m));
  // The first entry is a fall in miscellaneous income turned positive: a change of −30 gives 30, a
  // rise gives 0.
  const double general[] = {
      -std::min(F.MiscellaneousIncome - C.MiscellaneousIncome, 0.0f),
      diff(F.GeneralAdministrationCosts, C.GeneralAdministrationCosts),
      marketEstablishment,
      diff(F.UnitAbolishmentCosts, C.UnitAbolishmentCosts),
      diff(F.UnitMoveCosts, C.UnitMoveCosts),
      diff(F.MarketSurveyCosts, C.MarketSurveyCosts),
  };
  double subtotal = 0.0;
  for (int i = 0; i < 6; ++i) {
    t.Set(2 + i, last, s.Amount(general[i]));
    subtotal += general[i];
  }
  t.Set(8, last, s.Amount(subtotal), true);
  // Starts from the general subtotal; each call of section adds its own total.
  double grandTotal = subtotal;

  // A section of rows by product or by unit: amounts across, row sums in the last column and a
  // subtotal row of the column sums (kept in single precision, as the section always added them).
  auto section = [&](int firstRow, int rows, int count, auto amountOf) {
    // Indexed by table column; slot 0 and columns past count stay zero.
    std::vector<float> columns(size_t(cols), 0.0f);
    for (int r = firstRow; r < firstRow + rows; ++r) {
      double rowSum = 0.0;
      for (int c = 1; c <= count; ++c) {
        const double amount = amountOf(r - firstRow, c - 1);
        t.Set(r, c, s.Amount(amount));
        columns[size_t(c)] += static_cast<float>(amount);
        rowSum += amount;
      }
      // When count is below last − 1, the cells between the entity columns and the total stay
      // empty.
      t.Set(r, last, s.Amount(rowSum), true, false, kAlignRightCentre);
    }
    double sectionTotal = 0.0;
    for (int c = 1; c <= count; ++c) {
      t.Set(firstRow + rows, c, s.Amount(columns[size_t(c)]), true, false, kAlignRightCentre);
      sectionTotal += columns[size_t(c)];
    }
    t.Set(firstRow + rows, last, s.Amount(sectionTotal), true, false, kAlignRightCentre);
    grandTotal += sectionTotal;
  };

  t.Set(9, 0, "Product Related", true, true, kAlignLeftCentre);
  for (int p = 0; p < P; ++p) t.Set(9, p + 1, s.Product(p), true, true, kAlignLeftCentre);
  section(10, 3, P, [&](int row, int p) {
    switch (row) {
      case 0: return diff(F.ProductAdoptionCosts(p), C.ProductAdoptionCosts(p));
      case 1: return diff(F.DevelopmentCosts(p), C.DevelopmentCosts(p));
      // Advertising for a product is summed over all markets.
      default: {
        double advertising = 0.0;
        for (int m = 0; m < M; ++m) advertising += diff(F.AdvertisingCosts(m, p), C.AdvertisingCosts(m, p));
        return advertising;
      }
    }
  });

  t.Set(14, 0, "Related to Corporate Unit", true, true);
  for (int u = 0; u < U; ++u)
    t.Set(14, u + 1, UnitLabelName(s.ctx, u, s.own) + "\r\n" + s.Region(u), true, true, kAlignLeftCentre);
  section(15, 5, U, [&](int row, int u) {
    switch (row) {
      case 0: return diff(F.ProjectDevelopmentCosts(u), C.ProjectDevelopmentCosts(u));
      case 1: return diff(F.UnitAdministrationCosts(u), C.UnitAdministrationCosts(u));
      case 2: return diff(F.RawMaterialsHoldingCosts(u), C.RawMaterialsHoldingCosts(u));
      case 3: return diff(F.FinishedGoodsHoldingCosts(u), C.FinishedGoodsHoldingCosts(u));
      default: return diff(F.ProductionImprovementCosts(u), C.ProductionImprovementCosts(u));
    }
  });
  // Grand total: general subtotal plus the product and unit section totals.
  t.Set(21, last, s.Amount(grandTotal), true, false, kAlignRightCentre);
  return t;
}

// ---- two-column lists with a total -------------------------------------------------------------------
struct ListLine {
  std::string Label;
  double Amount;
};
// One caption row, one row per line and a Total row; an empty list leaves only the caption and a
// total of zero.
FigureTable ListTable(const Slots& s, const char* title, int labelWidth, const std::vector<ListLine>& lines) {
  const int n = static_cast<int>(lines.size());
  FigureTable t(n + 2, 2);
  t.SetColWidth(0, labelWidth);
  t.SetColWidth(1, kBreakdownColWidth);
  t.Set(0, 0, title, true, true);
  t.Set(0, 1, "Amount", true, true, kAlignRightCentre);
  double total = 0.0;
  for (int i = 0; i < n; ++i) {
    t.Set(i + 1, 0, lines[size_t(i)].Label);
    t.Set(i + 1, 1, s.Amount(lines[size_t(i)].Amount));
    total += lines[size_t(i)].Amount;
  }
  t.Set(n + 1, 0, "Total", true);
  t.Set(n + 1, 1, s.Amount(total), true);
  return t;
}

std::string AccountName(const Slots& s, int account) {
  const int type = s.F.AccountTypes[size_t(account)];
  // An account type outside the name list gives an empty label rather than an out-of-range read.
  if (type < 0 || type >= static_cast<int>(s.ctx.AccountTypeNames.size())) return {};
  return Trim(s.ctx.AccountTypeNames[size_t(type)]);
}

FigureTable UnitCostsTable(const Slots& s, int item) {
  std::vector<ListLine> lines;
  for (int u = 0; u < s.Units(); ++u) {
    double amount = 0.0;
    // Item 7 lists production overheads; any other item, of which only 8 is routed here, lists
    // buildings plus warehouses depreciation, each state's two amounts added before the
    // difference.
    if (item == 7) {
      amount = static_cast<double>(s.F.ProductionOverheads(u)) - s.C.ProductionOverheads(u);
    } else {
      amount = (static_cast<double>(s.F.BuildingsDepreciation(u)) + s.F.WarehousesDepreciation(u)) -
               (static_cast<double>(s.C.BuildingsDepreciation(u)) + s.C.WarehousesDepreciation(u));
    }
    lines.push_back({UnitLabelName(s.ctx, u, s.own) + " " + s.Region(u), amount});
  }
  return ListTable(s, item == 7 ? "Production Overheads" : "Depreciation", 2000, lines);
}

FigureTable InterestTable(const Slots& s, int item) {
  std::vector<ListLine> lines;
  if (item == 15) {
    lines.push_back({AccountName(s, 0), static_cast<double>(s.F.AccountInterest(0)) - s.C.AccountInterest(0)});
    return ListTable(s, "Interest Received", 2500, lines);
  }
  // Interest owed is held negative: the period's cost shows positive.
  for (int a = 1; a < s.Accounts(); ++a)
    lines.push_back({AccountName(s, a), static_cast<double>(s.C.AccountInterest(a)) - s.F.AccountInterest(a)});
  // With account interest −80 earlier and −120 later, the line shows 40; account 0 is left out
  // because item 15 lists it as interest received.
  return ListTable(s, "Interest Payable", 2500, lines);
}

// ---- provision and taxation ------------------------------------------------------------------------
FigureTable TaxTable(const Slots& s, int item, OpeningBasis basis) {
  // Only the later state and its tax position are read; the earlier figures come from the
  // snapshots chosen by basis, so s.C plays no part in this table.
  const PeriodTaxFigures f = ComputePeriodTaxFigures(s.F, ComputeTaxPosition(s.ctx, s.F), basis);
  struct Line {
    const char* Label;
    double Amount;
    bool Bold;
  };
  std::vector<Line> lines;
  const char* title = nullptr;
  int labelWidth = 0;
  if (item == 19) {
    title = "Change in Provision";
    labelWidth = 3000;
    lines = {{"Opening Provision", f.OpeningProvision, true},
             {"Closing Provision", f.ClosingProvision, false},
             {"Change in Provision", f.ChangeInProvision, true}};
  } else {
    title = "Taxation";
    labelWidth = 4500;
    // The change in provision is shown here with its sign reversed.
    lines = {{"Income Before Provision for Stock Writedown and Tax", f.IncomeBeforeProvisionAndTax, true},
             {"Change in Provision for Stock Writedown", -f.ChangeInProvision, false},
             {"Income After Provision for Stock Writedown Before Tax", f.IncomeAfterProvisionBeforeTax, true},
             {"Deducted Losses", f.DeductedLosses, true},
             {"Taxable Income", f.TaxableIncome, true},
             {"Tax On Current Income", f.TaxForPeriod, true}};
  }
  FigureTable t(static_cast<int>(lines.size()) + 1, 2);
  t.SetColWidth(0, labelWidth);
  t.SetColWidth(1, kBreakdownColWidth);
  t.Set(0, 0, title, true, true);
  t.Set(0, 1, "Amount", true, true, kAlignRightCentre);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    t.Set(r, 0, lines[i].Label, lines[i].Bold);
    t.Set(r, 1, s.Amount(lines[i].Amount), lines[i].Bold);
  }
  return t;
}

}  // namespace

std::optional<FigureTable> ProfitAndLossBreakdownTable(const GameContext& ctx, const ProfitAndLossBreakdown& frame) {
  // An unloaded frame and any item not routed below give no table.
  if (!frame.Loaded) return std::nullopt;
  // The earlier state is ctx.CompareCompany, so it must already hold the state to compare with for
  // this frame.
  const Slots s{ctx, FiguresOf(ctx, frame), ctx.CompareCompany, frame.Corporation == ctx.OwnCorporation};
  switch (frame.Item) {
    case 1:
    case 3:
    case 4: return SalesTable(s, frame.Item);
    case 6: return MiscellaneousCostsTable(s);
    case 7:
    case 8: return UnitCostsTable(s, frame.Item);
    case 15:
    case 16: return InterestTable(s, frame.Item);
    case 19:
    // Tax tables take their snapshot basis from the frame's account kind.
    case 20: return TaxTable(s, frame.Item, BasisOf(frame.Kind));
    default: return std::nullopt;
  }
}

}  // namespace krvg
