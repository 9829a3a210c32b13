// The periods of the accounts, and the loads of a profit and loss breakdown.
#include "figures/periods.h"

#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/dates.h"
#include "figures/breakdown_frame.h"
#include "figures_fixture.h"

namespace krvg::testing {
namespace {

// Each row reads as kind, current quarter, stored quarter and expected earlier period. A current
// year at quarter 9 compares with 8, and at 5 or 8 with 4, so the year turns at multiples of four.
// A current quarter at 5 gives 4. A stored quarter 6 gives 5 and a stored year 8 gives 4. Every
// case that would reach before quarter 0 expects 0.
TEST(AccountPeriods, EarlierPeriodNeverReachesBeforeTheStartOfTheGame) {
  struct Case {
    AccountKind kind;
    int currentQuarter, storedQuarter, earlier;
  } cases[] = {
      {AccountKind::SinceStart, 9, 0, 0},
      {AccountKind::CurrentQuarter, 0, 0, 0},  {AccountKind::CurrentQuarter, 1, 0, 0},
      {AccountKind::CurrentQuarter, 5, 0, 4},  {AccountKind::CurrentYear, 0, 0, 0},
      {AccountKind::CurrentYear, 4, 0, 0},     {AccountKind::CurrentYear, 5, 0, 4},
      {AccountKind::CurrentYear, 8, 0, 4},     {AccountKind::CurrentYear, 9, 0, 8},
      {AccountKind::StoredQuarter, 9, 0, 0},   {AccountKind::StoredQuarter, 9, 6, 5},
      {AccountKind::StoredYear, 9, 8, 4},      {AccountKind::StoredYear, 9, 3, 0},
  };
  for (const Case& k : cases) {
    // The loop has no SCOPED_TRACE, so the streamed kind and quarters are what identify a failing
    // row.
    EXPECT_EQ(EarlierPeriodOf(k.kind, k.currentQuarter, k.storedQuarter), k.earlier)
        << "kind " << static_cast<int>(k.kind) << " at quarter " << k.currentQuarter << ", stored "
        << k.storedQuarter;
  }
}

// Views 7 to 11 give the five kinds in their declared order; 12 to 15 and the lower views 0, 3 and
// 5 repeat kinds from that set.
TEST(AccountPeriods, ViewsOfEveryWindowNameTheSameKinds) {
  struct Case {
    int view;
    AccountKind kind;
  } cases[] = {
      {7, AccountKind::SinceStart},     {8, AccountKind::CurrentQuarter}, {9, AccountKind::CurrentYear},
      {10, AccountKind::StoredQuarter}, {11, AccountKind::StoredYear},    {12, AccountKind::CurrentYear},
      {13, AccountKind::StoredYear},    {14, AccountKind::StoredQuarter}, {15, AccountKind::StoredYear},
      {0, AccountKind::SinceStart},     {3, AccountKind::StoredQuarter},  {5, AccountKind::CurrentYear},
  };
  for (const Case& k : cases) EXPECT_EQ(AccountKindOfView(k.view), k.kind) << "view " << k.view;
}

class AccountPeriodPlan : public FiguresTest {};

// With base year 2011 and quarter 6 falling in April to June 2013, quarter 2 is April to June 2012
// and quarter 4 ends in December 2012. A stored year 4 therefore spans all of 2012, and the game
// starts on the first day of 2012.
TEST_F(AccountPeriodPlan, DatesOfTheAccounts) {
  ctx.BaseYear = 2011;
  ctx.CurrentQuarter = 6;                              // April to June 2013
  // The 0.75 of a day must not leak into LastDay: every live period is expected to end on the
  // whole day 17 May 2013.
  ctx.GameDate = DateSerial(2013, 5, 17) + 0.75;       // in the evening
  struct Case {
    AccountKind kind;
    int stored;
    double first, last;
    int later;
    OpeningBasis basis;
  } cases[] = {
      {AccountKind::SinceStart, 0, DateSerial(2012, 1, 1), DateSerial(2013, 5, 17), kLivePeriod, OpeningBasis::GameStart},
      {AccountKind::CurrentQuarter, 0, DateSerial(2013, 4, 1), DateSerial(2013, 5, 17), kLivePeriod,
       OpeningBasis::QuarterStart},
      {AccountKind::CurrentYear, 0, DateSerial(2013, 1, 1), DateSerial(2013, 5, 17), kLivePeriod, OpeningBasis::YearStart},
      {AccountKind::StoredQuarter, 2, DateSerial(2012, 4, 1), DateSerial(2012, 6, 30), 2, OpeningBasis::QuarterStart},
      {AccountKind::StoredYear, 4, DateSerial(2012, 1, 1), DateSerial(2012, 12, 31), 4, OpeningBasis::YearStart},
  };
  for (const Case& k : cases) {
    // Live kinds expect kLivePeriod as their later period; stored kinds expect the stored quarter
    // they were given.
    const AccountPeriod p = PlanAccountPeriod(ctx, k.kind, k.stored);
    SCOPED_TRACE(static_cast<int>(k.kind));
    EXPECT_EQ(p.FirstDay, k.first);
    EXPECT_EQ(p.LastDay, k.last);
    EXPECT_EQ(p.LaterPeriod, k.later);
    EXPECT_EQ(p.Basis, k.basis);
  }
}

// Each file carries its period in its cost of goods sold, so a test reads off what was loaded.
class BreakdownLoads : public FiguresTest {
 protected:
  // WriteMarkedFile overwrites ctx.WorkCompany to build the file, so tests call ClearSlots after
  // writing and before loading.
  void WriteMarkedFile(int period, int corporation) {
    ctx.WorkCompany = CompanyData{};
    LayOutLater(ctx.WorkCompany);
    ctx.WorkCompany.CostOfGoodsSold(0, 0) = static_cast<float>(period);
    WriteCompanyFile(ctx, kWorkSlot, period, corporation);
  }
  float Mark(const CompanyData& c) const { return c.CostOfGoodsSold(0, 0); }
  // The slots are set to -1, which no written period uses, so an untouched slot can be told apart
  // from one that received a load.
  void ClearSlots() {
    ctx.WorkCompany.CostOfGoodsSold(0, 0) = -1.0f;
    ctx.CompareCompany.CostOfGoodsSold(0, 0) = -1.0f;
  }
};

// At quarter 6 the current year compares with period 4. The file for period 0 is written too and
// must not be the one that reaches the compare slot.
TEST_F(BreakdownLoads, SelfLoadedCurrentYearReadsTheLiveFileAgainstTheYearBefore) {
  for (int period : {0, 4, kLivePeriod}) WriteMarkedFile(period, 2);
  ctx.CurrentQuarter = 6;
  ClearSlots();
  const ProfitAndLossBreakdown f =
      LoadProfitAndLossBreakdown(ctx, 1, kLivePeriod, 2, AccountKind::CurrentYear, BreakdownSource::SelfLoaded);
  EXPECT_TRUE(f.Loaded);
  EXPECT_EQ(Mark(ctx.WorkCompany), kLivePeriod);
  EXPECT_EQ(Mark(ctx.CompareCompany), 4.0f);
  EXPECT_EQ(f.FiguresSlot, kWorkSlot);
  EXPECT_EQ(&FiguresOf(ctx, f), &ctx.WorkCompany);
}

// With CallerLoaded, only the compare slot is read. The figures then come from the live company
// rather than the work slot.
TEST_F(BreakdownLoads, CallerLoadedCurrentAccountReadsOnlyTheEarlierPeriod) {
  WriteMarkedFile(0, 1);
  ctx.CurrentQuarter = 0;
  ClearSlots();
  const ProfitAndLossBreakdown f =
      LoadProfitAndLossBreakdown(ctx, 19, kLivePeriod, 1, AccountKind::CurrentQuarter, BreakdownSource::CallerLoaded);
  EXPECT_EQ(f.EarlierPeriod, 0);
  EXPECT_EQ(Mark(ctx.CompareCompany), 0.0f);
  EXPECT_EQ(Mark(ctx.WorkCompany), -1.0f);  // left for the window
  EXPECT_EQ(&FiguresOf(ctx, f), &ctx.LiveCompany);
}

// Each case expects the stored period in the work slot and its earlier period in the compare slot;
// period 0 fills both slots with 0.
TEST_F(BreakdownLoads, StoredAccountsReadTheirQuarterAndTheOneBefore) {
  for (int period : {0, 3, 4, 8}) WriteMarkedFile(period, 3);
  ctx.CurrentQuarter = 9;
  struct Case {
    AccountKind kind;
    int period;
    float later, earlier;
  } cases[] = {
      {AccountKind::StoredQuarter, 4, 4, 3},
      {AccountKind::StoredYear, 8, 8, 4},
      {AccountKind::StoredQuarter, 0, 0, 0},  // the start of the game compares with itself
  };
  for (const Case& k : cases) {
    ClearSlots();
    // A row without a breakdown still makes its loads, whoever asks.
    const ProfitAndLossBreakdown f =
        LoadProfitAndLossBreakdown(ctx, 2, k.period, 3, k.kind, BreakdownSource::CallerLoaded);
    // Item 2 gives no table (it is also listed in the no-table test), yet both slots are still
    // expected to change.
    EXPECT_FALSE(HasProfitAndLossBreakdown(f.Item));
    EXPECT_EQ(Mark(ctx.WorkCompany), k.later);
    EXPECT_EQ(Mark(ctx.CompareCompany), k.earlier);
    EXPECT_EQ(f.FiguresSlot, kWorkSlot);
  }
}

TEST_F(BreakdownLoads, IndicatorsOfAStoredYearReadItsEndAndItsStart) {
  for (int period : {4, 8}) WriteMarkedFile(period, 2);
  ctx.CurrentQuarter = 9;
  ClearSlots();
  // A stored year 8 loads period 8 into the work slot and period 4 into the compare slot.
  ASSERT_TRUE(LoadAccountPeriods(ctx, 2, PlanAccountPeriod(ctx, AccountKind::StoredYear, 8), kIndicatorBlockCodes));
  EXPECT_EQ(Mark(ctx.WorkCompany), 8.0f);
  EXPECT_EQ(Mark(ctx.CompareCompany), 4.0f);
  // Corporation 9 has no files here, so LoadAccountPeriods is expected to report failure.
  EXPECT_FALSE(LoadAccountPeriods(ctx, 9, PlanAccountPeriod(ctx, AccountKind::StoredYear, 8), kIndicatorBlockCodes));
}

// Corporations 0, 4 and -1 each leave Loaded false. Both slots keep their -1 marks, so no partial
// load happened.
TEST_F(BreakdownLoads, ACorporationOutsideTheGameLoadsNothing) {
  ClearSlots();
  for (int corporation : {0, 4, -1}) {
    const ProfitAndLossBreakdown f =
        LoadProfitAndLossBreakdown(ctx, 1, 4, corporation, AccountKind::StoredQuarter, BreakdownSource::SelfLoaded);
    EXPECT_FALSE(f.Loaded);
  }
  EXPECT_EQ(Mark(ctx.WorkCompany), -1.0f);
  EXPECT_EQ(Mark(ctx.CompareCompany), -1.0f);
}

}  // namespace
}  // namespace krvg::testing
