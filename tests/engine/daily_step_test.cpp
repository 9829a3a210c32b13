// The game day of every corporation: period bookings and snapshots, the day's figures saved in
// the live files, the quotation history, and a day that is booked once whatever fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "decisions/queue.h"
#include "engine/accounting.h"
#include "engine/daily_step.h"
#include "engine/daily_fixture.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

// Each test starts from the fixture's three live files and calls RunDailySimulationStep directly,
// so the date and the two quarter counters set below decide which period bookings run.
class DailyStepTest : public testing::DailyFixture {
 protected:
  // The first day of quarter q (from 2 on), as the heartbeat passes it: LastQuarterSeen is still
  // the quarter before.
  void StartOfQuarter(int q, int year, int month) {
    // The 0.01 puts the clock just after midnight; a CurrentQuarter one ahead of LastQuarterSeen
    // is what marks the quarter change for the step.
    ctx.GameDate = DateSerial(year, month, 1) + 0.01;
    ctx.CurrentQuarter = static_cast<int16_t>(q);
    ctx.LastQuarterSeen = static_cast<int16_t>(q - 1);
  }
  fs::path Snapshot(int q, int c = 1) const { return CompanyFilePath(ctx, q, c); }
  int SnapshotCount() const {
    int n = 0;
    // rfind with position 0 tests for the "Company_File" prefix and the bool adds 0 or 1. Files
    // containing "quo.krvg" are left out, and OrdinaryDaysBookNoPeriod expects 0 while the three
    // live files exist, so only period snapshots are counted.
    for (const auto& e : fs::directory_iterator(ctx.AppFolder / "Files" / "Company Files")) {
      const std::string name = e.path().filename().string();
      n += name.rfind("Company_File", 0) == 0 && name.find("quo.krvg") == std::string::npos;
    }
    return n;
  }
};

TEST_F(DailyStepTest, FirstOfAprilPaysTheTaxAndWritesTheFirstQuarter) {
  for (int c = 1; c <= 3; ++c)
    EditLive([](CompanyData& w) {
      // Tax due of 500,000 on top of 20,000 already paid gives 520,000 paid, and the 100,000 of
      // dividends moves to DividendsPaid, so cash falls by 600,000.
      w.OpeningTaxDue = 500000.0f;
      w.Dividends = 100000.0f;
      w.TaxesPaid = 20000.0f;
    }, c);
  StartOfQuarter(2, 2012, 4);
  RunDailySimulationStep(ctx);

  EXPECT_EQ(Snapshot(1).filename(), "Company_Filebbaa.krvg");
  // Three corporations with one quarter-1 file each; the quarter-0 state is not rewritten here.
  EXPECT_EQ(SnapshotCount(), 3) << "one snapshot of quarter 1 per corporation, none of quarter 0";
  ASSERT_TRUE(fs::exists(Snapshot(1, 3)));
  const auto q1 = ReadFile(1);
  EXPECT_EQ(q1->TaxesPaid, 520000.0f);
  // The snapshot is taken before the day's costs are booked: 10,000,000 - 600,000 = 9,400,000
  // exactly.
  EXPECT_EQ(q1->CashBalance, 10000000.0 - 600000.0);  // before the day's costs
  EXPECT_EQ(q1->DividendsPaid, 100000.0f);
  EXPECT_EQ(q1->Dividends, 0.0f);
  EXPECT_EQ(q1->CumulativeDividends, 0.0f);

  // The opening figures of quarter 2 are the books of the snapshot.
  ctx.WorkCompany = *q1;
  // Rebuilding the tax position from the snapshot in the work slot yields the expected
  // quarter-start figures: the returned value is the provision and BalanceWorkTotals holds income,
  // tax and tax due.
  const double provision = ComputeTaxPosition(ctx, kWorkSlot);
  const auto live = ReadLive();
  EXPECT_EQ(live->IncomeAtQuarterStart, static_cast<float>(ctx.BalanceWorkTotals.AccumulatedIncome));
  EXPECT_EQ(live->TaxAtQuarterStart, static_cast<float>(ctx.BalanceWorkTotals.AccumulatedTax));
  EXPECT_EQ(live->TaxDueAtQuarterStart, static_cast<float>(ctx.BalanceWorkTotals.CurrentTaxDue));
  EXPECT_EQ(live->WritedownProvisionAtQuarterStart, static_cast<float>(provision));
  EXPECT_EQ(live->ShareCapitalAtQuarterStart, 10000000.0f);
  // The year-start tax due is replaced only on 1 January, so the 500,000 set above survives the
  // April start.
  EXPECT_EQ(live->OpeningTaxDue, 500000.0f);  // not a new year: the year's figures stay
  EXPECT_LT(live->CashBalance, q1->CashBalance);  // the day's costs came after the snapshot
}

