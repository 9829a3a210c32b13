/*
 * Stateless helpers turn the game's data into securities orders, a transaction panel, loan
 * repayment schedules and finance cell hints. Order edits return the amount together with the
 * texts for the grid and the editor. Sales are limited to the holding's market value, which is
 * computed from quote × units / 10. TransactionCharacteristics fills a TransactionRecord for
 * display, and PriceTransactionForExecution later dates and reprices the same record. A loan
 * record prepared by PrepareNewLoan is expanded into instalments and then into a grid plan.
 */
#include "ui/investment_finance/securities_logic.h"

#include <algorithm>
#include <cmath>

#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// A one-character sign that prefixes the money values in panels and titles and pads the money
// hints.
const std::string kEuro(1, char(128));

// An index outside the name list gives an empty name, so titles and panel headings just lose the
// name.
std::string SecurityName(const DecisionContext& game, int security) {
  if (security < 0 || security >= int(game.SecurityNames.size())) return {};
  return Trim(game.SecurityNames[size_t(security)]);
}

// Quotes are stored in tenths; for example, quote 1234 gives price 123.4. An index outside the
// quote list gives 0.
double Price(const DecisionContext& game, int security) {
  if (security < 0 || security >= int(game.ExchangeQuotes.size())) return 0.0;
  return game.ExchangeQuotes[size_t(security)] / 10.0;
}

bool LiveSecurity(const DecisionContext& game, int security) {
  return security >= 0 && security < LiveSecurityCount(game.LiveCompany);
}

// An order never sells more than the holding is worth.
double HeldToHolding(const DecisionContext& game, int row, double value) {
  return std::max(value, -HoldingMarketValue(game, row - 1));
}

}  // namespace

// ---- orders ----------------------------------------------------------------------------------------------

double HoldingMarketValue(const DecisionContext& game, int security) {
  // Example: quote 250 and 40 units give 250 × 40 / 10 = 1000. A security outside the live
  // company's count is worth 0.
  if (!LiveSecurity(game, security)) return 0.0;
  return double(game.ExchangeQuotes[size_t(security)]) * game.LiveCompany.SecurityUnits(security) / 10.0;
}

// Unlike the other two edits, a typed value is not limited to the holding, and the editor text is
// left alone.
OrderEdit OrderTyped(const DecisionContext& game, int row, const std::string& editorText) {
  const double value = Val(editorText);
  return {value, OddBlank(row + kOrderColumn) + FormatAmount(game, value, 0), std::nullopt};
}

// The editor is rewritten with the limited amount, except that a lone "-" is left as typed.
OrderEdit OrderKeyReleased(const DecisionContext& game, int row, const std::string& editorText) {
  const double value = HeldToHolding(game, row, Val(editorText));
  OrderEdit edit{value, FormatAmount(game, value, 0), std::nullopt};
  if (editorText != "-") edit.EditorText = Format(value, "#");
  return edit;
}

OrderEdit OrderStepped(const DecisionContext& game, int row, double selected, int spinValue) {
  // Each step of spinValue moves the amount by kOrderStep, downward for positive values. The
  // result is then limited to the holding like a typed sale.
  const double value = HeldToHolding(game, row, selected - kOrderStep * spinValue);
  return {value, FormatAmount(game, value, 0), OddBlank(row + kOrderColumn) + Format(value, "#")};
}

// Row 0 never counts, because NextOrderRow starts at row 1 and uses 0 to mean no order.
bool AnyOrder(const OrderColumn& orders, int lastRow) { return NextOrderRow(orders, 0, lastRow) != 0; }

int NextOrderRow(const OrderColumn& orders, int after, int lastRow) {
  // Example: orders {x, 0, 5, 0, -2} with after = 2 and lastRow = 10 clip to row 4, so rows 3 and
  // 4 are checked and 4 is returned. An empty column gives lastRow -1 and returns 0.
  lastRow = std::min(lastRow, int(orders.size()) - 1);
  for (int row = std::max(after + 1, 1); row <= lastRow; ++row)
    if (orders[size_t(row)] != 0.0) return row;
  return 0;
}

