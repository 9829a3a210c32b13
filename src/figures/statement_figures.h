// The figures of a corporation's statements for one period: the profit and loss lines, the
// provision and tax figures, and the key indicators. The statement windows, the profitability
// report, the overviews and the breakdown pop-ups all show these; they are computed here once,
// from two company data states held anywhere (later and earlier), and come out as plain values.
// Nothing here reads a file, touches a company data slot or BalanceWorkTotals.
//
// A period's figure of a running total is its value in the later state less its value in the
// earlier one; each state is summed over its own counts, so a unit or product added during the
// period contributes its whole later value. Every line is computed in double precision.
#pragma once

#include <optional>

#include "engine/accounting.h"
#include "figures/periods.h"

namespace krvg {

class GameContext;

// The provision and tax figures of the period, and the equity and capital they lead to.
struct PeriodTaxFigures {
  double OpeningProvision = 0.0;
  double ClosingProvision = 0.0;  // what the tax position provides at the period's end
  double ChangeInProvision = 0.0;
  double TaxForPeriod = 0.0;      // the rise of the tax charged to date since the period's start
  double OpeningRetainedProfit = 0.0;
  // The period's profit before tax (on the quarter basis, the profitability report's quarter
  // result; ClosingProvision is its deferred taxation).
  double IncomeBeforeProvisionAndTax = 0.0;
  double IncomeAfterProvisionBeforeTax = 0.0;
  double DeductedLosses = 0.0;    // zero or negative: the opening loss the income absorbs
  double TaxableIncome = 0.0;     // never negative
  double ProfitAfterTax = 0.0;
  double AccumulatedProfit = 0.0;  // all profit retained in the corporation at the period's end
  double TotalEquity = 0.0;
  double LongTermDebt = 0.0;       // bank loans and the provision
  double LongTermCapital = 0.0;    // total assets less current liabilities and tax due
};

// The tax position must be that of the later state.
PeriodTaxFigures ComputePeriodTaxFigures(const CompanyData& later, const TaxPosition& tax, OpeningBasis basis);

// The lines of the profit and loss account; costs are negative. The windows place them in rows
// of their own.
struct ProfitAndLossLines {
  double Turnover = 0.0;
  double MiscellaneousIncome = 0.0;  // a rise of miscellaneous income; a fall is a cost
  double CostOfGoodsSold = 0.0;
  double GrossProfit = 0.0;
  double MiscellaneousCosts = 0.0;
  double ProductionOverheads = 0.0;
  double Depreciation = 0.0;
  double OperatingProfit = 0.0;
  double AssetSalesResult = 0.0;  // assets sold and securities traded
  double TransactionCosts = 0.0;
  double ProfitBeforeInterestAndTax = 0.0;
  double InterestReceived = 0.0;  // the current account
  double InterestPayable = 0.0;   // every other account, with its sign
  double NetInterest = 0.0;
  double ProfitBeforeTax = 0.0;
  double ChangeInProvision = 0.0;
  double Taxation = 0.0;
  double ProfitForPeriod = 0.0;
  double Dividends = 0.0;
  double RetainedForPeriod = 0.0;
};

ProfitAndLossLines ComputeProfitAndLossLines(const CompanyData& later, const CompanyData& earlier,
                                             const PeriodTaxFigures& tax);

// The key indicators of a stored quarter (annualised four times over three months, against the
// quarter's start) or a stored year (over twelve months, against the year's start). An indicator
// whose divisor fails its test is not computed.
enum class IndicatorPeriod { Quarter, Year };
OpeningBasis BasisOf(IndicatorPeriod period);

struct KeyIndicators {
  std::optional<double> LiquidityRatio;        // percent
  std::optional<double> Gearing;               // percent
  std::optional<double> ReturnOnEquity;        // percent a year, after tax
  std::optional<double> ReturnOnTotalCapital;  // percent a year
  std::optional<double> InventoryTurnover;     // times a year
  std::optional<double> CapacityUtilisation;   // percent
  std::optional<double> WarehouseUtilisation;  // percent
};

// The tax position must be that of the later state. Machine hours per item come from row 1 of
// ProductionParameters; a unit's region and product whose column lies outside the table count
// no hours.
KeyIndicators ComputeKeyIndicators(const GameContext& ctx, const CompanyData& later, const CompanyData& earlier,
                                   const TaxPosition& tax, IndicatorPeriod period);

// Machine hours one item of a catalogue product takes in a region (row 1 of
// ProductionParameters); a region and product whose column lies outside the table take none.
double MachineHours(const GameContext& ctx, int region, int product);

// Everything a statement or overview column shows of one corporation for one period.
struct CorporationFigures {
  TaxPosition Tax;           // of the later state
  PeriodTaxFigures Period;   // on the basis of the account's kind
  ProfitAndLossLines Lines;
};
CorporationFigures ComputeCorporationFigures(const GameContext& ctx, const CompanyData& later,
                                             const CompanyData& earlier, OpeningBasis basis);

}  // namespace krvg
