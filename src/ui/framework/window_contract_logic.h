// The contract between shared code and the window on show, as plain rules: the fixed Tag of
// every window class, the Tag lists that shared code tests, and which public method (with which
// argument list) each occasion calls on the window whose Tag passes. No Qt here: the window side
// (qt_ui_hooks) asks these rules what to do, and the conformance test asks them what every
// window class must offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The lists, as shared code writes them.
namespace taglists {
inline constexpr std::string_view kBourse = "*gazette*productions*finance*";
inline constexpr std::string_view kArrows = "*bs*pl*qa*qb*bank*fin_overview*sales_report*";
inline constexpr std::string_view kNotMaximised =
    "*frmbrowser*krvglogin*makelogo*aboutbox*companylogin*memodialog*display*flash*";
inline constexpr std::string_view kNoClock =
    "*frmbrowser*dev2*intro*end*run*graph*krvglogin*companylogin*display*gazette_old*memodialog*"
    "makelogo*flash*";
inline constexpr std::string_view kBadgeLabels =
    "*krvg*market*productions*transp*investm*finance*sales_report*memorandum*pendingdecisions*"
    "ordsurv*displaysurvey*qa*qb*testy*develop*";
inline constexpr std::string_view kOverviewLabels = "fin_overview*edvar*";
}  // namespace taglists

// ---- the public methods called by name -----------------------------------------------------
// One entry per argument list of the contract.
enum class WindowMethod {
  UpdateDisplay,         // update_display()                                market, Productions, Investm, Finance, CashFlow
  UpdateDisplayDistant,  // update_display(distant_control)                 BS, PL, QA, QB, Bank
  UpdateDisplayReport,   // update_display(distant_control Byte, Index1 Byte) Sales_report
  UpdateDisplaySpecial,  // update_display(Special Integer)                 Transp
  UpDateBourse,          // UpDateBourse()                                  Gazette, Productions, Finance
  UpdateArrows,          // UpdateArrows()                                  Bank, BS, PL, QA, QB, Sales_report, Fin_Overview
  UpdateCalendar,        // update_calendar()                               PendingDecisions
  Display,               // display()                                       PriceDev
};
inline constexpr int kWindowMethodCount = 8;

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
std::vector<WindowCall> CallsAfterQuotationStep(std::string_view tag);
// The running quarter has changed.
std::vector<WindowCall> CallsOnQuarterChange(std::string_view tag);

// The one-argument update_display the live read and the decision logs pass: the transport
// window's Special, everybody else's distant_control.
WindowMethod OneArgumentUpdateDisplayFor(std::string_view tag);

// ---- what every heartbeat does to the window on show ---------------------------------------
struct HeartbeatWindowPlan {
  bool Maximise = false;          // maximise the window when it is not (debug mode off)
  bool DrawClock = false;         // clock hands (on Image2 for the Gazette, else Image1)
  bool ClockFaceIsImage2 = false; // the Gazette's clock face
  bool MemoDateLabel = false;     // the memo window's Label1
  bool ClosingItems = false;      // the main window's closing menu items and Image21
  bool GazetteDate = false;       // the Gazette's Label5(3)
  bool BadgeLabels = false;       // label1000(0..3): name, game date and time, real date, time
  bool OverviewLabels = false;    // label1000(1..4) of the overview window
  bool IconFrame = true;          // every window steps its animated icon
};
HeartbeatWindowPlan PlanHeartbeatForWindow(std::string_view tag, bool isMaximised,
                                           bool debugMode);

// ---- window classes ------------------------------------------------------------------------
// Every window class of the game with its fixed Tag and the argument lists it offers.
struct WindowClassContract {
  const char* ClassName;
  const char* Tag;
  std::vector<WindowMethod> Methods;
};
const std::vector<WindowClassContract>& WindowClassContracts();
// The entry of a class (letter case ignored), or nullptr.
const WindowClassContract* FindWindowClass(std::string_view className);

// The controls of the shared operations that a window class carries by design (besides the
// clock and label controls the heartbeat plan asks of its Tag).
struct WindowControlNeeds {
  bool ShortcutMenu = false;  // Menushortcut with menuselection(0..28)
  bool HintGrid = false;      // MSFlexGrid100 with Label100
  bool InCellEditor = false;  // TextGrid
  int BadgeLayout = 0;        // 1, 2 or 3; 0 for a window without the corporation badge
};
WindowControlNeeds ControlsCarriedBy(std::string_view className);

// Letter case folded the way the Tag and control-name comparisons fold it (ASCII only).
std::string FoldCase(std::string_view text);

}  // namespace krvg
