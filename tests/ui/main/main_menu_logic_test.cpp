// The menu rules of the main window: what opens, what is refused until when, and the tree.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ui/main/main_menu_logic.h"

namespace krvg {
namespace {

// Each case is a menu name, a quarter counted from BaseYear, a number of corporations and the
// expected refusal. With BaseYear 2011, quarter 0 is October to December 2011 and quarter 1 is
// January to March 2012. A refusal therefore names the first day of the quarter in which the
// report opens. For example, Annual Profit and Loss is refused in quarter 4 with January 1, 2013,
// and it opens in quarter 5.
TEST(MainMenuLogic, ReportsAreRefusedUntilTheyExistWithTheDateTheyName) {
  struct Case {
    const char* menu;
    int quarter;
    int corporations;
    const char* title;  // "" when the item opens
    const char* text;
  };
  const Case cases[] = {
      {"MenuBank", 1, 3, "Quarterly Bank Statement",
       "You have to wait until April 1, 2012 in order to read your Quarterly Bank Statement."},
      {"MenuQuarterlyBalanceSheets", 0, 3, "Balance Sheet",
       "You have to wait until January 1, 2012 in order to read your Quarterly Balance Sheet."},
      {"MenuAnnualBalanceSheets", 0, 3, "Balance Sheet",
       "You have to wait until January 1, 2012 in order to read your Annual Balance Sheet."},
      {"MenuQuarterlyBalanceSheets", 1, 3, "", ""},
      {"MenuAnnualBalanceSheets", 1, 3, "", ""},
      {"MenuQuarterlyProfitandLossAccounts", 1, 3, "Profit and Loss Account",
       "You have to wait until April 1, 2012 in order to read your Quarterly Profit and Loss Account."},
      {"MenuQuarterlyProfitandLossAccounts", 2, 3, "", ""},
      {"MenuAnnualProfitandLossAccounts", 4, 3, "Profit and Loss Account",
       "You have to wait until January 1, 2013 in order to read your Annual Profit and Loss Account."},
      {"MenuAnnualProfitandLossAccounts", 5, 3, "", ""},
      {"MenuQA", 1, 3, "Profitability Breakdown Report",
       "You have to wait until April 1, 2012 in order to read your Profitability Breakdown Report."},
      {"MenuQB", 0, 3, "Material Flow and Capacity Report",
       "You have to wait until April 1, 2012 in order to read your Material Flow and Capacity Report."},
      {"MenuQA", 2, 3, "", ""},
      {"MenuQB", 2, 3, "", ""},
      {"MenuBank", 2, 3, "", ""},
      {"MenuCompetitorsBalanceSheets", 5, 3, "Competitor's Balance Sheet",
       "You have to wait until after April 1, 2013 in order to read your competitors' Balance Sheets."},
      {"MenuCompetitorsProfitandLossAccounts", 5, 3, "Competitor's Profit and Loss Account",
       "You have to wait until after April 1, 2013 in order to read your competitors' Profit and Loss accounts."},
      {"MenuCompetitorsBalanceSheets", 6, 3, "", ""},
      {"MenuCompetitorsProfitandLossAccounts", 6, 3, "", ""},
      // With nobody to compare with, the quarter does not matter.
      {"MenuCompetitorsProfitandLossAccounts", 1, 1, "Competitor's Profit and Loss Account",
       "Your Company has no competitor."},
      {"MenuCompetitorsBalanceSheets", 9, 1, "Competitor's Balance Sheet", "Your Company has no competitor."},
      {"MenuCurrentBalanceSheet", 0, 1, "", ""},
      {"MenuMarket", 0, 3, "", ""},
  };
  for (const Case& c : cases) {
    // BaseYear is 2011 for every case in the table.
    const MenuOutcome outcome = DecideMenuItem(c.menu, c.quarter, 2011, c.corporations);
    // Every listed item needs a rule, including the ones that open.
    ASSERT_NE(outcome.Rule, nullptr) << c.menu;
    // An empty title marks a case where the item opens, so only refusals check their title and
    // text.
    if (*c.title == '\0') {
      EXPECT_EQ(outcome.Result, MenuOutcome::Kind::Open) << c.menu << " in quarter " << c.quarter;
    } else {
      EXPECT_EQ(outcome.Result, MenuOutcome::Kind::Refuse) << c.menu << " in quarter " << c.quarter;
      EXPECT_EQ(outcome.Title, c.title) << c.menu;
      EXPECT_EQ(outcome.Text, c.text) << c.menu;
    }
  }
  // The year follows BaseYear and carries no blank.
  EXPECT_EQ(DecideMenuItem("MenuBank", 0, 1999, 3).Text,
            "You have to wait until April 1, 2000 in order to read your Quarterly Bank Statement.");
  // MenuCorpUnits falls outside the open-or-refuse decision, so its result is Other.
  EXPECT_EQ(DecideMenuItem("MenuCorpUnits", 0, 2011, 3).Result, MenuOutcome::Kind::Other);
}

TEST(MainMenuLogic, WindowItemsCarryTheirViewsSoundsAndLastSteps) {
  // Window rules map a menu name to the window class to open and the view it starts in.
  const MenuWindowRule* liquidity = FindMenuWindowRule("MenuLiquidity");
  ASSERT_NE(liquidity, nullptr);
  EXPECT_EQ(liquidity->WindowClass, "BS");
  EXPECT_EQ(liquidity->View, 20);
  // The name is given in lower case and still finds the rule, so the lookup ignores case.
  const MenuWindowRule* competitorsPL = FindMenuWindowRule("menucompetitorsprofitandlossaccounts");
  ASSERT_NE(competitorsPL, nullptr);
  EXPECT_EQ(competitorsPL->View, 13);
  EXPECT_EQ(competitorsPL->WindowClass, "PL");
  // The items that open their window without a sound of their own.
  std::set<std::string> silent;
  for (const MenuWindowRule& rule : MenuWindowRules())
    if (!rule.Sound2) silent.insert(rule.MenuName);
  EXPECT_EQ(silent, (std::set<std::string>{"MenuTransportation", "MenuGazette", "MenuClosing_Balance", "MenuClosing_PL"}));
  // Last names a step taken after the window opens, and LastArg is its argument. The investment
  // panel gets 2 for a move and 1 for an abolish.
  const MenuWindowRule* move = FindMenuWindowRule("Menu_Move_Corporate_Unit_to_New_Region");
  EXPECT_EQ(move->Last, MenuLastStep::InvestmPanel);
  EXPECT_EQ(move->LastArg, 2);
  EXPECT_EQ(FindMenuWindowRule("Menu_Abolish_Corporate_Unit")->LastArg, 1);
  EXPECT_EQ(FindMenuWindowRule("Menu_Adopt_New_Product")->Last, MenuLastStep::MarketPanel);
  EXPECT_EQ(FindMenuWindowRule("MenuGazette")->Last, MenuLastStep::HideGazetteIcon);
  EXPECT_TRUE(FindMenuWindowRule("MenuProduction")->LoadFirst);
  // Notices: without a sound for the three the window never had, with one for the others.
  EXPECT_FALSE(FindEditionNotice("MenuTime_devel")->Sound2Before);
  EXPECT_FALSE(FindEditionNotice("MenuNumerical")->Sound2Before);
  EXPECT_TRUE(FindEditionNotice("MenuChat")->Sound2Before);
  EXPECT_STREQ(FindEditionNotice("MenuChat")->Text, "This Menu Item is not yet available in the Demo Version of KRVG.");
  EXPECT_STREQ(FindEditionNotice("MenuDisplaySurvey")->Text, "This Menu Item is not available in the Demo Version of KRVG.");
}

// Every leaf of the tree, skipping separators and submenus, must act in one of three ways. It has
// a window rule, an edition notice, or it is one of the names in the others set. A leaf with a
// parent must find that parent by name and ParentIndex.
TEST(MainMenuLogic, EveryLeafOfTheTreeDoesSomethingAndEveryRuleHasItsItem) {
  const std::set<std::string> others = {"MenuDecisionAuthority", "MenuGameActivity", "MenuLogo", "MenuInterval",
                                        "MenuPrinter", "MenuSound", "Menu_HelpSelection", "MenuQuit", "MenuFlash",
                                        "Menu_BalanceType"};
  for (const MainMenuItem& item : MainMenuTree()) {
    if (std::string(item.Caption) == "-" || IsMainMenuSubmenu(item)) continue;
    const bool acts = FindMenuWindowRule(item.Name) || FindEditionNotice(item.Name) || others.count(item.Name);
    EXPECT_TRUE(acts) << item.Name << " does nothing";
    if (*item.Parent) {
      EXPECT_NE(FindMainMenuItem(item.Parent, item.ParentIndex), nullptr) << item.Name;
    }
  }
  // In the other direction, every rule and every notice must name an item that exists in the tree.
  for (const MenuWindowRule& rule : MenuWindowRules()) EXPECT_NE(FindMainMenuItem(rule.MenuName), nullptr) << rule.MenuName;
  for (const EditionNotice& notice : EditionNotices()) EXPECT_NE(FindMainMenuItem(notice.MenuName), nullptr) << notice.MenuName;
  // Initial states.
  EXPECT_FALSE(FindMainMenuItem("MenuClosing_Balance")->Enabled);
  EXPECT_STREQ(FindMainMenuItem("MenuClosing_Balance")->Caption, "Closing  Balance");
  EXPECT_FALSE(FindMainMenuItem("MenuClosing_PL")->Enabled);
  EXPECT_FALSE(FindMainMenuItem("MenuManagement")->Visible);
  EXPECT_TRUE(FindMainMenuItem("MenuSound")->Checked);
  EXPECT_FALSE(FindMainMenuItem("MenuGameActivity")->Checked);
  // The About item is index 5 of Menu_HelpSelection, and its parent index is 700.
  EXPECT_STREQ(FindMainMenuItem("Menu_HelpSelection", 5)->Caption, "&About KRVG ...");
  EXPECT_EQ(FindMainMenuItem("Menu_HelpSelection", 5)->ParentIndex, 700);
}

TEST(MainMenuLogic, BalanceTypeCaptionNamesTheNextLayout) {
  // The caption names the layout a toggle would switch to. Type 0 is the traditional layout, so
  // its caption offers EU.
  EXPECT_EQ(BalanceTypeCaption(0), "EU Balance Type");
  EXPECT_EQ(BalanceTypeCaption(1), "Traditional Balance Type");
  EXPECT_EQ(ToggledBalanceType(0), 1);
  EXPECT_EQ(ToggledBalanceType(1), 0);
  EXPECT_EQ(ToggledBalanceType(ToggledBalanceType(0)), 0);
  // A stray value from a damaged control file counts as the traditional layout.
  EXPECT_EQ(ToggledBalanceType(7), 1);
  EXPECT_EQ(BalanceTypeCaption(7), "EU Balance Type");
}

TEST(MainMenuLogic, ClosingBalanceOnceTheClosingDateHasPassedAndHelpPages) {
  // The first argument is the closing date and the second is now. A closing date of 0 never
  // enables the item, and an equal date does not either. Only a now strictly later than the
  // closing date enables it, as 41000.5 does.
  EXPECT_FALSE(ClosingBalanceEnabled(0, 41000));
  EXPECT_FALSE(ClosingBalanceEnabled(41000, 41000));
  EXPECT_TRUE(ClosingBalanceEnabled(41000, 41000.5));
  // Context 400 has its own help page. Context 0 and any unknown context, such as 12345, fall back
  // to contents.html.
  EXPECT_EQ(HelpPageForContext(0), "contents.html");
  EXPECT_EQ(HelpPageForContext(400), "standard_buttons.html");
  EXPECT_EQ(HelpPageForContext(12345), "contents.html");
}

}  // namespace
}  // namespace krvg
