/*
 * Checks the securities and loan helpers against the finance world, with base year 2011 and the
 * clock at 10:00 on 10 January 2012. Loan schedules and transaction panels come back as cell plans
 * that PlannedText reads, and a cell the plan never writes yields no value. Orders are entered by
 * typing or stepping, and a sale is capped at what the holding is worth. Executions take today's
 * price and day.
 */
#include "ui/investment_finance/securities_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/finance_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// A one-character string of byte 128, joined into the expected money texts.
const std::string kEuro(1, char(128));

class SecuritiesLogicTest : public ::testing::Test {
 protected:
  SecuritiesLogicTest() {
    testing::SetUpFinanceWorld(game, folder.path());
    game.BaseYear = 2011;
    game.GameDate = DateSerial(2012, 1, 10) + 10.0 / 24.0;
  }
  CompanyData& live() { return game.LiveCompany; }
  // Sets a holding's units and total purchase value, so its average price is value over units:
  // 10000 over 1000 gives 10.00.
  void Hold(int security, float units, float purchaseValue) {
    live().SecurityUnits(security) = units;
    live().SecurityPurchaseValues(security) = purchaseValue;
  }
  // Builds a loan application with only the fields the schedules and PrepareNewLoan read. The
  // effective day is a day serial.
  static LoanApplicationRecord Loan(uint8_t type, float amount, uint8_t code, float rate, int32_t day) {
    LoanApplicationRecord loan;
    loan.LoanType = type;
    loan.Amount = amount;
    loan.RepaymentCode = code;
    loan.Rate = rate;
    loan.EffectiveDay = day;
    return loan;
  }
  // Reads columns 0 to 5 of one plan row. The "<unwritten>" marker tells a cell the plan never
  // writes apart from one written empty.
  static std::vector<std::string> Row(const FinanceGridPlan& plan, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col <= 5; ++col) texts.push_back(PlannedText(plan, row, col).value_or("<unwritten>"));
    return texts;
  }
  // Wraps a panel's cells in a plan in order to read column 2, where the panel keeps its values.
  static std::string Value(const TransactionPanel& panel, int row) {
    FinanceGridPlan plan;
    plan.Cells = panel.Cells;
    return PlannedText(plan, row, 2).value_or("<unwritten>");
  }

  testing::TempFolder folder;
  DecisionContext game;
};

using V = std::vector<std::string>;

TEST_F(SecuritiesLogicTest, StraightLoanScheduleRepaysEqualPartsWithFallingInterest) {
  // Eight quarterly repayments of 125,000 over two years. The first interest is 1,000,000 × 8% / 4
  // = 20,000, the last is 125,000 × 2% = 2,500, and each total adds repayment and interest.
  const LoanApplicationRecord loan = Loan(2, 1000000, 20, 8, int32_t(DateSerial(2012, 2, 5)));
  EXPECT_EQ(RepaymentScheduleTitle(game, loan), "Straight Loan: Loan amounting to " + kEuro +
                                                    "1,000,000 obtained on 05.02.2012");
  const FinanceGridPlan plan = RepaymentSchedulePlan(game, loan);
  EXPECT_EQ(plan.Rows, 9);
  EXPECT_EQ(Row(plan, 1), (V{" 1", "05.05.2012", "1,000,000", "125,000", "20,000", "145,000"}));
  EXPECT_EQ(Row(plan, 8), (V{" 8", "05.02.2014", "125,000", "125,000", "2,500", "127,500"}));
  // A loan period of 0 years: the heading row only.
  EXPECT_EQ(RepaymentSchedulePlan(game, Loan(2, 1000000, 0, 8, loan.EffectiveDay)).Rows, 1);
}

