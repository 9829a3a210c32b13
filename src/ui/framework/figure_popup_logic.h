// Where a figure breakdown pop-up goes beside the pressed point, and how far it slides to fit
// the window. Twips throughout.
#pragma once

#include <optional>

namespace krvg {

// Which corner of the pop-up meets the pointer.
enum class PopupAnchor {
  // Its lower right corner, kept 100 twips from the window's left edge and below its top: the
  // profit and loss account and the overviews.
  EndingAtPointer,
  // Its lower left corner: the assets of the balance sheet.
  BeginningAtPointer,
  // Its lower right corner, kept 100 twips from the left edge only: the rest of the balance sheet.
  EndingAtPointerAnyTop,
};

struct PopupPlace {
  double Left = 0.0;
  double Top = 0.0;
};

// gridLeft/gridTop: the pressed grid on the window; x, y: the pointer inside the grid.
PopupPlace PlacePopup(PopupAnchor anchor, double gridLeft, double gridTop, double x, double y, double width,
                      double height);

// A pop-up slides once its right edge lies beyond the window's width less this margin, by this
// step at a time, until it no longer does.
inline constexpr double kPopupRightMargin = 100.0;
inline constexpr double kPopupSlideStep = 10.0;
bool PopupOverhangs(double left, double width, double windowWidth);
// The left edge the slide ends at.
double SlidEndLeft(double left, double width, double windowWidth);

// How long a pop-up stays put before it slides: a balance-sheet item one second, a profit and
// loss item two; an indicator never slides.
inline constexpr double kBalanceSheetPause = 1.0;
inline constexpr double kAccountPause = 2.0;

}  // namespace krvg

namespace krvg {

// What a press on a figure of the financial overviews opens. The caption column, the "Average"
// column, the sales reports and every heading and total row open nothing.
struct OverviewPress {
  enum class Opens { Nothing, BalanceSheetItem, ProfitAndLossItem, Indicator };
  Opens What = Opens::Nothing;
  int Corporation = 0;  // the pressed column
  int Side = 0;         // balance sheet: 0 assets, 1 liabilities and equity
  int Item = 0;         // the item of the statement window, or the indicator row (1 to 7)
  int Period = 0;       // the period code of an item breakdown: 10000, or the shown quarter
  std::optional<double> Pause;  // the wait before an item pop-up slides; indicators never slide
};

// view: the overview's view (0 to 5 balance sheets, 7 to 12 accounts, 14 and 15 indicators);
// salesReportShown: the quarterly sales reports are on show (whatever view was chosen last).
OverviewPress OverviewPressAt(int view, bool salesReportShown, int row, int column, int corporations,
                              int shownQuarter);

}  // namespace krvg
