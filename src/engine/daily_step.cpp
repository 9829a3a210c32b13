#include "engine/daily_step.h"

#include <algorithm>
#include <string>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/vb.h"
#include "engine/accounting.h"
#include "engine/game_context.h"
#include "engine/market_model.h"

namespace krvg {

namespace {

void Add(float& total, double amount) { total = static_cast<float>(static_cast<double>(total) + amount); }

// The quoted securities, held to the tables that carry them.
int QuotedSecurities(const GameContext& ctx) { return std::clamp(ctx.NumberOfSecurities(), 0, kMaxSecurities); }

// A live file whose markets, products or units name a region or product beyond the world would
// have the day's figures read parameters of nothing; it is refused before anything is booked.
void CheckWorldPositions(GameContext& ctx, int c) {
  const CompanyData& w = ctx.WorkCompany;
  auto refuse = [&](const std::string& fault) { throw DamagedFileError(CompanyFilePath(ctx, kLivePeriod, c), fault); };
  for (int i = 0; i < w.NumberOfMarkets; ++i)
    if (w.MarketRegions[static_cast<size_t>(i)] >= ctx.NumberOfRegions)
      refuse("market " + std::to_string(i + 1) + " lies in region " + std::to_string(w.MarketRegions[static_cast<size_t>(i)]) +
             ", which the world does not have");
  for (int j = 0; j < w.NumberOfAdoptedProducts; ++j)
    if (w.AdoptedProducts[static_cast<size_t>(j)] >= ctx.NumberOfProducts)
      refuse("adopted product " + std::to_string(j + 1) + " is product " +
             std::to_string(w.AdoptedProducts[static_cast<size_t>(j)]) + ", which the world does not have");
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    if (w.UnitRegions[static_cast<size_t>(u)] >= ctx.NumberOfRegions)
      refuse("unit " + std::to_string(u + 1) + " lies in region " + std::to_string(w.UnitRegions[static_cast<size_t>(u)]) +
             ", which the world does not have");
    const int status = w.UnitStatus[static_cast<size_t>(u)];
    if (status >= 4 && status - 4 >= ctx.NumberOfRegions)
      refuse("unit " + std::to_string(u + 1) + " moves to region " + std::to_string(status - 4) + ", which the world does not have");
  }
}

// One corporation's day, from its live file back to its live file.
void BookCorporationDay(GameContext& ctx, int c, int32_t today, int month) {
  ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
  CheckWorldPositions(ctx, c);
  CompanyData& w = ctx.WorkCompany;

  double securities = 0.0;
  for (int s = 0; s < QuotedSecurities(ctx); ++s)
    securities += static_cast<double>(ctx.ExchangeQuotes[static_cast<size_t>(s)]) * w.SecurityUnits(s);
  w.SecuritiesMarketValue = static_cast<float>(securities / 10.0);

  // The first day of a new quarter, from quarter 2 on (the heartbeat moves LastQuarterSeen on
  // only after this step).
  if (ctx.LastQuarterSeen < ctx.CurrentQuarter && ctx.LastQuarterSeen > 0) BookPeriodOpening(ctx, c, ctx.CurrentQuarter);

  // The day's offers and sales reach the shared tables only once the live file holds the day.
  OfferStatistics offers = ctx.Market.Offers;
  DaySales sales;
  BookDailyFigures(ctx, month, offers, sales);
  w.CashBalance = CashAsFiled(w.CashBalance);
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);

  ctx.DailyStep.LastBookedDay[static_cast<size_t>(c)] = today;
  ctx.Market.Offers = offers;
  CommitSales(ctx, c, sales);
}

}  // namespace

double CashAsFiled(double cash) {
  float millions = 0.0f, remainder = 0.0f;
  SplitCashBalance(cash, millions, remainder);
  return static_cast<double>(millions) * 1000000.0 + static_cast<double>(remainder);
}