TEST_F(SecuritiesLogicTest, AnnuityScheduleKeepsOnePaymentAndRunsMonthEndsOver) {
  // A 12% annuity over twelve months at 1% a month. The payment is 1,000,000 × 0.01 / (1 −
  // 1.01^−12) ≈ 88,849, and the first interest of 10,000 leaves 78,849 repaid.
  const LoanApplicationRecord loan = Loan(3, 1000000, 12, 12, int32_t(DateSerial(2012, 1, 31)));
  EXPECT_EQ(RepaymentScheduleTitle(game, loan), "Annuity Loan: Loan amounting to " + kEuro +
                                                    "1,000,000 obtained on 31.01.2012");
  const FinanceGridPlan plan = RepaymentSchedulePlan(game, loan);
  ASSERT_EQ(plan.Rows, 13);
  for (int row = 1; row <= 12; ++row) EXPECT_EQ(Row(plan, row)[5], "88,849") << row;
  EXPECT_EQ(Row(plan, 1), (V{" 1", "02.03.2012", "1,000,000", "78,849", "10,000", "88,849"}));
  // Month ends roll over: 31 February 2012 becomes 2 March and 31 April becomes 1 May, while 31
  // March stays.
  EXPECT_EQ(Row(plan, 2)[1], "31.03.2012");
  EXPECT_EQ(Row(plan, 3)[1], "01.05.2012");
  EXPECT_EQ(Row(plan, 12), (V{" 12", "31.01.2013", "87,969", "87,969", "880", "88,849"}));

  // At no interest an annuity repays in equal parts and charges nothing.
  const FinanceGridPlan free = RepaymentSchedulePlan(game, Loan(3, 1200000, 11, 0, loan.EffectiveDay));
  // This schedule has one repayment, a year after the effective day, and its interest cell is left
  // empty rather than 0.
  ASSERT_EQ(free.Rows, 2);
  EXPECT_EQ(Row(free, 1), (V{" 1", "31.01.2013", "1,200,000", "1,200,000", "", "1,200,000"}));
}

TEST_F(SecuritiesLogicTest, NewLoanTakesThePickedTypeAndNeverStartsBeforeTomorrow) {
  LoanApplicationRecord loan = Loan(0, 500000, 10, 8, int32_t(DateSerial(2012, 1, 2)));
  loan.Account = 4;
  game.GameDate = DateSerial(2012, 1, 3) + 15.0 / 24.0;  // the afternoon: the next day rounds up
  // Combo index 1 picks type 3 and resets the account to 0. The past day of 2 January moves to 5
  // January from a clock at 15:00 on the 3rd.
  PrepareNewLoan(loan, 1, game.GameDate);
  EXPECT_EQ(loan.LoanType, 3);
  EXPECT_EQ(loan.Account, 0);
  EXPECT_EQ(loan.EffectiveDay, int32_t(DateSerial(2012, 1, 5)));
  loan.EffectiveDay = int32_t(DateSerial(2012, 3, 1));
  // A day already in the future is kept, and index 0 picks type 2.
  PrepareNewLoan(loan, 0, game.GameDate);
  EXPECT_EQ(loan.LoanType, 2);
  EXPECT_EQ(loan.EffectiveDay, int32_t(DateSerial(2012, 3, 1)));

  // A combo text naming no type: no prefix, numbers and dates only, and an earlier schedule's
  // amounts do not stay behind in the rows.
  PrepareNewLoan(loan, -1, game.GameDate);
  EXPECT_EQ(loan.LoanType, 1);
  EXPECT_EQ(RepaymentScheduleTitle(game, loan).rfind("Loan amounting", 0), 0u);
  // Row 1 keeps its number and date, and the amount columns are written empty.
  EXPECT_EQ(Row(RepaymentSchedulePlan(game, loan), 1), (V{" 1", "01.06.2012", "", "", "", ""}));
}