// ---- the Transaction Characteristics panel ----------------------------------------------------------------

TransactionPanel TransactionCharacteristics(const DecisionContext& game, int security, double amount,
                                            TransactionRecord& t) {
  TransactionPanel panel;
  const CompanyData& live = game.LiveCompany;
  // The security is clamped into the record's byte. A zero amount is not a purchase, so it takes
  // the sales branch.
  t.Security = uint8_t(std::clamp(security, 0, 255));
  t.Amount = float(amount);
  const bool purchase = t.Amount > 0.0f;
  const double a = t.Amount;
  const double b = game.Params.FinanceParameters(9);
  // Example: an amount of -5000 with parameter value 0.25 gives 50 × 0.25 = 12.5, the same for
  // purchase and sale.
  const double courtage = std::abs(a / 100.0) * b;
  std::string labels;
  std::array<std::string, 10> values;  // by row
  values[2] = FormatDate(game.GameDate, "dd.mm.yyyy");
  if (purchase) {
    panel.Caption = "Security Purchase";
    t.SalesPrice = 0.0f;
    t.PurchasePrice = float(Price(game, security));
    const double p = t.PurchasePrice;
    labels = "Date:,Units:,Purchase Price:,Amount:,Courtage:,,,,";
    // With a zero price, the units stay blank instead of dividing by zero.
    if (p != 0.0) values[3] = Format(a / p, "0.00");
    values[4] = kEuro + " " + Format(p, "0.00");
    values[5] = kEuro + " " + FormatAmount(game, a, 1);
    values[6] = kEuro + " " + Format(courtage, "#,0.00");
  } else {
    panel.Caption = "Security Sales";
    // Without a live holding with units, PurchasePrice keeps whatever value the record already
    // had.
    if (LiveSecurity(game, security) && live.SecurityUnits(security) != 0.0f)
      t.PurchasePrice = float(double(live.SecurityPurchaseValues(security)) / live.SecurityUnits(security));
    t.SalesPrice = float(Price(game, security));
    const double s = t.SalesPrice, p = t.PurchasePrice;
    labels = "Date:,Units:,Sales Price:,Purchase Price:,Sales Amount:,Purchase Value:,Courtage:,Gross Profit/Loss:,";
    values[4] = kEuro + " " + Format(s, "0.00");
    values[5] = kEuro + " " + Format(p, "0.00");
    values[6] = kEuro + " " + FormatAmount(game, -a, 1);
    values[8] = kEuro + " " + Format(courtage, "#,0.00");
    // Example: amount -1000, sale price 20 and purchase price 15 give 50 units and a purchase
    // value of 750. The gross result is 250 minus courtage. A zero sale price leaves all three
    // blank.
    if (s != 0.0) {
      values[3] = Format(-a / s, "0.00");
      values[7] = kEuro + " " + FormatAmount(game, -p * a / s, 1);
      values[9] = kEuro + " " + FormatAmount(game, -(1.0 - p / s) * a - courtage, 1);
    }
  }
  const std::string name = SecurityName(game, security);
  // The security's name fills row 1 across both columns, centred and bold. Rows 2 to 9 pair a
  // label in column 1 with its value in column 2.
  for (int col = 1; col <= 2; ++col) {
    FinanceCell cell{1, col, name};
    cell.Alignment = kFinanceAlignCentre;
    cell.Bold = 1;
    panel.Cells.push_back(cell);
  }
  for (int row = 2; row <= 9; ++row) {
    FinanceCell label{row, 1, GetListItem(labels, row - 1)};
    label.Alignment = kFinanceAlignLeft;
    FinanceCell value{row, 2, values[size_t(row)]};
    value.Alignment = kFinanceAlignRight;
    panel.Cells.push_back(label);
    panel.Cells.push_back(value);
  }
  return panel;
}

