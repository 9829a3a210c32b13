// One row per window class: everything shared code knows about a window besides its own code.
// The row names the class and its Tag, whether the window comes up maximised and carries the
// game clock, the public refresh methods it offers, the controls shared code reaches on it, its
// shell details, how its copy buttons copy, the menu items that open it and the shortcut-menu
// entries it leads to or hides. The Tag lists that shared code tests ("*bs*pl*qa*...") are built
// from the rows, so adding a window is adding its row. No Qt here.
//
// The game's rows are one constexpr table (window_descriptors.cpp). Rows without a class name
// stand for Tags that the lists name for windows this edition does not have (the old login,
// the logotype editor, the development charts, ...): they keep the lists' text, and with it
// which Tags the lists find, as it has always been.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krvg {

// A short list of fixed capacity that a constexpr row can hold inline.
template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) {
      // More items than the row has room for does not compile.
      if (size_ == N) throw "FixedList: too many items for the row";
      items_[size_++] = item;
    }
  }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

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

// ---- the controls of the shared operations ---------------------------------------------------
// What a window class carries by design for shared code (besides the clock and label controls
// the heartbeat plan asks of its Tag).
struct WindowControlNeeds {
  bool ShortcutMenu = false;   // Menushortcut with menuselection(0..28)
  bool HintGrid = false;       // MSFlexGrid100 with Label100
  bool InCellEditor = false;   // TextGrid
  int BadgeLayout = 0;         // 1, 2 or 3; 0 for a window without the corporation badge
  bool BreakdownGrid = false;  // MSFlexGrid200, the figure breakdown pop-up
  bool ChartPicture = false;   // Picture1, the price chart
};

// ---- the shell of the decision and report windows ----------------------------------------------
// When the stop control takes the debug mode's visibility.
enum class StopControlSet { AtLoad, AtEveryActivation, AtLoadAndActivation };
struct ShellMember {
  std::string_view Caption{};
  std::string_view StopControl{};  // the control's name
  std::string_view StopCaption{};
  StopControlSet StopSet = StopControlSet::AtLoad;
  FixedList<std::string_view, 2> DebugLabels{};  // shown and hidden with the stop control at load
  int CommentsPage = 0;
  int CommentsByte = 0;
  int CommentsBit = 0;
};

// ---- the copy to a spreadsheet -------------------------------------------------------------------
enum class GridArrangement {
  Stacked,     // one under another, one empty sheet row between two grids
  SideBySide,  // the next grid starts 8 columns further right, in the same rows
};

enum class CopyWorkbook { ExcelWorksheet, MasterWorksheet };

// How one copy button copies: the first grid's row 0 goes to sheet row FirstRow.
struct CopyRules {
  int FirstRow = 3;
  bool SkipRepeats = true;
  GridArrangement Arrangement = GridArrangement::Stacked;
  CopyWorkbook Workbook = CopyWorkbook::ExcelWorksheet;
};

// The copy buttons XL(FirstIndex) to XL(LastIndex) of a window copy by these rules.
struct CopyButtons {
  int FirstIndex = 0;
  int LastIndex = 0;
  CopyRules Rules{};
};

// ---- the main window's menu items that open a window ------------------------------------------
// The step after the window is shown.
enum class MenuLastStep {
  None,
  MarketPanel,      // market.Command8_Click(LastArg)
  InvestmPanel,     // Investm.Command8_Click(LastArg)
  HideGazetteIcon,  // the main window's Gazette icon is hidden
  MemoTag,          // the memo window's Tag is set to "memorandum" (before the sound)
};

struct MenuOpening {
  const char* MenuName = "";
  int MinQuarter = 0;            // CurrentQuarter needed (0: always)
  bool NeedsCompetitor = false;  // NumberOfCorporations at least 2, tested before the quarter
  std::optional<uint8_t> View{}; // the view the window shows next (its class's view)
  bool Sound2 = true;
  MenuLastStep Last = MenuLastStep::None;
  int LastArg = 0;
  bool LoadFirst = false;  // the window is loaded before it becomes CurrentForm
  // Refusal while too early: title, and the text's parts around the year.
  const char* RefusalTitle = "";
  const char* RefusalBefore = "";
  int RefusalYearOffset = 0;  // BaseYear + this
  const char* RefusalAfter = "";
  // Refusal with fewer than two corporations.
  const char* NoCompetitorTitle = "";
};

