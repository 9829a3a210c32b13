/*
 * Tests the balance sheet logic without any window. The fixture gives Alpha the shared company in
 * the first game year. Grid lays out a grid for the chosen layout, computes the items of a view,
 * fills the grid and, on the liabilities side, writes the opening row, and tests then compare cell
 * texts. Further tests check captions, titles, opening labels and colours, and the rules that
 * choose the quarter, corporation and stored period each view opens on.
 */
#include "ui/statements/balance_sheet_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "support/small_world.h"
#include "ui/statements/balance_sheet_fixture.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// Alpha in the first game year with the shared balance sheet.
class BalanceSheetTest : public ::testing::Test {
 protected:
  BalanceSheetTest() {
    testing::SetUpSmallWorld(ctx, folder.path());
    ctx.BaseYear = 2011;
    ctx.CurrentQuarter = 1;
    ctx.GameDate = DateSerial(2012, 2, 10) + 0.25;
    // Padded to 20 characters; the titles show just "Alpha", so the trailing blanks never reach
    // them.
    ctx.CorporationNames[1] = "Alpha               ";
    ctx.LiveCompany = testing::BalanceSheetFixture();
  }

  // Only the liabilities grid gets the opening label, since the opening-balance row sits on that
  // side (row 17 in the traditional layout, row 6 in the EU one). View 0 is the current sheet.
  FigureTable Grid(int grid, int view = 0) {
    FigureTable t = LayOutBalanceSheetGrid(grid, ctx.BalanceType);
    const BalanceSheetItems items = ComputeBalanceSheetItems(ctx, ctx.LiveCompany, view);
    FillBalanceSheetGrid(ctx, BalanceValuesOf(items, grid, ctx.BalanceType), t);
    if (grid == kLiabilitiesGrid)
      WriteOpeningLabel(BalanceSheetOpeningLabel(ctx, view, ctx.CurrentQuarter, 0.0), ctx.BalanceType, t);
    return t;
  }

  struct Expect {
    int row, col;
    const char* text;
  };
  static void Check(const FigureTable& t, std::initializer_list<Expect> cells) {
    for (const Expect& e : cells) EXPECT_EQ(t.Cell(e.row, e.col).Text, e.text) << "(" << e.row << "," << e.col << ")";
  }

  testing::TempFolder folder;
  GameContext ctx;
};

// Assets: fixed 1,000,000 − 200,000 = 800,000, plus stock 100,000, gives 900,000; the overdrawn
// cash leaves the debit row empty. Income is the residual 900,000 − 30,000 − 50,000 − 200,000 −
// 500,000 = 120,000. The provision is 45 % of 100,000 = 45,000, and the tax 30 % of 75,000 =
// 22,500. Current liabilities are 50,000 + 30,000 + 22,500 = 102,500, and 102,500 + 200,000 +
// 45,000 = 347,500.
TEST_F(BalanceSheetTest, TraditionalLayoutBalancesBothSides) {
  const FigureTable assets = Grid(kAssetsGrid);
  Check(assets, {{4, 6, "100,000"}, {5, 5, ""}, {13, 5, "100,000"}, {17, 6, "800,000"}, {18, 5, "800,000"},
                 {22, 6, "900,000"}, {2, 1, "ASSETS"}, {5, 2, "Current Bank Account (Debit)"}});
  const FigureTable liabilities = Grid(kLiabilitiesGrid);
  Check(liabilities, {{4, 6, "102,500"}, {5, 5, "50,000"}, {7, 5, "30,000"}, {8, 5, "22,500"}, {9, 6, "200,000"},
                      {10, 6, "45,000"}, {11, 4, "347,500"}, {15, 6, "500,000"}, {16, 6, "52,500"},
                      {17, 2, "Opening Balance 1.1.12"}, {17, 3, "Opening Balance 1.1.12"}, {17, 5, ""},
                      {18, 5, "52,500"}, {20, 4, "552,500"}, {22, 6, "900,000"}, {11, 3, "Total Liabilities"}});
  // Column 4 of the assets carries nothing and is hidden at width 0.
  EXPECT_EQ(assets.ColWidth(4), 0);
  for (int row = 0; row < kBalanceGridRows; ++row) EXPECT_EQ(assets.Cell(row, 4).Text, "") << row;
  // Labels span from their start column to column 3; headings and totals are bold.
  EXPECT_TRUE(liabilities.MergeRow(17));
  EXPECT_EQ(liabilities.Cell(15, 1).Text, "Ordinary Share Capital");
  EXPECT_TRUE(liabilities.Cell(15, 6).Bold);
  EXPECT_FALSE(liabilities.Cell(18, 5).Bold);
  EXPECT_EQ(liabilities.Cell(18, 1).Text, "");
}

