#include "ui/framework/figure_popup_logic.h"

#include <cmath>

#include "data/text_helpers.h"

namespace krvg {

PopupPlace PlacePopup(PopupAnchor anchor, double gridLeft, double gridTop, double x, double y, double width,
                      double height) {
  const double endLeft = MaxOf(100.0, gridLeft + x - width);
  const double top = gridTop + y - height;
  switch (anchor) {
    case PopupAnchor::EndingAtPointer: return {endLeft, MaxOf(0.0, top)};
    case PopupAnchor::BeginningAtPointer: return {gridLeft + x, top};
    case PopupAnchor::EndingAtPointerAnyTop: return {endLeft, top};
  }
  return {endLeft, top};
}

bool PopupOverhangs(double left, double width, double windowWidth) {
  return left + width > windowWidth - kPopupRightMargin;
}

double SlidEndLeft(double left, double width, double windowWidth) {
  if (!PopupOverhangs(left, width, windowWidth)) return left;
  const double steps = std::ceil((left + width - (windowWidth - kPopupRightMargin)) / kPopupSlideStep);
  return left - steps * kPopupSlideStep;
}

}  // namespace krvg

namespace krvg {

namespace {

// The balance-sheet rows that open an item breakdown, by side.
bool BalanceSheetItemOfRow(int row, int& side, int& item) {
  if ((row >= 3 && row <= 12) || (row >= 14 && row <= 16)) {
    side = 0;
    item = row - 2;
    return true;
  }
  side = 1;
  if (row >= 21 && row <= 26) item = row - 20;
  else if (row == 29) item = 9;
  else if (row == 32) item = 12;
  else return false;
  return true;
}

// The overview's profit and loss rows by the rows of the profit and loss window.
int ProfitAndLossItemOfRow(int row) {
  switch (row) {
    case 1: return 1;
    case 3: return 3;
    case 4: return 4;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 12: return 15;
    case 13: return 16;
    case 15: return 19;
    case 16: return 20;
    default: return 0;
  }
}

bool IsLiveView(int view) {
  return view == 0 || view == 1 || view == 2 || view == 5 || view == 7 || view == 8 || view == 9 || view == 12;
}

}  // namespace

OverviewPress OverviewPressAt(int view, bool salesReportShown, int row, int column, int corporations,
                              int shownQuarter) {
  OverviewPress p;
  if (salesReportShown || column < 1 || column > corporations) return p;
  p.Corporation = column;
  p.Period = IsLiveView(view) ? 10000 : shownQuarter;
  if (view >= 0 && view <= 5) {
    if (!BalanceSheetItemOfRow(row, p.Side, p.Item)) return OverviewPress{};
    p.What = OverviewPress::Opens::BalanceSheetItem;
    p.Pause = kBalanceSheetPause;
  } else if (view >= 7 && view <= 12) {
    p.Item = ProfitAndLossItemOfRow(row);
    if (p.Item == 0) return OverviewPress{};
    p.What = OverviewPress::Opens::ProfitAndLossItem;
    p.Pause = kAccountPause;
  } else if (view == 14 || view == 15) {
    if (row < 1 || row > 7) return OverviewPress{};
    p.What = OverviewPress::Opens::Indicator;
    p.Item = row;
  } else {
    return OverviewPress{};
  }
  return p;
}

}  // namespace krvg
