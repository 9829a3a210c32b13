/*
 * Works out where the badge's controls go and where the clock hands point, in twips and without
 * touching widgets. ArrangeBadge copies the designed boxes, moves them for the layout and then
 * sets the station icon's visibility. ClockHandsFor turns the game date's hour and minute into two
 * segments from the face's centre.
 */
#include "ui/framework/badge_logic.h"

#include <cmath>

#include "data/dates.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

double CentreOf(const TwipsBox& b) { return b.Left + b.Width / 2; }
void CentreOn(TwipsBox& b, double x) { b.Left = x - b.Width / 2; }

}  // namespace

BadgeArrangement ArrangeBadge(int layout, const BadgeControls& designed, std::string_view tag,
                              bool managementMenuShown, const WindowCatalog& windows) {
  BadgeArrangement out;
  BadgeControls& c = out.Controls;
  c = designed;
  // Layout 1 puts everything on Shape4's horizontal centre and centres Shape5 vertically inside
  // Shape4.
  if (layout == 1) {
    const double x = CentreOf(c.Shape4);
    CentreOn(c.Shape5, x);
    c.Shape5.Top = c.Shape4.Top + c.Shape4.Height / 2 - c.Shape5.Height / 2;
    CentreOn(c.Image1, x);
    for (auto& label : c.label1000) CentreOn(label, x);
    CentreOn(c.Image10, x);
    c.Label10.Top = c.Image10.Top + 50;
    // The logotype goes just left of the quit picture, with its bottom level with the icon's.
    c.Image11.Left = c.Image1.Left - c.Image11.Width;
    c.Image11.Top = c.Image10.Top + c.Image10.Height - c.Image11.Height;
    if (TagInList(tag, windows.Lists().CommentsBesideQuit)) {
      c.CommentsButton.Left = c.Image1.Left + c.Image1.Width;
      c.CommentsButton.Top = c.Image10.Top + c.Image10.Height - c.CommentsButton.Height;
      out.CommentsButtonPlaced = true;
    }
  } else if (layout == 2 || layout == 3) {
    // Layout 2 centres the icon vertically on the quit picture, and layout 3 centres it
    // horizontally.
    if (layout == 2)
      c.Image10.Top = c.Image1.Top + c.Image1.Height / 2 - c.Image10.Height / 2;
    else
      CentreOn(c.Image10, CentreOf(c.Image1));
    c.Label10.Top = c.Image10.Top + 90;
    CentreOn(c.Label10, CentreOf(c.Image10));
  }
  // Station icon: only the management icon exists in this single-station edition.
  out.ShowsManagementIcon = managementMenuShown;
  out.Image10Visible = managementMenuShown;
  out.Label10Visible = false;
  // This runs for every layout, so Label10 is centred on Image10 even when nothing else moved.
  CentreOn(c.Label10, CentreOf(c.Image10));
  return out;
}

ClockHandLines ClockHandsFor(const TwipsBox& face, double gameDate) {
  // The game keeps Pi in single precision.
  const double pi = static_cast<double>(static_cast<float>(4.0 * std::atan(1.0)));
  const double m = Minute(gameDate);
  const double h = Hour(gameDate);
  const double cx = face.Left + face.Width / 2;
  const double cy = face.Top + face.Height / 2;
  const double r1 = 0.8 * face.Width / 2;
  const double r2 = 0.5 * face.Width / 2;
  // Angles run clockwise from twelve o'clock: 6 degrees per minute and 30 per hour, plus the
  // minute fraction. At 3:30 the hour angle is 90 - 105 = -15 degrees, just below three o'clock.
  const double a1 = pi / 2 - pi * (6 * m) / 180;
  const double a2 = pi / 2 - pi * (30 * (m / 60 + h)) / 180;
  ClockHandLines lines;
  // The y offset is subtracted because twips grow downwards.
  lines.Minute = {cx, cy, cx + r1 * std::cos(a1), cy - r1 * std::sin(a1)};
  lines.Hour = {cx, cy, cx + r2 * std::cos(a2), cy - r2 * std::sin(a2)};
  return lines;
}

}  // namespace krvg
