/*
 * Tests the finance window's logic without building a window: grid layouts and figures built from
 * a DecisionContext, the redraw throttle, editable shading, typed dates, editor keys, and the loan
 * application entry. Each test gets a fresh world from SetUpFinanceWorld in its own temporary
 * folder, so every expected text follows from that world's figures. The LoanApplicationEntry tests
 * call Open or ChooseType, then PickEntry, then SelectCell, and only then EditorChanged or Spin.
 * Each of those steps acts on the type and cell chosen before it and writes into the same
 * LoanApplicationRecord.
 */
#include "ui/investment_finance/finance_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/finance_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using testing::AddLoan;

// A one-byte string built from char 128, so expected texts can hold the byte the code under test
// writes in amount headings and principal texts.
const std::string kEuro(1, char(128));

// Fresh folder and world per test: the constructor seeds the world once, so changes made through
// live() never carry into another test.
class FinanceLogicTest : public ::testing::Test {
 protected:
  FinanceLogicTest() { testing::SetUpFinanceWorld(game, folder.path()); }
  CompanyData& live() { return game.LiveCompany; }
  // Gives "<unwritten>" when the plan leaves a cell alone, so a test can tell that case apart from
  // an empty text written on purpose; the layout writes "" at row 0, column 6, and the figures
  // later write the prime rate there.
  static std::string At(const FinanceGridPlan& plan, int row, int col) {
    return PlannedText(plan, row, col).value_or("<unwritten>");
  }
  // Wraps a bare cell list in a plan, so the same lookup works on the Cells of entry set-ups and
  // panel updates.
  static std::string At(const std::vector<FinanceCell>& cells, int row, int col) {
    FinanceGridPlan plan;
    plan.Cells = cells;
    return At(plan, row, col);
  }
  // Keeps the last matching cell whose BackColor is nonzero, so a later colour instruction for the
  // same cell wins and text-only cells (BackColor 0) are passed over; returns null when no cell
  // matches.
  static const FinanceCell* Colour(const std::vector<FinanceCell>& cells, int row, int col) {
    const FinanceCell* found = nullptr;
    for (const FinanceCell& cell : cells)
      if (cell.Row == row && cell.Col == col && cell.BackColor != 0) found = &cell;
    return found;
  }

  testing::TempFolder folder;
  DecisionContext game;
};

// The live counts give four account rows, 3 to 6, below three fixed rows. In the accounts grid a
// leading blank appears where row plus column is odd: " 1" at row 3, "2" at row 4.
TEST_F(FinanceLogicTest, GridsAreLaidOutFromTheLiveCounts) {
  const FinanceGridPlan accounts = AccountsGridLayout(game);
  EXPECT_EQ(accounts.Rows, 7);
  EXPECT_EQ(accounts.FixedRows, 3);
  EXPECT_EQ(accounts.Cols, 7);
  EXPECT_EQ(At(accounts, 1, 2), "Current Amount (" + kEuro + ")");
  EXPECT_EQ(At(accounts, 2, 3), "On Amount");
  EXPECT_EQ(At(accounts, 0, 5), "Prime Rate");
  EXPECT_EQ(At(accounts, 0, 6), "");  // the prime rate goes here
  const char* numbers[] = {" 1", "2", " 2", "2"};
  for (int row = 3; row <= 6; ++row) EXPECT_EQ(At(accounts, row, 0), numbers[row - 3]) << row;
  // The blanks of the loan columns are texts; the colour of those cells leaves them alone.
  EXPECT_EQ(At(accounts, 4, 5), " ");

  const FinanceGridPlan securities = SecuritiesGridLayout(game);
  EXPECT_EQ(securities.Rows, 4);
  EXPECT_EQ(At(securities, 2, 0), "Security 2");
  EXPECT_EQ(At(securities, 2, 1), game.SecurityNames[1]);  // as stored, 20 characters

  const FinanceGridPlan transactions = TransactionsLogGridLayout(game);
  EXPECT_EQ(transactions.Cols, 13);
  // Columns 7 and 8 both carry the same two-line heading for security 1.
  EXPECT_EQ(At(transactions, 0, 7), "Security 1\r\nAlder");
  EXPECT_EQ(At(transactions, 0, 8), "Security 1\r\nAlder");
  EXPECT_EQ(At(transactions, 1, 12), "Purch Value");

  // A world without securities still gets a transactions log the grid can hold.
  live().NumberOfSecurities = 0;
  // With no securities the log still has a column beyond its fixed ones, and the securities grid
  // keeps only its heading row.
  EXPECT_GT(TransactionsLogGridLayout(game).Cols, TransactionsLogGridLayout(game).FixedCols);
  EXPECT_EQ(SecuritiesGridLayout(game).Rows, 1);
}

