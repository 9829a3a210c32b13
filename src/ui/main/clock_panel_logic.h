// What the main window's clock panel shows and how its memo icons blink, without Qt. The clock
// keeps the times; the panel only writes them: the real date and time, the running quarter's
// number, name and year, the real start and end of the quarter's slot and the share of the slot
// that has passed.
#pragma once

#include <string>

namespace krvg {

struct ClockPanelInput {
  int CurrentQuarter = 0;
  int BaseYear = 2011;
  double CentralTime = 0;     // the real date and time now
  double GameDate = 0;
  double FirstSlotStart = 0;  // QuarterStartTimes(0): when the game starts
  double SlotStart = 0;       // the running quarter's slot (CurrentQuarter > 0)
  double SlotEnd = 0;
};

struct ClockPanelTexts {
  std::string Label4_0;  // real date "dd.mm.yyyy"
  std::string Label4_1;  // real time "hh:mm:ss"
  std::string Label28;   // the quarter's number
  std::string Label3;    // the quarter's name and year
  std::string Label23;   // slot start date
  std::string Label25;   // slot start time
  std::string Label24;   // slot end date
  std::string Label26;   // slot end time
  bool HasProgress = false;
  double Progress = 0;   // 0 to 100
};

ClockPanelTexts ClockPanelFor(const ClockPanelInput& in);

// "January - March" & two blanks & "2012" for quarter 1 of BaseYear 2011; quarter 0 reads
// "October-December" of BaseYear.
std::string QuarterCaption(int quarter, int baseYear);

// The new-memo icons after one tick: with an unread memo Image4 shows and Image7(0) and
// Image7(1) take turns; without, all three are hidden.
struct MemoIcons {
  bool Image4 = false;
  bool Image7_0 = false;
  bool Image7_1 = false;
  bool operator==(const MemoIcons&) const = default;
};
MemoIcons NextMemoIcons(bool unreadMemo, bool image7_1Visible);

}  // namespace krvg
