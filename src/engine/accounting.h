// The game's accounting rules over one copy of a corporation's company data, named by its slot
// (0 LiveCompany, 1 WorkCompany, 2 CompareCompany): the balance-sheet totals, the tax position
// with the provision for stock write-down, the sum of the cumulative expense accounts, and the
// liquidation balance.
#pragma once

namespace krvg {

class GameContext;
struct CompanyData;

// The balance-sheet and tax figures of the copy last computed. ComputeBalanceTotals overwrites
// every member but the last four, ComputeTaxPosition those four as well; a report reads them
// right after its own call.
//
// The statement and overview windows know several members by other names. Where their texts
// say one of these, they mean the member on the left:
//
//   member                     balance sheet, breakdowns     profit and loss, reports    overviews
//   -------------------------  ----------------------------  --------------------------  -------------------------
//   MaterialsOnOrderTotal      -                             -                           -
//   MaterialsInTransitTotal    -                             -                           -
//   RawMaterialsStockTotal     RawMaterialsTotal             MaterialsStockTotal         RawMaterialsTotal
//   WorkInProgressTotal        -                             -                           -
//   FinishedGoodsTotal         -                             -                           -
//   GoodsInTransitTotal        -                             -                           -
//   InterestReceivable         -                             -                           InterestReceivableTotal
//   ShortTermInvestments       -                             SecuritiesTotal             ShortTermInvestmentsTotal
//   TradeDebtorsTotal          -                             -                           -
//   BuildingsAndMachinery      -                             BuildingsNetTotal           BuildingsTotal
//   PlantsUnderConstruction    -                             PlantsUnderConstructionTotal PlantsUnderConstructionTotal
//   WarehousesTotal            -                             WarehousesNetTotal          -
//   StockValueTotal            StockBase                     -                           StockTotal
//   MaximumWritedownProvision  MaximumProvision              MaxWritedownProvision       -
//   CurrentAssets              -                             -                           -
//   TotalAssets                -                             -                           -
//   AccruedInterestPayable     AccruedInterestOwed           InterestPayable             -
//   TradeCreditorsTotal        -                             -                           -
//   CurrentLiabilities         CurrentLiabilitiesBeforeTax   -                           -
//   BankLoans                  RemainingLoans                LoansOutstanding            -
//   AccumulatedIncome          IncomeToDate                  ProfitBeforeTaxToDate       ResultToDate
//   AccumulatedTax             TaxChargedToDate              TaxToDate                   TaxChargedToDate
//   CurrentTaxDue              -                             TaxDue                      -
//   TaxOfTheYear               TaxOnCurrentIncome            TaxForYear                  TaxChargedInYear
//   RetainedForThePeriod       -                             RetainedForYear             RetainedForYear
//   ("-": the same name, or not named there.)
//
// Company data scalars go by other names there too: scalar 1, SecuritySaleResult here, is
// "SecurityTradingResult" in the profit and loss texts and "AssetSaleResult" in the overview
// texts; scalar 29, AssetSaleResult here, is "AssetRevaluationResult" in the overview texts.
// Likewise TaxAtStart/TaxAtQuarterStart/TaxAtYearStart are the "TaxChargedAt..." scalars,
// WritedownProvisionAtStart/AtQuarterStart the "ProvisionAt..." ones, CumulativeDividends
// "DividendsDeclared"/"DividendsCharged" and TaxesPaid "TaxPaid".
struct BalanceTotals {
  // Twelve category totals, summed in single precision.
  float MaterialsOnOrderTotal = 0.0f;
  float MaterialsInTransitTotal = 0.0f;
  float RawMaterialsStockTotal = 0.0f;
  float WorkInProgressTotal = 0.0f;
  float FinishedGoodsTotal = 0.0f;
  float GoodsInTransitTotal = 0.0f;
  float InterestReceivable = 0.0f;
  float ShortTermInvestments = 0.0f;
  float TradeDebtorsTotal = 0.0f;
  float BuildingsAndMachinery = 0.0f;
  float PlantsUnderConstruction = 0.0f;
  float WarehousesTotal = 0.0f;

  // Thirteen figures in double precision.
  double StockValueTotal = 0.0;
  double MaximumWritedownProvision = 0.0;
  double TotalAssets = 0.0;
  double AccruedInterestPayable = 0.0;
  double TradeCreditorsTotal = 0.0;
  double CurrentLiabilities = 0.0;  // the overdraft in use included
  double BankLoans = 0.0;           // principal still owed, positive
  double CurrentAssets = 0.0;
  double RetainedForThePeriod = 0.0;  // set by ComputeTaxPosition
  double TaxOfTheYear = 0.0;          // set by ComputeTaxPosition
  double AccumulatedTax = 0.0;        // set by ComputeTaxPosition
  double CurrentTaxDue = 0.0;         // set by ComputeTaxPosition
  double AccumulatedIncome = 0.0;     // income since the start, before provision, tax, dividends
};

// The tax position of one copy: its balance totals with the four tax members set, the provision
// for stock write-down, and the tax rate it was charged at (after a rate of 0 or 100 percent
// became 30 percent).
struct TaxPosition {
  BalanceTotals Totals;
  double Provision = 0.0;
  double Rate = 0.0;
};

// The same rules over one copy held anywhere, returning their figures and touching no game state:
// what the report figures compute with. The parameters are read from ctx. ComputeBalanceTotals
// leaves the four tax members at 0.
BalanceTotals ComputeBalanceTotals(const GameContext& ctx, const CompanyData& copy);
TaxPosition ComputeTaxPosition(const GameContext& ctx, const CompanyData& copy);
float SumAccumulatedAmounts(const CompanyData& copy);

// Adds up the balance sheet of the slot's copy into ctx.BalanceWorkTotals (all but the four tax
// members). A slot other than 0, 1 or 2 leaves every total at 0.
void ComputeBalanceTotals(GameContext& ctx, int slot);

// Computes the balance totals, then the tax position of the fiscal year: the accumulated tax,
// the tax due, the tax of the year and the profit retained in it. Returns the provision for
// stock write-down. A tax rate of 0 or 100 percent counts as 30 percent.
double ComputeTaxPosition(GameContext& ctx, int slot);

// The sum of the cumulative general, unit, product and market expense accounts of the slot's
// copy; the difference between two copies is the period's total of these costs.
float SumAccumulatedAmounts(GameContext& ctx, int slot);

// Turns the slot's copy into its liquidation balance: stocks, debtors and securities at the
// share of their value that a liquidation keeps, work in progress at nothing, buildings and
// warehouses written down; the loss goes to AssetSaleResult. The copy stays so in memory until
// it is read again from a file.
void WriteDownStocks(GameContext& ctx, int slot);

}  // namespace krvg