std::string ExecuteTransactionTitle(const DecisionContext& game, const TransactionRecord& t) {
  const std::string name = SecurityName(game, t.Security);
  // A zero amount gives an empty title.
  if (t.Amount > 0.0f) return "Execute Purchase of " + name + " Securities";
  if (t.Amount < 0.0f) return "Execute Sales of " + name + " Securities";
  return {};
}

void PriceTransactionForExecution(const DecisionContext& game, TransactionRecord& t) {
  // The day is the whole part of the game date. The price is the quote at execution, not the one
  // shown in the panel. A sale keeps the PurchasePrice set by TransactionCharacteristics.
  t.Day = int32_t(std::floor(game.GameDate));
  if (t.Amount > 0.0f) {
    t.PurchasePrice = float(Price(game, t.Security));
    t.SalesPrice = 0.0f;
  } else {
    t.SalesPrice = float(Price(game, t.Security));
  }
}

std::string PrematureDecisionText(int baseYear) {
  return "You have to wait until January 1, " + NumberText(baseYear + 1) + " in order to make any decisions.";
}

// ---- the repayment schedule ----------------------------------------------------------------------------------

void PrepareNewLoan(LoanApplicationRecord& loan, int pickedPosition, double gameDate) {
  loan.Account = 0;
  // Positions -1 and below give type 1, 0 gives 2 and 1 gives 3. Example: game date 100.3 and
  // effective day 90 give max(101.3, 90), which rounds to 101.
  loan.LoanType = uint8_t(std::max(pickedPosition, -1) + 2);
  // A date already past becomes the day after today.
  loan.EffectiveDay = int32_t(std::nearbyint(std::max(gameDate + 1.0, double(loan.EffectiveDay))));
}

