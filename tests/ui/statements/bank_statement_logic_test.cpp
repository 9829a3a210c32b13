/*
 * Tests the bank statement logic with no window. The fixture builds end-of-quarter (E) and
 * start-of-quarter (S) company records, and each test lays out a grid for a given account count,
 * fills its figures and checks the cell texts. Later tests cover adding approved-loan rows, the
 * header and row layout, the title, the arrows and quarter steps, and the press hints.
 * WriteApprovedLoans and BankStatementHint act on a table that has already been laid out and
 * filled.
 */
#include "ui/statements/bank_statement_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/dates.h"
#include "engine/game_context.h"

namespace krvg {
namespace {

// Alpha's bank accounts at the end (E) and start (S) of quarter 2: overdrawn, a straight loan of
// 1,000,000 on account 2 being repaid, and an annuity of 2,000,000 on account 3 taken during the
// quarter.
struct BankFixture {
  // Both records get the same account count, loan principal and rates, so only the fields set
  // after the loop differ between the start and end of the quarter. Debts are stored as negative
  // amounts, and the statement shows them as positive figures.
  BankFixture() {
    for (CompanyData* c : {E.get(), S.get()}) {
      c->NumberOfAccounts = 4;
      c->AccountPrincipal(2) = -1000000.0f;
      c->InterestRates(0) = 0.6f;
      c->InterestRates(1) = 12.0f;
      c->InterestRates(2) = 8.0f;
    }
    // The overdrawn current account (row 2) opens at 40,000 and closes at 60,000.
    S->AccountPrincipal(1) = -40000.0f;
    E->AccountPrincipal(1) = -60000.0f;
    // Repayments are running totals. The quarter's figure is E minus S: 375,000 − 250,000 =
    // 125,000 regular. The opening balance is the principal less S's total: 1,000,000 − 250,000 =
    // 750,000.
    S->RegularRepayments(2) = -250000.0f;
    E->RegularRepayments(2) = -375000.0f;
    E->VoluntaryRepayments(2) = -100000.0f;
    // Interest is also E minus S: 38,000 − 20,000 = 18,000 on account 2, and 3,500 − 1,000 = 2,500
    // on account 1.
    S->AccountInterest(2) = -20000.0f;
    E->AccountInterest(2) = -38000.0f;
    S->AccountInterest(1) = -1000.0f;
    E->AccountInterest(1) = -3500.0f;
    // Only the end record holds account 3, so its opening balance comes out as 0 and its closing
    // balance as 2,000,000.
    E->AccountPrincipal(3) = -2000000.0f;
    E->InterestRates(3) = 7.5f;
    // The facility and its charge are set on E only. They appear on the credit current-account row
    // (row 2) and nowhere else.
    E->OverdraftFacility = 100000.0f;
    E->FacilityChargeRate = 1.5f;
  }
  FigureTable Statement() const {
    // Statement lays out four account rows plus the header, then fills them from the figures
    // computed from E and S.
    FigureTable t = LayOutBankStatementGrid(4);
    FillBankStatementGrid(ctx, ComputeBankStatementFigures(*E, *S, 4), t);
    return t;
  }
  // The records live on the heap and the test reaches them through E and S. ctx supplies the text
  // data that the fill step reads.
  std::unique_ptr<CompanyData> E = std::make_unique<CompanyData>(), S = std::make_unique<CompanyData>();
  DataContext ctx;
};

TEST(BankStatementLogic, EachAccountsMovementOverTheQuarter) {
  const BankFixture f;
  const FigureTable t = f.Statement();
  ASSERT_EQ(t.Rows(), 5);
  ASSERT_EQ(t.Cols(), 15);
  auto row = [&t](int r) {
    std::vector<std::string> cells;
    // Collects only the figure columns 6 to 14 of row r.
    for (int c = 6; c < 15; ++c) cells.push_back(t.Cell(r, c).Text);
    return cells;
  };
  using V = std::vector<std::string>;
  // Columns 6 to 14: opening, new loans, regular, voluntary, closing, interest, rate, facility, charge.
  EXPECT_EQ(row(1), (V{"0", "", "", "", "0", "0", "0.60", "", ""}));
  // Row 2 closes at 60,000, and its interest of 2,500 comes from the difference of the running
  // totals.
  EXPECT_EQ(row(2), (V{"40,000", "", "", "", "60,000", "2,500", "12.00", "100,000", "1.50"}));
  // Trace for row 3: 750,000 − 125,000 − 100,000 = 525,000 closing. The voluntary 100,000 comes
  // from E alone.
  EXPECT_EQ(row(3), (V{"750,000", "", "125,000", "100,000", "525,000", "18,000", "8.00", "", ""}));
  // A loan taken during the quarter opens at 0.
  EXPECT_EQ(row(4), (V{"0", "", "0", "0", "2,000,000", "0", "7.50", "", ""}));
  // Each loan reconciles: opening - regular - voluntary = closing (nothing new on account 2).
  const auto figures = ComputeBankStatementFigures(*f.E, *f.S, 4);
  // The figures themselves must satisfy the identity: 750,000 − 125,000 − 100,000 equals the
  // closing 525,000.
  EXPECT_DOUBLE_EQ(figures[2].OpeningBalance - *figures[2].RegularInstalments - *figures[2].VoluntaryInstalments,
                   figures[2].ClosingBalance);
}

TEST(BankStatementLogic, ApprovedLoansDescribeTheirRowsAndNewLoansReconcile) {
  BankFixture f;
  // Base year 2011 makes quarter 2 run from April to June 2012, so the annuity's effective day of
  // May 16 falls inside the shown quarter.
  f.ctx.BaseYear = 2011;
  // The names are padded to 20 characters, and the cells are expected to show them trimmed.
  f.ctx.AccountTypeNames[2] = "Straight Loan       ";
  f.ctx.AccountTypeNames[3] = "Annuity Loan        ";
  LoanApplicationRecord straight;
  straight.LoanType = 2;
  straight.ApplicationType = 1;
  straight.Amount = 1000000.0f;
  straight.Account = 2;
  straight.RepaymentCode = 52;
  straight.EffectiveDay = straight.ApprovalDay = int32_t(DateSerial(2011, 12, 31));
  LoanApplicationRecord annuity = straight;
  annuity.LoanType = 3;
  annuity.Amount = 2000000.0f;
  annuity.Account = 3;
  annuity.RepaymentCode = 51;
  annuity.ApprovalDay = int32_t(DateSerial(2012, 5, 15));
  annuity.EffectiveDay = int32_t(DateSerial(2012, 5, 16));
  LoanApplicationRecord refused = annuity;
  // Each variant is expected to add nothing: a refused application, an account beyond the grid
  // (7), and a negative amount.
  refused.ApplicationType = 2;
  refused.Amount = 9.0f;
  LoanApplicationRecord outside = annuity;
  outside.Account = 7;
  LoanApplicationRecord repayment = straight;
  repayment.Amount = -50000.0f;

  FigureTable t = f.Statement();
  WriteApprovedLoans(f.ctx, {straight, annuity, refused, outside, repayment}, 2, t);
  // The record on account 7 does not grow the grid, so the row count stays at 5.
  EXPECT_EQ(t.Rows(), 5);
  EXPECT_EQ(t.Cell(3, 1).Text, "Straight Loan");
  // The row shows the effective day, which matters because the annuity's approval and effective
  // days differ by one.
  EXPECT_EQ(t.Cell(3, 2).Text, "31.12.2011");
  // The straight loan took effect before quarter 2, so its New Loans cell stays blank.
  EXPECT_EQ(t.Cell(3, 7).Text, "");
  std::vector<std::string> row4;
  for (int c = 0; c <= 10; ++c) row4.push_back(t.Cell(4, c).Text);
  // Column 2 holds the effective date (16.05, not the approval date 15.05). The amount is
  // 2,000,000 and the new-loans figure is 2,000,000, with opening 0 and closing 2,000,000.
  EXPECT_EQ(row4, (std::vector<std::string>{"4", "Annuity Loan", "16.05.2012", "5", "Annually", "2,000,000",
                                            "0", "2,000,000", "0", "0", "2,000,000"}));
  // The loan taken in the quarter reconciles: opening + new - regular - voluntary = closing.
  // The quarter after, it is no longer new.
  WriteApprovedLoans(f.ctx, {annuity}, 3, t);
  // In quarter 3 the annuity's effective day lies before the period, so New Loans is cleared.
  EXPECT_EQ(t.Cell(4, 7).Text, "");
  // An opening loan, approved with the game's start, keeps what the column held even in quarter 0.
  t.Cell(3, 7).Text = "kept";
  // Quarter 0 paired with a loan dated at the base year's end must leave column 7 untouched.
  WriteApprovedLoans(f.ctx, {straight}, 0, t);
  EXPECT_EQ(t.Cell(3, 7).Text, "kept");
}

TEST(BankStatementLogic, LayoutHeadersAndRowsFollowTheLiveAccountCount) {
  FigureTable t = LayOutBankStatementGrid(3);
  EXPECT_EQ(t.Rows(), 4);
  // The header row is taller (860) to hold the wrapped column titles. Only the two facility
  // columns widen to 1150.
  EXPECT_EQ(t.RowHeight(0), 860);
  EXPECT_EQ(t.Cell(0, 6).Text, "Opening Balance");
  EXPECT_EQ(t.Cell(0, 7).Text, "New Loans");
  EXPECT_EQ(t.Cell(0, 12).Text, "Interest Rate % (Annual)");
  EXPECT_EQ(t.Cell(0, 14).Text, "Facility Charge % (Annual)");
  EXPECT_EQ(t.ColWidth(13), 1150);
  EXPECT_EQ(t.ColWidth(14), 1150);
  EXPECT_EQ(t.ColWidth(12), FigureTable::kDefaultColWidth);
  EXPECT_EQ(t.Cell(1, 1).Text, "Current Account (Debet)");
  EXPECT_EQ(t.Cell(2, 1).Text, "Current Account (Credit)");
  EXPECT_EQ(t.Cell(3, 0).Text, "3");
  // On loan rows, column 4 (the repayment frequency) is centred and column 5 (the amount) is
  // right-aligned.
  EXPECT_EQ(t.Cell(3, 4).Alignment, kAlignCentreCentre);
  EXPECT_EQ(t.Cell(3, 5).Alignment, kAlignRightCentre);
  // A loan granted while the window is open gets its row at the next redraw; what the rows
  // already held stays.
  t.Cell(3, 2).Text = "31.12.2011";
  // Resizing to 5 accounts adds rows 4 and 5 and numbers them, while text already in row 3
  // survives.
  SizeBankStatementGrid(t, 5);
  EXPECT_EQ(t.Rows(), 6);
  EXPECT_EQ(t.Cell(5, 0).Text, "5");
  EXPECT_EQ(t.Cell(3, 2).Text, "31.12.2011");
  // A damaged count never grows the grid beyond the accounts a company can hold.
  SizeBankStatementGrid(t, 5000);
  // The count is clamped so that the grid holds at most kMaxEntities account rows plus the header.
  EXPECT_EQ(t.Rows(), kMaxEntities + 1);
  EXPECT_EQ(LayOutLoanLogGrid().Cell(0, 2).Text, "Loan Type");
}

TEST(BankStatementLogic, TitleNamesTheShownQuarter) {
  GameContext ctx;
  ctx.BaseYear = 2011;
  ctx.OwnCorporation = 1;
  ctx.CorporationNames[1] = "Alpha               ";
  // The corporation name is trimmed, and the period text follows a CR LF line break.
  EXPECT_EQ(BankStatementTitle(ctx, 2),
            "Quarterly Bank Statement of Alpha\r\n for the period April 1, 2012, to June 30, 2012");
  EXPECT_EQ(BankStatementTitle(ctx, 1),
            "Quarterly Bank Statement of Alpha\r\n for the period January 1, 2012, to March 31, 2012");
}

TEST(BankStatementLogic, ArrowsAndStepsStayWithinTheCompletedQuarters) {
  struct Case {
    int period, currentQuarter;
    bool back1, back4, forward1, forward4;
  };
  // Step by one back needs period − 1 ≥ 1, and by four needs period − 4 ≥ 1. Forward steps must
  // land at or below currentQuarter − 1. Example: period 5 of 10 gives 4 ≥ 1 back and 9 ≤ 9
  // forward, so all four arrows show.
  const Case cases[] = {
      {1, 2, false, false, false, false}, {2, 3, true, false, false, false}, {9, 10, true, true, false, false},
      {5, 10, true, true, true, true},    {1, 10, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << " of " << c.currentQuarter);
    const ProfitAndLossArrows a = BankStatementArrows(c.period, c.currentQuarter);
    EXPECT_EQ(a.leftarrow[0].Visible, c.back1);
    EXPECT_EQ(a.leftarrow[1].Visible, c.back4);
    EXPECT_EQ(a.rightarrow[0].Visible, c.forward1);
    EXPECT_EQ(a.rightarrow[1].Visible, c.forward4);
    EXPECT_FALSE(a.uparrow.Visible);
  }
  // The first argument picks the arrow (0 steps one quarter, 1 steps four). No step reaches
  // quarter 0, and none passes the last completed quarter.
  EXPECT_EQ(PreviousStatementQuarter(1, 9), 5);
  EXPECT_EQ(PreviousStatementQuarter(1, 5), 1);
  EXPECT_EQ(PreviousStatementQuarter(0, 1), std::nullopt);
  EXPECT_EQ(NextStatementQuarter(0, 9, 10), std::nullopt);
  EXPECT_EQ(NextStatementQuarter(1, 1, 10), 5);
}

TEST(BankStatementLogic, HintsNameTheAccountAndTheColumn) {
  const BankFixture f;
  FigureTable t = f.Statement();
  // Statement() leaves the loan columns empty, so the start date and period are written by hand.
  // The name column stays empty, which is why those hints begin with " : ".
  t.Cell(3, 2).Text = "31.12.2011";
  t.Cell(3, 3).Text = "4";
  struct Case {
    int row, col;
    std::optional<std::string> hint;
  };
  // Each hint is "row name : column header = text". The rate gets " %" and the loan period "
  // Years", and money columns get a \x80 byte before the figure.
  const Case cases[] = {
      {1, 12, "Current Account (Debet) : Interest Rate % (Annual) = 0.60 %"},
      {2, 13, "Current Account (Credit) : Facility (Closing) = \x80" "100,000"},
      {2, 14, "Current Account (Credit) : Facility Charge % (Annual) = 1.50 %"},
      {1, 0, "Current Account (Debet) : Account Number"},
      {3, 2, " : Start Date = 31.12.2011"},
      {3, 3, " : Loan Period (Years) = 4 Years"},
      {3, 11, " : Interest (incl Facility Charges) = \x80" "18,000"},
      {1, 8, std::nullopt},   // an empty cell
      {0, 6, std::nullopt},   // the header
      {9, 6, std::nullopt},   // outside the grid
  };
  // An empty cell, the header row and a row past the grid all yield nullopt.
  for (const Case& c : cases) EXPECT_EQ(BankStatementHint(t, c.row, c.col), c.hint) << c.row << "," << c.col;
}

}  // namespace
}  // namespace krvg
