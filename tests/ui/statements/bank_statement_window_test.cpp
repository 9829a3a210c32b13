/*
 * Drives the real bank statement window over a small game world. The fixture writes Alpha's
 * company files for quarters 1 and 2 and appends two loan applications to Alpha's decision file.
 * It sets the live company, then registers the window class, and each test opens it through the
 * registry. The tests read the grids and arrow widgets straight from the window and cover the
 * initial statement, quarter stepping by arrows and keys, cell hints, the log panel and workbook
 * copies, and the window contract.
 */
#include "ui/statements/bank_statement_window.h"

#include <QPushButton>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_events.h"
#include "support/small_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/logs/decision_log.h"

namespace krvg {
namespace {

constexpr int kAlpha = 1;

// Alpha's statement of quarter 2, seen in quarter 3: a straight loan of 1,000,000 on account 2,
// granted with the opening position and being repaid, and an annuity of 2,000,000 on account 3
// that took effect on May 16, 2012.
class BankStatementWindowTest : public testing::WindowTest {
 protected:
  // The order matters: names and the quarter are set before the period files and the log are
  // written, and registration comes last.
  BankStatementWindowTest() {
    testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = kAlpha;
    game.CorporationNames[kAlpha] = FitText("Alpha", 20);
    game.AccountTypeNames[2] = FitText("Straight Loan", 20);
    game.AccountTypeNames[3] = FitText("Annuity Loan", 20);
    // The game is in quarter 3, so the last completed quarter, 2, is the one the window opens on.
    SetQuarter(3);
    // Both records start from Accounts(). Only the running repayment and interest totals and
    // account 3's principal differ, which gives the same row-3 figures as the logic test.
    CompanyData start = Accounts(), end = Accounts();
    start.RegularRepayments(2) = -250000.0f;
    end.RegularRepayments(2) = -375000.0f;
    end.VoluntaryRepayments(2) = -100000.0f;
    start.AccountInterest(2) = -20000.0f;
    end.AccountInterest(2) = -38000.0f;
    end.AccountPrincipal(3) = -2000000.0f;
    WritePeriod(start, 1);
    WritePeriod(end, 2);
    // The live company gives the account count (4) that sizes the grid.
    game.LiveCompany = end;

    LoanApplicationRecord straight;
    straight.LoanType = 2;
    straight.ApplicationType = 1;
    straight.Amount = 1000000.0f;
    straight.Account = 2;
    straight.RepaymentCode = 52;
    straight.Rate = 8.0f;
    // Straight loan: applied for, approved and effective on the last day of the base year.
    straight.ApplicationDay = straight.EffectiveDay = straight.ApprovalDay = int32_t(DateSerial(2011, 12, 31));
    LoanApplicationRecord annuity = straight;
    annuity.LoanType = 3;
    annuity.Amount = 2000000.0f;
    annuity.Account = 3;
    annuity.RepaymentCode = 51;
    annuity.ApplicationDay = annuity.ApprovalDay = int32_t(DateSerial(2012, 5, 15));
    annuity.EffectiveDay = int32_t(DateSerial(2012, 5, 16));
    // Appends both records to the loan-applications decision file, which the window reads for its
    // loan rows and its log panel.
    Log({straight, annuity});
    RegisterBankStatementWindow(env);
  }

