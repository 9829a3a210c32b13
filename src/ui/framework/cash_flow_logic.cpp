/*
 * Computes the cash-flow window's grid: the labels read from a comma list, the loans outstanding
 * summed over the loan accounts, and the seven figures, which RefreshCashFlowFigures derives from
 * the company's cash after renewing the year, month and day marks it keeps in the caller's
 * CashFlowMarks between calls.
 */
#include "ui/framework/cash_flow_logic.h"

#include <algorithm>

#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

std::array<std::string, kCashFlowRows> CashFlowLabels() {
  std::array<std::string, kCashFlowRows> labels;
  // GetListItem counts from 1, so row r takes item r + 1.
  for (int r = 0; r < kCashFlowRows; ++r) labels[size_t(r)] = GetListItem(kCashFlowLabelList, r + 1);
  return labels;
}

FigureTable CashFlowGridAtLoad() {
  FigureTable grid(kCashFlowRows, 2);
  const auto labels = CashFlowLabels();
  // Only row 0, the heading row, is set bold.
  for (int r = 0; r < kCashFlowRows; ++r) grid.Set(r, 0, labels[size_t(r)], r == 0);
  grid.Set(0, 1, "Cash Flow", true);
  return grid;
}

double LoansOutstanding(const CompanyData& company) {
  // Clamped so a count outside 0 to kMaxEntities reads no account beyond the tables; with 2 or
  // fewer accounts the loop never runs and the sum is 0.
  const int accounts = std::clamp<int>(company.NumberOfAccounts, 0, kMaxEntities);
  double loans = 0.0;
  for (int a = 2; a < accounts; ++a) {
    // Each account's balance in single precision, as stored; the sum in double.
    const float balance = company.AccountPrincipal(a) - company.VoluntaryRepayments(a) - company.RegularRepayments(a);
    loans += balance;
  }
  return loans;
}

std::optional<std::array<std::string, kCashFlowRows - 1>> RefreshCashFlowFigures(CashFlowMarks& marks,
                                                                                 const CompanyData& company,
                                                                                 double gameDate) {
  if (gameDate == 0.0) return std::nullopt;
  const double cash = company.CashBalance;
  const int year = Year(gameDate);
  const int month = Month(gameDate);
  const int day = Day(gameDate);
  // The first refresh marks all three: the window has seen no year, month or day yet.
  if (!marks.Marked || year != marks.MarkedYear + 1) {
    marks.MarkedYear = static_cast<int16_t>(year - 1);
    marks.YearStartCash = cash;
  }
  // Kept less one: a refresh in month 3 stores 2, a later refresh still in month 3 finds 3 == 2 +
  // 1 and keeps the mark, and one in month 4 takes a new mark.
  if (!marks.Marked || month != marks.MarkedMonth + 1) {
    marks.MarkedMonth = static_cast<uint8_t>(month - 1);
    marks.MonthStartCash = cash;
  }
  if (!marks.Marked || day != marks.MarkedDay + 1) {
    marks.MarkedDay = static_cast<uint8_t>(day - 1);
    marks.DayStartCash = cash;
  }
  marks.Marked = true;

  const double loans = LoansOutstanding(company);
  const float shareCapital = -company.ShareCapital;
  // With cash 500, InitialCash 100, ShareCapital 300 and loans -200, rows 1 to 4 read 400, -300,
  // -200 and -100, followed by the changes since each mark.
  const std::array<double, kCashFlowRows - 1> figures = {
      cash - company.InitialCash,
      shareCapital,
      loans,
      cash - company.InitialCash - company.ShareCapital + loans,
      cash - marks.YearStartCash,
      cash - marks.MonthStartCash,
      cash - marks.DayStartCash,
  };
  std::array<std::string, kCashFlowRows - 1> texts;
  // Whole numbers with grouped thousands; a figure of nothing reads "0", not "00".
  for (size_t i = 0; i < figures.size(); ++i) texts[i] = Format(figures[i], "#,0");
  return texts;
}

}  // namespace krvg
