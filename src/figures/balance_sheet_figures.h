// The balance sheet of one company data copy as plain values: the 34 items of the two sides
// (items 0 to 16 the assets, 17 to 33 the liabilities and equity) with the value column each
// shows its amount in, and the views of the balance sheet window with the copy, the period and
// the opening basis each reads. The windows and overviews place these; nothing here reads a
// file or touches a company data slot.
#pragma once

#include <array>
#include <optional>

#include "data/company_data.h"
#include "data/company_file.h"
#include "figures/periods.h"

namespace krvg {

class GameContext;

inline constexpr int kBalanceSheetItems = 34;
inline constexpr int kFirstLiabilityItem = 17;
// Value columns: 0 the two sub-totals, 1 the detail lines, 2 the first-level lines and totals.
inline constexpr int kNoValueColumn = -1;

struct BalanceSheetItem {
  double Amount = 0.0;
  int ValueColumn = kNoValueColumn;  // kNoValueColumn for the headings
};
using BalanceSheetItems = std::array<BalanceSheetItem, kBalanceSheetItems>;

// The views: 0 current, 1 current quarterly, 2 current annual, 3 quarterly, 4 annual, 5 closing,
// 6 a competitor's annual and 20 the current balance sheet beside the liquidity actions.
inline constexpr int kLiquidityView = 20;

// A view that is none of these (a damaged setting) is shown as the current balance sheet.
int BalanceSheetViewOrDefault(int view);
// The stored views read a snapshot into WorkCompany and ignore refreshes from outside.
bool IsStoredBalanceSheetView(int view);
// The slot of the copy shown: kLiveSlot in the current views, kWorkSlot in the stored ones.
int BalanceSheetSlot(int view);
// Whose retained profit counts as the opening balance of the equity.
OpeningBasis BalanceSheetOpeningBasis(int view);

// The quarter a view opens on: the current quarter in the current views, the last closed
// quarter in view 3, the last closed year end in views 4 and 6 (0 in the first game year); the
// closing view keeps what it had.
int BalanceSheetShownQuarterAtLoad(int view, int currentQuarter, int shownQuarter);
// The own corporation, or in the competitor's view corporation 1 (2 when the own is 1).
int BalanceSheetShownCorporationAtLoad(int view, int ownCorporation);
// The period a stored view reads into WorkCompany; nothing for the current views.
std::optional<int> BalanceSheetPeriodRead(int view, int shownQuarter);
// The competitor's view draws nothing without a competitor or before quarter 6.
bool BalanceSheetViewDrawable(int view, int numberOfCorporations, int currentQuarter);

// Every item of the copy as the view shows it. The provision and the tax due are the copy's own
// tax position; the opening retained profit is the view's snapshot and the dividends the copy's.
BalanceSheetItems ComputeBalanceSheetItems(const GameContext& ctx, const CompanyData& copy, int view);

}  // namespace krvg
