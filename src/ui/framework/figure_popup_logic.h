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

// gridLeft/gridTop: the pressed grid on the window; x, y: the pointer inside the grid; shownLeft and
// shownTop: the corner of the part of the window the player sees (0, 0 unless it scrolls), which
// the left and top edges above are counted from.
PopupPlace PlacePopup(PopupAnchor anchor, double gridLeft, double gridTop, double x, double y, double width,
                      double height, double shownLeft, double shownTop);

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