// In the first case all cash is positive, so nothing is drawn and the whole 500,000 facility is
// still available. In the second case -700,000 draws 700,000, which leaves 500,000 - 700,000 =
// -200,000. The rates on rows 0, 3, 4 and 5 stay the same in both cases, and row 5, column 3 is
// never written.
TEST_F(FinanceLogicTest, AccountsGridShowsCashFacilityRatesAndLoans) {
  struct Case {
    double cash;
    const char* rows[4];
  };
  const Case cases[] = {{1250000, {" 1,250,000", "0", " 500,000", "500,000"}},
                        {-700000, {" 0", "700,000", " 500,000", "-200,000"}}};
  for (const Case& c : cases) {
    live().CashBalance = c.cash;
    const FinanceGridPlan plan = AccountsGridFigures(game);
    EXPECT_EQ(plan.Rows, 7);
    for (int row = 3; row <= 6; ++row) EXPECT_EQ(At(plan, row, 2), c.rows[row - 3]) << c.cash << " row " << row;
    EXPECT_EQ(At(plan, 0, 6), "6.00");
    EXPECT_EQ(At(plan, 3, 3), "0.60");
    EXPECT_EQ(At(plan, 4, 3), " 10.50");
    EXPECT_EQ(At(plan, 5, 4), " 1.20");
    EXPECT_EQ(At(plan, 5, 3), "<unwritten>");
  }

  // Row 7 shows 650,000, which is 1,000,000 less 250,000 and 100,000. Repayment code 52 splits
  // into a period of 5 and the frequency digit 2, which is shown as Monthly. The loan is at index
  // 2, so its row is 2 + 5.
  AddLoan(live(), 2, -1000000, -250000, -100000, 8, 52);
  FinanceGridPlan plan = AccountsGridFigures(game);
  EXPECT_EQ(plan.Rows, 8);
  const char* loan[] = {" 3", "Straight Loan", " 650,000", "8.00", "5", " Monthly"};
  // Texts 0 to 3 go to their own columns, text 4 goes to column 5 and text 5 to column 6; column 4
  // is not checked.
  for (int c = 0; c < 6; ++c) EXPECT_EQ(At(plan, 7, c == 5 ? 6 : c == 4 ? 5 : c), loan[c]) << c;

  // Periods and frequencies from other codes; a fourth account grows the grid.
  const int annuity = AddLoan(live(), 3, -400000, 0, 0, 7.5f, 101);
  // AddLoan returned index 3, so the grid grows to 9 rows and the loan sits on row 3 + 5. Code 101
  // is read as period 10 with frequency digit 1, Annually.
  plan = AccountsGridFigures(game);
  EXPECT_EQ(plan.Rows, 9);
  EXPECT_EQ(At(plan, annuity + 5, 1), "Annuity Loan ");
  EXPECT_EQ(At(plan, annuity + 5, 5), " 10");
  EXPECT_EQ(At(plan, annuity + 5, 6), "Annually");

  // A count beyond the tables never reaches past them.
  live().NumberOfAccounts = 300;
  // With 300 accounts claimed, the rows stop at kMaxEntities account rows past the five rows
  // before them.
  EXPECT_EQ(AccountsGridFigures(game).Rows, kMaxEntities + 5);
}

