/*
 * Works out where a figure breakdown pop-up stands beside the pointer and where its leftward slide
 * stops, as plain arithmetic in twips with no widget involved.
 */
#include "ui/framework/figure_popup_logic.h"

#include <cmath>

#include "data/text_helpers.h"

namespace krvg {

PopupPlace PlacePopup(PopupAnchor anchor, double gridLeft, double gridTop, double x, double y, double width,
                      double height, double shownLeft, double shownTop) {
  const double endLeft = MaxOf(shownLeft + 100.0, gridLeft + x - width);
  const double top = gridTop + y - height;
  switch (anchor) {
    case PopupAnchor::EndingAtPointer: return {endLeft, MaxOf(shownTop, top)};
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
  // Rounding up counts a partial step as a whole one: left 5000, width 3000 and window 7905
  // overhang by 8000 − 7805 = 195, so 20 steps end the slide at 4800.
  const double steps = std::ceil((left + width - (windowWidth - kPopupRightMargin)) / kPopupSlideStep);
  return left - steps * kPopupSlideStep;
}

}  // namespace krvg