TEST_F(DailyStepTest, FirstOfJanuarySettlesInterestBeforeTheSnapshotAndClearsTheMonthsAfterIt) {
  EditLive([](CompanyData& w) {
    // Account 0 earned 4,000 and account 1, the overdraft, owes 1,500; both are settled into cash,
    // giving 10,002,500 in the quarter-4 snapshot.
    w.AccruedInterest(0) = 4000.0f;
    w.AccruedInterest(1) = -1500.0f;
    w.MonthlyRevenue(0, 0, 11) = 700.0f;
    w.MonthlySalesVolume(1, 1, 3) = 7.0f;
    w.MonthlyOrders(1, 0, 6) = 9.0f;
    w.OpeningTaxDue = 300.0f;
  });
  // Quarter 5 starts on 1 January 2013, so the snapshot written is of quarter 4, the year's end.
  StartOfQuarter(5, 2013, 1);
  RunDailySimulationStep(ctx);

  const auto q4 = ReadFile(4);
  EXPECT_EQ(q4->CashBalance, 10000000.0 + 4000.0 - 1500.0);
  EXPECT_EQ(q4->AccruedInterest(0), 0.0f);
  EXPECT_EQ(q4->AccruedInterest(1), 0.0f);
  EXPECT_EQ(q4->TaxesPaid, 0.0f);  // the tax is paid in April
  EXPECT_EQ(q4->MonthlyRevenue(0, 0, 11), 700.0f);
  EXPECT_EQ(q4->MonthlySalesVolume(1, 1, 3), 7.0f);
  EXPECT_EQ(q4->MonthlyOrders(1, 0, 6), 9.0f);

  ctx.WorkCompany = *q4;
  const double provision = ComputeTaxPosition(ctx, kWorkSlot);
  const BalanceTotals& b = ctx.BalanceWorkTotals;
  const auto live = ReadLive();
  EXPECT_EQ(live->MonthlyRevenue(0, 0, 11), 0.0f);
  EXPECT_EQ(live->MonthlySalesVolume(1, 1, 3), 0.0f);
  EXPECT_EQ(live->MonthlyOrders(1, 0, 6), 0.0f);
  // The new year's opening figures are taken from the quarter-4 books, computed the same way as in
  // the April test.
  EXPECT_EQ(live->OpeningTaxDue, static_cast<float>(b.CurrentTaxDue));
  EXPECT_EQ(live->IncomeAtYearStart, static_cast<float>(b.AccumulatedIncome));
  EXPECT_EQ(live->TaxAtYearStart, static_cast<float>(b.AccumulatedTax));
  EXPECT_EQ(live->OpeningWritedownProvision, static_cast<float>(provision));
  EXPECT_EQ(live->RetainedProfitAtYearStart, live->RetainedProfitAtQuarterStart);
  EXPECT_EQ(live->ShareCapitalAtYearStart, 10000000.0f);
  EXPECT_EQ(live->Dividends, 0.0f);  // nothing is ever declared
}