TEST_F(SecuritiesLogicTest, OrdersNeverSellMoreThanTheHoldingIsWorth) {
  Hold(0, 1000, 10000);  // worth 12,500 at 12.50
  EXPECT_DOUBLE_EQ(HoldingMarketValue(game, 0), 12500);
  // Row 1 is security 0's order row. A typed sale of 20000 is cut to the holding's 12,500, and the
  // editor text is rewritten to match.
  const OrderEdit typed = OrderKeyReleased(game, 1, "-20000");
  EXPECT_EQ(typed.Value, -12500);
  EXPECT_EQ(typed.EditorText, "-12500");
  EXPECT_EQ(OrderTyped(game, 1, *typed.EditorText).CellText, "-12,500");
  EXPECT_EQ(OrderTyped(game, 2, "-12500").CellText, " -12,500");  // odd row + column: a blank first

  // A typed 0 empties the editor; a lone "-" stays there with no order.
  EXPECT_EQ(OrderKeyReleased(game, 1, "0").EditorText, "");
  const OrderEdit minus = OrderKeyReleased(game, 1, "-");
  EXPECT_EQ(minus.Value, 0);
  EXPECT_FALSE(minus.EditorText.has_value());
  // Without a holding no sale can be entered.
  EXPECT_EQ(OrderKeyReleased(game, 2, "-500").Value, 0);

  // Up three times, then down until the holding is sold.
  double order = 0;
  std::vector<std::string> cells;
  // Each step of -1 adds 100,000 and each +1 takes it off. Below 0 the order becomes a sale of the
  // whole holding, 12,500, which further steps do not exceed.
  for (int spin : {-1, -1, -1, 1, 1, 1, 1, 1}) {
    const OrderEdit step = OrderStepped(game, 1, order, spin);
    order = step.Value;
    cells.push_back(step.CellText);
  }
  EXPECT_EQ(cells, (V{"100,000", "200,000", "300,000", "200,000", "100,000", "", "-12,500", "-12,500"}));
  EXPECT_EQ(OrderStepped(game, 1, 0, -10).Value, 1000000);  // the track
  // Security 1's row shows the step in its editor with a leading blank.
  EXPECT_EQ(OrderStepped(game, 2, 0, -1).EditorText, " 100000");
}

TEST_F(SecuritiesLogicTest, OrdersAreShownOneAfterAnother) {
  // Value-initialised, so every row starts with no order.
  OrderColumn orders{};
  EXPECT_FALSE(AnyOrder(orders, 3));
  orders[2] = 50000;
  orders[3] = -10000;
  orders[5] = 7;  // beyond the grid's last row
  EXPECT_TRUE(AnyOrder(orders, 3));
  // NextOrderRow returns the first row after the given one that holds an order, up to the last row
  // passed, or 0 when none is left.
  EXPECT_EQ(NextOrderRow(orders, 0, 3), 2);
  EXPECT_EQ(NextOrderRow(orders, 2, 3), 3);
  EXPECT_EQ(NextOrderRow(orders, 3, 3), 0);
  EXPECT_EQ(NextOrderRow(orders, 0, 99), 2);  // never past the column
}

TEST_F(SecuritiesLogicTest, CharacteristicsOfAPurchaseAndOfASale) {
  // With this parameter at 1 the charge on 100,000 comes to 1,000.00, a hundredth of the amount.
  // At 12.50 that amount buys 8000 units.
  game.Params.FinanceParameters(9) = 1;
  TransactionRecord t;
  const TransactionPanel purchase = TransactionCharacteristics(game, 0, 100000, t);
  EXPECT_EQ(purchase.Caption, "Security Purchase");
  EXPECT_EQ((V{Value(purchase, 2), Value(purchase, 3), Value(purchase, 4), Value(purchase, 5), Value(purchase, 6),
               Value(purchase, 7)}),
            (V{"10.01.2012", "8000.00", kEuro + " 12.50", kEuro + " 100,000", kEuro + " 1,000.00", ""}));
  EXPECT_EQ(t.PurchasePrice, 12.5f);
  EXPECT_EQ(t.SalesPrice, 0.0f);
  FinanceGridPlan plan;
  plan.Cells = purchase.Cells;
  EXPECT_EQ(PlannedText(plan, 1, 1), "Alder");
  EXPECT_EQ(PlannedText(plan, 1, 2), "Alder");
  EXPECT_EQ(PlannedText(plan, 5, 1), "Amount:");
  EXPECT_EQ(PlannedText(plan, 7, 1), "");

  Hold(0, 1000, 10000);
  // Selling the whole 12,500 means 1000 units at 12.50 against an average of 10.00 paid. The
  // charge is 125.00, and the result is 12,500 − 10,000 − 125 = 2,375.
  const TransactionPanel sale = TransactionCharacteristics(game, 0, -12500, t);
  EXPECT_EQ(sale.Caption, "Security Sales");
  V values;
  for (int row = 3; row <= 9; ++row) values.push_back(Value(sale, row));
  EXPECT_EQ(values, (V{"1000.00", kEuro + " 12.50", kEuro + " 10.00", kEuro + " 12,500", kEuro + " 10,000",
                       kEuro + " 125.00", kEuro + " 2,375"}));
  // The record takes the sale amount and the holding's average as its purchase price.
  EXPECT_EQ(t.Amount, -12500.0f);
  EXPECT_EQ(t.PurchasePrice, 10.0f);
  EXPECT_EQ(ExecuteTransactionTitle(game, t), "Execute Sales of Alder Securities");

  // A security not quoted today: no units, purchase value or result rather than a division by 0.
  game.ExchangeQuotes[1] = 0;
  Hold(1, 10, 100);
  const TransactionPanel unquoted = TransactionCharacteristics(game, 1, -50, t);
  EXPECT_EQ(Value(unquoted, 3), "");
  EXPECT_EQ(Value(unquoted, 9), "");
}

