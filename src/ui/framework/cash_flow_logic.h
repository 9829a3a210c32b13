// The figures of the cash-flow tool window, without Qt: where the displayed corporation's cash
// has come from since the start of the game, and how it changed since the start of the current
// year, month and day of the game calendar.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/company_data.h"
#include "figures/figure_table.h"

namespace krvg {

// The cash balances taken at the first refresh of each new year, month and day of the game
// calendar. The year, month and day are kept less one, as the game always kept them. Nothing is
// marked until the first refresh, which marks all three, whatever the date.
struct CashFlowMarks {
  double YearStartCash = 0.0;
  double MonthStartCash = 0.0;
  double DayStartCash = 0.0;
  int16_t MarkedYear = 0;
  uint8_t MarkedMonth = 0;
  uint8_t MarkedDay = 0;
  bool Marked = false;
};

inline constexpr int kCashFlowRows = 8;
// The labels of column 0, rows 0 to 7.
inline constexpr const char* kCashFlowLabelList =
    "Cash Flow,Total from Initial Date,Ordinary Share Capital,Loans,Total Net Cash Flow,Last Year,Last Month,Last "
    "Day,";
std::array<std::string, kCashFlowRows> CashFlowLabels();
// The grid as the window loads it: the labels in column 0, "Cash Flow" over column 1, the first
// row bold, the figures still empty.
FigureTable CashFlowGridAtLoad();

// The loans outstanding: over the loan accounts 2 to NumberOfAccounts - 1, principal less
// voluntary and regular repayments (all stored negative, so the sum is negative).
double LoansOutstanding(const CompanyData& company);

// The texts of column 1, rows 1 to 7 (element 0 is row 1): whole numbers, rounded, with grouped
// thousands and a leading minus sign. The marks are renewed
// first for a new year, month or day of `gameDate`. Nothing happens (nullopt) while the game
// clock has not been set (game date 0).
std::optional<std::array<std::string, kCashFlowRows - 1>> RefreshCashFlowFigures(CashFlowMarks& marks,
                                                                                 const CompanyData& company,
                                                                                 double gameDate);

}  // namespace krvg
