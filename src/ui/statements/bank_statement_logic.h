// The rules of the quarterly bank statement window Bank without its controls: the caption and
// title, the statement grid's layout and the figures placed in it, the arrows and steps over the
// completed quarters, and the hint of a pressed cell. The figures are the figures library's
// (ComputeBankStatementFigures). The loan rows' descriptions and the "New Loans" column are the
// loan applications log's to write.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_model.h"
#include "figures/bank_figures.h"
#include "figures/figure_table.h"
#include "ui/statements/profit_and_loss_logic.h"

namespace krvg {

class GameContext;
class DataContext;

inline constexpr const char* kBankStatementClass = "Bank";
inline constexpr const char* kBankStatementCaption = "Quarterly Bank Statement * Demo";
// The accounts' principals, instalments, interest and rates, and the scalars.
inline constexpr const char* kBankStatementBlockCodes = "hikjl$";

// "Quarterly Bank Statement of Alpha", a line break, " for the period April 1, 2012, to June 30, 2012".
std::string BankStatementTitle(const GameContext& ctx, int periodNumber);

// ---- the statement grid ----------------------------------------------------------------------
// Column 7 keeps the amount of a loan taken in the shown quarter, as the log writes it, so that
// every loan row reads opening + new - regular - voluntary = closing.
inline constexpr int kStatementCols = 15;
inline constexpr int kStatementHeaderHeight = 860;
namespace statement_col {
inline constexpr int AccountNumber = 0, AccountType = 1, StartDate = 2, LoanPeriod = 3, Frequency = 4,
                     OriginalAmount = 5, Opening = 6, NewLoans = 7, Regular = 8, Voluntary = 9, Closing = 10,
                     Interest = 11, Rate = 12, Facility = 13, FacilityRate = 14;
}
std::string StatementHeader(int col);

// The grid for the live account count: one header row, a row per account, the account numbers,
// the two current-account labels, widths and the alignment of the data cells.
FigureTable LayOutBankStatementGrid(int numberOfAccounts);
// Keeps the rows at the live account count + 1 before a redraw; new rows get their number.
void SizeBankStatementGrid(FigureTable& table, int numberOfAccounts);
// The figures of each account into its row; the cells a figure does not reach keep their text.
void FillBankStatementGrid(const DataContext& ctx, const std::vector<BankAccountFigures>& figures,
                           FigureTable& table);

// The description of every approved loan or facility increase of the loan applications log in
// its account's row: number, type, start date and, for the loans, period, repayment frequency,
// amount granted and, in "New Loans", the amount of a loan that took effect in the shown quarter.
// A record for an account outside the grid writes nothing.
void WriteApprovedLoans(const DataContext& ctx, const std::vector<LoanApplicationRecord>& log, int periodNumber,
                        FigureTable& table);

// ---- the loan applications log grid -----------------------------------------------------------
inline constexpr int kLoanLogCols = 11;
FigureTable LayOutLoanLogGrid();

// ---- arrows, steps and hints ---------------------------------------------------------------------
// Only completed quarters are shown: 1 to currentQuarter - 1. The arrows keep their own tooltips.
ProfitAndLossArrows BankStatementArrows(int periodNumber, int currentQuarter);
// The quarter a step by one (arrow 0) or four (arrow 1) quarters leads to, or nothing.
std::optional<int> PreviousStatementQuarter(int arrow, int periodNumber);
std::optional<int> NextStatementQuarter(int arrow, int periodNumber, int currentQuarter);

// "Current Account (Debet) : Interest Rate % (Annual) = 0.60 %"; nothing for the header row or an
// empty cell.
std::optional<std::string> BankStatementHint(const FigureTable& table, int row, int col);

}  // namespace krvg
