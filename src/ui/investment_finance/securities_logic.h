// The finance window's trading and execution rules without its controls: the orders of the
// securities grid (typed and stepped, a sale held to what the holding is worth), the
// "Transaction Characteristics" panel, the order sequence, the repayment schedule of a new loan
// and the cell hints of the three main grids.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "ui/investment_finance/finance_logic.h"

namespace krvg {

// ---- orders --------------------------------------------------------------------------------------
inline constexpr int kOrderColumn = 9;
inline constexpr double kOrderStep = 100000.0;
// The order column's values, one per securities-grid row (row s + 1 holds security s).
using OrderColumn = std::array<double, 22>;

// What the holding of security s is worth at today's quotation; 0 outside the live securities.
double HoldingMarketValue(const DecisionContext& game, int security);

// An order after an edit: its value, the cell's text and, when it changes, the editor's text.
struct OrderEdit {
  double Value = 0;
  std::string CellText;
  std::optional<std::string> EditorText;
};
// The cell while the order is typed: OddBlank(row + 9) and the amount; the value is the text's.
OrderEdit OrderTyped(const DecisionContext& game, int row, const std::string& editorText);
// A key released in the editor: the order held at minus the holding's value. A lone "-" stays in
// the editor (the player is about to type a sale).
OrderEdit OrderKeyReleased(const DecisionContext& game, int row, const std::string& editorText);
// The spin bar moved to `spinValue` (negative upward): 100,000 a step, held like a typed order.
OrderEdit OrderStepped(const DecisionContext& game, int row, double selected, int spinValue);
// Whether any row from 1 to lastRow holds an order.
bool AnyOrder(const OrderColumn& orders, int lastRow);
// The first row after `after` (up to lastRow) holding an order; 0 when none does.
int NextOrderRow(const OrderColumn& orders, int after, int lastRow);

// ---- the Transaction Characteristics panel ---------------------------------------------------------
struct TransactionPanel {
  std::string Caption;             // "Security Purchase" or "Security Sales"
  std::vector<FinanceCell> Cells;  // the characteristics grid, rows 1 to 9
};
// The order `amount` on security s: sets the security, amount and prices of `transaction` (a sale
// of a holding takes its average purchase price) and returns what the panel shows.
TransactionPanel TransactionCharacteristics(const DecisionContext& game, int security, double amount,
                                            TransactionRecord& transaction);
// The question's title before an order is executed.
std::string ExecuteTransactionTitle(const DecisionContext& game, const TransactionRecord& transaction);
// The prices and day of the order at the moment it is executed.
void PriceTransactionForExecution(const DecisionContext& game, TransactionRecord& transaction);

// The message refusing every finance decision before the first quarter.
std::string PrematureDecisionText(int baseYear);
inline constexpr const char* kPrematureDecisionTitle = "Premature Decision";

// ---- the repayment schedule of a new loan -----------------------------------------------------------------
// The loan type picked in the combo (list position, -1 for a text that names none) and the
// effective day: never before the day after today.
void PrepareNewLoan(LoanApplicationRecord& loan, int pickedPosition, double gameDate);

struct Instalment {
  int Number = 0;
  int32_t Day = 0;
  bool HasAmounts = false;  // a straight or annuity loan
  double Principal = 0;     // outstanding before the instalment
  double Repayment = 0;
  double Interest = 0;
  double Total = 0;
};
std::vector<Instalment> RepaymentInstalments(const LoanApplicationRecord& loan);
std::string RepaymentScheduleTitle(const DataContext& game, const LoanApplicationRecord& loan);
// The schedule grid's rows (the heading row and one per instalment) and texts.
FinanceGridPlan RepaymentSchedulePlan(const DataContext& game, const LoanApplicationRecord& loan);

// ---- cell hints --------------------------------------------------------------------------------------------------
// The column a press at x twips falls in, from the column widths summed from the first; -1 at the
// grid's left border. A press beyond the last column is the last column's.
int PressedColumn(const std::vector<int>& widths, double x);

struct FinanceHint {
  std::string Text;      // empty: no hint
  int OffsetTwips = 0;   // added to the hint's left edge
};
// Grid 0 accounts, 1 securities, 2 applications (by the chosen application type, -1 for none).
FinanceHint FinanceCellHint(int grid, int column, int applicationType);

}  // namespace krvg
