// The contract between shared code and the window on show, as plain rules: the Tag tests that
// shared code runs on the lists built from the window rows, and which public method (with which
// argument list) each occasion calls on the window whose Tag passes. No Qt here: the window side
// (qt_ui_hooks) asks these rules what to do, and the conformance test asks them what every
// window class must offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/window_descriptors.h"

namespace krvg {

// ---- the Tag tests ---------------------------------------------------------------------------
// "*" & Tag & "*" occurs in the list, letter case ignored. An empty Tag gives "**", which no
// list holds.
bool TagInList(std::string_view tag, std::string_view list);
// The bare Tag occurs anywhere in the text, letter case ignored (the maximise rule tests this
// way, so "krvg" is found in "krvglogin" and "pl" in "display"; an empty Tag is always found).
bool TagOccursIn(std::string_view tag, std::string_view text);
// Tag & "*" occurs in the text (the overview labels' test).
bool TagStarOccursIn(std::string_view tag, std::string_view text);
// Exact comparison, letter case ignored.
bool TagIs(std::string_view tag, std::string_view expected);

// The lists themselves are built from the window rows (window_descriptors.h): GameWindows().Lists().

// ---- the public methods called by name -----------------------------------------------------
// The method's name and argument list as a text, e.g. "update_display(distant_control)".
const char* WindowMethodSignature(WindowMethod method);

struct WindowCall {
  WindowMethod Method;
  int16_t First = 0;   // distant_control or Special
  int16_t Second = 0;  // Index1
  bool operator==(const WindowCall&) const = default;
};
// "update_display(1,0)", "UpDateBourse()" and so on, as the recorders write them.
std::string DescribeCall(const WindowCall& call);

// The calls each occasion makes on the window with this Tag, in order (empty when the Tag
// passes no test). (The live read's tests stand with the company data store, which calls the
// hooks itself.)
// A decision log was rebuilt after a decision.
std::vector<WindowCall> CallsAfterDecisionLogRebuilt(std::string_view tag);
// The first heartbeat of a new game day; the price chart is redrawn only while the quotation
// history holds data.
std::vector<WindowCall> CallsOnNewGameDay(std::string_view tag, bool quoteHistoryHasData);
// After a quotation step.
std::vector<WindowCall> CallsAfterQuotationStep(std::string_view tag,
                                                const WindowCatalog& windows = GameWindows());
// The running quarter has changed.
std::vector<WindowCall> CallsOnQuarterChange(std::string_view tag, const WindowCatalog& windows = GameWindows());

// The one-argument update_display the live read and the decision logs pass: the transport
// window's Special, everybody else's distant_control.
WindowMethod OneArgumentUpdateDisplayFor(std::string_view tag);

// ---- what every heartbeat does to the window on show ---------------------------------------
struct HeartbeatWindowPlan {
  bool Maximise = false;          // maximise the window when it is not (debug mode off)
  bool DrawClock = false;         // clock hands, on the window's clock face
  std::string_view ClockFace = "Image1";  // the picture the hands turn on (the Gazette's is Image2)
  std::string_view DateLabel;     // a label the clock writes the date to (the memo window's Label1)
  bool ClosingItems = false;      // the main window's closing menu items and Image21
  bool GazetteDate = false;       // the Gazette's Label5(3)
  bool BadgeLabels = false;       // label1000(0..3): name, game date and time, real date, time
  bool OverviewLabels = false;    // label1000(1..4) of the overview window
  bool IconFrame = true;          // every window steps its animated icon
};
HeartbeatWindowPlan PlanHeartbeatForWindow(std::string_view tag, bool isMaximised, bool debugMode,
                                           const WindowCatalog& windows = GameWindows());

// ---- window classes ------------------------------------------------------------------------
// The row of a class (letter case ignored), or nullptr.
const WindowDescriptor* FindWindowClass(std::string_view className, const WindowCatalog& windows = GameWindows());

// The controls of the shared operations that a window class carries by design (none for a class
// without a row).
WindowControlNeeds ControlsCarriedBy(std::string_view className, const WindowCatalog& windows = GameWindows());

// Letter case folded the way the Tag and control-name comparisons fold it (ASCII only).
std::string FoldCase(std::string_view text);

}  // namespace krvg