TEST_F(DailyStepTest, OrdinaryDaysBookNoPeriod) {
  struct Case {
    const char* what;
    int lastSeen, current, year, month, day;
  };
  // Neither case changes quarter from one already seen: 1 January of the first year moves from 0
  // to 1, which books no period.
  const std::vector<Case> cases = {
      {"1 January of the first game year", 0, 1, 2012, 1, 1},
      {"a day inside a quarter", 2, 2, 2012, 5, 17},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case resets the tax due and interest; a period booking would pay the tax and settle the
    // interest, so TaxesPaid at 0 and interest of at least 4,000 show none ran.
    EditLive([](CompanyData& w) {
      w.OpeningTaxDue = 500000.0f;
      w.AccruedInterest(0) = 4000.0f;
    });
    ctx.GameDate = DateSerial(k.year, k.month, k.day);
    ctx.CurrentQuarter = static_cast<int16_t>(k.current);
    ctx.LastQuarterSeen = static_cast<int16_t>(k.lastSeen);
    RunDailySimulationStep(ctx);
    EXPECT_EQ(SnapshotCount(), 0);
    const auto live = ReadLive();
    EXPECT_EQ(live->TaxesPaid, 0.0f);
    // At least, not equal: the ordinary day still accrues interest on the cash.
    EXPECT_GE(live->AccruedInterest(0), 4000.0f);
  }
}

TEST_F(DailyStepTest, TheDaysFiguresReachTheLiveFilesAndTheDisplayedCopy) {
  // Corporation 2 is the one shown, so LiveCompany must follow its file and not the last one
  // processed.
  ctx.OwnCorporation = 2;
  hooks.tag = "finance";
  EditLive([](CompanyData& w) { w.SecurityUnits(1) = 300.0f; }, 2);
  RunDailySimulationStep(ctx);
  for (int c = 1; c <= 3; ++c) {
    const auto live = ReadLive(c);
    EXPECT_LT(live->CashBalance, 10000000.0) << c;  // administration and overheads paid
    EXPECT_GT(live->GeneralAdministrationCosts, 0.0f) << c;
    EXPECT_GT(live->AccruedInterest(0), 0.0f) << c;
  }
  // 300 units of security 1 at the fixture's quote of 100.0 give 30,000.
  EXPECT_EQ(ReadLive(2)->SecuritiesMarketValue, 30000.0f);  // 300 units at 100.0
  // Corporation 3 is processed last, so the working copy is left holding its day.
  EXPECT_EQ(ctx.WorkCompany.CashBalance, ReadLive(3)->CashBalance) << "the working copy is what was written";
  EXPECT_EQ(ctx.LiveCompany.CashBalance, ReadLive(2)->CashBalance);
  EXPECT_EQ(ctx.LiveCompany.SecuritiesMarketValue, 30000.0f);
  EXPECT_THAT(hooks.windowCalls(), ::testing::Contains("update_display()"));
}

TEST_F(DailyStepTest, SalesFlowFromTheSecondDayAndArePaidOnTheirDay) {
  for (int c = 1; c <= 3; ++c)
    EditLive([](CompanyData& w) {
      w.CurrentPrices(0, 0) = 2000.0f;
      w.AdvertisingEffect(0, 0) = 1.0f;
      w.InventoryAvailable(0, 0) = 1000.0f;
      w.FinishedGoodsValue(0, 0) = 1000000.0f;
    }, c);
  ctx.GameDate = DateSerial(2012, 2, 10);
  // The first day only builds the market from the three equal offers; orders come from that market
  // the next day.
  RunDailySimulationStep(ctx);
  EXPECT_EQ(ReadLive()->OrdersReceived(0, 0), 0.0f) << "nothing is ordered before a market exists";
  EXPECT_EQ(ctx.Market.Offers.OfferCount(0, 0), 3);
  EXPECT_GT(ctx.Market.MarketVolume(0, 0), 0.0f);

  ctx.GameDate += 1;
  RunDailySimulationStep(ctx);
  for (int c = 1; c <= 3; ++c) {
    const auto live = ReadLive(c);
    EXPECT_GT(live->SalesVolume(0, 0), 0.0f) << c;
    EXPECT_EQ(live->SalesVolume(0, 0), ReadLive(1)->SalesVolume(0, 0)) << "equal offers sell alike";
    ASSERT_EQ(ctx.Decisions.SalesReceivables.Count(c), 1) << c;
    EXPECT_EQ(ctx.Decisions.SalesReceivables[c][0].Amount, live->TradeDebtors(0, 0));
  }
  ASSERT_EQ(ctx.Decisions.DecisionQueueCount(), 3);
  // Each corporation gets one receivable, due 40 days after the sale on 11 February; entry 2 is
  // the third corporation's.
  EXPECT_EQ(ctx.Decisions.DecisionQueue[2].Date, static_cast<float>(DateSerial(2012, 2, 11) + 40));
  EXPECT_THAT(CheckDecisionConsistency(ctx.Decisions), IsEmpty());
}