// 10,000 paid for 1000 units gives an average price of 10.00. The world's quote shows 12.50, so
// the holding is worth 12,500, a gain of 2,500, which is +25.0 on 10,000.
TEST_F(FinanceLogicTest, SecuritiesGridValuesHoldingsAtTodaysQuotes) {
  live().SecurityPurchaseValues(0) = 10000;
  live().SecurityUnits(0) = 1000;
  FinanceGridPlan plan = SecuritiesGridFigures(game);
  const char* row[] = {"10,000", "1000.00", "10.00", "12.50", "12,500", "2,500", "+25.0"};
  for (int c = 2; c <= 8; ++c) EXPECT_EQ(At(plan, 1, c), row[c - 2]) << c;
  // Security 2 holds nothing: no units, no average price, no change.
  for (int c : {3, 4, 8}) EXPECT_EQ(At(plan, 2, c), "") << c;

  game.ExchangeQuotes[0] = 80;
  // Quote 80 shows -20.0 against the same average price of 10.00.
  EXPECT_EQ(At(SecuritiesGridFigures(game), 1, 8), "-20.0");
  // A security quoted 0 keeps its market price as shown.
  game.ExchangeQuotes[0] = 0;
  EXPECT_EQ(At(SecuritiesGridFigures(game), 1, 5), "<unwritten>");
  // The order column keeps its text and gets its editable colours back.
  const FinanceCell* order = Colour(plan.Cells, 3, 9);
  ASSERT_NE(order, nullptr);
  EXPECT_FALSE(order->WritesText);
  EXPECT_EQ(order->BackColor, kFinanceEditBack);
}

// The interval is half a second written as a fraction of a day, while the times passed are
// seconds. 1000.3 is 0.3 s after the pass at 1000.0 and is dropped. 1000.6 is 0.6 s after it and
// passes. The next measure starts from that last pass, not from the dropped call, so 1000.7 is
// dropped.
TEST_F(FinanceLogicTest, RefreshThrottleDropsRedrawsWithinTheInterval) {
  FinanceRefreshThrottle throttle;
  const double interval = 0.5 / 86400.0;
  EXPECT_TRUE(throttle.Passes(1000.0, interval));
  EXPECT_FALSE(throttle.Passes(1000.3, interval));
  EXPECT_TRUE(throttle.Passes(1000.6, interval));
  // Another day on the wall clock changes nothing: the monotonic seconds only go on.
  EXPECT_FALSE(throttle.Passes(1000.7, interval));
}

// Grids 0 and 3 get no shading; grid 1 gets three cells, the first in column 9. Grid 2 gets one
// cell per column, and the application type picks which are shaded: type 0 column 1, type 1 column
// 3, type 2 columns 0 to 3. The last column is never shaded, and every cell gets the edit text
// colour.
TEST_F(FinanceLogicTest, EditableShadingByGridAndApplicationType) {
  EXPECT_TRUE(EditableShading(0, 4, 10, 0).empty());
  EXPECT_TRUE(EditableShading(3, 4, 10, 0).empty());
  const auto orders = EditableShading(1, 4, 10, 0);
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_EQ(orders[0].Col, 9);
  struct Case {
    int type;
    const char* shaded;  // per column of a five-column input row
  };
  for (const Case& c : {Case{0, "-x---"}, Case{1, "---x-"}, Case{2, "xxxx-"}}) {
    const auto cells = EditableShading(2, 2, 5, c.type);
    ASSERT_EQ(cells.size(), 5u);
    for (int col = 0; col < 5; ++col) {
      EXPECT_EQ(cells[size_t(col)].BackColor, c.shaded[col] == 'x' ? kFinanceEditBack : kFinanceWhite)
          << c.type << " " << col;
      EXPECT_EQ(cells[size_t(col)].ForeColor, kFinanceEditText);
    }
  }
}