TEST_F(BalanceSheetTest, EuLayoutPutsFixedAssetsAndEquityFirst) {
  ctx.BalanceType = 1;
  Check(Grid(kAssetsGrid), {{2, 1, "ASSETS"}, {4, 6, "800,000"}, {10, 6, "100,000"}, {12, 5, "100,000"},
                            {20, 2, "Current Bank Account (Debit)"}, {22, 6, "900,000"}});
  Check(Grid(kLiabilitiesGrid), {{2, 1, "EQUITY"}, {6, 2, "Opening Balance 1.1.12"}, {9, 4, "552,500"},
                                 {20, 4, "347,500"}, {19, 5, "50,000"}, {11, 1, "LIABILITIES"}});
  // Item numbers past either end, here 34 and −1, land on row 22, the grand-total row of both
  // layouts.
  EXPECT_EQ(BalanceSheetRow(34, 1), 22);
  EXPECT_EQ(BalanceSheetRow(-1, 0), 22);
}

// Equity is 920,000 − 230,000 = 690,000, so retained profit is 690,000 − 1,000,000 = −310,000. The
// year's result is −310,000 − 5,000 opening − 10,000 dividends = −325,000.
TEST_F(BalanceSheetTest, ALossAndACashSurplusShowWithTheirSigns) {
  ctx.LiveCompany.CashBalance = 20000.0;
  ctx.LiveCompany.ShareCapital = 1000000.0f;
  ctx.LiveCompany.Dividends = 10000.0f;
  ctx.LiveCompany.RetainedProfitAtStart = 5000.0f;
  // Debit side 20,000, no overdraft; a loss makes no provision and no tax.
  Check(Grid(kAssetsGrid), {{5, 5, "20,000"}, {4, 6, "120,000"}, {22, 6, "920,000"}});
  Check(Grid(kLiabilitiesGrid), {{5, 5, ""}, {4, 6, "30,000"}, {8, 5, ""}, {10, 6, ""}, {11, 4, "230,000"},
                                 {16, 6, "-310,000"}, {17, 5, "5,000"}, {18, 5, "-325,000"}, {19, 5, "10,000"},
                                 {20, 4, "690,000"}, {22, 6, "920,000"}});
}

