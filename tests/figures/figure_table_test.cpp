// Tables of figures as values, and the names they show.
#include "figures/figure_table.h"

#include <gtest/gtest.h>

#include "data/text_helpers.h"
#include "figures_fixture.h"

namespace krvg::testing {
namespace {

// Shrinking to one column drops column 1, so growing back to two brings a blank cell, not "cut".
// Going from three rows to two then leaves cell (1, 1) blank as well, because its column had been
// cut in between.
TEST(FigureTables, ResizingKeepsTheCellsThatStayAndIgnoresCellsOutside) {
  FigureTable t(2, 2);
  t.Set(1, 1, "kept", true, false, kAlignRightCentre);
  t.Set(0, 1, "cut");
  t.SetMergeRow(1, true);
  t.Resize(3, 1);
  t.Resize(3, 2);
  EXPECT_EQ(t.Cell(0, 1).Text, "");
  t.Resize(2, 2);
  EXPECT_EQ(t.Cell(1, 1).Text, "");  // the column was cut in between

  FigureTable u(2, 2);
  u.Set(1, 1, "kept", true, false, kAlignRightCentre);
  // Growing keeps each surviving cell's text, style and alignment; new columns and rows take the
  // default sizes.
  u.Resize(4, 3);
  EXPECT_EQ(u.Cell(1, 1).Text, "kept");
  EXPECT_TRUE(u.Cell(1, 1).Bold);
  EXPECT_EQ(u.Cell(1, 1).Alignment, kAlignRightCentre);
  EXPECT_EQ(u.ColWidth(2), FigureTable::kDefaultColWidth);
  EXPECT_EQ(u.RowHeight(3), FigureTable::kDefaultRowHeight);

  // Writes outside the grid land nowhere a later read sees: reads outside give empty text, and
  // merge flags past the last column stay false.
  u.Set(9, 9, "nowhere");
  u.Cell(-1, 0).Text = "nowhere";
  EXPECT_EQ(u.Cell(-1, 0).Text, "");
  EXPECT_EQ(u.Cell(9, 9).Text, "");
  u.SetMergeCol(7, true);
  EXPECT_FALSE(u.MergeCol(7));
}

// The width is 2000 + 1500 plus a 15-twip line for each column, giving 3530. The height is three
// default rows plus a line each, giving 765, so 255 per row.
TEST(FigureTables, SizeOnScreenAddsOneGridLineToEveryColumnAndRow) {
  FigureTable t(3, 2);
  t.SetColWidth(0, 2000);
  t.SetColWidth(1, 1500);
  EXPECT_EQ(t.WidthTwips(15), 3530);
  EXPECT_EQ(t.HeightTwips(15), 765);
}

class UnitLabels : public FiguresTest {};

// Own units show their name without the picture digit, then the region. Competitors' units and
// unnamed own units show "Unit n". A region id outside the world leaves the region blank, and
// out-of-range product or region ids give empty names.
TEST_F(UnitLabels, OwnUnitsByTheirNamesCompetitorsByNumber) {
  ctx.RegionNames[0] = FitText("North", 20);
  ctx.RegionNames[1] = FitText("South", 20);
  ctx.UnitNames[1] = FitText("Harbour Works", 20) + "1";
  EXPECT_EQ(UnitLabel(ctx, L, 1, true), "Harbour Works South");
  EXPECT_EQ(UnitLabel(ctx, L, 0, true), "Unit 1 North");
  EXPECT_EQ(UnitLabel(ctx, L, 1, false), "Unit 2 South");
  L.UnitRegions[1] = 200;
  EXPECT_EQ(UnitLabel(ctx, L, 1, false), "Unit 2 ");
  EXPECT_EQ(ProductName(ctx, -1), "");
  EXPECT_EQ(RegionName(ctx, 21), "");
}

}  // namespace
}  // namespace krvg::testing
