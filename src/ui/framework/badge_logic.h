// Where the corporation badge's controls go and where the clock hands point. Positions are in
// the window's twips; a control centred on x gets Left = x - Width / 2. No Qt here;
// corporation_badge moves the real controls.
#pragma once

#include <array>
#include <string_view>

#include "ui/framework/window_descriptors.h"

namespace krvg {

struct TwipsBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool operator==(const TwipsBox&) const = default;
};

// The badge's controls as the window designed them; ArrangeBadge returns them placed.
struct BadgeControls {
  TwipsBox Shape4;  // background; its horizontal centre is the badge's axis
  TwipsBox Shape5;  // inner shape
  TwipsBox Image1;  // the quit picture and clock face
  std::array<TwipsBox, 4> label1000;
  TwipsBox Image10;  // station icon
  TwipsBox Label10;  // station number
  TwipsBox Image11;  // logotype
  TwipsBox CommentsButton;
};

struct BadgeArrangement {
  BadgeControls Controls;
  bool Image10Visible = false;  // the management icon, while the management menu is shown
  bool Label10Visible = false;  // the station number: never in this single-station edition
  bool ShowsManagementIcon = false;
  bool CommentsButtonPlaced = false;  // layout 1 windows put it beside the quit picture
};

// Layout 1 (full badge), 2 (icon beside the quit picture) or 3 (icon under it); any other
// layout moves nothing and only applies the station icon's visibility. A layout-1 window whose
// row puts the comments button beside the quit picture (the Tag is in the rows' list) gets it
// placed there.
BadgeArrangement ArrangeBadge(int layout, const BadgeControls& designed, std::string_view tag,
                              bool managementMenuShown, const WindowCatalog& windows = GameWindows());

// ---- the game clock ------------------------------------------------------------------------
struct HandLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct ClockHandLines {
  HandLine Minute;  // Line1
  HandLine Hour;    // Line2
};
// The hands for the game time of `gameDate`, around the centre of the clock face; the minute hand
// is 0.8 and the hour hand 0.5 times half the face's width long.
ClockHandLines ClockHandsFor(const TwipsBox& face, double gameDate);

}  // namespace krvg
