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
    double shownLeft = 0, shownTop = 0;
  } cases[] = {
      // The grid stands at 3600, 3120; the pop-up is 3000 x 1000.
      {"lower right corner at the pointer", PopupAnchor::EndingAtPointer, 4000, 2000, 4600, 4120},
      {"kept 100 twips from the left edge", PopupAnchor::EndingAtPointer, -3000, 2000, 100, 4120},
      {"kept below the top", PopupAnchor::EndingAtPointer, 4000, -3000, 4600, 0},
      {"lower left corner at the pointer", PopupAnchor::BeginningAtPointer, 100, -3000, 3700, -880},
      {"any height", PopupAnchor::EndingAtPointerAnyTop, -3000, -3000, 100, -880},
      // On a window scrolled by 5130 x 600 twips the edges are those of the part that shows.
      {"kept 100 twips from the shown left edge", PopupAnchor::EndingAtPointer, 4000, 2000, 5230, 4120, 5130, 600},
      {"kept below the shown top", PopupAnchor::EndingAtPointer, 6000, -3000, 6600, 600, 5130, 600},
      {"any height also scrolled", PopupAnchor::EndingAtPointerAnyTop, 4000, -3000, 5230, -880, 5130, 600},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PopupPlace p = PlacePopup(k.anchor, 3600, 3120, k.x, k.y, 3000, 1000, k.shownLeft, k.shownTop);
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
