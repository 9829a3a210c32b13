/*
 * Drives FinanceWindow through its event handlers in a test environment: it opens the window from
 * the registry and from the main menu, redraws it under the test clock, and works its panels.
 * Frame5 index 0 is the loan log, 1 the transactions log, 2 applications, 3 order execution and 4
 * the repayment schedule. Message boxes and sounds are seen through fakes, and spreadsheet copies
 * are read back from the workbook file. The fixture seeds the finance world, registers the finance
 * windows and the decision logs, and files records for company index kAlpha. FinanceTradingTest
 * also writes the game date and a Cedar holding into both the live company and its file, so the
 * window and the order intake agree.
 */
#include "ui/investment_finance/finance_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "data/dates.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "support/finance_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/investment_finance/finance_layout.h"
#include "ui/logs/decision_log.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

using testing::AddLoan;
// Index passed to every decision-file and company-file call here, so filing and reading address
// the same files.
constexpr int kAlpha = 1;

class FinanceWindowTest : public testing::WindowTest {
 protected:
  FinanceWindowTest() {
    testing::SetUpFinanceWorld(game, folder.path());
    RegisterFinanceWindows(env);
    InstallDecisionLogs(env);
  }
  // Null when the registry's "Finance" form is not a FinanceWindow, because dynamic_cast returns
  // null on a failed cast.
  FinanceWindow* OpenFinance() { return dynamic_cast<FinanceWindow*>(Open("Finance")); }
  static QString Cell(FlexGrid* grid, int row, int col) { return grid->TextMatrix(row, col); }
  // Row and column are set before the handler runs, because the click handler reads the grid's
  // current cell.
  static void Click(FinanceWindow* w, int grid, int row, int col) {
    w->MsflexGrid1[size_t(grid)]->SetRow(row);
    w->MsflexGrid1[size_t(grid)]->SetCol(col);
    w->MsflexGrid1_Click(grid);
  }
  // Loads the file as it stands, appends and saves, so each call adds to earlier records: the loan
  // log grows from 3 to 4 rows after a second call.
  void FileApplications(const std::vector<LoanApplicationRecord>& records) {
    DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::LoanApplications, kAlpha);
    for (const auto& r : records) image.Append(r);
    image.Save();
  }
};

// All five panels start hidden, and the order button starts off because no order is entered.
TEST_F(FinanceWindowTest, OpensWithBothGridsFromTheLiveData) {
  game.LiveCompany.SecurityPurchaseValues(0) = 10000;
  game.LiveCompany.SecurityUnits(0) = 1000;
  FinanceWindow* w = OpenFinance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Financial Decisions * Demo");
  FlexGrid* accounts = w->MsflexGrid1[0];
  EXPECT_EQ(accounts->Rows(), 7);
  EXPECT_EQ(Cell(accounts, 3, 2), " 1,250,000");
  EXPECT_EQ(Cell(accounts, 0, 6), "6.00");
  EXPECT_EQ(Cell(accounts, 5, 1), "Current Overdraft Facility");
  EXPECT_EQ(Cell(accounts, 5, 5), " ");
  FlexGrid* securities = w->MsflexGrid1[1];
  EXPECT_EQ(securities->Rows(), 4);
  EXPECT_EQ(Cell(securities, 1, 8), "+25.0");
  EXPECT_EQ(w->MsflexGrid2[1]->Cols(), 13);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(w->Frame5[size_t(k)]->isVisible()) << k;
  EXPECT_FALSE(w->execute[1]->isEnabled());

  // A loan granted while the window is open shows at the next redraw that is not dropped.
  AddLoan(game.LiveCompany, 2, -1000000, -250000, -100000, 8, 52);
  AddLoan(game.LiveCompany, 3, -500000, 0, 0, 7, 40);
  // 0.1 after opening lies within the refresh interval, so this redraw is dropped and the two new
  // loans do not show yet. After another 1.0 the redraw passes: 9 rows, with repayment code 40
  // shown as Quarterly.
  clock.Advance(0.1);
  w->update_display();
  EXPECT_EQ(accounts->Rows(), 7);
  clock.Advance(1.0);
  w->update_display();
  EXPECT_EQ(accounts->Rows(), 9);
  EXPECT_EQ(Cell(accounts, 7, 2), " 650,000");
  EXPECT_EQ(Cell(accounts, 7, 6), " Monthly");
  EXPECT_EQ(Cell(accounts, 8, 6), "Quarterly");
  // The quotations redraw at every call.
  game.ExchangeQuotes[0] = 80;
  w->UpDateBourse();
  EXPECT_EQ(Cell(securities, 1, 8), "-20.0");
}

