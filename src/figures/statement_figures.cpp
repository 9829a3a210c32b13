/*
 * Computes a corporation's period figures from a later and an earlier company state: the profit
 * and loss lines as differences of running totals, the provision and tax figures with the equity
 * they imply, and the key indicators. The tax position of the later state must be computed first.
 * The period tax figures depend on it, and the profit and loss lines take their provision and tax
 * lines from the period figures; ComputeCorporationFigures runs them in that order. Each state is
 * summed over its own clamped counts.
 */
#include "figures/statement_figures.h"

#include <algorithm>

#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

// A state's own counts, kept within its tables whatever a file held.
struct Counts {
  int units, products, markets, accounts;
};

Counts CountsOf(const CompanyData& c) {
  auto bounded = [](int n) { return std::clamp(n, 0, kMaxEntities); };
  return {bounded(c.NumberOfUnits), bounded(c.NumberOfAdoptedProducts), bounded(c.NumberOfMarkets),
          bounded(c.NumberOfAccounts)};
}

// Sums a unit-by-product table, picked through a member pointer, over the state's own units and
// products.
double SumUnitProduct(const CompanyData& c, const Table2 CompanyData::*table) {
  const Counts n = CountsOf(c);
  const Table2& t = c.*table;
  double sum = 0.0;
  for (int u = 0; u < n.units; ++u)
    for (int p = 0; p < n.products; ++p) sum += t(u, p);
  return sum;
}

double SumUnits(const CompanyData& c, const EntityTable CompanyData::*table) {
  const Counts n = CountsOf(c);
  const EntityTable& t = c.*table;
  double sum = 0.0;
  for (int u = 0; u < n.units; ++u) sum += t(u);
  return sum;
}

double Depreciation(const CompanyData& c) {
  return SumUnits(c, &CompanyData::BuildingsDepreciation) + SumUnits(c, &CompanyData::WarehousesDepreciation);
}

// The interest of every account but the current account's credit side.
double InterestOfOtherAccounts(const CompanyData& c) {
  const Counts n = CountsOf(c);
  double sum = 0.0;
  // Starts at account 1 because account 0, the current account, is read on its own as interest
  // received.
  for (int a = 1; a < n.accounts; ++a) sum += c.AccountInterest(a);
  return sum;
}

double AssetSales(const CompanyData& c) { return static_cast<double>(c.AssetSaleResult) + c.SecuritySaleResult; }

}  // namespace

double MachineHours(const GameContext& ctx, int region, int product) {
  const auto& table = ctx.Params.ProductionParameters;
  const int column = region * ctx.NumberOfProducts + product;
  // A column outside the table yields no hours; for example region 2 with 5 products and product 3
  // gives column 13.
  if (column < 0 || column >= table.cols()) return 0.0;
  return table(1, column);
}

PeriodTaxFigures ComputePeriodTaxFigures(const CompanyData& later, const TaxPosition& tax, OpeningBasis basis) {
  const OpeningFigures opening = OpeningFiguresOf(later, basis);
  const BalanceTotals& b = tax.Totals;
  PeriodTaxFigures f;
  f.OpeningProvision = opening.Provision;
  f.ClosingProvision = tax.Provision;
  f.ChangeInProvision = f.ClosingProvision - f.OpeningProvision;
  f.TaxForPeriod = b.AccumulatedTax - opening.TaxCharged;
  f.OpeningRetainedProfit = opening.RetainedProfit;
  // Adds back what left retained profit during the period (retained profit at the year start,
  // dividends, tax and the provision change) to reach the income before provision and tax.
  f.IncomeBeforeProvisionAndTax = b.RetainedForThePeriod - f.OpeningRetainedProfit + later.RetainedProfitAtYearStart +
                                  later.Dividends + f.TaxForPeriod + f.ChangeInProvision;
  f.IncomeAfterProvisionBeforeTax = f.IncomeBeforeProvisionAndTax - f.ChangeInProvision;
  // The opening loss absorbed by the income. With an opening profit of -500 and income of 300,
  // this is max(-500, -300) = -300 and taxable income is 0; with income of 800 it is -500 and
  // taxable income 300. A negative income or an opening profit gives 0.
  f.DeductedLosses = MaxOf(MinOf(f.OpeningRetainedProfit, 0.0), MinOf(-f.IncomeAfterProvisionBeforeTax, 0.0));
  f.TaxableIncome = MaxOf(0.0, f.IncomeAfterProvisionBeforeTax) + f.DeductedLosses;
  f.ProfitAfterTax = f.IncomeBeforeProvisionAndTax - f.ChangeInProvision - f.TaxForPeriod;
  // Equity is derived downwards: long-term capital less bank loans and the closing provision, then
  // less share capital for the accumulated profit.
  f.LongTermCapital = b.TotalAssets - b.CurrentLiabilities - b.CurrentTaxDue;
  f.TotalEquity = f.LongTermCapital - b.BankLoans - f.ClosingProvision;
  f.AccumulatedProfit = f.TotalEquity - later.ShareCapital;
  f.LongTermDebt = b.BankLoans + f.ClosingProvision;
  return f;
}

