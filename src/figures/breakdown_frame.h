// The frame of a profit and loss item breakdown: which company data it loads for the pressed
// item, and which state its figures come from. The profit and loss window and the overviews
// both open a breakdown through it; the breakdown's table is built from what the frame loaded.
#pragma once

#include <optional>

#include "figures/figure_table.h"
#include "figures/periods.h"

namespace krvg {

class GameContext;

// Who loaded the later state: the profit and loss window keeps its periods loaded (its current
// accounts read LiveCompany); the overviews let the breakdown load both periods itself.
enum class BreakdownSource { CallerLoaded, SelfLoaded };

// What the accounts, the balance sheets and the indicators read of a company data file.
inline constexpr const char* kProfitAndLossBlockCodes = "$*3XYZNWCA'=MjEGIK.02g&+PQTULhik";
inline constexpr const char* kBalanceSheetBlockCodes = "$EGIK.02g&+PQTULhik";
inline constexpr const char* kIndicatorBlockCodes = "$EGIK.02g&+PQTULhik3R5V/";

// Reads a corporation's two states of a period: WorkCompany from its later period (the live
// state for the current kinds), CompareCompany from its earlier one. A corporation that is not
// one of the game's reads nothing and gives false.
bool LoadAccountPeriods(GameContext& ctx, int corporation, const AccountPeriod& period, const char* blockCodes);

struct ProfitAndLossBreakdown {
  int Item = 0;         // the row of the profit and loss window's account grid
  AccountKind Kind = AccountKind::SinceStart;
  int Corporation = 0;
  bool Loaded = false;  // false when the corporation is not one of the game's: nothing was read
  int LaterPeriod = 0;  // 10000 for the current kinds
  int EarlierPeriod = 0;
  // The slot the figures come from: LiveCompany (0) when the caller loaded a current account,
  // WorkCompany (1) otherwise; the earlier state is always CompareCompany.
  int FiguresSlot = 1;
};

// The account rows that have a breakdown: turnover, cost of goods sold, gross profit,
// miscellaneous costs, overheads, depreciation, the two interest lines, provision and taxation.
bool HasProfitAndLossBreakdown(int item);

// Makes the breakdown's loads for the item: WorkCompany from the later period (a stored quarter,
// or the live state when the breakdown loads a current account itself), then CompareCompany from
// the earlier period. period is the stored quarter of the stored kinds; the current kinds always
// end with the live state. The loads are made for every item, also one without a breakdown.
ProfitAndLossBreakdown LoadProfitAndLossBreakdown(GameContext& ctx, int item, int period, int corporation,
                                                  AccountKind kind, BreakdownSource source);

// The later state the breakdown's figures come from.
const CompanyData& FiguresOf(const GameContext& ctx, const ProfitAndLossBreakdown& frame);

// The table of the item's breakdown, or nothing for an item without one. Built from the states
// the frame loaded.
std::optional<FigureTable> ProfitAndLossBreakdownTable(const GameContext& ctx, const ProfitAndLossBreakdown& frame);

}  // namespace krvg
