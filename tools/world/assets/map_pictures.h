// The pictures of the transport map: the sky and sea behind it, the hill with its lighthouse and
// the four frames of the turning beam, a buoy, ships both ways, the aircraft on its four courses,
// the switch of the activities, the mark of a shipment that cannot go, and the tariff button.
//
//   Images/map_background.png   sky over sea, painted over the whole transport window
//   Images/map_hill.png         the hill with the lighthouse at the map's right edge (Image7(0))
//   Images/lighthouse0..3.png   beam right, lamp glowing, beam left, lamp glowing (Image7(3..6))
//   Images/map_buoy.png         the buoy at the water line (Image7(1))
//   Images/ship_left.png, ship_right.png
//                               ships heading left and right (Image5(0), (1)): regular transport
//   Images/aircraft_right_down.png, aircraft_right_up.png, aircraft_left_down.png,
//   aircraft_left_up.png        the aircraft (Image4(0..3)): express transport
//   Images/activities_show.png, activities_hide.png
//                               the activities switch while they are hidden and shown (Image14)
//   Images/infeasible.png       the mark beside a shipment that cannot be executed (Image8)
//   Images/tariff.png           the button that shows the tariff (Command6)
#pragma once

#include <vector>

#include "drawing.h"

namespace krvg::assets {

std::vector<Picture> MapPictures();

}  // namespace krvg::assets
