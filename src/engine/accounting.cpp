/*
 * Computes the balance-sheet totals, the tax position, the sum of the cumulative expense accounts
 * and the liquidation write-down over one copy of company data. The const-context overloads work
 * on any copy and only return figures. The slot overloads pick a copy through SlotOrNull and
 * either store the results in ctx.BalanceWorkTotals or, in WriteDownStocks, change the copy
 * itself. ComputeTaxPosition builds on ComputeBalanceTotals and takes AccumulatedIncome and
 * MaximumWritedownProvision from it. Every loop bound comes from CountsOf.
 */
#include "engine/accounting.h"

#include <algorithm>

#include "engine/game_context.h"

namespace krvg {

namespace {

// The counts that bound the sums are the copy's own; a count beyond its table is taken at the
// table's size, so no sum reads past a table.
int Bounded(int count, int size) { return std::clamp(count, 0, size); }

// The copy's five counts after clamping, ready to use directly as loop bounds.
struct CopyCounts {
  int units, products, markets, accounts, securities;
};

CopyCounts CountsOf(const CompanyData& c) {
  return {Bounded(c.NumberOfUnits, kMaxEntities), Bounded(c.NumberOfAdoptedProducts, kMaxEntities),
          Bounded(c.NumberOfMarkets, kMaxEntities), Bounded(c.NumberOfAccounts, kMaxEntities),
          Bounded(c.NumberOfSecurities, kMaxSecurities)};
}

// The copy in the slot, or nullptr for a slot that does not exist (whose figures all stay 0).
CompanyData* SlotOrNull(GameContext& ctx, int slot) {
  return slot >= kLiveSlot && slot <= kCompareSlot ? &ctx.Slot(slot) : nullptr;
}

float FinanceParameter(const GameContext& ctx, int i) { return ctx.Params.FinanceParameters(i); }
float AccountingParameter(const GameContext& ctx, int i) { return ctx.Params.AccountingParameters(i); }

}  // namespace

BalanceTotals ComputeBalanceTotals(const GameContext& ctx, const CompanyData& c) {
  BalanceTotals b;
  const CopyCounts n = CountsOf(c);

  // Materials allocated to production count toward work in progress, not toward raw stock.
  for (int u = 0; u < n.units; ++u) {
    b.MaterialsOnOrderTotal += c.MaterialsOnOrderValue(u);
    b.MaterialsInTransitTotal += c.MaterialsInTransitValue(u);
    b.RawMaterialsStockTotal += c.MaterialsAvailableValue(u);
    b.WorkInProgressTotal += c.MaterialsAllocatedValue(u);
    for (int j = 0; j < n.products; ++j) {
      b.WorkInProgressTotal += c.WorkInProgressValue(u, j);
      b.FinishedGoodsTotal += c.FinishedGoodsValue(u, j);
      b.GoodsInTransitTotal += c.GoodsInTransitValue(u, j);
      b.TradeDebtorsTotal += c.TradeDebtors(u, j);
    }
  }
  // Interest receivable is the accrued interest of account 0 alone; the accounts from 1 on are
  // summed as interest payable below.
  b.InterestReceivable = c.AccruedInterest(0);
  for (int s = 0; s < n.securities; ++s) b.ShortTermInvestments += c.SecurityPurchaseValues(s);
  for (int u = 0; u < n.units; ++u) {
    const float building = c.BuildingsOriginalValue(u) - c.BuildingsDepreciation(u);
    // Status 1 counts as under construction, and any other status counts as buildings and
    // machinery.
    if (c.UnitStatus[static_cast<size_t>(u)] == 1)
      b.PlantsUnderConstruction += building;
    else
      b.BuildingsAndMachinery += building;
    b.WarehousesTotal += c.WarehousesOriginalValue(u) - c.WarehousesDepreciation(u);
  }

  // The sum runs in double from the first cast on, although each part is a float.
  b.StockValueTotal = static_cast<double>(b.MaterialsOnOrderTotal) + b.MaterialsInTransitTotal +
                      b.RawMaterialsStockTotal + b.WorkInProgressTotal + b.FinishedGoodsTotal +
                      b.GoodsInTransitTotal;
  // Finance parameter 8 is a percent of stock value: 10 with stocks of 500,000 gives 50,000.
  b.MaximumWritedownProvision = FinanceParameter(ctx, 8) * b.StockValueTotal / 100.0;
  // Only positive cash counts as an asset; negative cash enters the current liabilities as an
  // overdraft.
  b.CurrentAssets = std::max(0.0, c.CashBalance) + b.StockValueTotal + b.InterestReceivable +
                    b.ShortTermInvestments + b.TradeDebtorsTotal;
  b.TotalAssets = b.CurrentAssets + b.BuildingsAndMachinery + b.PlantsUnderConstruction + b.WarehousesTotal;

  double accrued = 0.0;
  for (int a = 1; a < n.accounts; ++a) accrued += c.AccruedInterest(a);
  b.AccruedInterestPayable = -accrued;
  for (int u = 0; u < n.units; ++u) b.TradeCreditorsTotal += c.TradeCreditors(u);
  const double overdraft = -std::min(0.0, c.CashBalance);
  b.CurrentLiabilities = b.AccruedInterestPayable + overdraft + b.TradeCreditorsTotal;
  double loans = 0.0;
  // Accounts from 2 on are loans: principal less regular and voluntary repayments, with the sign
  // reversed when stored.
  for (int a = 2; a < n.accounts; ++a)
    loans += static_cast<double>(c.AccountPrincipal(a)) - c.RegularRepayments(a) - c.VoluntaryRepayments(a);
  b.BankLoans = -loans;
  // A balancing figure: with assets 1,000, current liabilities 200, loans 300, share capital 400,
  // taxes paid 20 and dividends paid 10, it gives 130, the income before tax and dividends.
  b.AccumulatedIncome = b.TotalAssets - b.CurrentLiabilities - b.BankLoans - c.ShareCapital + c.TaxesPaid +
                        c.DividendsPaid;
  return b;
}

TaxPosition ComputeTaxPosition(const GameContext& ctx, const CompanyData& c) {
  TaxPosition t;
  t.Totals = ComputeBalanceTotals(ctx, c);
  BalanceTotals& b = t.Totals;

  const double X = b.AccumulatedIncome;
  const double T0 = c.TaxAtYearStart;
  const double paid = c.TaxesPaid;
  // H: dividends declared, dividends paid and the profit retained at the start of the year.
  const double H = static_cast<double>(c.Dividends) + c.DividendsPaid + c.RetainedProfitAtYearStart;
  const double M = b.MaximumWritedownProvision;

  float rate = FinanceParameter(ctx, 7) / 100.0f;
  // A rate of 0 or 1 would divide by zero in 1/e or 1/(1 - e) below.
  if (rate == 1.0f || rate == 0.0f) rate = 0.3f;
  const double e = rate;

  // F: the profit after tax that goes with the tax already assessed at the start of the year.
  const double F = (1.0 / e - 1.0) * T0;
  // V: the provision that leaves no profit retained in the year.
  const double V = F > H ? X - H - T0 : X - H / (1.0 - e);
  // The provision is M when M does not exceed V, else V floored at 0: M 50 with V 30 gives 30, and
  // V -10 gives 0.
  const double P = M > V ? std::max(0.0, V) : M;

  // Tax never falls below the tax at year start: X 1,000, P 50, e 0.3 and T0 200 give max(200,
  // 285) = 285, so the tax of the year is 85.
  b.AccumulatedTax = std::max(T0, (X - P) * e);
  b.CurrentTaxDue = std::max(0.0, b.AccumulatedTax - paid);
  b.TaxOfTheYear = b.AccumulatedTax - T0;
  b.RetainedForThePeriod = X - P - H - b.AccumulatedTax;
  t.Provision = P;
  t.Rate = e;
  return t;
}

float SumAccumulatedAmounts(const CompanyData& c) {
  const CopyCounts n = CountsOf(c);

  // The four scalar expense accounts, then the per-unit, per-product and per-market ones, all
  // summed in float.
  float sum = c.UnitAbolishmentCosts + c.GeneralAdministrationCosts + c.UnitMoveCosts + c.MarketSurveyCosts;
  for (int u = 0; u < n.units; ++u) {
    sum += c.UnitAdministrationCosts(u);
    sum += c.RawMaterialsHoldingCosts(u);
    sum += c.FinishedGoodsHoldingCosts(u);
    sum += c.ProductionImprovementCosts(u);
    sum += c.ProjectDevelopmentCosts(u);
  }
  for (int j = 0; j < n.products; ++j) {
    sum += c.ProductAdoptionCosts(j);
    sum += c.DevelopmentCosts(j);
  }
  for (int m = 0; m < n.markets; ++m) {
    sum += c.MarketEstablishmentCosts(m);
    for (int j = 0; j < n.products; ++j) sum += c.AdvertisingCosts(m, j);
  }
  return sum;
}

void ComputeBalanceTotals(GameContext& ctx, int slot) {
  BalanceTotals& b = ctx.BalanceWorkTotals;
  // The tax figures belong to the last tax position and stay; everything else starts afresh.
  BalanceTotals fresh;
  // An unknown slot leaves fresh at all zeros.
  if (const CompanyData* copy = SlotOrNull(ctx, slot)) fresh = ComputeBalanceTotals(ctx, *copy);
  fresh.RetainedForThePeriod = b.RetainedForThePeriod;
  fresh.TaxOfTheYear = b.TaxOfTheYear;
  fresh.AccumulatedTax = b.AccumulatedTax;
  fresh.CurrentTaxDue = b.CurrentTaxDue;
  b = fresh;
}

double ComputeTaxPosition(GameContext& ctx, int slot) {
  const CompanyData* copy = SlotOrNull(ctx, slot);
  if (copy == nullptr) {
    // Unlike the balance-only version, an unknown slot here also clears the four tax members.
    ctx.BalanceWorkTotals = BalanceTotals{};
    return 0.0;
  }
  const TaxPosition t = ComputeTaxPosition(ctx, *copy);
  ctx.BalanceWorkTotals = t.Totals;
  return t.Provision;
}

float SumAccumulatedAmounts(GameContext& ctx, int slot) {
  const CompanyData* copy = SlotOrNull(ctx, slot);
  return copy == nullptr ? 0.0f : SumAccumulatedAmounts(*copy);
}

void WriteDownStocks(GameContext& ctx, int slot) {
  CompanyData* copy = SlotOrNull(ctx, slot);
  if (copy == nullptr) return;
  CompanyData& c = *copy;
  const CopyCounts n = CountsOf(c);
  // Accounting parameter i as a fraction: 80 gives 0.8.
  auto k = [&](int i) { return static_cast<double>(AccountingParameter(ctx, i)) / 100.0; };

  double result = 0.0;
  // Keeps the share k of a stock or debtor value and books the rest as a loss.
  auto keep = [&result](float& value, double share) {
    // Value 1,000 at share 0.8 becomes 800 and lowers result by 200.
    result -= (1.0 - share) * value;
    value = static_cast<float>(value * share);
  };
  // Writes off the share k of a net book value through the accumulated depreciation; what would
  // take the depreciation past the original value is booked as a loss instead.
  auto writeOff = [&result](float original, float& depreciation, double share) {
    // Original 1,000, depreciation 400 and share 0.5 give 700; a share of 1.5 gives 1,300, so 300
    // is booked as a loss and the depreciation stops at 1,000.
    depreciation = static_cast<float>(depreciation + (static_cast<double>(original) - depreciation) * share);
    if (depreciation > original) {
      result -= static_cast<double>(depreciation) - original;
      depreciation = original;
    }
  };

  for (int u = 0; u < n.units; ++u) {
    keep(c.MaterialsOnOrderValue(u), k(3));
    keep(c.MaterialsInTransitValue(u), k(4));
    keep(c.MaterialsAvailableValue(u), k(5));
    for (int j = 0; j < n.products; ++j) {
      // Work in progress keeps nothing, and its whole value is lost.
      result -= c.WorkInProgressValue(u, j);
      c.WorkInProgressValue(u, j) = 0.0f;
      keep(c.FinishedGoodsValue(u, j), k(7));
      keep(c.GoodsInTransitValue(u, j), k(8));
    }
  }
  for (int s = 0; s < n.securities; ++s) {
    // Securities are sold at quote times parameter 9 times units, per thousand; the gain or loss
    // against the purchase value goes to result.
    const double proceeds = static_cast<double>(ctx.ExchangeQuotes[static_cast<size_t>(s)]) *
                            AccountingParameter(ctx, 9) * c.SecurityUnits(s) / 1000.0;
    c.CashBalance += proceeds;
    result += proceeds - c.SecurityPurchaseValues(s);
    c.SecurityPurchaseValues(s) = 0.0f;
    c.SecurityUnits(s) = 0.0f;
  }
  for (int u = 0; u < n.units; ++u)
    for (int j = 0; j < n.products; ++j) keep(c.TradeDebtors(u, j), k(6));
  for (int u = 0; u < n.units; ++u) {
    const double buildingShare = c.UnitStatus[static_cast<size_t>(u)] == 1 ? k(2) : k(0);
    writeOff(c.BuildingsOriginalValue(u), c.BuildingsDepreciation(u), buildingShare);
    writeOff(c.WarehousesOriginalValue(u), c.WarehousesDepreciation(u), k(1));
  }
  // The loss is added to the existing AssetSaleResult rather than replacing it.
  c.AssetSaleResult = static_cast<float>(c.AssetSaleResult + result);
}

}  // namespace krvg
