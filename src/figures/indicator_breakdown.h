// What a key indicator of the overviews is made of: the table the pop-up shows while the player
// holds the button on an indicator of a corporation. The four money indicators (liquidity,
// gearing and the two returns) are short computations line by line that end in the percentage;
// the stock turnover and the two utilisations are tables by unit and product with the unit,
// product and corporation totals.
//
// The figures come from a corporation's state at the end of the shown period (later) and at its
// start (earlier) and from the tax position of the later state. Nothing here reads a file or
// touches a company data slot.
#pragma once

#include <optional>

#include "engine/accounting.h"
#include "figures/figure_table.h"
#include "figures/statement_figures.h"

namespace krvg {

class GameContext;

// The indicator rows of the overviews' key indicators.
enum class IndicatorRow {
  Liquidity = 1,
  Gearing = 2,
  ReturnOnEquity = 3,
  ReturnOnTotalCapital = 4,
  InventoryTurnover = 5,
  CapacityUtilisation = 6,
  WarehouseUtilisation = 7,
};

// The money breakdowns: caption and amount in two columns, the percentage last.
FigureTable LiquidityBreakdown(const GameContext& ctx, const CompanyData& later, const TaxPosition& tax);
FigureTable GearingBreakdown(const GameContext& ctx, const PeriodTaxFigures& period, const TaxPosition& tax);
FigureTable ReturnOnEquityBreakdown(const GameContext& ctx, const CompanyData& later, const PeriodTaxFigures& period,
                                    IndicatorPeriod span);
FigureTable ReturnOnTotalCapitalBreakdown(const GameContext& ctx, const PeriodTaxFigures& period,
                                          const TaxPosition& tax, IndicatorPeriod span);

// The tables by unit and product. Units and products are those of the later state; the earlier
// one is read at the same places. Every unit and adopted product appears, whatever its state.
FigureTable InventoryTurnoverBreakdown(const GameContext& ctx, const CompanyData& later, const CompanyData& earlier,
                                       IndicatorPeriod span);
FigureTable WarehouseUtilisationBreakdown(const GameContext& ctx, const CompanyData& later,
                                          const CompanyData& earlier);
FigureTable CapacityUtilisationBreakdown(const GameContext& ctx, const CompanyData& later, const CompanyData& earlier,
                                         IndicatorPeriod span);

// The breakdown of an indicator row (1 to 7); nothing for another row. The tax position must be
// that of the later state.
std::optional<FigureTable> IndicatorBreakdownTable(const GameContext& ctx, int row, const CompanyData& later,
                                                   const CompanyData& earlier, const TaxPosition& tax,
                                                   IndicatorPeriod span);

}  // namespace krvg