TEST_F(DailyStepTest, TheQuotationHistoryGrowsByOneRecordADay) {
  // 3 securities and 4 regions: 10 elements a day.
  ctx.ExchangeQuotes[1] = 1234;
  ctx.ExchangeQuotes[5] = 250;
  const int32_t start = ctx.QuoteHistoryLength;
  ASSERT_EQ(start, 16);
  hooks.tag = "pricedev";
  ctx.GameDate = DateSerial(2012, 1, 1);
  RunDailySimulationStep(ctx);
  // A record is 10 elements: the counts 3 and 4, the seven quotes at offsets 2 to 8 (quote i at
  // start + 2 + i), and the day number last.
  ASSERT_EQ(ctx.QuoteHistoryLength, start + 10);
  const auto& H = ctx.QuoteHistory;
  // The element before the new record holds day 0 of the game.
  EXPECT_EQ(H[static_cast<size_t>(start - 1)], 0);  // the first game day
  EXPECT_EQ(H[static_cast<size_t>(start)], 3);
  EXPECT_EQ(H[static_cast<size_t>(start + 1)], 4);
  EXPECT_EQ(H[static_cast<size_t>(start + 3)], 1234);
  EXPECT_EQ(H[static_cast<size_t>(start + 7)], 250);
  EXPECT_EQ(H[2], 1234);
  EXPECT_EQ(H[4], 250);
  EXPECT_EQ(H[1], 0);
  EXPECT_EQ(H[3], 0);
  // The "pricedev" tag gets display() after the record is added; the "gazette" tag below does not.
  EXPECT_EQ(hooks.windowCalls().back(), "display()");

  hooks.clear();
  hooks.tag = "gazette";
  ctx.GameDate = DateSerial(2013, 1, 1) + 0.6;
  RunDailySimulationStep(ctx);
  ASSERT_EQ(ctx.QuoteHistoryLength, start + 20);
  // From 1 January 2012 to 1 January 2013 at 0.6 is 366.6 days, which rounds to 367.
  EXPECT_EQ(H[static_cast<size_t>(start + 9)], 367);  // 2012 is a leap year; the nearest whole day
  EXPECT_THAT(hooks.windowCalls(), ::testing::Not(::testing::Contains("display()")));
}

TEST_F(DailyStepTest, AFullHistoryKeepsWhatItHas) {
  // Five short of the last element, the history cannot take a 10-element record, so the day adds
  // none and it keeps its length.
  ctx.QuoteHistoryLength = kQuoteHistoryLastElement - 5;
  RunDailySimulationStep(ctx);
  EXPECT_EQ(ctx.QuoteHistoryLength, kQuoteHistoryLastElement - 5);
  EXPECT_LE(ctx.QuoteHistory.size(), static_cast<size_t>(kQuoteHistoryLastElement + 1));
}

