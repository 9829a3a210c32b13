// The pending-decisions window's rules without Qt: the week the calendar shows and how it turns,
// the headings and lines of the week calendar, the tint of the current game day, the rows of the
// list of pending decisions grouped by category, and the word-wrapped lines of the calendar's cell
// zoom. Everything is read from the displayed corporation's pending lists in memory, with the
// world's names and LiveCompany's markets, products and units; nothing is written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_context.h"

namespace krvg {

// ---- colours ----------------------------------------------------------------------------------------
inline constexpr uint32_t kPendingWindowBack = 0x00C0FFC0u;  // the window's light green
inline constexpr uint32_t kPendingWhite = 0x00FFFFFFu;
inline constexpr uint32_t kPendingBlue = 0x00FF0000u;   // a decision taken
inline constexpr uint32_t kPendingGreen = 0x00008000u;  // a decision taking effect
inline constexpr uint32_t kPendingOlive = 0x0000C0C0u;  // a production run starting
inline constexpr uint32_t kPendingRed = 0x000000FFu;    // payments, express shipments, Sundays
inline constexpr uint32_t kPendingBlack = 0x00000001u;  // regular shipments

// ---- the week calendar ----------------------------------------------------------------------------------
// The calendar grid: rows 0 to 2 the year, the date and the weekday of each column, row 3 empty,
// rows 4 to 23 one line each; column 0 is never written, columns 1 to 7 are Monday to Sunday.
inline constexpr int kCalendarRows = 24;
inline constexpr int kCalendarCols = 8;
inline constexpr int kFirstLineRow = 4;
inline constexpr int kLastLineRow = 23;
inline constexpr int kCalendarColWidth = 1900;
inline constexpr int kCalendarLineHeight = 480;

// The Monday of the week the calendar opens on: the game day's own week, except on a Sunday, when
// it is the week that begins the next day.
int32_t WeekStartOf(double gameDate);

// The week `days` days on (or back). A week that would leave the years 100 to 9999, which the
// calendar cannot name, is refused: nullopt, and the calendar stays where it is.
std::optional<int32_t> TurnedWeek(int32_t weekStart, int days);

struct CalendarHeading {
  std::string Year;     // "yyyy"
  std::string Date;     // "mmmm d"
  std::string Weekday;  // "Monday" to "Sunday"
};
// The headings of columns 1 to 7 (element 0 is column 1).
std::array<CalendarHeading, 7> CalendarHeadings(int32_t weekStart);

// Which day of a pending record a line stands for.
enum class DateKind { Decided = 0, Effective = 1, Started = 2, Paid = 3 };

// One line of the calendar: its cell and the colour of its text.
struct CalendarLine {
  int Row = 0;
  int Col = 0;
  std::string Text;  // code page 1252
  uint32_t Color = 0;
  bool operator==(const CalendarLine&) const = default;
};

// Every line of the corporation's pending decisions whose days fall in the week, in the order the
// lists are scanned (structure, prices, advertising, development, reserved inventory, production,
// materials, transport, the three investments, loans, surveys, stock), each record's days in
// their order. A day holds at most 20 lines; a line without text takes no cell.
std::vector<CalendarLine> CalendarLines(const DecisionContext& game, int corporation, int32_t weekStart);

// The back colour of the date and weekday headings (rows 1 and 2) that update_calendar sets, in
// order: the game day's column tinted and the column before it whitened while the game day is in
// the week; Sunday's column whitened otherwise.
struct HeadingTint {
  int Col = 0;
  uint32_t Color = 0;
  bool operator==(const HeadingTint&) const = default;
};
std::vector<HeadingTint> CalendarTints(double gameDate, int32_t weekStart);

// ---- the list of pending decisions ------------------------------------------------------------------------
inline constexpr int kPendingListCols = 10;
inline constexpr int kPendingTallRow = 480;
// The header texts of the list's ten columns.
std::array<std::string, kPendingListCols> PendingListHeadings();

struct PendingListRow {
  std::array<std::string, kPendingListCols> Cells;  // code page 1252
  uint32_t BackColor = 0;
  uint32_t ForeColor = 0;  // 0 keeps the grid's text colour
  bool Tall = false;       // 480 twips high (a category with no or one decision)
};

// The rows under the header: the nine categories in order, each with a row per pending decision
// of the corporation (one row with the name alone when it has none).
std::vector<PendingListRow> PendingDecisionRows(const DecisionContext& game, int corporation);

// ---- the cell zoom ---------------------------------------------------------------------------------
// A word printed in the zoom box, with its trailing blank, at (X, Y) in twips of the box.
struct ZoomWord {
  std::string Text;
  double X = 0;
  double Y = 0;
  bool operator==(const ZoomWord&) const = default;
};
// The words of a cell's text as the zoom prints them: word by word, each with one blank after it,
// on the current line while it ends before the box's right edge, else at the start of the next
// line. `measure` gives the width in twips of one character.
std::vector<ZoomWord> LayOutZoomText(const std::string& text, double boxWidth, double lineHeight,
                                     const std::function<double(char)>& measure);

}  // namespace krvg