// The facility of 2,000,000 limits the change: typed -3,000,000 is held at -2,000,000, so the
// facility never falls below zero. The last argument, false, keeps the execute button off even
// though the amount is at its limit.
TEST_F(FinanceLogicTest, OverdraftApplicationHoldsTheFacilityAboveZero) {
  live().OverdraftFacility = 2000000;
  LoanApplicationEntry entry;
  LoanApplicationRecord application;
  const ApplicationTypeSetUp open = entry.Open(game);
  EXPECT_EQ(open.ComboText, "Accounts");
  EXPECT_EQ(open.Entries, std::vector<std::string>{"Current Overdraft Facility"});
  EXPECT_EQ(open.ExecuteTip, "Send Application");
  EXPECT_EQ(open.GridCols, 3);

  const ApplicationEntrySetUp picked = entry.PickEntry("Current Overdraft Facility", "", game, application);
  EXPECT_EQ(At(picked.Cells, 1, 0), "2,000,000");
  EXPECT_EQ(At(picked.Cells, 1, 2), "1.20");
  EXPECT_EQ(application.Account, 1);
  EXPECT_EQ(application.EffectiveDay, int32_t(DateSerial(2012, 1, 5)));

  entry.SelectCell(1, 1, "", game, application);
  ApplicationPanelUpdate typed = entry.EditorChanged("-3000000", game, application, true);
  EXPECT_EQ(typed.EditorText, "-2000000");
  EXPECT_EQ(At(typed.Cells, 1, 1), "-2,000,000");
  EXPECT_EQ(application.Amount, -2000000.0f);
  EXPECT_EQ(typed.ExecuteEnabled, true);
  // The spin bar stops there too, and a closed decision area keeps the button off.
  const ApplicationPanelUpdate down = entry.Spin(1, 3, game, application, false);
  EXPECT_EQ(down.EditorText, "-2000000");
  EXPECT_EQ(down.ExecuteEnabled, false);
}

// Account 2 has 300,000 lent and 300,000 repaid, so it is left out. Account 3 still owes 800,000 -
// 300,000 = 500,000, and its entry reads "Acc No 4", one above the index that PickEntry stores.
TEST_F(FinanceLogicTest, RepaymentListsLoansStillOwingAndStopsAtThePrincipal) {
  AddLoan(live(), 2, -300000, -300000, 0, 8, 52);  // repaid in full: not listed
  AddLoan(live(), 3, -800000, -300000, 0, 7, 41);
  LoanApplicationEntry entry;
  LoanApplicationRecord application;
  entry.Open(game);
  const ApplicationTypeSetUp setUp = entry.ChooseType(kRepaymentApplication, game);
  ASSERT_EQ(setUp.Entries.size(), 1u);
  EXPECT_EQ(setUp.Entries[0], "Acc No 4  Annuity Loan Current Principal: " + kEuro + " 500,000");

  const ApplicationEntrySetUp picked = entry.PickEntry(setUp.Entries[0], "", game, application);
  EXPECT_EQ(application.Account, 3);
  EXPECT_EQ(At(picked.Cells, 1, 0), " 4");
  EXPECT_EQ(At(picked.Cells, 1, 1), "800,000");
  EXPECT_EQ(At(picked.Cells, 1, 2), "500,000");

  // Only the requested repayment is open to the player.
  EXPECT_FALSE(entry.SelectCell(1, 1, "", game, application).PlaceEditor);
  // Only column 3 places the editor. A typed 600,000 is held at the principal, 500,000, and stored
  // as the negative amount -500,000.
  EXPECT_TRUE(entry.SelectCell(1, 3, "", game, application).PlaceEditor);
  const ApplicationPanelUpdate typed = entry.EditorChanged("600000", game, application, true);
  EXPECT_EQ(typed.EditorText, "500000");
  EXPECT_EQ(application.Amount, -500000.0f);
  // Stepping up from the whole principal goes no further; stepping down stops at 0.
  EXPECT_EQ(entry.Spin(-1, 4, game, application, true).EditorText, "500000");
  // From the whole principal, six steps with argument 4 bring the repayment down to 0, where it
  // stops.
  for (int i = 0; i < 6; ++i) entry.Spin(1, 4, game, application, true);
  EXPECT_EQ(application.Amount, 0.0f);
}

