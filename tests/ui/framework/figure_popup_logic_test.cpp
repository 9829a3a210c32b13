// Where the breakdown pop-up goes beside the pressed point.
#include "ui/framework/figure_popup_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

TEST(FigurePopupPlace, EachAnchorPutsItsCornerAtThePointerWithinItsBounds) {
  struct Case {
    const char* what;
    PopupAnchor anchor;
    double x, y, left, top;
  } cases[] = {
      // The grid stands at 3600, 3120; the pop-up is 3000 x 1000.
      {"lower right corner at the pointer", PopupAnchor::EndingAtPointer, 4000, 2000, 4600, 4120},
      {"kept 100 twips from the left edge", PopupAnchor::EndingAtPointer, -3000, 2000, 100, 4120},
      {"kept below the top", PopupAnchor::EndingAtPointer, 4000, -3000, 4600, 0},
      {"lower left corner at the pointer", PopupAnchor::BeginningAtPointer, 100, -3000, 3700, -880},
      {"any height", PopupAnchor::EndingAtPointerAnyTop, -3000, -3000, 100, -880},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PopupPlace p = PlacePopup(k.anchor, 3600, 3120, k.x, k.y, 3000, 1000);
    EXPECT_EQ(p.Left, k.left);
    EXPECT_EQ(p.Top, k.top);
  }
}

TEST(FigurePopupPlace, SlideEndsWithTheRightEdgeWithinTheWindowLess100) {
  EXPECT_EQ(SlidEndLeft(100, 22210, 20490), -1820);
  EXPECT_EQ(SlidEndLeft(105, 20300, 20490), 85);  // two steps take the right edge to 20,385
  EXPECT_EQ(SlidEndLeft(500, 1000, 20490), 500);  // fits: stays
  EXPECT_FALSE(PopupOverhangs(19390, 1000, 20490));
  EXPECT_TRUE(PopupOverhangs(19391, 1000, 20490));
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

TEST(OverviewPresses, OnlyDetailFiguresOfACorporationOpenAPopup) {
  using Opens = OverviewPress::Opens;
  struct Case {
    const char* what;
    int view;
    bool sales;
    int row, column;
    Opens opens;
    int side, item, period;
  } cases[] = {
      {"debit bank account, live", 0, false, 3, 1, Opens::BalanceSheetItem, 0, 1, 10000},
      {"plants under construction, stored", 3, false, 16, 2, Opens::BalanceSheetItem, 0, 14, 6},
      {"provision for stock writedown", 4, false, 26, 3, Opens::BalanceSheetItem, 1, 6, 6},
      {"retained for the period", 5, false, 32, 3, Opens::BalanceSheetItem, 1, 12, 10000},
      {"current assets heading", 0, false, 2, 1, Opens::Nothing, 0, 0, 0},
      {"total equity", 0, false, 34, 1, Opens::Nothing, 0, 0, 0},
      {"miscellaneous costs", 8, false, 5, 1, Opens::ProfitAndLossItem, 0, 6, 10000},
      {"taxation of a stored year", 11, false, 16, 2, Opens::ProfitAndLossItem, 0, 20, 6},
      {"miscellaneous income", 7, false, 2, 1, Opens::Nothing, 0, 0, 0},
      {"operating profits", 10, false, 8, 1, Opens::Nothing, 0, 0, 0},
      {"warehouse utilisation", 15, false, 7, 1, Opens::Indicator, 0, 7, 6},
      {"the caption column", 14, false, 1, 0, Opens::Nothing, 0, 0, 0},
      {"the average column", 14, false, 1, 4, Opens::Nothing, 0, 0, 0},
      {"the sales reports", 14, true, 1, 1, Opens::Nothing, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const OverviewPress p = OverviewPressAt(k.view, k.sales, k.row, k.column, 3, 6);
    EXPECT_EQ(p.What, k.opens);
    if (p.What == Opens::Nothing) continue;
    EXPECT_EQ(p.Corporation, k.column);
    EXPECT_EQ(p.Side, k.side);
    EXPECT_EQ(p.Item, k.item);
    if (p.What != Opens::Indicator) {
      EXPECT_EQ(p.Period, k.period);
    }
    EXPECT_EQ(p.Pause.has_value(), p.What != Opens::Indicator);
  }
  EXPECT_EQ(OverviewPressAt(4, false, 3, 1, 3, 6).Pause, kBalanceSheetPause);
  EXPECT_EQ(OverviewPressAt(10, false, 1, 1, 3, 6).Pause, kAccountPause);
}

}  // namespace
}  // namespace krvg
