// The corporation badge on the window on show, and the game clock drawn on its quit picture.
// The geometry is badge_logic's; here the real controls are read and moved.
#pragma once

namespace krvg {

struct WindowEnvironment;

// Lines up CurrentForm's badge for layout 1 (full badge), 2 (icon beside the quit picture) or 3
// (icon under it), shows the logotype and the station icon, and draws the clock hands. A window
// that arranges its badge without the controls of its layout breaks the window contract.
void ArrangeCorporationBadge(WindowEnvironment& env, int layout);

// The minute and hour hands (Line1, Line2) of the game time around the centre of CurrentForm's
// clock face (Image1; Image2 on the Gazette); on the memo window also the date and time in
// Label1.
void DrawClockHands(WindowEnvironment& env);

}  // namespace krvg