// A date text of "0" gives the earliest start, 05.01.2012. The type's defaults are period 5 and
// Quarterly, so the repayment code is 5 × 10 + 0 = 50.
TEST_F(FinanceLogicTest, NewLoanTermsDatesAndRepaymentCode) {
  LoanApplicationEntry entry;
  LoanApplicationRecord application;
  entry.Open(game);
  const ApplicationTypeSetUp setUp = entry.ChooseType(kNewLoanApplication, game);
  EXPECT_EQ(setUp.ComboText, "Loan Types");
  EXPECT_EQ(setUp.Entries, (std::vector<std::string>{game.AccountTypeNames[2], game.AccountTypeNames[3]}));
  EXPECT_EQ(setUp.ExecuteTip, "Display Loan Payment Schedule");

  ApplicationEntrySetUp picked = entry.PickEntry(setUp.Entries[0], "0", game, application);
  EXPECT_EQ(At(picked.Cells, 1, 1), "05.01.2012");
  EXPECT_EQ(At(picked.Cells, 1, 2), "5");
  EXPECT_EQ(At(picked.Cells, 1, 3), "Quarterly");
  EXPECT_EQ(At(picked.Cells, 1, 4), "10.50 %");
  EXPECT_EQ(application.RepaymentCode, 50);
  EXPECT_EQ(application.Account, 0);

  // Selecting the date shows tomorrow at this hour; the loan still starts the day after.
  const ApplicationPanelUpdate date = entry.SelectCell(1, 1, "05.01.2012", game, application);
  // The editor's starting text is one day before the start date, yet EffectiveDay stays at 5
  // January until a date is typed.
  EXPECT_EQ(At(date.Cells, 1, 1), "04.01.2012");
  EXPECT_EQ(application.EffectiveDay, int32_t(DateSerial(2012, 1, 5)));
  entry.EditorChanged("01062012", game, application, true);
  EXPECT_EQ(application.EffectiveDay, int32_t(DateSerial(2012, 6, 1)));
  // A later date survives picking the loan type again.
  picked = entry.PickEntry(setUp.Entries[1], "01.06.2012", game, application);
  EXPECT_EQ(At(picked.Cells, 1, 1), "01.06.2012");

  // The period: typed above 25 it is held at 25; the spin bar keeps to 1 to 25.
  entry.SelectCell(1, 2, "", game, application);
  const ApplicationPanelUpdate longPeriod = entry.EditorChanged("40", game, application, true);
  EXPECT_EQ(longPeriod.EditorText, "25");
  // Period 25 with frequency digit 0 gives code 25 × 10 + 0 = 250. A typed 0 gives code 0, and the
  // bar then moves it to 1.
  EXPECT_EQ(application.RepaymentCode, 250);
  EXPECT_EQ(entry.Spin(-1, 5, game, application, true).EditorText, "25");
  entry.EditorChanged("0", game, application, true);
  EXPECT_EQ(application.RepaymentCode, 0);
  EXPECT_EQ(entry.Spin(1, 5, game, application, true).EditorText, "1");

  // The frequency cycles up Quarterly, Annually, Monthly, Quarterly and back down.
  entry.SelectCell(1, 3, "", game, application);
  const char* up[] = {"Annually", "Monthly", "Quarterly"};
  for (const char* name : up) EXPECT_EQ(entry.Spin(-1, 5, game, application, true).EditorText, name);
  EXPECT_EQ(entry.Spin(1, 5, game, application, true).EditorText, "Monthly");
  // The frequency digits are 0 for Quarterly, 1 for Annually and 2 for Monthly.
  EXPECT_EQ(application.RepaymentCode % 10, 2);
  // Typed: a shortened name still reads, an empty text is quarterly, a digit is no frequency.
  entry.EditorChanged("Annual", game, application, true);
  EXPECT_EQ(application.RepaymentCode % 10, 1);
  entry.EditorChanged("", game, application, true);
  EXPECT_EQ(application.RepaymentCode % 10, 0);
  entry.EditorChanged("7", game, application, true);
  // A bare digit is stored for column 3 as -1/9, while the code's frequency digit falls back to 0.
  EXPECT_DOUBLE_EQ(entry.Entered(3), -1.0 / 9.0);
  EXPECT_EQ(application.RepaymentCode % 10, 0);

  // The amount: never below 0, and the button comes on for any amount.
  entry.SelectCell(1, 0, "01.06.2012", game, application);
  const ApplicationPanelUpdate amount = entry.EditorChanged("750000", game, application, true);
  EXPECT_EQ(At(amount.Cells, 1, 0), " 750,000");  // row + column odd: its blank
  EXPECT_EQ(amount.ExecuteEnabled, true);
  EXPECT_EQ(application.Amount, 750000.0f);
}

