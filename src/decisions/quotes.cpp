/*
 * Prepares the market data at start-up. InitExchangeQuotes fills ExchangeQuotes with the
 * securities first and then the regions' material prices, each a parameter times ten rounded to an
 * integer. It then takes the low and high of each group from those quotations and writes them,
 * with the first record, into QuoteHistory, so the quotations must be in place before the history
 * is built. GeneratePriceIndexTable writes start values into row 0 and draws rows 1 to 99 as a
 * random walk from the row before.
 */
#include "decisions/quotes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/dates.h"
#include "data/vb.h"
#include "decisions/decision_context.h"

namespace krvg {

void InitExchangeQuotes(DecisionContext& ctx) {
  const int S = ctx.NumberOfSecurities();
  const int R = ctx.NumberOfRegions;
  // The bounds check comes before any write, so a table too small for S + R quotations is left
  // unchanged. Example: a parameter of 12.3 is stored as 123.
  if (S < 0 || R < 0 || S + R > static_cast<int>(ctx.ExchangeQuotes.size()))
    throw std::out_of_range("the quotation table has no room for " + std::to_string(S) + " securities and " +
                            std::to_string(R) + " regions");
  const ParameterTables& T = ctx.Params;
  auto& Q = ctx.ExchangeQuotes;
  for (int s = 0; s < S; ++s) Q[static_cast<size_t>(s)] = CInt(static_cast<double>(T.FinanceParameters(17 + 3 * s)) * 10.0);
  for (int r = 0; r < R; ++r)
    Q[static_cast<size_t>(S + r)] = CInt(static_cast<double>(T.RegionalInvestmentParameters(14, r)) * 10.0);

  // The chart's scale, each starting from the first element of its group.
  int16_t lowSecurity = Q[0], highSecurity = Q[0];
  for (int s = 0; s < S; ++s) {
    lowSecurity = std::min(lowSecurity, Q[static_cast<size_t>(s)]);
    highSecurity = std::max(highSecurity, Q[static_cast<size_t>(s)]);
  }
  // The material group's low and high start from its first element, Q[S].
  int16_t lowMaterial = Q[static_cast<size_t>(S)], highMaterial = Q[static_cast<size_t>(S)];
  for (int r = 0; r < R; ++r) {
    lowMaterial = std::min(lowMaterial, Q[static_cast<size_t>(S + r)]);
    highMaterial = std::max(highMaterial, Q[static_cast<size_t>(S + r)]);
  }

  // Elements 0 to S + R + 7: the scale and the first record; the daily step appends from there.
  auto& H = ctx.QuoteHistory;
  // assign zeroes the whole history first, so element 0 and anything not written below stay 0.
  H.assign(static_cast<size_t>(S + R + 8), 0);
  H[1] = lowSecurity;
  H[2] = highSecurity;
  H[3] = lowMaterial;
  H[4] = highMaterial;
  H[5] = 0;
  H[6] = static_cast<int16_t>(S);
  H[7] = static_cast<int16_t>(R);
  // The S + R quotations follow from element 8, in the same order as ExchangeQuotes.
  for (int i = 0; i < S + R; ++i) H[static_cast<size_t>(8 + i)] = Q[static_cast<size_t>(i)];
  ctx.QuoteHistoryLength = S + R + 9;
}

void GeneratePriceIndexTable(DecisionContext& ctx, int regions) {
  auto& table = ctx.PriceIndexTable;
  // The table only grows to 101 rows; because every row is zeroed below and only rows 0 to 99 are
  // drawn, row 100 stays 0.
  if (table.size() < 101) table.resize(101);
  // The last region's wage series sits at 4 + 3(regions - 1) and must fall inside a row; for
  // example, 3 regions need series 10, so each row must hold at least 11 floats.
  if (regions < 0 || 4 + 3 * (regions - 1) >= static_cast<int>(table[0].size()))
    throw std::out_of_range("the price-index schedule has no room for " + std::to_string(regions) + " regions");
  for (auto& row : table) row.fill(0.0f);  // rows and series that are not drawn stay 0
  IRandom& rnd = ctx.Random();
  rnd.reseedFromClock();
  ctx.PriceTableCount = 100;

  // at() bounds-checks both the row and the series, so any stray index throws std::out_of_range
  // rather than writing outside the table.
  auto cell = [&](int row, int series) -> float& { return table.at(static_cast<size_t>(row)).at(static_cast<size_t>(series)); };
  cell(0, 0) = static_cast<float>(DateSerial(ctx.BaseYear + 1, 1, 1));
  cell(0, 1) = 9.0f;
  for (int r = 0; r < regions; ++r) {
    cell(0, 2 + 3 * r) = 100.0f;
    cell(0, 3 + 3 * r) = 100.0f;
    cell(0, 4 + 3 * r) = 30.0f;
  }
  for (int n = 1; n < 100; ++n) {
    // Each row's date and prime rate add a random step to the row above, so both series only move
    // in one direction.
    cell(n, 0) = static_cast<float>(cell(n - 1, 0) + 30.0 * rnd.Next());
    cell(n, 1) = static_cast<float>(cell(n - 1, 1) + 0.01 * rnd.Next());
    for (int r = 0; r < regions; ++r) {
      cell(n, 2 + 3 * r) = static_cast<float>(cell(n - 1, 2 + 3 * r) + 10.0 * (rnd.Next() - 0.4));
      cell(n, 3 + 3 * r) = static_cast<float>(cell(n - 1, 3 + 3 * r) + 8.0 * (rnd.Next() - 0.4));
      // Example: a wage of 49.5 and a draw of 0.9 give 49.5 + 2 × 0.6 = 50.7, which is held at 50.
      double wage = cell(n - 1, 4 + 3 * r) + 2.0 * (rnd.Next() - 0.3);
      if (wage > 50.0) wage = 50.0;
      if (wage < 20.0) wage = 20.0;
      cell(n, 4 + 3 * r) = static_cast<float>(wage);
    }
  }
}

}  // namespace krvg
