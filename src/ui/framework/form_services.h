// The small services every window calls: centring, enabling a button with its colour, sound
// effects, decision areas, waiting a few seconds and ending the program. The rules behind them
// are in form_services_logic.
#pragma once

#include <cstdint>
#include <string>

#include "platform/screen_metrics.h"
#include "platform/window_scroller.h"
#include "ui/framework/form_services_logic.h"

class QWidget;

namespace krvg {

struct WindowEnvironment;

// ---- placing what floats ------------------------------------------------------------------------
// Every panel, hint, pop-up, zoom, tool window and dialog the game places, shows again or drops
// goes through one of the PlaceFloating forms below: the caller says where the game wants it and
// it lands on the part of the screen the player sees, whole inside it where it fits
// (window_scroller.h). On a window that does not scroll, the place wanted is kept wherever it lies
// on the window. A window of its own is kept in the screen's work area, its corner included. Its
// place is in desktop coordinates, as ScreenRoom is: the game's screen need not stand at the
// desktop's corner.

// The room windows of their own are kept in: the game's screen's work area, in pixels on the
// desktop.
QRect ScreenRoom(const WindowEnvironment& env);
// The part of the screen the player sees, in twips in the coordinates `thing` is placed in.
TwipsRect SeenAreaTwips(const WindowEnvironment& env, const QWidget& thing);
// Places `thing` at `wanted`, in twips, its size included; a window of its own keeps its size.
void PlaceFloating(const WindowEnvironment& env, QWidget* thing, const TwipsRect& wanted, Reckoning reckoning);
// Places `thing`, keeping its size, with its top-left corner (its frame's for a window) at
// (left, top) in twips.
void PlaceFloatingCorner(const WindowEnvironment& env, QWidget* thing, double left, double top, Reckoning reckoning);
// Places `thing` at `wanted`, in pixels, its size included; a window of its own keeps its size.
void PlaceFloatingPixels(const WindowEnvironment& env, QWidget* thing, const QRect& wanted, Reckoning reckoning);
// Shows `thing` again where it stands, as the player left it, moved into the part of the screen
// the player sees if a scroll since took that out of sight.
void ShowFloatingAgain(const WindowEnvironment& env, QWidget* thing);

// The one centring rule, in twips as PlaceFloatingCorner takes them. A window of its own is
// centred by its frame in the screen's work area. A thing on a window is centred by its size on
// the screen the window is drawn for, reckoned from the screen's corner (Reckoning::FromScreen:
// on a window that scrolls, the corner of the part that shows): Left = Screen.Width / 2 -
// Width / 2 and Top = Screen.Height / 2 - Height / 2.
struct TwipsPoint {
  double Left = 0;
  double Top = 0;
};
TwipsPoint CentredPlace(const WindowEnvironment& env, const QWidget& thing);
// A window of its own at (left, top) from the screen's corner, as the game's design gives its
// place, in twips on the desktop as PlaceFloatingCorner takes them: reckoned from the corner of
// the work area, the part of the game's screen that windows take.
TwipsPoint FromScreenCorner(const WindowEnvironment& env, double left, double top);
// `thing` placed at CentredPlace.
void CenterFormOnScreen(WindowEnvironment& env, QWidget* widget);
// The same for the left only: a thing on a window keeps the top its design gives it.
void CenterFormHorizontally(WindowEnvironment& env, QWidget* widget);

// The least top, in twips on the desktop, of a window opened beside the main window (a window is
// placed by its frame, title bar included): the bottom of the main window's menu bar, so the
// menus stay in reach. The top of the work area while the main window is not shown.
double TopBelowMainMenuBar(WindowEnvironment& env);

// Enabled = the value; True (-1) paints the button white, False (0) in the system menu colour,
// any other value changes Enabled only.
void SetButtonEnabled(QWidget* button, int enabled);
// The colour value SetButtonEnabled gave the button last (the design's button face before).
uint32_t ButtonBackColor(const QWidget* button);

// Plays sound effect n ("s" & n & ".krvg" in the program folder) unless sound is switched off;
// returns at once.
void PlaySoundEffect(WindowEnvironment& env, int sound);

// Whether the displayed corporation's decision area is open to the station.
bool IsDecisionAreaOpen(const WindowEnvironment& env, uint8_t satellite, uint8_t area);

// The hourglass, a wait of about the given whole seconds on the game's clock (nothing else
// runs meanwhile), then the arrow.
void WaitSeconds(WindowEnvironment& env, int seconds);

// The common exit of the error traps: the arrow pointer, the error and where it happened on
// standard error, and the end of the program with a non-zero status. Nothing is saved.
inline constexpr int kErrorExitStatus = 1;
void EndProgram(WindowEnvironment& env, const std::string& error, const std::string& where);

// How a fault that ends the game is told: the message on standard error, the arrow pointer and a
// critical box titled "The Korvalen Game" with the message.
void TellGameFault(WindowEnvironment& env, const std::string& message);
// The clock stops for good and the data files get what the game holds, as one set
// (ReleaseDataFiles). Returns the status the program is to end with: 0, or kFileErrorExitStatus
// when that set could not be written or a window's decision met a damaged file; the player has
// then been told (TellGameFault), and the files keep what the writes before left, the files a set
// left in part named.
int CloseGameFiles(WindowEnvironment& env);
// The player's own end of the game, by every way out (the closing sequence, the login's Exit
// Game, the stop buttons): the files are closed (CloseGameFiles) and the program ends with the
// status that gives, 0 when they were written.
void EndProgramNormally(WindowEnvironment& env);

}  // namespace krvg