ProfitAndLossLines ComputeProfitAndLossLines(const CompanyData& L, const CompanyData& E, const PeriodTaxFigures& tax) {
  ProfitAndLossLines l;
  // R is the running result; each subtotal line is a snapshot of it, so the order of the additions
  // fixes every subtotal.
  double R = 0.0;
  l.Turnover = SumUnitProduct(L, &CompanyData::Turnover) - SumUnitProduct(E, &CompanyData::Turnover);
  R = l.Turnover;
  // A rise of miscellaneous income is income; a fall counts among the miscellaneous costs.
  const double incomeChange = static_cast<double>(L.MiscellaneousIncome) - E.MiscellaneousIncome;
  l.MiscellaneousIncome = MaxOf(incomeChange, 0.0);
  R += l.MiscellaneousIncome;
  l.CostOfGoodsSold =
      -(SumUnitProduct(L, &CompanyData::CostOfGoodsSold) - SumUnitProduct(E, &CompanyData::CostOfGoodsSold));
  R += l.CostOfGoodsSold;
  l.GrossProfit = R;
  l.MiscellaneousCosts =
      -((static_cast<double>(SumAccumulatedAmounts(L)) - SumAccumulatedAmounts(E)) - MinOf(incomeChange, 0.0));
  R += l.MiscellaneousCosts;
  l.ProductionOverheads =
      -(SumUnits(L, &CompanyData::ProductionOverheads) - SumUnits(E, &CompanyData::ProductionOverheads));
  R += l.ProductionOverheads;
  l.Depreciation = -(Depreciation(L) - Depreciation(E));
  R += l.Depreciation;
  l.OperatingProfit = R;
  l.AssetSalesResult = AssetSales(L) - AssetSales(E);
  R += l.AssetSalesResult;
  l.TransactionCosts = -(static_cast<double>(L.TransactionCosts) - E.TransactionCosts);
  R += l.TransactionCosts;
  l.ProfitBeforeInterestAndTax = R;
  l.InterestReceived = static_cast<double>(L.AccountInterest(0)) - E.AccountInterest(0);
  R += l.InterestReceived;
  // Added with its own sign, not negated like the other costs.
  l.InterestPayable = InterestOfOtherAccounts(L) - InterestOfOtherAccounts(E);
  R += l.InterestPayable;
  l.NetInterest = l.InterestReceived + l.InterestPayable;
  l.ProfitBeforeTax = R;
  l.ChangeInProvision = -tax.ChangeInProvision;
  R += l.ChangeInProvision;
  l.Taxation = -tax.TaxForPeriod;
  R += l.Taxation;
  l.ProfitForPeriod = R;
  // Dividends are not part of the profit for the period; they only reduce what is retained.
  l.Dividends = -(static_cast<double>(L.CumulativeDividends) - E.CumulativeDividends);
  l.RetainedForPeriod = R + l.Dividends;
  return l;
}

OpeningBasis BasisOf(IndicatorPeriod period) {
  return period == IndicatorPeriod::Quarter ? OpeningBasis::QuarterStart : OpeningBasis::YearStart;
}