// Dates are read as dd.mm.yyyy or ddmmyyyy. Anything incomplete, impossible (30 February, month
// 13), past 31.12.9974 or written with other separators reads as 0. 29.02.2012 passes because 2012
// has a 29 February.
TEST_F(FinanceLogicTest, OnlyCompleteValidDatesCount) {
  struct Case {
    const char* text;
    double date;  // 0: not a date
  };
  const Case cases[] = {
      {"01.06.2012", DateSerial(2012, 6, 1)}, {"01062012", DateSerial(2012, 6, 1)},
      {"29022012", DateSerial(2012, 2, 29)},  {"31.12.9974", DateSerial(9974, 12, 31)},
      {"", 0}, {"0", 0}, {"01", 0}, {"0106201", 0}, {"99999999", 0}, {"30022012", 0}, {"01.13.2012", 0},
      {"01069975", 0}, {"1,000,000", 0}, {"01-06-2012", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTypedDate(c.text), int32_t(c.date)) << c.text;
  // Whatever was typed, the loan never starts before the day after today.
  LoanApplicationEntry entry;
  LoanApplicationRecord application;
  entry.ChooseType(kNewLoanApplication, game);
  entry.PickEntry("", "500,000", game, application);
  entry.SelectCell(1, 1, "", game, application);
  // Zero, an unreadable date and a past date all leave the start at the earliest day, 5 January
  // 2012.
  for (const char* text : {"0", "99999999", "01.01.2000"}) {
    entry.EditorChanged(text, game, application, true);
    EXPECT_EQ(application.EffectiveDay, int32_t(DateSerial(2012, 1, 5))) << text;
  }
}

// Digits are accepted except at caret 0 in front of a leading minus, and key 8 is accepted. '.'
// and ',' are refused. '-' is taken only when allowed, at caret 0, and when the text has no minus
// yet.
TEST_F(FinanceLogicTest, EditorKeys) {
  struct Case {
    int key;
    bool minusAllowed;
    const char* text;
    int caret;
    bool accepted;
  };
  const Case cases[] = {
      {'5', true, "", 0, true},      {8, true, "12", 2, true},       {'.', true, "1", 1, false},
      {',', false, "1", 1, false},   {'a', true, "", 0, false},      {'-', true, "", 0, true},
      {'-', true, "12", 1, false},   {'-', true, "-12", 0, false},   {'3', true, "-12", 0, false},
      {'3', true, "-12", 1, true},   {'-', false, "", 0, false},     {'7', false, "12", 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EditorAcceptsKey(c.key, c.minusAllowed, c.text, c.caret), c.accepted)
        << char(c.key) << " in '" << c.text << "' at " << c.caret;
}

}  // namespace
}  // namespace krvg