// Two identical records give a log of 3 rows. Opening the log plays sound 9 and leaves the
// prepared application's amount of 777 alone.
TEST_F(FinanceWindowTest, LoanLogFillsItsPanelAndLeavesThePreparedApplication) {
  LoanApplicationRecord loan;
  loan.Account = 2;
  loan.LoanType = 2;
  loan.Amount = 1000000;
  loan.ApplicationType = 1;
  loan.ApplicationDay = loan.ApprovalDay = int32_t(DateSerial(2011, 12, 31));
  loan.EffectiveDay = int32_t(DateSerial(2012, 1, 1));
  loan.RepaymentCode = 52;
  loan.Rate = 8;
  FileApplications({loan, loan});
  FinanceWindow* w = OpenFinance();
  game.Decisions.CurrentLoanApplication.Amount = 777;
  w->logbutton_Click(0);
  EXPECT_TRUE(w->Frame5[0]->isVisible());
  EXPECT_FALSE(w->logbutton[0]->isEnabled());
  EXPECT_EQ(fakes.Sound.Played.back(), 9);
  FlexGrid* log = w->MsflexGrid2[0];
  EXPECT_EQ(log->Rows(), 3);
  EXPECT_EQ(Cell(log, 2, 1), "Loan Request");
  EXPECT_EQ(Cell(log, 2, 9), "Approved");
  EXPECT_EQ(game.Decisions.CurrentLoanApplication.Amount, 777.0f);
  // Refresh reads the file again.
  FileApplications({loan});
  w->refreshbutton_Click(0);
  EXPECT_EQ(log->Rows(), 4);
  w->closebutton_Click(0);
  EXPECT_FALSE(w->Frame5[0]->isVisible());
  EXPECT_TRUE(w->logbutton[0]->isEnabled());
}

// Before an entry is picked, the application grid stays hidden and Send stays off. Setting the
// editor's text runs the same limit as the logic: at most the 2,000,000 facility is removed.
TEST_F(FinanceWindowTest, ApplicationsPanelFromOpeningToAClampedEntry) {
  game.LiveCompany.OverdraftFacility = 2000000;
  FinanceWindow* w = OpenFinance();
  w->logbutton_Click(2);
  EXPECT_TRUE(w->Frame5[2]->isVisible());
  EXPECT_EQ(w->Combo1->currentText(), "Accounts");
  ASSERT_EQ(w->Combo1->count(), 1);
  EXPECT_EQ(w->Combo1->itemText(0), "Current Overdraft Facility");
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_EQ(w->execute[0]->toolTip(), "Send Application");
  EXPECT_FALSE(w->MsflexGrid1[2]->Visible());
  EXPECT_TRUE(w->Option1[0]->Value());

  w->Combo1->setCurrentIndex(0);
  w->Combo1_Click();
  FlexGrid* grid = w->MsflexGrid1[2];
  EXPECT_TRUE(grid->Visible());
  EXPECT_EQ(Cell(grid, 1, 0), "2,000,000");
  EXPECT_EQ(Cell(grid, 1, 2), "1.20");
  Click(w, 2, 1, 1);
  w->Editor->setText("-3000000");
  EXPECT_EQ(w->Editor->text(), "-2000000");
  EXPECT_EQ(Cell(grid, 1, 1), "-2,000,000");
  EXPECT_EQ(game.Decisions.CurrentLoanApplication.Amount, -2000000.0f);
  EXPECT_EQ(game.Decisions.CurrentLoanApplication.Account, 1);

  // A new loan: its defaults, and the spin bar on the period.
  w->Option1[2]->SetValue(true);
  w->Option1_Click(2);
  EXPECT_EQ(w->Combo1->currentText(), "Loan Types");
  w->Combo1->setCurrentIndex(0);
  w->Combo1_Click();
  EXPECT_EQ(Cell(grid, 1, 1), "05.01.2012");
  EXPECT_EQ(Cell(grid, 1, 4), "10.50 %");
  Click(w, 2, 1, 2);
  QScrollBar* bar = w->VScroll1[2];
  // Thirty steps down from the bar's value stop at 0, which shows the top period, 25, and code
  // 250.
  for (int i = 0; i < 30; ++i) bar->setValue(bar->value() - 1);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(Cell(grid, 1, 2), " 25");
  EXPECT_EQ(game.Decisions.CurrentLoanApplication.RepaymentCode, 250);

  w->closebutton_Click(2);
  EXPECT_FALSE(w->Frame5[2]->isVisible());
  EXPECT_TRUE(w->logbutton[2]->isEnabled());
  // Closing the panel also clears the type option that opening it set.
  EXPECT_FALSE(w->Option1[0]->Value());
}