KeyIndicators ComputeKeyIndicators(const GameContext& ctx, const CompanyData& W, const CompanyData& C,
                                   const TaxPosition& tax, IndicatorPeriod period) {
  // F annualises the quarter's returns fourfold; months turns the machine hours into a monthly
  // load against capacity.
  const double F = period == IndicatorPeriod::Quarter ? 4.0 : 1.0;
  const double months = period == IndicatorPeriod::Quarter ? 3.0 : 12.0;
  const PeriodTaxFigures p = ComputePeriodTaxFigures(W, tax, BasisOf(period));
  const BalanceTotals& b = tax.Totals;
  KeyIndicators k;

  // A negative cash balance reduces liquid means, while the overdraft facility counts as liquid
  // and is taken out of the short-term debts.
  const double liquid = b.CurrentAssets + W.OverdraftFacility + MinOf(W.CashBalance, 0.0);
  const double shortDebts = b.CurrentLiabilities + b.CurrentTaxDue - W.OverdraftFacility;
  if (shortDebts > 0) k.LiquidityRatio = 100.0 * liquid / shortDebts;

  const double capital = p.LongTermCapital;
  if (capital > 0) k.Gearing = 100.0 * p.LongTermDebt / capital;

  const double equity = p.TotalEquity;
  // The return on equity divides the profit retained since the opening by the closing equity; a
  // zero divisor leaves the indicator unset.
  if (equity != 0) k.ReturnOnEquity = F * 100.0 * (p.AccumulatedProfit - p.OpeningRetainedProfit) / equity;

  if (capital != 0) k.ReturnOnTotalCapital = F * 100.0 * (b.AccruedInterestPayable + p.IncomeBeforeProvisionAndTax) / capital;

  // Units and products of the later state; the earlier one is read at the same places, where a
  // unit or product it did not have yet holds zeros.
  const Counts n = CountsOf(W);
  double costOfGoods = 0.0, finishedGoods = 0.0, hours = 0.0, items = 0.0;
  double plantCapacity = 0.0, warehouseCapacity = 0.0;
  for (int u = 0; u < n.units; ++u) {
    for (int j = 0; j < n.products; ++j) {
      costOfGoods += static_cast<double>(W.CostOfGoodsSold(u, j)) - C.CostOfGoodsSold(u, j);
      // Holds the later plus the earlier value; the factor 2 in the turnover below makes this sum
      // an average.
      finishedGoods += static_cast<double>(W.FinishedGoodsValue(u, j)) + C.FinishedGoodsValue(u, j);
      hours += (static_cast<double>(W.ProductionVolume(u, j)) - C.ProductionVolume(u, j)) *
               MachineHours(ctx, W.UnitRegions[static_cast<size_t>(u)], W.AdoptedProducts[static_cast<size_t>(j)]);
      items += (static_cast<double>(W.InventoryAvailable(u, j)) + C.InventoryAvailable(u, j)) / 2.0;
    }
    plantCapacity += (static_cast<double>(W.PlantCapacity(u)) + C.PlantCapacity(u)) / 2.0;
    warehouseCapacity += (static_cast<double>(W.UnitWarehouseCapacity(u)) + C.UnitWarehouseCapacity(u)) / 2.0;
  }
  if (finishedGoods > 0) k.InventoryTurnover = F * 2.0 * costOfGoods / finishedGoods;
  // In a quarter with 9000 hours against an average capacity of 4000, this gives 100 * 9000 / 4000
  // / 3 = 75.
  if (plantCapacity > 0) k.CapacityUtilisation = 100.0 * hours / plantCapacity / months;
  if (warehouseCapacity > 0) k.WarehouseUtilisation = 100.0 * items / warehouseCapacity;
  return k;
}

CorporationFigures ComputeCorporationFigures(const GameContext& ctx, const CompanyData& later,
                                             const CompanyData& earlier, OpeningBasis basis) {
  CorporationFigures f;
  f.Tax = ComputeTaxPosition(ctx, later);
  f.Period = ComputePeriodTaxFigures(later, f.Tax, basis);
  f.Lines = ComputeProfitAndLossLines(later, earlier, f.Period);
  return f;
}

}  // namespace krvg
