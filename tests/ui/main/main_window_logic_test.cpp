// The main window's own rules and its clock panel's texts.
#include <gtest/gtest.h>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "ui/main/about_box_logic.h"
#include "ui/main/clock_panel_logic.h"
#include "ui/main/main_window_logic.h"

namespace krvg {
namespace {

// The prefix is checked with rfind from position 0, which can only match at the start. The
// separator passed in appears doubled between paragraphs.
TEST(MainWindowLogic, ScenarioDescriptionRunsFromTheCorporationsToTheShareCapital) {
  const std::string text = ScenarioDescription("\r\n");
  EXPECT_EQ(text.rfind("There are three Corporations operating: Alpha, Beta and Gamma.\r\n\r\nEach Corporation", 0), 0u);
  const std::string end = "Their Ordinary Share Capital is \u20AC43,000,000.";
  // This guard comes before substr, so a text shorter than the expected ending fails the test
  // instead of throwing out_of_range.
  ASSERT_GE(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  EXPECT_NE(text.find("Standard Bank Loan of \u20AC10,000,000."), std::string::npos);
}

// Names sit at indices 1 to NumberOfCorporations; index 0 is not listed. The leading blank of "
// Beta" is trimmed away.
TEST(MainWindowLogic, CorporationBoxListsTheTrimmedNamesAndItsLogos) {
  DataContext ctx;
  ctx.NumberOfCorporations = 3;
  ctx.CorporationNames[1] = FitText("Alpha", 20);
  ctx.CorporationNames[2] = FitText(" Beta", 20);
  ctx.CorporationNames[3] = FitText("Gamma", 20);
  EXPECT_EQ(CorporationBoxEntries(ctx), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  // Box entries count from zero, so entry 2 maps to corporation 3. Entries past the list, or
  // negative ones, give 0.
  EXPECT_EQ(CorporationOfEntry(ctx, 2), 3);
  EXPECT_EQ(CorporationOfEntry(ctx, 3), 0);
  EXPECT_EQ(CorporationOfEntry(ctx, -1), 0);
  // The logo letter runs one past the corporation number: 1 gives CorplogoB and 3 gives CorplogoD.
  EXPECT_EQ(CorporationLogoGamePath(1), "\\Files\\Initial Files\\CorplogoB.krvg");
  EXPECT_EQ(CorporationLogoGamePath(3), "\\Files\\Initial Files\\CorplogoD.krvg");
  // A count beyond the name table stops at its end.
  ctx.NumberOfCorporations = 250;
  EXPECT_EQ(CorporationBoxEntries(ctx).size(), 20u);
}

TEST(MainWindowLogic, KeysNeedBothShiftAndCtrl) {
  // The second argument is a modifier mask, where 1 is Shift and 2 is Ctrl. Only masks holding
  // both bits match, so 3 and 7 qualify while 1 and 2 do not.
  EXPECT_TRUE(IsHideManagementKey(36, 3));
  EXPECT_TRUE(IsHideManagementKey(36, 7));  // Alt held too
  EXPECT_FALSE(IsHideManagementKey(36, 1));
  EXPECT_FALSE(IsHideManagementKey(36, 2));
  EXPECT_FALSE(IsHideManagementKey(123, 3));
  EXPECT_TRUE(IsDebugModeKey(123, 3));
  EXPECT_FALSE(IsDebugModeKey(123, 2));
  EXPECT_EQ(VersionLine(kProgramRevision), "Internet Version 3.0 Revision: 1");
  EXPECT_STREQ(ManagementButtonTip(false), "Display Part of Game Management Menu");
  EXPECT_STREQ(ManagementButtonTip(true), "Hide Game Management Menu");
}

TEST(ClockPanelLogic, QuarterCaptionCarriesTheYearWithTwoBlanks) {
  // Quarter n falls in year base + (n + 3) / 4 using integer division. For example, 4 gives 2011 +
  // 1 = 2012, 5 gives 2013, and 0 gives 2011 itself, where it reads as October-December.
  EXPECT_EQ(QuarterCaption(1, 2011), "January - March  2012");
  EXPECT_EQ(QuarterCaption(5, 2011), "January - March  2013");
  EXPECT_EQ(QuarterCaption(4, 2011), "October-December  2012");
  EXPECT_EQ(QuarterCaption(7, 2011), "July - September  2013");
  EXPECT_EQ(QuarterCaption(0, 2011), "October-December  2011");
}

// In quarter 0 the slot date and start labels stay empty. Label24 and Label26 announce the first
// slot's start instead.
TEST(ClockPanelLogic, BeforeTheGameTheBarIsFullAndTheStartIsAnnounced) {
  ClockPanelInput in;
  in.BaseYear = 2011;
  in.CurrentQuarter = 0;
  in.GameDate = LastDayOfQuarter(2011, 0);
  in.CentralTime = DateSerial(2024, 5, 6) + TimeSerial(9, 8, 7);
  in.FirstSlotStart = DateSerial(2024, 5, 6) + TimeSerial(9, 10, 0);
  const ClockPanelTexts t = ClockPanelFor(in);
  EXPECT_EQ(t.Label4_0, "06.05.2024");
  EXPECT_EQ(t.Label4_1, "09:08:07");
  EXPECT_EQ(t.Label28, "0");
  EXPECT_EQ(t.Label23, "");
  EXPECT_EQ(t.Label25, "");
  EXPECT_EQ(t.Label24, "06.05.2024");
  EXPECT_EQ(t.Label26, "09:10:00");
  ASSERT_TRUE(t.HasProgress);
  EXPECT_DOUBLE_EQ(t.Progress, 100.0);
}

// Times are day fractions, so adding or subtracting 1 moves a whole day. Progress is the share of
// the slot passed, clamped to 0..100. For example, 7.5 of 30 minutes gives 25.
TEST(ClockPanelLogic, InAQuarterTheBarShowsTheShareOfTheSlotPassed) {
  ClockPanelInput in;
  in.BaseYear = 2011;
  in.CurrentQuarter = 2;
  in.SlotStart = DateSerial(2024, 5, 6) + TimeSerial(10, 0, 0);
  in.SlotEnd = DateSerial(2024, 5, 6) + TimeSerial(10, 30, 0);
  struct Case {
    double now;
    double progress;
  };
  for (const Case c : {Case{in.SlotStart, 0}, Case{in.SlotStart + TimeSerial(0, 7, 30), 25},
                       Case{in.SlotEnd, 100}, Case{in.SlotEnd + 1, 100}, Case{in.SlotStart - 1, 0}}) {
    in.CentralTime = c.now;
    const ClockPanelTexts t = ClockPanelFor(in);
    ASSERT_TRUE(t.HasProgress);
    EXPECT_NEAR(t.Progress, c.progress, 1e-6);
  }
  // CentralTime still holds the last case, a day before the slot, so this call checks the labels
  // rather than the bar.
  const ClockPanelTexts t = ClockPanelFor(in);
  EXPECT_EQ(t.Label3, "April - June  2012");
  EXPECT_EQ(t.Label28, "2");
  EXPECT_EQ(t.Label23, "06.05.2024");
  EXPECT_EQ(t.Label25, "10:00:00");
  EXPECT_EQ(t.Label26, "10:30:00");
  // A slot of no length leaves the bar as it is.
  in.SlotEnd = in.SlotStart;
  EXPECT_FALSE(ClockPanelFor(in).HasProgress);
}

TEST(ClockPanelLogic, MemoIconsAlternateWhileAMemoIsUnread) {
  MemoIcons icons;
  for (int tick = 0; tick < 4; ++tick) {
    // The previous Image7_1 is fed back each tick. Starting from a default MemoIcons it turns true
    // on the first tick, and Image7_0 is always its opposite.
    icons = NextMemoIcons(true, icons.Image7_1);
    EXPECT_TRUE(icons.Image4);
    EXPECT_NE(icons.Image7_0, icons.Image7_1);
    EXPECT_EQ(icons.Image7_1, tick % 2 == 0);
  }
  // With no unread memo, every icon is off whatever the previous state.
  EXPECT_EQ(NextMemoIcons(false, true), MemoIcons{});
}

}  // namespace
}  // namespace krvg