TEST_F(FinanceWindowTest, PassesTheWindowContractAndOpensFromTheMenu) {
  EXPECT_TRUE(ControlNameFaults(FinanceControlTable()).empty());
  testing::CheckWindowContract(env, hooks);
  EXPECT_NE(dynamic_cast<FinanceWindow*>(env.Registry.Instance("Finance")), nullptr);

  MainWindowServices services;
  RegisterMainWindow(env, services);
  Form* mainForm = Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  main->ClickMenu("MenuFinance");
  auto* finance = dynamic_cast<FinanceWindow*>(env.Registry.CurrentForm());
  ASSERT_NE(finance, nullptr);
  EXPECT_TRUE(finance->isVisible());
  ReturnToMainForm(env, *finance);
  EXPECT_EQ(env.Registry.CurrentForm(), mainForm);
  EXPECT_TRUE(env.Breaches.empty());
}

// The first copy, with no type chosen and no entry picked, writes only the "Applications" heading,
// and rows 2 and 3 stay empty. The second copy is the last sheet, and it names Overdraft, the
// picked entry and the world's 500,000 facility. The two copies are the workbook's last two
// sheets.
TEST_F(FinanceWindowTest, ApplicationsCopyNamesTheTypeAndTheEntryOnlyWhenChosen) {
  FinanceWindow* w = OpenFinance();
  w->logbutton_Click(2);
  w->Option1[0]->SetValue(false);  // nothing chosen, nothing picked
  w->XL_Click(4);
  w->Option1[0]->SetValue(true);
  w->Option1_Click(0);
  w->Combo1->setCurrentIndex(0);
  w->Combo1_Click();
  w->XL_Click(4);
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  ASSERT_GE(sheets->size(), 2u);
  const testing::WorkbookSheet& bare = (*sheets)[sheets->size() - 2];
  EXPECT_EQ(bare.Text(1, 1), "Applications");
  EXPECT_EQ(bare.Text(2, 1), "");
  EXPECT_EQ(bare.Text(3, 1), "");
  const testing::WorkbookSheet& chosen = sheets->back();
  EXPECT_EQ(chosen.Text(2, 1), "Overdraft");
  EXPECT_EQ(chosen.Text(3, 1), "Current Overdraft Facility");
  EXPECT_EQ(chosen.Text(5, 1), "Current Facility");
  EXPECT_EQ(chosen.Text(6, 1), "500,000");
}

TEST_F(FinanceWindowTest, AWindowOpenedAgainAtOnceShowsItsAccounts) {
  FinanceWindow* first = OpenFinance();
  ReturnToMainForm(env, *first);
  // Runs the deferred deletion of the first window, so the second opening builds a new one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  clock.Advance(0.1);  // well within the refresh interval of the last redraw
  // Though only 0.1 has passed since the last redraw, the new window still fills its accounts grid
  // on opening.
  FinanceWindow* again = OpenFinance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Cell(again->MsflexGrid1[0], 3, 2), " 1,250,000");
  EXPECT_EQ(Cell(again->MsflexGrid1[0], 0, 6), "6.00");
}

