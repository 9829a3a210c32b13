/*
 * Maps each balance sheet view code to the copy, period, quarter and opening basis it reads, and
 * turns one company data copy into the 34 placed items of the sheet. The view helpers depend only
 * on their arguments. ComputeBalanceSheetItems takes the copy's tax position once and derives
 * every total from its BalanceTotals, so the caller must pass the copy the view's slot names,
 * already loaded.
 */
#include "figures/balance_sheet_figures.h"

#include <algorithm>

#include "engine/accounting.h"
#include "engine/game_context.h"

namespace krvg {

// Only 0 to 6 and the liquidity view pass: 20 stays 20, while 7 or -1 become 0.
int BalanceSheetViewOrDefault(int view) {
  return (view >= 0 && view <= 6) || view == kLiquidityView ? view : 0;
}

bool IsStoredBalanceSheetView(int view) { return view >= 3 && view <= 6; }

int BalanceSheetSlot(int view) { return IsStoredBalanceSheetView(view) ? kWorkSlot : kLiveSlot; }

OpeningBasis BalanceSheetOpeningBasis(int view) {
  switch (view) {
    case 1:
    case 3: return OpeningBasis::QuarterStart;
    case 2:
    case 4:
    case 5:
    case 6: return OpeningBasis::YearStart;
    default: return OpeningBasis::GameStart;
  }
}

// With the current quarter at 9, view 3 opens on quarter 8, and view 5 returns the shownQuarter it
// was given unchanged.
int BalanceSheetShownQuarterAtLoad(int view, int currentQuarter, int shownQuarter) {
  switch (view) {
    case 3: return currentQuarter - 1;
    case 4:
    case 6: return LastCompletedYearEnd(currentQuarter);
    case 5: return shownQuarter;
    default: return currentQuarter;
  }
}

// Only view 6 switches: an own corporation of 1 shows 2, and any other own corporation shows 1.
int BalanceSheetShownCorporationAtLoad(int view, int ownCorporation) {
  if (view != 6) return ownCorporation;
  return ownCorporation == 1 ? 2 : 1;
}

// View 5 is a stored view too, so it is tested first; it reads the closing period rather than the
// quarter.
std::optional<int> BalanceSheetPeriodRead(int view, int shownQuarter) {
  if (view == 5) return kClosingPeriod;
  if (IsStoredBalanceSheetView(view)) return shownQuarter;
  return std::nullopt;
}

bool BalanceSheetViewDrawable(int view, int numberOfCorporations, int currentQuarter) {
  return view != 6 || (numberOfCorporations >= 2 && currentQuarter >= 6);
}

BalanceSheetItems ComputeBalanceSheetItems(const GameContext& ctx, const CompanyData& c, int view) {
  const TaxPosition tax = ComputeTaxPosition(ctx, c);
  const BalanceTotals& b = tax.Totals;
  BalanceSheetItems items{};
  // Items 0, 17 and 26 are never put, so they keep kNoValueColumn and an amount of 0, which marks
  // them as headings.
  auto put = [&items](int item, int column, double amount) { items[size_t(item)] = {amount, column}; };

  // The cash balance feeds one side only: a balance of -500 gives 0 on the assets and a credit of
  // 500 on the liabilities.
  const double debit = std::max(0.0, c.CashBalance);
  const double credit = -std::min(0.0, c.CashBalance);
  put(1, 2, b.CurrentAssets);
  put(2, 1, debit);
  put(3, 1, b.InterestReceivable);
  put(4, 1, b.ShortTermInvestments);
  put(5, 1, b.TradeDebtorsTotal);
  put(6, 1, b.MaterialsOnOrderTotal);
  put(7, 1, b.MaterialsInTransitTotal);
  put(8, 1, b.RawMaterialsStockTotal);
  put(9, 1, b.WorkInProgressTotal);
  put(10, 1, b.FinishedGoodsTotal);
  put(11, 1, b.GoodsInTransitTotal);
  put(12, 2, b.TotalAssets - b.CurrentAssets);
  put(13, 1, b.BuildingsAndMachinery);
  put(14, 1, b.WarehousesTotal);
  put(15, 1, b.PlantsUnderConstruction);
  put(16, 2, b.TotalAssets);

  // The equity is what the assets leave after the liabilities, so both sides always balance.
  const double totalLiabilities = b.CurrentLiabilities + b.CurrentTaxDue + tax.Provision + b.BankLoans;
  // With total assets of 1000, liabilities of 600 and share capital of 300, the profit or loss is
  // 100. An opening of 40 and dividends of 10 leave 50 for item 30, and item 32 is 400.
  const double profitOrLoss = b.TotalAssets - totalLiabilities - c.ShareCapital;
  const double opening = OpeningFiguresOf(c, BalanceSheetOpeningBasis(view)).RetainedProfit;
  const double dividends = c.Dividends;
  put(18, 2, b.CurrentLiabilities + b.CurrentTaxDue);
  put(19, 1, credit);
  put(20, 1, b.AccruedInterestPayable);
  put(21, 1, b.TradeCreditorsTotal);
  put(22, 1, b.CurrentTaxDue);
  put(23, 2, b.BankLoans);
  put(24, 2, tax.Provision);
  put(25, 0, totalLiabilities);
  put(27, 2, c.ShareCapital);
  put(28, 2, profitOrLoss);
  put(29, 1, opening);
  put(30, 1, profitOrLoss - opening - dividends);
  put(31, 1, dividends);
  put(32, 0, b.TotalAssets - totalLiabilities);
  put(33, 2, b.TotalAssets);
  return items;
}

}  // namespace krvg