TEST_F(SecuritiesLogicTest, ExecutionTakesTodaysPriceAndDay) {
  TransactionRecord t;
  t.Security = 1;
  t.Amount = 50000;
  t.PurchasePrice = 3;
  // Execution stamps today's day serial and, for a purchase, replaces the stale price 3 with
  // today's quote of 12.5.
  PriceTransactionForExecution(game, t);
  EXPECT_EQ(t.Day, 40918);  // 10.01.2012
  EXPECT_EQ(t.PurchasePrice, 12.5f);
  EXPECT_EQ(ExecuteTransactionTitle(game, t), "Execute Purchase of Birch Securities");
  t.Amount = -100;
  t.PurchasePrice = 9;  // the holding's average, kept
  PriceTransactionForExecution(game, t);
  // For a sale only the sales price comes from today's quote.
  EXPECT_EQ(t.SalesPrice, 12.5f);
  EXPECT_EQ(t.PurchasePrice, 9.0f);
  // For 2011 the text names 1 January 2012 as the first day for decisions.
  EXPECT_EQ(PrematureDecisionText(2011), "You have to wait until January 1, 2012 in order to make any decisions.");
}

TEST_F(SecuritiesLogicTest, HintsByGridColumnAndApplicationType) {
  const std::string money = "   " + kEuro + "   ";
  struct Case {
    int grid, column, type;
    std::string text;
    int offset;
  };
  // Grids 0 and 1 ignore the application type, passed as -1, while grid 2 depends on it, and type
  // -1 gives no hint there. Only grid 1's column 8 moves its hint, by -4000 twips.
  const Case cases[] = {
      {0, 1, -1, "", 0},
      {0, 2, -1, money, 0},
      {0, 4, -1, "Annual Percentage Rate Charged Daily", 0},
      {1, 0, -1, "", 0},
      {1, 5, -1, " " + kEuro + " Per Unit ", 0},
      {1, 8, -1, "Percentage Change From Purchase To Market Value", -4000},
      {1, 9, -1, money, 0},
      {2, 1, kOverdraftApplication, money, 0},
      {2, 2, kOverdraftApplication, "Annual Percentage Rate Charged Daily", 0},
      {2, 0, kRepaymentApplication, "", 0},
      {2, 3, kRepaymentApplication, money, 0},
      {2, 1, kNewLoanApplication, "", 0},
      {2, 4, kNewLoanApplication, "Annual Interest Rate %", 0},
      {2, 0, -1, "", 0},
  };
  for (const Case& c : cases) {
    const FinanceHint hint = FinanceCellHint(c.grid, c.column, c.type);
    EXPECT_EQ(hint.Text, c.text) << c.grid << "," << c.column << "," << c.type;
    EXPECT_EQ(hint.OffsetTwips, c.offset) << c.grid << "," << c.column;
  }
  // Column widths in twips. PressedColumn sums them and returns the first column whose right edge
  // reaches x, -1 at the left border and the last column beyond the end.
  const std::vector<int> widths{1000, 500, 800};
  EXPECT_EQ(PressedColumn(widths, 0), -1);  // the grid's left border
  EXPECT_EQ(PressedColumn(widths, 1), 0);
  EXPECT_EQ(PressedColumn(widths, 1000), 0);
  EXPECT_EQ(PressedColumn(widths, 1001), 1);
  EXPECT_EQ(PressedColumn(widths, 9000), 2);  // beyond the last column
}

}  // namespace
}  // namespace krvg
