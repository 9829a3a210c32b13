/*
 * Fills the financial overview grids and the sales and price grids from each corporation's company
 * files. Each corporation is loaded in turn into the work and compare slots of the context by
 * LoadCorporationReportData. Its column is then computed from those slots and written, and running
 * per-row totals feed the last column. Every load reuses the same slots, so a column is computed
 * before the next corporation is loaded. The layout functions of fin_overview_grid run first
 * whenever a grid's shape no longer fits the world's counts; after that the fill writes value
 * cells and a few captions.
 */
#include "ui/overviews/fin_overview_fill.h"

#include <vector>

#include "data/company_file.h"
#include "data/files.h"
#include "data/format.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "figures/balance_sheet_figures.h"
#include "figures/statement_figures.h"

namespace krvg {

namespace {

bool FileReadable(GameContext& ctx, int period, int corporation) {
  return ctx.Files().Read(CompanyFilePath(ctx, period, corporation)).exists();
}

// View numbers fall in three bands: 0 to 6 are balance sheets, 7 to 13 profit and loss, and 14 and
// above indicators. FillOverviewReport uses the same bands when it picks the column builder.
OverviewKind KindOfView(int view) {
  if (view < 7) return OverviewKind::BalanceSheets;
  if (view < 14) return OverviewKind::ProfitAndLoss;
  return OverviewKind::Indicators;
}

bool IsLiquidationView(int view) { return view == 5 || view == 12; }

OverviewColumn BalanceSheetColumn(const GameContext& ctx, int view) {
  const BalanceSheetItems items = ComputeBalanceSheetItems(ctx, ctx.WorkCompany, view);
  // Row 0 of the grid is the view caption, so asset item n lands in row n+1 (item 1 in row 2) and
  // a liability item two rows below its index. The heading items are skipped, so their rows stay
  // 0.
  OverviewColumn values{};
  // The grid has an empty row between the two sides; items 0 and 17 are the sides' headings.
  for (int item = 1; item < kBalanceSheetItems; ++item)
    values[size_t(item < kFirstLiabilityItem ? item + 1 : item + 2)] = items[size_t(item)].Amount;
  return values;
}

OverviewColumn ProfitAndLossColumn(const GameContext& ctx, int view) {
  const ProfitAndLossLines l =
      ComputeCorporationFigures(ctx, ctx.WorkCompany, ctx.CompareCompany, BasisOf(AccountKindOfView(view))).Lines;
  // The leading 0 fills the caption row; the rest must follow the order of the profit and loss
  // captions in the grid layout, or figures land beside the wrong captions.
  return {0.0,
          l.Turnover,
          l.MiscellaneousIncome,
          l.CostOfGoodsSold,
          l.GrossProfit,
          l.MiscellaneousCosts,
          l.ProductionOverheads,
          l.Depreciation,
          l.OperatingProfit,
          l.AssetSalesResult,
          l.TransactionCosts,
          l.ProfitBeforeInterestAndTax,
          l.InterestReceived,
          l.InterestPayable,
          l.ProfitBeforeTax,
          l.ChangeInProvision,
          l.Taxation,
          l.ProfitForPeriod,
          l.Dividends,
          l.RetainedForPeriod};
}

OverviewColumn IndicatorColumn(const GameContext& ctx, int view) {
  const TaxPosition tax = ComputeTaxPosition(ctx, ctx.WorkCompany);
  // View 14 reads the quarter's indicators and every later view the year's. A missing indicator
  // becomes 0, which the average counts for rows 1 to 4 but skips for rows 5 to 7.
  const KeyIndicators k = ComputeKeyIndicators(ctx, ctx.WorkCompany, ctx.CompareCompany, tax,
                                               view == 14 ? IndicatorPeriod::Quarter : IndicatorPeriod::Year);
  return {0.0,
          k.LiquidityRatio.value_or(0.0),
          k.Gearing.value_or(0.0),
          k.ReturnOnEquity.value_or(0.0),
          k.ReturnOnTotalCapital.value_or(0.0),
          k.InventoryTurnover.value_or(0.0),
          k.CapacityUtilisation.value_or(0.0),
          k.WarehouseUtilisation.value_or(0.0)};
}

// The indicators of stock turnover and utilisation average over the corporations that have them;
// every other row over every corporation whose data could be read.
bool AveragedOverPositives(int view, int row) { return view >= 14 && row >= 5; }

bool InWorld(int id, int count) { return id >= 0 && id < count; }

}  // namespace

bool LoadCorporationReportData(GameContext& ctx, const OverviewLoadPlan& plan, int corporation) {
  // Both period files are checked for existence before anything is read. A DataFileError from
  // either read still returns false, even when the later period was already read into the work
  // slot.
  if (!FileReadable(ctx, plan.LaterPeriod, corporation)) return false;
  if (plan.EarlierPeriod && !FileReadable(ctx, *plan.EarlierPeriod, corporation)) return false;
  try {
    ReadCompanyFileBlocks(ctx, kWorkSlot, plan.LaterPeriod, corporation, plan.BlockCodes);
    if (plan.EarlierPeriod) ReadCompanyFileBlocks(ctx, kCompareSlot, *plan.EarlierPeriod, corporation, plan.BlockCodes);
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}

std::string FillOverviewReport(GameContext& ctx, int view, int shown, OverviewGrid& grid, OverviewTitleBar& titleBar) {
  const int nc = ctx.NumberOfCorporations;
  // Only the column count is checked here: nc+2 is the caption column, one column per corporation,
  // and Average.
  if (grid.Cols != nc + 2) LayOutOverviewGrid(ctx, KindOfView(view), view, OverviewViewItemText(view), grid, titleBar);
  const OverviewPeriod period = OverviewPeriodOf(ctx.BaseYear, view, ctx.CurrentQuarter, shown, ctx.GameDate);
  const std::string title = OverviewTitle(view, period);
  // Grid row 31 holds the "Opening Balance" caption of the balance sheet layout; it is replaced by
  // one naming the period.
  if (view < 7) grid.At(31, 0).Text = OpeningBalanceCaption(period);

  // Rows beyond kOverviewRowsMax are neither summed nor written.
  const int rows = std::min(grid.Rows, kOverviewRowsMax);
  std::vector<double> totals(size_t(rows), 0.0);
  std::vector<int> counts(size_t(rows), 0);
  int withData = 0;
  const OverviewLoadPlan plan = OverviewLoadPlanOf(view, shown);
  for (int c = 1; c <= nc; ++c) {
    // A corporation without readable data shows no data and is left out of withData, so it does
    // not pull the averages down.
    if (!LoadCorporationReportData(ctx, plan, c)) {
      WriteNoDataColumn(c, 1, grid);
      continue;
    }
    // A liquidation values the assets as a sale on the game date would: only the copy in
    // memory is written down, never a file.
    if (IsLiquidationView(view)) WriteDownStocks(ctx, kWorkSlot);
    OverviewColumn values{};
    if (view < 7)
      values = BalanceSheetColumn(ctx, view);
    else if (view < 14)
      values = ProfitAndLossColumn(ctx, view);
    else
      values = IndicatorColumn(ctx, view);
    WriteCorporationColumn(ctx, view, values, c, grid);
    ++withData;
    for (int row = 0; row < rows; ++row) {
      const double v = values[size_t(row)];
      if (AveragedOverPositives(view, row)) {
        // A negative value adds nothing to these rows and is not counted.
        totals[size_t(row)] += std::max(0.0, v);
        counts[size_t(row)] += v > 0.0;
      } else {
        totals[size_t(row)] += v;
      }
    }
  }
  OverviewColumn average{};
  // Rows 5 to 7 of the indicators divide by the number of positive values, and the other rows by
  // withData. Capacity values of 80, 0 and 60 average to 140/2 = 70, while liquidity values of
  // 1.2, 0.8 and 1.0 average to 3.0/3 = 1.0. A zero divisor leaves the row at 0.
  for (int row = 1; row < rows; ++row) {
    const int divisor = AveragedOverPositives(view, row) ? counts[size_t(row)] : withData;
    if (divisor != 0) average[size_t(row)] = totals[size_t(row)] / divisor;
  }
  WriteCorporationColumn(ctx, view, average, nc + 1, grid);
  return title;
}

SalesReportTexts FillSalesReport(GameContext& ctx, int shown, OverviewGrid& sales, OverviewGrid& prices) {
  const int nc = ctx.NumberOfCorporations;
  const int nr = ctx.NumberOfRegions;
  const int np = ctx.NumberOfProducts;
  // Each region, and then the product's total, takes a caption row followed by Orders, Sales and
  // Lost Sales, so a product takes 16 rows when nr = 3.
  const int block = 4 * (nr + 1);  // rows of a product in the sales grid
  if (sales.Rows != np * block + 1 || sales.Cols != nc + 3) {
    // The sales layout also sets a title bar; that result is thrown away here.
    OverviewTitleBar unused;
    LayOutOverviewGrid(ctx, OverviewKind::Sales, 0, {}, sales, unused);
  }
  if (prices.Rows != np * (nr + 1) + 1 || prices.Cols != nc + 3) LayOutPricesGrid(ctx, prices);

  SalesReportTexts texts;
  texts.Title = SalesTitle(SalesPeriodOf(ctx.BaseYear, shown, ctx.CurrentQuarter, ctx.GameDate));
  texts.PricesCaption = CurrentPricesCaption(ctx.GameDate);
  // Only columns from 2 onward are cleared, which keeps the product and market captions. This also
  // empties the Total and Average columns, so figures from an earlier fill do not remain.
  for (OverviewGrid* grid : {&sales, &prices})
    for (int row = 1; row < grid->Rows; ++row)
      for (int col = 2; col < grid->Cols; ++col) grid->At(row, col).Text.clear();

  auto put = [](OverviewGrid& grid, int row, int col, double value, const char* pattern) {
    OverviewCell& cell = grid.At(row, col);
    cell.Text = Format(value, pattern);
    cell.Alignment = kAlignRightCentre;
  };

  std::vector<double> totals(size_t(sales.Rows), 0.0);
  const OverviewLoadPlan plan = SalesLoadPlanOf(shown, ctx.CurrentQuarter);
  for (int c = 1; c <= nc; ++c) {
    // Corporation c sits in column c+1, after the product and market columns; column nc+2 is
    // Total.
    const int col = c + 1;
    if (LoadCorporationReportData(ctx, plan, c)) {
      const CompanyData& W = ctx.WorkCompany;
      const CompanyData& C = ctx.CompareCompany;
      for (int i = 0; i < W.NumberOfAdoptedProducts; ++i) {
        const int p = W.AdoptedProducts[size_t(i)];
        if (!InWorld(p, np)) continue;
        double orderTotal = 0.0;
        double salesTotal = 0.0;
        for (int j = 0; j < W.NumberOfMarkets; ++j) {
          const int r = W.MarketRegions[size_t(j)];
          if (!InWorld(r, nr)) continue;
          // With nr = 3, product 1 in region 2 has its caption at row 16+8+1 = 25 and its figures
          // in rows 26 to 28, matching the layout's block + 4*r.
          const int b = p * block + 4 * r + 1;
          // Orders and sales are the work slot's figure minus the compare slot's, that is, the
          // later period's state less the earlier one's.
          const double orders = double(W.OrdersReceived(j, i)) - C.OrdersReceived(j, i);
          double sold = 0.0;
          for (int u = 0; u < W.NumberOfUnits; ++u)
            if (W.UnitRegions[size_t(u)] == r) sold += double(W.SalesVolume(u, i)) - C.SalesVolume(u, i);
          const double figures[3] = {orders, sold, orders - sold};
          for (int k = 0; k < 3; ++k) {
            put(sales, b + 1 + k, col, figures[k], "#");
            totals[size_t(b + 1 + k)] += figures[k];
          }
          orderTotal += orders;
          salesTotal += sold;
        }
        // The product's total group follows its last region: for product 1 with nr = 3 the caption
        // is row 29 and the totals are rows 30 to 32.
        const int t = p * block + 4 * nr + 1;
        const double figures[3] = {orderTotal, salesTotal, orderTotal - salesTotal};
        for (int k = 0; k < 3; ++k) {
          put(sales, t + 1 + k, col, figures[k], "#");
          sales.At(t + 1 + k, col).Bold = true;
          sales.At(t + 1 + k, col).Back = kSalesTotalBack;
          totals[size_t(t + 1 + k)] += figures[k];
        }
      }
    } else {
      WriteNoDataColumn(col, 1, sales);
    }
    // The caption rows are coloured in every corporation column, whether or not its data loaded.
    for (int p = 0; p < np; ++p)
      for (int r = 0; r <= nr; ++r) sales.At(p * block + 4 * r + 1, col).Back = kSalesCaptionBack;
  }
  // Every row from 1 gets a total, including caption rows, whose sum stays 0.
  for (int row = 1; row < sales.Rows; ++row) {
    OverviewCell& cell = sales.At(row, nc + 2);
    cell.Back = kSalesTotalBack;
    cell.Bold = true;
    put(sales, row, nc + 2, totals[size_t(row)], "#");
  }
  // The whole total group and every caption row of the Total column are then recoloured over the
  // background set just above.
  for (int p = 0; p < np; ++p) {
    for (int k = 0; k < 4; ++k) sales.At(p * block + 4 * nr + 1 + k, nc + 2).Back = kSalesCaptionBack;
    for (int r = 0; r <= nr; ++r) sales.At(p * block + 4 * r + 1, nc + 2).Back = kSalesCaptionBack;
  }

  // Today's prices whatever quarter the report shows.
  std::vector<double> priceTotals(size_t(prices.Rows), 0.0);
  std::vector<int> priceCounts(size_t(prices.Rows), 0);
  // Only the live period is read, with no earlier state, whatever quarter is shown.
  const OverviewLoadPlan pricePlan{kLivePeriod, std::nullopt, kPriceBlockCodes};
  for (int c = 1; c <= nc; ++c) {
    const int col = c + 1;
    for (int p = 0; p < np; ++p) {
      // The product average rows are styled before the load, so a no-data column keeps the same
      // look.
      OverviewCell& cell = prices.At((p + 1) * (nr + 1), col);
      cell.Bold = true;
      cell.Back = kSalesTotalBack;
    }
    if (!LoadCorporationReportData(ctx, pricePlan, c)) {
      WriteNoDataColumn(col, 1, prices);
      continue;
    }
    const CompanyData& W = ctx.WorkCompany;
    for (int i = 0; i < W.NumberOfAdoptedProducts; ++i) {
      const int p = W.AdoptedProducts[size_t(i)];
      if (!InWorld(p, np)) continue;
      double sum = 0.0;
      int count = 0;
      for (int j = 0; j < W.NumberOfMarkets; ++j) {
        const int r = W.MarketRegions[size_t(j)];
        if (!InWorld(r, nr)) continue;
        const int row = p * (nr + 1) + r + 1;
        const double price = W.CurrentPrices(j, i);
        // Every market's price is written, but a zero price counts towards neither the
        // corporation's product average nor the Average column. For example, prices of 10, 0 and
        // 14 give 24/2 = 12.
        put(prices, row, col, price, "#");
        if (price != 0.0) {
          priceTotals[size_t(row)] += price;
          ++priceCounts[size_t(row)];
          sum += price;
          ++count;
        }
      }
      const int averageRow = (p + 1) * (nr + 1);
      prices.At(averageRow, col).Alignment = kAlignRightCentre;
      if (count != 0) {
        put(prices, averageRow, col, sum / count, "#");
        // Each corporation's product average enters the Average column's product row once, so that
        // row is the mean of the corporations' averages, not of all their prices.
        priceTotals[size_t(averageRow)] += sum / count;
        ++priceCounts[size_t(averageRow)];
      }
    }
  }
  for (int row = 1; row < prices.Rows; ++row) {
    OverviewCell& cell = prices.At(row, nc + 2);
    cell.Bold = true;
    cell.Alignment = kAlignRightCentre;
    // A row with no non-zero price keeps the empty text left by the clearing above.
    if (priceCounts[size_t(row)] != 0) cell.Text = Format(priceTotals[size_t(row)] / priceCounts[size_t(row)], "#.#");
  }
  for (int p = 0; p < np; ++p) {
    // The region rows and the product average row of the Average column get separate colours.
    for (int r = 0; r < nr; ++r) prices.At(p * (nr + 1) + 1 + r, nc + 2).Back = kPriceRegionAverageBack;
    OverviewCell& cell = prices.At((p + 1) * (nr + 1), nc + 2);
    cell.Fore = kCellWhite;
    cell.Back = kOverviewAverageHeader;
  }
  return texts;
}

}  // namespace krvg
