/*
 * Turns the clock's times into the panel's strings and its progress share, and moves the memo
 * icons' blink on by one tick. ClockPanelFor always writes the real date, time and quarter
 * caption, then either the game's start and the bar for quarter 0, or the running slot's start,
 * end and share. A negative quarter leaves the slot labels empty and the bar off. NextMemoIcons
 * swaps the two Image7 flags from the visibility the caller passes in, so the caller feeds each
 * result's Image7_1 back on the next tick.
 */
#include "ui/main/clock_panel_logic.h"

#include <algorithm>
#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// The ratio is clamped to 0..1 before scaling, so a time before the start reads 0 and one past the
// end reads 100. Callers check first that whole is not zero.
double Share(double part, double whole) { return 100.0 * std::clamp(part / whole, 0.0, 1.0); }

}  // namespace

std::string QuarterCaption(int quarter, int baseYear) {
  // ((q + 3) mod 4) + 1, with the remainder taken the positive way for safety's sake.
  const int item = ((quarter + 3) % 4 + 4) % 4 + 1;
  // The year moves on every four quarters: quarter 1 with base 2011 gives floor(0/4)+2011+1 =
  // 2012, and quarter 0 gives floor(-0.25) = -1, so 2011.
  const int year = static_cast<int>(std::floor((quarter - 1) / 4.0)) + baseYear + 1;
  // Picks the item-th entry of the comma list, so quarter 0 gives item 4, "October-December".
  return GetListItem("January - March,April - June,July - September,October-December,", item) + " " + Str(year);
}

ClockPanelTexts ClockPanelFor(const ClockPanelInput& in) {
  ClockPanelTexts t;
  t.Label4_0 = FormatDateDMY(in.CentralTime);
  t.Label4_1 = FormatTimeHMS(in.CentralTime);
  t.Label28 = NumberText(in.CurrentQuarter);
  t.Label3 = QuarterCaption(in.CurrentQuarter, in.BaseYear);
  // Quarter 0 is the time before the game starts: only the end labels are filled, and they hold
  // the game's start.
  if (in.CurrentQuarter == 0) {
    // Before the game: when it will start, and the bar full.
    t.Label24 = FormatDateDMY(in.FirstSlotStart);
    t.Label26 = FormatTimeHMS(in.FirstSlotStart);
    // The bar here measures the game date across quarter 0 of the base year, not the real time.
    const double first = FirstDayOfQuarter(in.BaseYear, 0);
    const double last = LastDayOfQuarter(in.BaseYear, 0);
    // Equal bounds would make the share a division by zero, so the bar stays off.
    if (last != first) {
      t.HasProgress = true;
      t.Progress = Share(in.GameDate - first, last - first);
    }
  } else if (in.CurrentQuarter > 0) {
    t.Label23 = FormatDateDMY(in.SlotStart);
    t.Label25 = FormatTimeHMS(in.SlotStart);
    t.Label24 = FormatDateDMY(in.SlotEnd);
    t.Label26 = FormatTimeHMS(in.SlotEnd);
    // Same guard as above: a zero-length slot shows no bar.
    if (in.SlotEnd != in.SlotStart) {
      t.HasProgress = true;
      t.Progress = Share(in.CentralTime - in.SlotStart, in.SlotEnd - in.SlotStart);
    }
  }
  return t;
}

MemoIcons NextMemoIcons(bool unreadMemo, bool image7_1Visible) {
  MemoIcons icons;
  // Without an unread memo, all three icons come back hidden, whatever state they had before.
  if (!unreadMemo) return icons;
  icons.Image4 = true;
  icons.Image7_0 = image7_1Visible;
  icons.Image7_1 = !image7_1Visible;
  return icons;
}

}  // namespace krvg