  static CompanyData Accounts() {
    CompanyData c;
    c.NumberOfAccounts = 4;
    c.AccountPrincipal(2) = -1000000.0f;
    c.InterestRates(0) = 0.6f;
    c.InterestRates(2) = 8.0f;
    return c;
  }
  void Log(const std::vector<LoanApplicationRecord>& records) {
    // Loads the existing decision file image for Alpha, appends the records and saves it back.
    DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::LoanApplications, kAlpha);
    for (const LoanApplicationRecord& r : records) image.Append(r);
    image.Save();
  }
  void WritePeriod(const CompanyData& company, int period) {
    // The company file is written from WorkCompany, so the record goes there first. The field is
    // reset afterwards so a later read cannot see stale data.
    game.WorkCompany = company;
    WriteCompanyFile(game, kWorkSlot, period, kAlpha);
    game.WorkCompany = CompanyData{};
  }
  void SetQuarter(int quarter) {
    game.CurrentQuarter = int16_t(quarter);
    // Ten and a half days into the quarter puts the game date inside it.
    game.GameDate = FirstDayOfQuarter(game, quarter) + 10.5;
  }
  BankStatementWindow* OpenStatement() { return dynamic_cast<BankStatementWindow*>(Open(kBankStatementClass)); }
  static std::string Cell(BankStatementWindow* w, int row, int col) {
    return QStringToGameText(w->MsflexGrid1[0]->TextMatrix(row, col));
  }
  static std::vector<std::string> Cells(BankStatementWindow* w, int row, int from, int to) {
    std::vector<std::string> out;
    for (int c = from; c <= to; ++c) out.push_back(Cell(w, row, c));
    return out;
  }
  static std::vector<bool> Arrows(BankStatementWindow* w) {
    // The order is back four, back one, forward one, forward four, so {false, true, false, false}
    // means only the one-quarter back arrow shows.
    return {!w->leftarrow[1]->isHidden(), !w->leftarrow[0]->isHidden(), !w->rightarrow[0]->isHidden(),
            !w->rightarrow[1]->isHidden()};
  }
  using V = std::vector<std::string>;
  using A = std::vector<bool>;
};

TEST_F(BankStatementWindowTest, StatementOfTheLastCompletedQuarterWithItsLoans) {
  BankStatementWindow* w = OpenStatement();
  ASSERT_NE(w, nullptr);
  // Opened in quarter 3, the window shows period 2, the last completed quarter.
  EXPECT_EQ(w->period_number, 2);
  EXPECT_EQ(w->windowTitle(), "Quarterly Bank Statement * Demo");
  EXPECT_EQ(w->Title(), "Quarterly Bank Statement of Alpha\r\n for the period April 1, 2012, to June 30, 2012");
  // Grid index 2 holds the title text in its single cell.
  EXPECT_EQ(QStringToGameText(w->MsflexGrid1[2]->TextMatrix(0, 0)), w->Title());
  FlexGrid* grid = w->MsflexGrid1[0];
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->Cols(), 15);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->FixedCols(), 2);
  EXPECT_EQ(grid->RowHeight(0), 860);
  EXPECT_EQ(Cell(w, 0, 7), "New Loans");
  EXPECT_EQ(Cell(w, 1, 1), "Current Account (Debet)");
  // Columns 6 to 12: opening, new, regular, voluntary, closing, interest and rate.
  EXPECT_EQ(Cells(w, 3, 0, 5), (V{"3", "Straight Loan", "31.12.2011", "5", "Monthly", "1,000,000"}));
  // Same trace as the logic test: 750,000 − 125,000 − 100,000 = 525,000.
  EXPECT_EQ(Cells(w, 3, 6, 12), (V{"750,000", "", "125,000", "100,000", "525,000", "18,000", "8.00"}));
  EXPECT_EQ(Cells(w, 4, 2, 4), (V{"16.05.2012", "5", "Annually"}));
  EXPECT_EQ(Cell(w, 4, 6), "0");
  // The annuity took effect in quarter 2, so it is new. Its row opens at 0 and closes at the new
  // amount.
  EXPECT_EQ(Cell(w, 4, 7), "2,000,000");
  EXPECT_EQ(Cell(w, 4, 10), "2,000,000");
  EXPECT_EQ(Arrows(w), (A{false, true, false, false}));
  EXPECT_EQ(w->leftarrow[0]->toolTip(), "Previous Quarter");
  // The log panel's grid was filled with the same records.
  EXPECT_EQ(w->MsflexGrid2[0]->Rows(), 3);
  EXPECT_EQ(QStringToGameText(w->MsflexGrid2[0]->TextMatrix(2, 2)), "Annuity Loan");
  EXPECT_EQ(fakes.Sound.Played.back(), 9);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(BankStatementWindowTest, StepsByOneAndFourQuartersWithinTheCompletedOnes) {
  SetQuarter(10);
  for (int q = 0; q <= 9; ++q) {
    CompanyData c = Accounts();
    c.RegularRepayments(2) = -10000.0f * float(q);
    // Quarter q's regular total is 10,000·q. Each quarter therefore repays 10,000, and quarter q
    // opens at 1,000,000 − 10,000·(q − 1).
    WritePeriod(c, q);
  }
  BankStatementWindow* w = OpenStatement();
  EXPECT_EQ(w->period_number, 9);
  EXPECT_EQ(Arrows(w), (A{true, true, false, false}));
  // At period 9 the quarter's regular repayment is 90,000 − 80,000 = 10,000.
  EXPECT_EQ(Cell(w, 3, 8), "10,000");
  w->leftarrow[1]->click();
  EXPECT_EQ(w->period_number, 5);
  EXPECT_EQ(Arrows(w), (A{true, true, true, true}));
  // Period 5 opens at 1,000,000 − 40,000 = 960,000.
  EXPECT_EQ(Cell(w, 3, 6), "960,000");

  // A loan granted meanwhile gets its row at the next step.
  game.LiveCompany.NumberOfAccounts = 5;
  w->leftarrow[1]->click();
  EXPECT_EQ(w->period_number, 1);
  EXPECT_EQ(Arrows(w), (A{false, false, true, true}));
  EXPECT_EQ(w->MsflexGrid1[0]->Rows(), 6);
  EXPECT_EQ(Cell(w, 5, 0), "5");
  // At the end of the range the keys change nothing; a refresh from outside neither.
  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->period_number, 1);
  w->Text1_KeyDown(vbKeyRight, 0);
  EXPECT_EQ(w->period_number, 2);
  game.WorkCompany = CompanyData{};
  w->update_display(1);
  // Period 2 opens at 1,000,000 − 10,000 = 990,000, read from the stored files even though
  // WorkCompany was just emptied.
  EXPECT_EQ(Cell(w, 3, 6), "990,000");
}

