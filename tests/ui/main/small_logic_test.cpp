// The question of quitting, the about box's texts and the regional-settings check.
#include <gtest/gtest.h>

#include "ui/main/about_box_logic.h"
#include "ui/main/quitting_logic.h"
#include "ui/main/regional_settings_logic.h"

namespace krvg {
namespace {

TEST(QuittingLogic, QuestionAndRetryPause) {
  EXPECT_EQ(QuitQuestion(), "You are now about to leave KRVG.\r\n\r\nIs this your intention?");
  EXPECT_EQ(ClassifyQuitFailure(70), QuitFailure::Retry);
  EXPECT_EQ(ClassifyQuitFailure(75), QuitFailure::Retry);
  EXPECT_EQ(ClassifyQuitFailure(53), QuitFailure::End);
  EXPECT_EQ(QuitRetryPauseSeconds(0.0), 2);
  EXPECT_EQ(QuitRetryPauseSeconds(0.5), 4);   // 1.5 rounds to the even 2
  EXPECT_EQ(QuitRetryPauseSeconds(0.99), 5);
}

TEST(AboutBoxLogic, RevisionTexts) {
  EXPECT_EQ(RevisionCaption(48), "Revision 48");
  EXPECT_EQ(VersionLine(48), "Internet Version 3.0 Revision: 48");
  EXPECT_TRUE(IsVersionLineKey(36, 3));
  EXPECT_FALSE(IsVersionLineKey(36, 1));
  EXPECT_FALSE(AcknowledgementsText().empty());
}

TEST(RegionalSettings, RequiredSymbolsPassAndWrongOnesAreRefused) {
  const RegionalCheckValues good = ComputeRegionalCheckValues({".", ","});
  EXPECT_EQ(good.T1, "3141.6");
  EXPECT_EQ(good.T2, "3,142");
  EXPECT_EQ(good.X, 3141.6f);
  EXPECT_EQ(RegionalSettingsRefusal(good), "");

  // Comma decimal and point grouping: the first refusal.
  const RegionalCheckValues swapped = ComputeRegionalCheckValues({",", "."});
  EXPECT_EQ(swapped.T2, "3.142");
  EXPECT_EQ(RegionalSettingsRefusal(swapped),
            "Your computer uses the Comma as its Decimal Symbol and the Point as its Digit Grouping Symbol.\r\n\r\n"
            "For KRVG Demo to work correctly, your Decimal Symbol should be a Point and your Digit Grouping "
            "Symbol a Comma.\r\n\r\nPlease change your Regional Settings from the Control Panel.");

  // Comma decimal with a blank for grouping: the reader stops at the comma.
  const RegionalCheckValues blank = ComputeRegionalCheckValues({",", " "});
  EXPECT_EQ(blank.X, 3141.0f);
  EXPECT_EQ(RegionalSettingsRefusal(blank),
            "Your computer uses the Comma as its Decimal Symbol.\r\n\r\nFor KRVG Demo to work correctly, your "
            "Decimal Symbol should be a Point.\r\n\r\nPlease change your Regional Settings from the Control Panel.");

  // Point decimal with an apostrophe for grouping.
  const RegionalCheckValues apostrophe = ComputeRegionalCheckValues({".", "'"});
  EXPECT_EQ(apostrophe.T2, "3'142");
  EXPECT_EQ(RegionalSettingsRefusal(apostrophe).substr(0, 58),
            "Your computer uses the Point as its Digit Grouping Symbol.");
}

}  // namespace
}  // namespace krvg