// Orders on Birch (row 2) and Cedar (row 3, held): typed, stepped, shown and executed in turn.
class FinanceTradingTest : public FinanceWindowTest {
 protected:
  // Sets the game date to 10 January 2012 at 10 o'clock and gives Cedar (index 2) 1000 units
  // bought for 10,000. The same holdings and a count of 3 are written into the stored company
  // file, which the order intake reads.
  FinanceTradingTest() {
    game.BaseYear = 2011;
    game.CurrentQuarter = 1;
    game.GameDate = DateSerial(2012, 1, 10) + 10.0 / 24.0;
    game.LiveCompany.SecurityUnits(2) = 1000;
    game.LiveCompany.SecurityPurchaseValues(2) = 10000;
    testing::EditLiveCompany(folder.path(), [this](CompanyData& c) {
      c.NumberOfSecurities = 3;
      for (int s = 0; s < 3; ++s) {
        c.SecurityUnits(s) = game.LiveCompany.SecurityUnits(s);
        c.SecurityPurchaseValues(s) = game.LiveCompany.SecurityPurchaseValues(s);
      }
    }, kAlpha);
  }
  // Clicks the order column, then sends the key-up that commits the editor's text as an order.
  void Type(FinanceWindow* w, int row, const QString& text) {
    Click(w, 1, row, 9);
    w->Editor->setText(text);
    w->TextGrid_KeyUp(0);
  }
  // Sets the bar to -1 or 1 for each step. The window brings the bar back to 0 after each change,
  // as the value of 0 after three steps shows, so each set counts as one more step.
  static void Spin(FinanceWindow* w, int steps) {
    QScrollBar* bar = w->VScroll1[1];
    for (int i = 0; i < std::abs(steps); ++i) bar->setValue(steps < 0 ? -1 : 1);
  }
  std::vector<TransactionRecord> Filed() { return ReadDecisionFile<TransactionRecord>(game, DecisionFile::Transactions, kAlpha); }
};

// The Cedar sale of -20,000 is held at -12,500, the 1000 held units at 12.50. Stepping a sale that
// already covers the whole holding changes nothing.
TEST_F(FinanceTradingTest, OrdersAreTypedAndSteppedButNeverSellMoreThanHeld) {
  FinanceWindow* w = OpenFinance();
  FlexGrid* securities = w->MsflexGrid1[1];
  Type(w, 3, "-20000");
  EXPECT_EQ(w->Editor->text(), "-12500");
  EXPECT_EQ(Cell(securities, 3, 9), "-12,500");
  EXPECT_EQ(w->Order(3), -12500);
  EXPECT_TRUE(w->execute[1]->isEnabled());

  Click(w, 1, 2, 9);
  Spin(w, -3);
  EXPECT_EQ(w->VScroll1[1]->value(), 0);
  EXPECT_EQ(Cell(securities, 2, 9), " 300,000");
  Click(w, 1, 3, 9);
  Spin(w, 1);
  EXPECT_EQ(Cell(securities, 3, 9), "-12,500");  // already the whole holding

  // Clears every order: the order column empties, Order gives 0 and the order button goes off.
  w->command3_Click(1);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Cell(securities, row, 9), "") << row;
  EXPECT_EQ(w->Order(2), 0);
  EXPECT_FALSE(w->execute[1]->isEnabled());
}

// The purchase is shown first, with sound 6. After Yes it is filed for security 1 at price 12.5,
// and the panel moves on to the Cedar sale.
TEST_F(FinanceTradingTest, OrdersAreShownAndExecutedOneAfterAnother) {
  FinanceWindow* w = OpenFinance();
  Type(w, 2, "50000");
  Type(w, 3, "-10000");
  w->execute_Click(1);
  EXPECT_TRUE(w->Frame5[3]->isVisible());
  EXPECT_EQ(fakes.Sound.Played.back(), 6);
  EXPECT_EQ(w->Frame5[3]->Caption(), "Security Purchase");
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 1, 1), "Birch");

  fakes.MessageBox.ScriptAnswer(vbYes);
  w->execute_Click(3);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "Are you really sure?");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Execute Purchase of Birch Securities");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbQuestion);
  auto filed = Filed();
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0].Security, 1);
  EXPECT_EQ(filed[0].Amount, 50000.0f);
  // The order's day is filed as a whole day number.
  EXPECT_EQ(filed[0].Day, 40918);
  EXPECT_EQ(filed[0].PurchasePrice, 12.5f);
  // The next order is on show; the one executed has left the column.
  EXPECT_EQ(w->Frame5[3]->Caption(), "Security Sales");
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 1, 1), "Cedar");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 9), "");

  // No files nothing. The panel closes because no order is left, and the refused order is still
  // cleared from the column.
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->execute_Click(3);
  EXPECT_EQ(Filed().size(), 1u);
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 3, 9), "");
  EXPECT_EQ(w->Order(3), 0);

  // The log shows the purchase with its holdings.
  w->logbutton_Click(1);
  EXPECT_FALSE(w->logbutton[1]->isEnabled());
  EXPECT_EQ(w->MsflexGrid2[1]->Rows(), 3);
  EXPECT_EQ(Cell(w->MsflexGrid2[1], 2, 4), "50,000");
  // The log's holding is 50,000 at 12.50, which is 4000 units.
  EXPECT_EQ(Cell(w->MsflexGrid2[1], 2, 9), "4000.00");
  // A click in the securities grid closes the transactions log and re-enables its button.
  Click(w, 1, 1, 9);
  EXPECT_FALSE(w->Frame5[1]->isVisible());
  EXPECT_TRUE(w->logbutton[1]->isEnabled());
}

