/*
 * Turns the bank statement's rules into FigureTable contents: the title, the statement grid's
 * header, widths, numbering and alignment, the account figures, the approved loans from the loan
 * applications log, and the loan log grid's layout. Row 0 of the statement is the header and
 * account a sits in row a + 1; every writer checks the row against the table's size and skips rows
 * outside it. The quarter steps and arrows are handed to the profit-and-loss stepping, and the
 * hint reads the cell text the writers left behind.
 */
#include "ui/statements/bank_statement_logic.h"

#include <algorithm>

#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "engine/startup.h"

namespace krvg {

namespace {

// Indexed by the statement_col constants, so the order must follow them; StatementHeader and the
// header row both read it.
constexpr std::array<const char*, kStatementCols> kHeaders{
    "Account Number",      "Type of Account",   "Start Date",
    "Loan Period (Years)", "Repayment Frequency", "Original Amount",
    "Opening Balance",     "New Loans",         "Regular Installments",
    "Voluntary Installments", "Closing Balance", "Interest (incl Facility Charges)",
    "Interest Rate % (Annual)", "Facility (Closing)", "Facility Charge % (Annual)"};

// The log grid's header row, one text per column of kLoanLogCols.
constexpr std::array<const char*, kLoanLogCols> kLogHeaders{
    "Account No",  "Application Type", "Loan Type", "Amount", "Loan Period (Years)", "Repayment Frequency",
    "Effective Date", "Interest Rate (Annual)", "Approval/ Refusal Date", "Approved/ Refused/ Pending",
    "Application Date"};

// Sets up a new data row with its number, left-aligned, in the first column. Rows 1 and 2 alone
// get the current-account labels. Every column from the start date on is aligned: the frequency
// centred and the rest to the right. Rows 3 and on get their type text from WriteApprovedLoans.
void NumberRow(FigureTable& t, int row) {
  t.Set(row, statement_col::AccountNumber, NumberTextInteger(row), false, false, kAlignLeftCentre);
  if (row == 1) t.Cell(row, statement_col::AccountType).Text = "Current Account (Debet)";
  if (row == 2) t.Cell(row, statement_col::AccountType).Text = "Current Account (Credit)";
  for (int c = statement_col::StartDate; c < kStatementCols; ++c)
    t.Cell(row, c).Alignment = c == statement_col::Frequency ? kAlignCentreCentre : kAlignRightCentre;
}

// Two decimals with at least one digit before the point: 0.6 gives "0.60".
std::string Rate(double value) { return Format(value, "#0.00"); }

}  // namespace

// An own corporation index outside the names list gives an empty name instead of a failure.
std::string BankStatementTitle(const GameContext& ctx, int periodNumber) {
  const int own = ctx.OwnCorporation;
  const std::string name = size_t(own) < ctx.CorporationNames.size() ? Trim(ctx.CorporationNames[size_t(own)]) : "";
  return "Quarterly Bank Statement of " + name + "\r\n" + " for the period " +
         FormatDate(FirstDayOfQuarter(ctx, periodNumber), "mmmm d, yyyy") + "," + " to " +
         FormatDate(LastDayOfQuarter(ctx, periodNumber), "mmmm d, yyyy");
}

// Any column outside 0 to kStatementCols - 1 gives an empty string.
std::string StatementHeader(int col) { return col >= 0 && col < kStatementCols ? kHeaders[size_t(col)] : ""; }

// Starts with the header row only and lets SizeBankStatementGrid add and number the account rows,
// so the first layout and later resizes number rows the same way.
FigureTable LayOutBankStatementGrid(int numberOfAccounts) {
  FigureTable t(1, kStatementCols);
  t.SetRowHeight(0, kStatementHeaderHeight);
  for (int c = 0; c < kStatementCols; ++c) t.Cell(0, c).Text = kHeaders[size_t(c)];
  t.SetColWidth(statement_col::AccountNumber, 750);
  t.SetColWidth(statement_col::AccountType, 2000);
  t.SetColWidth(statement_col::LoanPeriod, 720);  // "(Years)" whole under "Loan Period"
  // Original amount through interest, columns 5 to 11, all carry amounts and share one width.
  for (int c = statement_col::OriginalAmount; c <= statement_col::Interest; ++c) t.SetColWidth(c, 1150);
  // The facility is an amount in the millions like the others beside it: at the 700 twips the
  // rate columns could do with, it would show cut off.
  t.SetColWidth(statement_col::Facility, 1150);
  t.SetColWidth(statement_col::FacilityRate, 1150);
  SizeBankStatementGrid(t, numberOfAccounts);
  return t;
}

void SizeBankStatementGrid(FigureTable& t, int numberOfAccounts) {
  // The row count before the resize decides which rows are new: only those are numbered, so rows
  // already written keep their text.
  const int before = t.Rows();
  // Example: 4 accounts give 5 rows, and a table of 3 rows then numbers rows 3 and 4. A negative
  // count gives the header row alone.
  const int rows = std::clamp(numberOfAccounts, 0, kMaxEntities) + 1;
  t.Resize(rows, kStatementCols);
  // The max with 1 keeps the header row out of NumberRow when the table starts with no rows.
  for (int r = std::max(before, 1); r < rows; ++r) NumberRow(t, r);
}

void FillBankStatementGrid(const DataContext& ctx, const std::vector<BankAccountFigures>& figures,
                           FigureTable& t) {
  for (size_t a = 0; a < figures.size(); ++a) {
    const int row = int(a) + 1;
    // Figures for more accounts than the table has rows are dropped.
    if (row >= t.Rows()) break;
    const BankAccountFigures& f = figures[a];
    namespace col = statement_col;
    // Opening, closing, interest and rate are always written. The optional figures are written
    // only when present, so an absent one leaves its cell as it was.
    t.Cell(row, col::Opening).Text = FormatAmount(ctx, f.OpeningBalance, 1);
    if (f.RegularInstalments) t.Cell(row, col::Regular).Text = FormatAmount(ctx, *f.RegularInstalments, 1);
    if (f.VoluntaryInstalments) t.Cell(row, col::Voluntary).Text = FormatAmount(ctx, *f.VoluntaryInstalments, 1);
    t.Cell(row, col::Closing).Text = FormatAmount(ctx, f.ClosingBalance, 1);
    t.Cell(row, col::Interest).Text = FormatAmount(ctx, f.Interest, 1);
    t.Cell(row, col::Rate).Text = Rate(f.InterestRate);
    if (f.Facility) t.Cell(row, col::Facility).Text = FormatAmount(ctx, *f.Facility, 1);
    if (f.FacilityChargeRate) t.Cell(row, col::FacilityRate).Text = Rate(*f.FacilityChargeRate);
  }
}

void WriteApprovedLoans(const DataContext& ctx, const std::vector<LoanApplicationRecord>& log, int periodNumber,
                        FigureTable& t) {
  namespace col = statement_col;
  // An effective day from first to last, both included, makes a new loan of the shown quarter.
  const double first = FirstDayOfQuarter(ctx, periodNumber), last = LastDayOfQuarter(ctx, periodNumber);
  // Loans granted with the opening position carry the game's start as their approval day.
  const double opening = LastDayOfQuarter(ctx, 0);
  for (const LoanApplicationRecord& r : log) {
    const int row = r.Account + 1;
    // Skips a record with no positive amount, with an application type whose units digit is not 1,
    // or whose row the table does not have.
    if (r.Amount <= 0.0f || r.ApplicationType % 10 != 1 || row >= t.Rows()) continue;
    t.Cell(row, col::AccountNumber).Text = Format(row, "0");
    t.Cell(row, col::AccountType).Text = AccountTypeName(ctx, r.LoanType);
    t.Cell(row, col::StartDate).Text = FormatDate(r.EffectiveDay, "dd.mm.yyyy");
    // Accounts 0 and 1 sit in rows 1 and 2, the current accounts, and get only number, type and
    // start date.
    if (r.Account < 2) continue;
    // RepaymentCode carries the period in its tens and the frequency in its units: 51 gives 5
    // years and list item 2.
    t.Cell(row, col::LoanPeriod).Text = Format(r.RepaymentCode / 10, "#0");
    t.Cell(row, col::Frequency).Text = GetListItem("Quarterly,Annually,Monthly,", r.RepaymentCode % 10 + 1);
    t.Cell(row, col::OriginalAmount).Text = FormatAmount(ctx, r.Amount, 1);
    // Outside the quarter the cell is emptied. Inside it, the cell gets the amount unless the
    // approval day is the opening day, in which case it keeps its text.
    if (r.EffectiveDay < first || r.EffectiveDay > last)
      t.Cell(row, col::NewLoans).Text.clear();
    else if (r.ApprovalDay != opening)
      t.Cell(row, col::NewLoans).Text = FormatAmount(ctx, r.Amount, 1);
  }
}

FigureTable LayOutLoanLogGrid() {
  // A header row and two empty rows, which the log fills later.
  FigureTable t(3, kLoanLogCols);
  t.SetRowHeight(0, 720);
  for (int c = 0; c < kLoanLogCols; ++c) t.Cell(0, c).Text = kLogHeaders[size_t(c)];
  // Only columns 0 to 4 and 7 get a width; the others keep the table's default.
  const std::array<std::pair<int, int>, 6> widths{{{0, 700}, {1, 2000}, {2, 2000}, {3, 1150}, {4, 650}, {7, 800}}};
  for (const auto& [c, w] : widths) t.SetColWidth(c, w);
  return t;
}

// The bank statement steps over completed quarters exactly as the stored quarterly account does.
std::optional<int> PreviousStatementQuarter(int arrow, int periodNumber) {
  return PreviousPeriodQuarter(10, arrow, periodNumber);
}

std::optional<int> NextStatementQuarter(int arrow, int periodNumber, int currentQuarter) {
  return NextPeriodQuarter(10, arrow, periodNumber, currentQuarter);
}

ProfitAndLossArrows BankStatementArrows(int periodNumber, int currentQuarter) {
  ProfitAndLossArrows a;
  // Arrow 0 steps one quarter and arrow 1 four; each arrow shows only when its step leads to a
  // quarter.
  for (int arrow = 0; arrow < 2; ++arrow) {
    a.leftarrow[size_t(arrow)].Visible = PreviousStatementQuarter(arrow, periodNumber).has_value();
    a.rightarrow[size_t(arrow)].Visible = NextStatementQuarter(arrow, periodNumber, currentQuarter).has_value();
  }
  return a;
}

std::optional<std::string> BankStatementHint(const FigureTable& t, int row, int col) {
  // The header row and cells outside the table give no hint.
  if (row < 1 || row >= t.Rows() || col < 0 || col >= t.Cols()) return std::nullopt;
  const std::string& text = t.Cell(row, col).Text;
  if (text.empty()) return std::nullopt;
  // Every hint starts with the row's account type and the column's header text. A column that no
  // branch below names, such as the account number, ends there.
  std::string hint = Trim(t.Cell(row, statement_col::AccountType).Text) + " : " + Trim(t.Cell(0, col).Text);
  namespace c = statement_col;
  if (col == c::StartDate || col == c::Frequency) {
    hint += " = " + text;
  } else if (col == c::LoanPeriod) {
    // Example: a loan period cell of "5" gives "... : Loan Period (Years) = 5 Years".
    hint += " = " + text + " Years";
  } else if ((col >= c::OriginalAmount && col <= c::Interest) || col == c::Facility) {
    // Columns 5 to 11 and the facility hold amounts, so the currency sign goes before the text.
    hint += " = " + std::string(CurrencySign) + text;
  } else if (col == c::Rate || col == c::FacilityRate) {
    hint += " = " + text + " %";
  }
  return hint;
}

}  // namespace krvg