void BookPeriodOpening(GameContext& ctx, int c, int q) {
  CompanyData& w = ctx.WorkCompany;

  // 1 April: the tax assessed on 1 January and the declared dividends are paid.
  if ((q - 2) % 4 == 0 && q > 1) {
    Add(w.TaxesPaid, w.OpeningTaxDue);
    w.CashBalance -= w.OpeningTaxDue;
    w.CashBalance -= w.Dividends;
    Add(w.DividendsPaid, w.Dividends);
    w.Dividends = 0.0f;
  }

  // 1 January of the second and every later game year: the current account's credit and
  // overdraft interest is settled, and the dividends of the year just ended are declared.
  const bool newYear = (q - 1) % 4 == 0 && q > 4;
  if (newYear) {
    w.CashBalance += w.AccruedInterest(0);
    w.AccruedInterest(0) = 0.0f;
    w.CashBalance += w.AccruedInterest(1);
    w.AccruedInterest(1) = 0.0f;
    const int year = (q - 1) / 4 - 1;
    w.Dividends = (year >= 0 && year < static_cast<int>(ctx.AnnualPayments.size()) && c >= 1 && c <= kMaxEntities)
                      ? ctx.AnnualPayments[static_cast<size_t>(year)][static_cast<size_t>(c - 1)]
                      : 0.0f;
  }

  const double provision = ComputeTaxPosition(ctx, kWorkSlot);
  const BalanceTotals& b = ctx.BalanceWorkTotals;
  Add(w.CumulativeDividends, w.Dividends);

  // The quarter just ended, as it stood at the end of its last day with the bookings above.
  w.CashBalance = CashAsFiled(w.CashBalance);
  WriteCompanyFile(ctx, kWorkSlot, q - 1, c);

  w.IncomeAtQuarterStart = static_cast<float>(b.AccumulatedIncome);
  w.TaxAtQuarterStart = static_cast<float>(b.AccumulatedTax);
  w.TaxDueAtQuarterStart = static_cast<float>(b.CurrentTaxDue);
  w.WritedownProvisionAtQuarterStart = static_cast<float>(provision);
  w.RetainedProfitAtQuarterStart = static_cast<float>(static_cast<double>(w.RetainedProfitAtYearStart) + b.RetainedForThePeriod);
  w.ShareCapitalAtQuarterStart = w.ShareCapital;

  // The tax of the year just ended is assessed from the books as they stood at its end, and paid
  // on 1 April.
  if (newYear) {
    w.IncomeAtYearStart = static_cast<float>(b.AccumulatedIncome);
    w.RetainedProfitAtYearStart = w.RetainedProfitAtQuarterStart;
    w.TaxAtYearStart = static_cast<float>(b.AccumulatedTax);
    w.OpeningTaxDue = static_cast<float>(b.CurrentTaxDue);
    w.ShareCapitalAtYearStart = w.ShareCapital;
    w.OpeningWritedownProvision = static_cast<float>(provision);
    w.MonthlyRevenue.v.fill(0.0f);
    w.MonthlySalesVolume.v.fill(0.0f);
    w.MonthlyOrders.v.fill(0.0f);
  }
}

void RecordQuotationDay(GameContext& ctx) {
  const int NS = std::clamp(ctx.NumberOfSecurities(), 0, static_cast<int>(ctx.ExchangeQuotes.size()));
  const int NR = std::clamp<int>(ctx.NumberOfRegions, 0, static_cast<int>(ctx.ExchangeQuotes.size()) - NS);
  const auto& Q = ctx.ExchangeQuotes;
  auto& H = ctx.QuoteHistory;

  // The chart's scale: the day's highest quotations (never below 0); the lowest held to 0 at most.
  int16_t loS = 0, hiS = 0, loM = 0, hiM = 0;
  for (int s = 0; s < NS; ++s) {
    loS = std::min(loS, Q[static_cast<size_t>(s)]);
    hiS = std::max(hiS, Q[static_cast<size_t>(s)]);
  }
  for (int r = 0; r < NR; ++r) {
    loM = std::min(loM, Q[static_cast<size_t>(NS + r)]);
    hiM = std::max(hiM, Q[static_cast<size_t>(NS + r)]);
  }
  if (H.size() < 5) H.resize(5, 0);
  H[1] = loS;
  H[2] = hiS;
  H[3] = loM;
  H[4] = hiM;

  // The game day counted from 0 on 1 January of the first game year.
  const int16_t day = CInt(ctx.GameDate - DateSerial(ctx.BaseYear + 1, 1, 1));

  // A record starts one element before QuoteHistoryLength (at element 5 for the first one).
  const int64_t L = ctx.QuoteHistoryLength > 0 ? ctx.QuoteHistoryLength : 6;
  const int64_t last = L + 1 + NS + NR;
  if (last > kQuoteHistoryLastElement) return;  // the history is full: the chart keeps what it has
  if (static_cast<int64_t>(H.size()) <= last) H.resize(static_cast<size_t>(last + 1), 0);
  H[static_cast<size_t>(L - 1)] = day;
  H[static_cast<size_t>(L)] = static_cast<int16_t>(NS);
  H[static_cast<size_t>(L + 1)] = static_cast<int16_t>(NR);
  for (int i = 0; i < NS + NR; ++i) H[static_cast<size_t>(L + 2 + i)] = Q[static_cast<size_t>(i)];
  ctx.QuoteHistoryLength = static_cast<int32_t>(L + NS + NR + 3);
}

void RunDailySimulationStep(GameContext& ctx) {
  // Each live file is read once: the day's booking writes back the image it read, and the
  // displayed corporation's reload takes the image it wrote.
  const FileStore::Hold hold(ctx.Files());
  DailyStepProgress& g = ctx.DailyStep;
  const int32_t today = CLng(Int(ctx.GameDate));
  const int month = Month(ctx.GameDate) - 1;

  if (g.MarketDay != today) {
    StartMarketDay(ctx);
    g.MarketDay = today;
  }

  const int corporations = std::min<int>(ctx.NumberOfCorporations, kMaxEntities - 1);
  for (int c = 1; c <= corporations; ++c) {
    if (g.LastBookedDay[static_cast<size_t>(c)] != today) BookCorporationDay(ctx, c, today, month);
    if (c == ctx.OwnCorporation && g.LiveReloadDay != today) {
      ReadCompanyFile(ctx, kLiveSlot, kLivePeriod, c);  // refreshes the window on show
      g.LiveReloadDay = today;
    }
  }

  if (g.VolumesDay != today) {
    SetMarketVolumes(ctx);
    g.VolumesDay = today;
  }

  if (g.QuotesDay != today) {
    RecordQuotationDay(ctx);
    g.QuotesDay = today;
    if (ctx.Hooks().CurrentFormTag() == "pricedev" && ctx.QuoteHistoryLength > 0) ctx.Hooks().display();
  }
}

}  // namespace krvg