TEST_F(BankStatementWindowTest, APressedFigureIsExplained) {
  BankStatementWindow* w = OpenStatement();
  FlexGrid* grid = w->MsflexGrid1[0];
  auto press = [&](int row, int col) {
    // The middle of the cell, in twips inside the grid.
    double x = 0, y = 0;
    // Sums the widths and heights of the cells before the target to find its corner, then adds
    // half the cell's size.
    for (int c = 0; c < col; ++c) x += grid->ColWidth(c);
    for (int r = 0; r < row; ++r) y += grid->RowHeight(r);
    w->ShowCellHint(*grid, *grid, float(x + grid->ColWidth(col) / 2.0), float(y + grid->RowHeight(row) / 2.0));
  };
  press(1, 12);
  ASSERT_FALSE(w->MSFlexGrid100()->isHidden());
  EXPECT_EQ(QStringToGameText(w->MSFlexGrid100()->TextMatrix(0, 0)),
            "Current Account (Debet) : Interest Rate % (Annual) = 0.60 %");
  w->MSFlexGrid100()->hide();
  // Row 1, column 8 is an empty cell, so the hint pop-up stays hidden.
  press(1, 8);  // the debit row has no instalments
  EXPECT_TRUE(w->MSFlexGrid100()->isHidden());
}

TEST_F(BankStatementWindowTest, LogPanelAndCopies) {
  BankStatementWindow* w = OpenStatement();
  // While the log panel is open, its button is disabled. Command2 closes the panel and enables the
  // button again.
  w->logbutton[0]->click();
  EXPECT_FALSE(w->Frame5[0]->isHidden());
  EXPECT_FALSE(w->logbutton[0]->isEnabled());
  w->Command2[0]->click();
  EXPECT_TRUE(w->Frame5[0]->isHidden());
  EXPECT_TRUE(w->logbutton[0]->isEnabled());

  w->XL[0]->click();
  const auto path = GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet));
  auto sheets = testing::ReadWorkbook(path);
  ASSERT_TRUE(sheets.has_value());
  EXPECT_EQ(sheets->front().Text(1, 1), w->Title());
  // Sheet cells sit 3 rows lower and 1 column to the right of the grid: grid (0,6) lands at (4,7)
  // and grid (3,10) at (7,11).
  EXPECT_EQ(sheets->front().Text(4, 7), "Opening Balance");
  EXPECT_EQ(sheets->front().Text(7, 11), "525,000");
  w->XL[1]->click();
  sheets = testing::ReadWorkbook(path);
  ASSERT_TRUE(sheets.has_value());
  // The log copy goes on the last sheet, with the same offset: log grid (2,2) lands at (6,3).
  EXPECT_EQ(sheets->back().Text(1, 1), "Loan Applications Log");
  EXPECT_EQ(sheets->back().Text(4, 1), "Account No");
  EXPECT_EQ(sheets->back().Text(6, 3), "Annuity Loan");
}

TEST_F(BankStatementWindowTest, PassesTheWindowContract) {
  // Runs the shared window checks against the bank statement class.
  testing::CheckWindowContract(env, hooks, {kBankStatementClass});
}

}  // namespace
}  // namespace krvg