TEST_F(FinanceTradingTest, ARefusedTransactionIsToldAndThePanelStepsOn) {
  FinanceWindow* w = OpenFinance();
  Type(w, 2, "50000");
  w->execute_Click(1);
  // The game lost its securities behind the window's back: the intake refuses the order.
  game.LiveCompany.NumberOfSecurities = 0;
  testing::EditLiveCompany(folder.path(), [](CompanyData& c) { c.NumberOfSecurities = 0; }, kAlpha);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->execute_Click(3);
  EXPECT_EQ(fakes.Sound.Played.back(), 4);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Execution Violation");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbCritical);
  EXPECT_TRUE(Filed().empty());
  EXPECT_FALSE(w->Frame5[3]->isVisible());
}

// Code 12 is period 1 paid Monthly, hence 12 schedule rows below the heading. At 12 % a year, 1 %
// a month, a level payment of 88,849 pays 10,000 interest in the first month, leaving 78,849 of
// principal.
TEST_F(FinanceTradingTest, ScheduleOfANewLoanAndTheEditionNotices) {
  game.ExchangeQuotes[0] = 125;
  FinanceWindow* w = OpenFinance();
  w->logbutton_Click(2);
  w->Option1[2]->SetValue(true);
  w->Option1_Click(2);
  w->Combo1->setCurrentIndex(1);  // "Annuity Loan"
  w->Combo1_Click();
  LoanApplicationRecord& loan = game.Decisions.CurrentLoanApplication;
  loan.Amount = 1000000;
  loan.RepaymentCode = 12;
  loan.Rate = 12;
  loan.EffectiveDay = int32_t(DateSerial(2012, 1, 31));
  w->execute_Click(0);
  EXPECT_FALSE(w->Frame5[2]->isVisible());
  EXPECT_TRUE(w->Frame5[4]->isVisible());
  FlexGrid* schedule = w->MsflexGrid2[4];
  EXPECT_EQ(schedule->Rows(), 13);
  EXPECT_EQ(Cell(schedule, 1, 3), "78,849");
  EXPECT_EQ(Cell(schedule, 12, 5), "88,849");
  EXPECT_EQ(BuiltControl<VbLabel>(*w, "Label1")->Caption(),
            "Annuity Loan: Loan amounting to \x80" "1,000,000 obtained on 31.01.2012");
  // The copy: the panel's caption, then the schedule from row 3.
  w->XL_Click(5);
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  EXPECT_EQ(sheets->back().Text(1, 1), "Loan Repayment Schedule");
  EXPECT_EQ(sheets->back().Text(3, 3), "Principal");
  EXPECT_EQ(sheets->back().Text(4, 3), "1,000,000");
  const size_t boxes = fakes.MessageBox.Count();
  w->execute_Click(2);
  // Execute 2 on the schedule panel only shows an information box; closing the schedule goes back
  // to the applications panel.
  EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
  w->closebutton_Click(4);
  EXPECT_TRUE(w->Frame5[2]->isVisible());

  // Before the first quarter: the notice still for Send on an overdraft, the wait for the rest.
  game.CurrentQuarter = 0;
  w->Option1[0]->SetValue(true);
  w->Option1_Click(0);
  w->execute_Click(0);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
  Type(w, 2, "50000");
  w->execute_Click(1);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Premature Decision");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "You have to wait until January 1, 2012 in order to make any decisions.");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbExclamation);
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_EQ(fakes.MessageBox.Count(), boxes + 3);
}

}  // namespace
}  // namespace krvg