TEST_F(DailyStepTest, ADayIsBookedOnceEvenWhenItIsRunAgain) {
  RunDailySimulationStep(ctx);
  const auto first = ReadLive(2);
  const int32_t length = ctx.QuoteHistoryLength;
  // Still the same date, so the cash and the history must not change a second time.
  ctx.GameDate += 0.3;  // later on the same day
  RunDailySimulationStep(ctx);
  EXPECT_EQ(ReadLive(2)->CashBalance, first->CashBalance);
  EXPECT_EQ(ctx.QuoteHistoryLength, length);
}

TEST_F(DailyStepTest, ARetryAfterAFileErrorRepeatsNothingAlreadyBooked) {
  for (int c = 1; c <= 3; ++c)
    EditLive([](CompanyData& w) {
      w.OpeningTaxDue = 500000.0f;
      w.CurrentPrices(0, 0) = 2000.0f;
      w.AdvertisingEffect(0, 0) = 1.0f;
      w.InventoryAvailable(0, 0) = 1000.0f;
    }, c);
  // A quarter-1 day that is not a quarter start, run so that 1 April has a market to sell into.
  ctx.GameDate = DateSerial(2012, 3, 31);
  ctx.LastQuarterSeen = ctx.CurrentQuarter = 1;
  RunDailySimulationStep(ctx);  // a market for the next day
  ASSERT_GT(ctx.Market.MarketVolume(0, 0), 0.0f);

  // On 1 April corporation 2's snapshot cannot be written: its name leads into a folder that
  // does not exist.
  StartOfQuarter(2, 2012, 4);
  // The dangling link makes writing corporation 2's snapshot fail, after corporation 1's day is
  // fully booked.
  fs::create_symlink(ctx.AppFolder / "no such folder" / "snapshot", Snapshot(1, 2));
  EXPECT_THROW(RunDailySimulationStep(ctx), DataFileError);
  EXPECT_EQ(ReadLive(1)->TaxesPaid, 500000.0f);
  EXPECT_EQ(ReadLive(2)->TaxesPaid, 0.0f);
  EXPECT_EQ(ctx.Decisions.SalesReceivables.Count(1), 1);
  EXPECT_EQ(ctx.Decisions.SalesReceivables.Count(2), 0);
  const double cash1 = ReadLive(1)->CashBalance;

  // The heartbeat tries again once the file can be written.
  fs::remove(Snapshot(1, 2));
  // The retry books corporations 2 and 3 once and leaves corporation 1, whose cash must not move
  // again.
  RunDailySimulationStep(ctx);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(ReadLive(c)->TaxesPaid, 500000.0f) << c;
    EXPECT_EQ(ctx.Decisions.SalesReceivables.Count(c), 1) << c;
    EXPECT_TRUE(fs::exists(Snapshot(1, c))) << c;
  }
  EXPECT_EQ(ReadLive(1)->CashBalance, cash1);
  // Corporations 2 and 3 start alike and are booked once each in the retry, so their cash matches.
  EXPECT_EQ(ReadLive(2)->CashBalance, ReadLive(3)->CashBalance);
  EXPECT_EQ(ctx.Market.Offers.OfferCount(0, 0), 3);
  EXPECT_THAT(CheckDecisionConsistency(ctx.Decisions), IsEmpty());
}

TEST_F(DailyStepTest, AMarketOutsideTheWorldStopsTheDayBeforeAnythingIsBooked) {
  // There are 4 regions, so region 9 makes corporation 2's live file invalid.
  EditLive([](CompanyData& w) { w.MarketRegions[1] = 9; }, 2);
  const auto before = ReadLive(2);
  try {
    RunDailySimulationStep(ctx);
    FAIL() << "the day went on";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file(), CompanyFilePath(ctx, kLivePeriod, 2));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("region 9"));
  }
  EXPECT_EQ(ReadLive(2)->CashBalance, before->CashBalance);
  // Corporation 1, processed first, keeps its booked day, while corporation 2's file is left
  // exactly as it was.
  EXPECT_LT(ReadLive(1)->CashBalance, before->CashBalance);
}

}  // namespace
}  // namespace krvg