// Quarter numbers count quarter ends from the game's start: 0 is December 31, 2011, 1 is March 31,
// 2012 and 4 is December 31, 2012. The current quarterly sheet opens at the start of the current
// quarter 3, 1.7.12.
TEST_F(BalanceSheetTest, ViewsHaveTheirCaptionTitleOpeningAndColours) {
  ctx.CurrentQuarter = 3;
  ctx.GameDate = DateSerial(2012, 8, 1);
  struct Case {
    int view, shownQuarter;
    const char *caption, *title, *opening;
  };
  const Case cases[] = {
      {0, 3, "Current Balance Sheet * Demo", "Current Balance Sheet of Alpha at August 1, 2012",
       "Opening Balance 1.1.12"},
      {1, 3, "Current Quarterly Balance Sheet * Demo", "Current Quarterly Balance Sheet of Alpha at August 1, 2012",
       "Opening Balance 1.7.12"},
      {2, 3, "Current Annual Balance Sheet * Demo", "Current Annual Balance Sheet of Alpha at August 1, 2012",
       "Opening Balance 1.1.12"},
      {3, 1, "Quarterly Balance Sheet * Demo", "Quarterly Balance Sheet of Alpha at March 31, 2012",
       "Opening Balance 1.1.12"},
      {4, 0, "Annual Balance Sheet * Demo", "Annual Balance Sheet of Alpha at December 31, 2011",
       "Opening Balance 1.1.11"},
      {6, 4, "Competitor's Annual Balance Sheet * Demo", "Annual Balance Sheet of Alpha at December 31, 2012",
       "Opening Balance 1.1.12"},
      {20, 3, "Liquidity Management Decisions  * Demo", "Current Balance Sheet of Alpha at August 1, 2012",
       "Opening Balance 1.1.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_EQ(BalanceSheetCaption(c.view), c.caption);
    EXPECT_EQ(BalanceSheetTitle(ctx, c.view, c.shownQuarter, 1, 0.0), c.title);
    EXPECT_EQ(BalanceSheetOpeningLabel(ctx, c.view, c.shownQuarter, 0.0), c.opening);
  }
  // The closing view takes its date from the last argument instead of the shown quarter.
  const double closing = DateSerial(2013, 6, 30);
  EXPECT_EQ(BalanceSheetTitle(ctx, 5, 0, 1, closing), "Closing Balance Sheet of Alpha at June 30, 2013");
  EXPECT_EQ(BalanceSheetOpeningLabel(ctx, 5, 0, closing), "Closing Balance 30.6.13");

  EXPECT_EQ(BalanceSheetColoursOf(0).Window, 0x0000C000u);
  EXPECT_EQ(BalanceSheetColoursOf(3).Window, 0x00008000u);
  EXPECT_EQ(BalanceSheetColoursOf(2).Window, 0x00FF8080u);
  EXPECT_EQ(BalanceSheetColoursOf(2).Panel, 0x00800000u);
  EXPECT_EQ(BalanceSheetColoursOf(6).Panel, 0x00FF8080u);
  EXPECT_EQ(BalanceSheetColoursOf(20).Window, 0x00C0C0FFu);
  EXPECT_EQ(BalanceSheetColoursOf(20).Panel, 0x008080FFu);
}

// Current views read no stored period. Quarterly view 3 shows the last closed quarter (6 → 5).
// Annual views fall back to the last closed year end: 9 → 8, 4 → 0, and 10 → 8 for view 6.
TEST(BalanceSheetViews, EachViewOpensOnItsQuarterCorporationAndPeriod) {
  struct Case {
    int view, currentQuarter, shown, corporationOfOwn1;
    std::optional<int> period;
  };
  const Case cases[] = {
      {0, 6, 6, 1, std::nullopt}, {1, 6, 6, 1, std::nullopt}, {20, 6, 6, 1, std::nullopt},
      {3, 6, 5, 1, 5},            {4, 4, 0, 1, 0},            {4, 9, 8, 1, 8},
      {6, 10, 8, 2, 8},           {5, 9, 7, 1, kClosingPeriod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    // The third argument gives the shown quarter only for the closing view 5 among these cases.
    const int shown = BalanceSheetShownQuarterAtLoad(c.view, c.currentQuarter, 7);
    EXPECT_EQ(shown, c.shown);
    // Competitor view 6 opens on corporation 2 when the own corporation is 1.
    EXPECT_EQ(BalanceSheetShownCorporationAtLoad(c.view, 1), c.corporationOfOwn1);
    EXPECT_EQ(BalanceSheetPeriodRead(c.view, shown), c.period);
    EXPECT_EQ(IsStoredBalanceSheetView(c.view), c.period.has_value());
  }
  // With own corporation 3, the competitor view starts at corporation 1.
  EXPECT_EQ(BalanceSheetShownCorporationAtLoad(6, 3), 1);
  EXPECT_FALSE(BalanceSheetViewDrawable(6, 1, 9));
  EXPECT_FALSE(BalanceSheetViewDrawable(6, 3, 5));
  EXPECT_TRUE(BalanceSheetViewDrawable(6, 2, 6));
  // A view number with no meaning falls back to view 0.
  EXPECT_EQ(BalanceSheetViewOrDefault(9), 0);
}

}  // namespace
}  // namespace krvg
