/*
 * Holds the profit and loss window's rules as free functions keyed by the view number. The view
 * number picks the caption prefix, the colours, the quarter and corporation the window opens on,
 * and whether the view can be drawn at all. PlanAccountPeriod's AccountPeriod then drives both the
 * title text and the loading of the WorkCompany and CompareCompany slots from company files. The
 * slots must be loaded before ComputeProfitAndLossAccount turns them into ProfitAndLossLines,
 * which AccountValuesOf spreads over grid rows and ProfitAndLossAccountTable formats. The arrow
 * functions decide which step buttons show and which quarter each step reaches.
 */
#include "ui/statements/profit_and_loss_logic.h"

#include <algorithm>

#include "data/company_file.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "figures/breakdown_frame.h"

namespace krvg {

namespace {

// The labels of column 1, by row.
struct AccountLabel {
  int Row;
  const char* Text;
};
// Rows 0, 5, 10, 14, 18 and 22 have no label and stay blank as spacers between the sections of the
// account.
constexpr AccountLabel kAccountLabels[] = {
    {1, "Turnover"},
    {2, "Miscellaneous Income"},
    {3, "Cost of Goods Sold"},
    {4, "Gross Profit"},
    {6, "Miscellaneous Costs"},
    {7, "Production Overheads"},
    {8, "Depreciation"},
    {9, "Operating Profits"},
    {11, "Profit/Loss on Assets Sold"},
    {12, "Transaction Costs"},
    {13, "Profits Before Interest and Tax"},
    {15, "Interest Received"},
    {16, "Interest Payable"},
    {17, "Profits Before Tax"},
    {19, "Change in Provision"},
    {20, "Taxation"},
    {21, "PROFIT/LOSS FOR THE PERIOD"},
    {23, "Dividends"},
    {24, "RETAINED FOR THE PERIOD"},
};

// A linear search over the six result rows; ProfitAndLossAccountTable calls it once for each of
// the 25 rows.
bool IsResultRow(int row) {
  return std::find(kAccountResultRows.begin(), kAccountResultRows.end(), row) != kAccountResultRows.end();
}

}  // namespace

// Any value outside 7 to 13 becomes 7. For example, 5 gives 7, and 12 stays 12.
int ProfitAndLossViewOrDefault(int view) {
  return view >= kProfitAndLossFirstView && view <= kProfitAndLossLastView ? view : kProfitAndLossFirstView;
}

// The closing view 12 is not stored: it keeps its quarter at load, but it reads the live state
// like the current views.
bool IsStoredProfitAndLossView(int view) { return view == 10 || view == 11 || view == 13; }

// Views 11 and 13 share "Annual ", so the competitor's account carries the same prefix as the own
// stored year.
std::string ProfitAndLossPrefix(int view) {
  switch (view) {
    case 7: return "Current ";
    case 8: return "Current Quarterly ";
    case 9: return "Current Annual ";
    case 10: return "Quarterly ";
    case 11:
    case 13: return "Annual ";
    case 12: return "Closing ";
    default: return "";
  }
}

std::string ProfitAndLossCaption(int view) { return ProfitAndLossPrefix(view) + "Profit and Loss Account * Demo"; }

// Views 8 and 10 share one pair, and views 9 and 11 share another; 12 and any other value keep the
// design colours.
ProfitAndLossColours ProfitAndLossColoursOf(int view) {
  switch (view) {
    case 7: return {0x0000C000u, 0x0080C0FFu};
    case 8:
    case 10: return {0x00008000u, 0x0080C0FFu};
    case 9:
    case 11: return {0x00FF8080u, 0x00800000u};
    case 13: return {0x00FFC0C0u, 0x00FF8080u};
    default: return kProfitAndLossDesignColours;
  }
}

// With current quarter 9, view 10 opens on 8 and view 12 returns the shownQuarter passed in
// unchanged.
int ShownQuarterAtLoad(int view, int currentQuarter, int shownQuarter) {
  switch (view) {
    case 10: return currentQuarter - 1;
    case 11:
    case 13: return LastCompletedYearEnd(currentQuarter);
    case 12: return shownQuarter;
    default: return currentQuarter;
  }
}

// An own corporation of 1 gives 2; any other own corporation, such as 3, gives 1.
int ShownCorporationAtLoad(int view, int ownCorporation) {
  if (view != 13) return ownCorporation;
  return ownCorporation == 1 ? 2 : 1;
}

// With two corporations, view 13 is drawable at quarter 6 but not at quarter 5; every other view
// is always drawable.
bool ProfitAndLossViewDrawable(int view, int numberOfCorporations, int currentQuarter) {
  return view != 13 || (numberOfCorporations >= 2 && currentQuarter >= 6);
}

AccountPeriod ProfitAndLossPeriod(const GameContext& ctx, int view, int shownQuarter) {
  return PlanAccountPeriod(ctx, AccountKindOfView(view), shownQuarter);
}

std::string ProfitAndLossPeriodText(const GameContext& ctx, int view, int shownQuarter, int shownCorporation) {
  const AccountPeriod period = ProfitAndLossPeriod(ctx, view, shownQuarter);
  // shownCorporation indexes CorporationNames as it stands; outside the vector the name line is
  // empty.
  const std::string name = shownCorporation >= 0 && size_t(shownCorporation) < ctx.CorporationNames.size()
                               ? Trim(ctx.CorporationNames[size_t(shownCorporation)])
                               : std::string();
  // The "\r\n" breaks give the title its three lines in the word-wrapped title grid.
  return ProfitAndLossPrefix(view) + "Profit and Loss Account of" + "\r\n" + name + "\r\n" + " for the period " +
         FormatDate(period.FirstDay, "mmmm d, yyyy") + "," + " to " + FormatDate(period.LastDay, "mmmm d, yyyy");
}

// col3 writes element 1, which is grid column 3. Only rows 15 and 16 fill element 0 (column 2), so
// row 16 shows the gross interest payable beside the net interest. Rows not written stay 0.
AccountValues AccountValuesOf(const ProfitAndLossLines& l) {
  AccountValues v{};
  auto col3 = [&v](int row, double amount) { v[size_t(row)][1] = amount; };
  col3(1, l.Turnover);
  col3(2, l.MiscellaneousIncome);
  col3(3, l.CostOfGoodsSold);
  col3(4, l.GrossProfit);
  col3(6, l.MiscellaneousCosts);
  col3(7, l.ProductionOverheads);
  col3(8, l.Depreciation);
  col3(9, l.OperatingProfit);
  col3(11, l.AssetSalesResult);
  col3(12, l.TransactionCosts);
  col3(13, l.ProfitBeforeInterestAndTax);
  v[15][0] = l.InterestReceived;
  v[16][0] = l.InterestPayable;
  col3(16, l.NetInterest);
  col3(17, l.ProfitBeforeTax);
  col3(19, l.ChangeInProvision);
  col3(20, l.Taxation);
  col3(21, l.ProfitForPeriod);
  col3(23, l.Dividends);
  col3(24, l.RetainedForPeriod);
  return v;
}

// Every row gets both amount cells, blank rows included; there the zero amount is formatted with
// flag 0.
FigureTable ProfitAndLossAccountTable(const DataContext& ctx, const AccountValues& values) {
  FigureTable t(kAccountGridRows, kAccountGridCols);
  for (int c = 0; c < kAccountGridCols; ++c) t.SetColWidth(c, kAccountGridColWidths[size_t(c)]);
  for (const AccountLabel& label : kAccountLabels) t.Set(label.Row, 1, label.Text);
  for (int row = 0; row < kAccountGridRows; ++row) {
    const bool result = IsResultRow(row);
    if (result)
      for (int c = 1; c < kAccountGridCols; ++c) t.Cell(row, c).Bold = true;
    t.Cell(row, 2).Text = FormatAmount(ctx, values[size_t(row)][0], 0);
    t.Cell(row, 3).Text = FormatAmount(ctx, values[size_t(row)][1], result ? 1 : 0);
  }
  return t;
}

// Out-of-range corporations read nothing but still return the earlier period, so the caller's
// record of it stays in step. No error is caught here.
int LoadProfitAndLossPeriods(GameContext& ctx, int view, int shownQuarter, int shownCorporation) {
  const AccountPeriod period = ProfitAndLossPeriod(ctx, view, shownQuarter);
  if (shownCorporation < 1 || shownCorporation > ctx.NumberOfCorporations) return period.EarlierPeriod;
  // Current kinds take their later state from LiveCompany, so only the stored kinds read the later
  // quarter into the work slot.
  if (!IsCurrentKind(period.Kind))
    ReadCompanyFileBlocks(ctx, kWorkSlot, period.LaterPeriod, shownCorporation, kProfitAndLossBlockCodes);
  LoadProfitAndLossEarlierPeriod(ctx, period.EarlierPeriod, shownCorporation);
  return period.EarlierPeriod;
}

void LoadProfitAndLossEarlierPeriod(GameContext& ctx, int earlierPeriod, int shownCorporation) {
  if (shownCorporation < 1 || shownCorporation > ctx.NumberOfCorporations) return;
  ReadCompanyFileBlocks(ctx, kCompareSlot, earlierPeriod, shownCorporation, kProfitAndLossBlockCodes);
}

// The tax position is computed from the same slot that supplied the later state, after the
// figures, so that it is left in place.
ProfitAndLossLines ComputeProfitAndLossAccount(GameContext& ctx, int view) {
  const AccountKind kind = AccountKindOfView(view);
  const bool current = IsCurrentKind(kind);
  const CompanyData& later = current ? ctx.LiveCompany : ctx.WorkCompany;
  const CorporationFigures figures = ComputeCorporationFigures(ctx, later, ctx.CompareCompany, BasisOf(kind));
  ComputeTaxPosition(ctx, current ? kLiveSlot : kWorkSlot);
  return figures.Lines;
}

// For example, view 10 with shown quarter 8 and current quarter 9 shows both left arrows but
// neither right arrow, since 8 < 8 and 8 < 5 both fail. Views 11 and 13 leave the quarter arrows
// hidden and without a tooltip.
ProfitAndLossArrows ProfitAndLossArrowsFor(int view, int shownQuarter, int currentQuarter, int numberOfCorporations) {
  ProfitAndLossArrows a;
  if (view == 10) {
    a.leftarrow[0] = {shownQuarter > 1, "Previous Quarter"};
    a.rightarrow[0] = {shownQuarter < currentQuarter - 1, "Next Quarter"};
    a.leftarrow[1] = {shownQuarter > 4, "One Year Earlier"};
    a.rightarrow[1] = {shownQuarter < currentQuarter - 4, "One Year Later"};
  }
  if (view == 11 || view == 13) {
    a.leftarrow[1] = {shownQuarter > 7, "Previous Year"};
    a.rightarrow[1] = {shownQuarter < currentQuarter - 4, "Next Year"};
  }
  if (view == 13 && numberOfCorporations > 1 && currentQuarter > 5) {
    // Up leads to the next company, Down to the previous one.
    a.uparrow = {true, "Next Company"};
    a.downarrow = {true, "Previous Company"};
  }
  return a;
}

// The conditions match ProfitAndLossArrowsFor, so a key press steps only where an arrow would
// show. For example, view 11 with arrow 1 goes from 8 to 4, but gives nothing from 7.
std::optional<int> PreviousPeriodQuarter(int view, int arrow, int shownQuarter) {
  if (arrow == 0 && view == 10 && shownQuarter > 1) return shownQuarter - 1;
  if (arrow == 1 && ((view == 10 && shownQuarter > 4) || ((view == 11 || view == 13) && shownQuarter > 7)))
    return shownQuarter - 4;
  return std::nullopt;
}

// For example, view 11 with arrow 1, shown quarter 4 and current quarter 9 gives 8, because 4 < 5.
std::optional<int> NextPeriodQuarter(int view, int arrow, int shownQuarter, int currentQuarter) {
  if (arrow == 0 && view == 10 && shownQuarter < currentQuarter - 1) return shownQuarter + 1;
  if (arrow == 1 && (view == 10 || view == 11 || view == 13) && shownQuarter < currentQuarter - 4)
    return shownQuarter + 4;
  return std::nullopt;
}

int ArrowOfPeriodKeys(int view) { return view == 11 || view == 13 ? 1 : 0; }

// With 3 corporations and own corporation 2, shown corporation 1 goes to 3 (2 is skipped) and
// shown corporation 3 wraps to 1. The loop bound ends the search when only the own corporation
// exists; the shown corporation is then returned.
int NextCorporation(int shownCorporation, int ownCorporation, int numberOfCorporations) {
  int c = shownCorporation;
  for (int i = 0; i < numberOfCorporations; ++i) {
    c = c >= numberOfCorporations || c < 1 ? 1 : c + 1;
    if (c != ownCorporation) return c;
  }
  return shownCorporation;
}

// With 3 corporations and own corporation 3, shown corporation 1 wraps to 3 (skipped) and gives 2.
int PreviousCorporation(int shownCorporation, int ownCorporation, int numberOfCorporations) {
  int c = shownCorporation;
  for (int i = 0; i < numberOfCorporations; ++i) {
    c = c <= 1 || c > numberOfCorporations ? numberOfCorporations : c - 1;
    if (c != ownCorporation) return c;
  }
  return shownCorporation;
}

}  // namespace krvg