// ---- the shortcut menu's entries that lead to a window -------------------------------------------
struct ShortcutOpening {
  int Entry = 0;
  std::optional<uint8_t> View{};  // the view the window shows next
  // The window's Load and Activate run again right after it is shown, so that a window that was
  // already loaded rebuilds itself for the new view.
  bool ReloadAfterShow = false;
};

// ---- the row -----------------------------------------------------------------------------------
struct WindowDescriptor {
  std::string_view ClassName{};  // "" for a Tag of a window this edition does not have
  std::string_view Tag{};
  bool Maximised = true;            // off: in the not-maximised list
  bool Clock = true;                // off: in the no-clock list
  bool BadgeLabels = false;         // label1000(0..3) set by every heartbeat
  bool OverviewLabels = false;      // label1000(1..4) of the overview windows
  bool CommentsBesideQuit = false;  // the badge puts the comments button beside the quit picture
  std::string_view ClockFace = "Image1";  // the picture the clock hands turn on
  std::string_view DateLabel{};           // a label the clock writes the game date and time to
  FixedList<WindowMethod, 4> Methods{};     // the refresh methods offered
  WindowControlNeeds Controls{};
  std::optional<ShellMember> Shell{};       // a member of the decision and report windows' shell
  FixedList<CopyButtons, 4> Copy{};         // the copy buttons that copy something
  FixedList<MenuOpening, 8> MenuItems{};    // the main window's items that open it
  FixedList<ShortcutOpening, 2> ShortcutItems{};  // the shortcut entries that lead to it
  FixedList<int, 2> HiddenShortcutEntries{};      // hidden at design (the entries that lead to itself)
  bool CashFlowKeyToggles = false;  // Ctrl+Shift+C switches the cash-flow tool window on and off
  uint8_t InitialView = 0;          // the view before any menu chose one
  // Off for a tool window that stands beside the window on show and never becomes CurrentForm:
  // no Tag test, heartbeat or shortcut menu reaches it, only its own refresh.
  bool BecomesCurrent = true;

  constexpr bool IsWindowClass() const { return !ClassName.empty(); }
  constexpr bool Offers(WindowMethod method) const {
    for (WindowMethod m : Methods)
      if (m == method) return true;
    return false;
  }
};

// The game's rows.
std::span<const WindowDescriptor> GameWindowRows();

// ---- the Tag lists, built from the rows --------------------------------------------------------
// Each list is "*" & Tag & "*" ... as shared code tests it (the overview list "Tag*Tag*"); a row
// with an empty Tag is in no list.
struct TagLists {
  std::string Bourse;              // offers UpDateBourse()
  std::string Arrows;              // offers UpdateArrows()
  std::string NotMaximised;
  std::string NoClock;
  std::string BadgeLabels;
  std::string OverviewLabels;
  std::string CommentsBesideQuit;
};

// ---- the catalog ---------------------------------------------------------------------------------
// The rows shared code looks windows up in: the game's, and the rows a window group outside the
// game (a test's) adds with its registration.
class WindowCatalog {
 public:
  WindowCatalog();
  // Adds rows; a row of a class (or a Tag-only row of a Tag) already in the catalog replaces it.
  void Add(std::span<const WindowDescriptor> rows);

  const std::vector<const WindowDescriptor*>& Rows() const { return rows_; }
  // The rows of window classes, in table order.
  std::vector<const WindowDescriptor*> Classes() const;
  // The row of a class, letter case ignored; nullptr for a class the game does not know.
  const WindowDescriptor* FindClass(std::string_view className) const;
  // The first row with this Tag, letter case ignored; nullptr for an empty or unknown Tag.
  const WindowDescriptor* FindTag(std::string_view tag) const;
  const TagLists& Lists() const { return lists_; }

 private:
  void Rebuild();
  std::vector<const WindowDescriptor*> rows_;
  TagLists lists_;
};

// The game's catalog.
const WindowCatalog& GameWindows();

}  // namespace krvg