std::vector<Instalment> RepaymentInstalments(const LoanApplicationRecord& loan) {
  // Tens give the years and the last digit gives the frequency: 0 is quarterly, 1 yearly and 2
  // monthly. Code 51, for example, gives 5 yearly instalments. Any other digit leaves n at 0 and
  // returns an empty schedule.
  const int years = loan.RepaymentCode / 10;
  const float yearly = loan.Rate / 100.0f;
  int n = 0, months = 0;
  float r = 0.0f;
  switch (loan.RepaymentCode % 10) {
    case 0: n = years * 4, r = yearly / 4.0f, months = 3; break;
    case 1: n = years, r = yearly, months = 12; break;
    case 2: n = years * 12, r = yearly / 12.0f, months = 1; break;
    default: break;  // no frequency the game offers: no instalments
  }
  const double A = loan.Amount;
  const int y = Year(loan.EffectiveDay), m = Month(loan.EffectiveDay), d = Day(loan.EffectiveDay);
  std::vector<Instalment> rows;
  rows.reserve(size_t(n));
  const double q = 1.0 + double(r);
  const double qn = std::pow(q, n);
  for (int k = 0; k < n; ++k) {
    Instalment row;
    row.Number = k + 1;
    // A day the target month lacks runs into the next month.
    row.Day = int32_t(DateSerial(y, m + (k + 1) * months, d));
    // This is the principal owed before instalment k. Example: A = 12000 and n = 4 give 12000,
    // 9000, 6000 and 3000, each reduced by 3000.
    const double outstanding = (1.0 - double(k) / n) * A;
    if (loan.LoanType == 2) {
      row.HasAmounts = true;
      row.Principal = outstanding;
      row.Repayment = A / n;
      row.Interest = outstanding * r;
      row.Total = row.Repayment + row.Interest;
    } else if (loan.LoanType == 3) {
      row.HasAmounts = true;
      if (r == 0.0f) {
        // Without interest an annuity repays in equal parts.
        row.Principal = outstanding;
        row.Repayment = row.Total = A / n;
      } else {
        // Example: A = 1000, r = 0.1 and n = 2 give q^n = 1.21 and a constant total of 576.19. The
        // repayments are 476.19 and then 523.81, and the interest is 100 and then 52.38.
        const double qk = std::pow(q, k);
        row.Total = A * r / (1.0 - 1.0 / qn);
        row.Repayment = A * r * qk / (qn - 1.0);
        row.Principal = A * (qn - qk) / (qn - 1.0);
        row.Interest = row.Total - row.Repayment;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

std::string RepaymentScheduleTitle(const DataContext& game, const LoanApplicationRecord& loan) {
  // Types other than 2 and 3 get no prefix.
  const std::string prefix = loan.LoanType == 2 ? "Straight Loan: " : loan.LoanType == 3 ? "Annuity Loan: " : "";
  return prefix + "Loan amounting to " + kEuro + FormatAmount(game, loan.Amount, 0) + " obtained on " +
         FormatDate(loan.EffectiveDay, "dd.mm.yyyy");
}

FinanceGridPlan RepaymentSchedulePlan(const DataContext& game, const LoanApplicationRecord& loan) {
  const std::vector<Instalment> rows = RepaymentInstalments(loan);
  FinanceGridPlan plan;
  // Row 0 is left for the header; instalment Number n goes in row n. Column 0 holds the number,
  // column 1 the date and columns 2 to 5 the amounts.
  plan.Rows = int(rows.size()) + 1;
  plan.Cells.reserve(rows.size() * 6);
  for (const Instalment& row : rows) {
    const int r = row.Number;
    plan.Cells.push_back({r, 0, Str(row.Number)});
    plan.Cells.push_back({r, 1, FormatDate(row.Day, "dd.mm.yyyy")});
    // Rows kept from an earlier schedule lose its amounts when this loan has none.
    const double amounts[] = {row.Principal, row.Repayment, row.Interest, row.Total};
    for (int c = 0; c < 4; ++c)
      plan.Cells.push_back({r, c + 2, row.HasAmounts ? FormatAmount(game, amounts[c], 0) : std::string()});
  }
  return plan;
}

// ---- cell hints --------------------------------------------------------------------------------------------

int PressedColumn(const std::vector<int>& widths, double x) {
  // This returns the index of the column whose span holds x; a boundary belongs to the left
  // column. Example: widths {100, 200, 300} and x = 250 give 1. x ≤ 0 gives -1, and x beyond the
  // total gives the last index.
  double sum = 0;
  int col = 0;
  while (sum < x && col < int(widths.size())) sum += widths[size_t(col++)];
  return col - 1;
}

// Hints are chosen by grid number and column. Any grid, column or application type not listed gets
// an empty default hint. For grid 2, the same column means different things for each application
// type.
FinanceHint FinanceCellHint(int grid, int column, int applicationType) {
  const std::string money = "   " + kEuro + "   ";
  const std::string perUnit = " " + kEuro + " Per Unit ";
  switch (grid) {
    case 0:
      switch (column) {
        case 2: return {money};
        case 3: return {"Annual Interest Rate %"};
        case 4: return {"Annual Percentage Rate Charged Daily"};
        case 5: return {"Number of Years"};
        case 6: return {"Repayment Frequency"};
        default: return {};
      }
    case 1:
      switch (column) {
        case 2: case 6: case 7: case 9: return {money};
        case 3: return {"Number of Purchased Units"};
        case 4: case 5: return {perUnit};
        case 8: return {"Percentage Change From Purchase To Market Value", -4000};
        default: return {};
      }
    case 2:
      // The applications grid follows the layout of the chosen type.
      if (applicationType == kOverdraftApplication) {
        if (column == 0 || column == 1) return {money};
        if (column == 2) return {"Annual Percentage Rate Charged Daily"};
      } else if (applicationType == kRepaymentApplication) {
        if (column >= 1 && column <= 3) return {money};
      } else if (applicationType == kNewLoanApplication) {
        switch (column) {
          case 0: return {money};
          case 2: return {"Number of Years"};
          case 3: return {"Repayment Frequency"};
          case 4: return {"Annual Interest Rate %"};
          default: break;
        }
      }
      return {};
    default: return {};
  }
}

}  // namespace krvg
