// What a balance-sheet figure is made of: the table the pop-up shows while the player holds the
// button on a figure of the balance sheet window or of the overviews' balance sheets. Item k of
// a side is the (k + 2)-th line of that side (items 1 to 14 of the assets, 1 to 12 of the
// liabilities and equity): a single account, the units, the units by product, the securities,
// the loans, or the short computation that ends in the pressed figure.
#pragma once

#include <optional>

#include "figures/figure_table.h"

namespace krvg {

class GameContext;
struct CompanyData;

inline constexpr int kAssetsSide = 0;
inline constexpr int kLiabilitiesSide = 1;

struct BalanceSheetBreakdownRequest {
  int Side = kAssetsSide;
  int Item = 0;
  int Period = 0;       // the period code of the sheet shown (10000 the live state, 10001 the closing one)
  int Corporation = 1;  // 1 to NumberOfCorporations
  int View = 0;         // the balance sheet's view, or the overviews' own
  bool FromOverview = false;
};

// What a breakdown reads of a company data file: the balance sheet's blocks and the securities
// held, which a competitor's market value is taken from.
inline constexpr const char* kBalanceSheetBreakdownBlockCodes = "$EGIK.02g&+PQTULhik%";

// Reads the shown period into WorkCompany where the sheet is not the live one on show: the stored
// views, and the overviews' current views. The liquidity view and the balance sheet window's
// current views read nothing, nor does a corporation that is not one of the game's.
void LoadBalanceSheetBreakdown(GameContext& ctx, const BalanceSheetBreakdownRequest& request);

// The slot of the copy the figures come from: LiveCompany for the balance sheet window's current
// views, WorkCompany otherwise.
int BalanceSheetBreakdownSlot(const BalanceSheetBreakdownRequest& request);

// The table of the item; nothing for an assets item without one (the heading "Fixed Assets", or
// an item outside 1 to 14). A liabilities item without a layout, or another side, gives the bare
// frame of "Account" and "Amount".
std::optional<FigureTable> BalanceSheetBreakdownTable(const GameContext& ctx,
                                                      const BalanceSheetBreakdownRequest& request);

// The items the balance sheet window opens a breakdown for: every asset detail line, and of the
// liabilities the credit account, accrued interest, creditors, tax, loans, provision, share
// capital and retained profit.
bool BalanceSheetItemHasBreakdown(int side, int item);
// The items whose breakdown is a computation over the tax position.
bool BalanceSheetItemUsesTaxPosition(int side, int item);

}  // namespace krvg
