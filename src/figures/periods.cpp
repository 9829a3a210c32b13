/*
 * Maps account kinds and the windows' view numbers to the two company data states an account
 * compares, to the start-of-period snapshots it subtracts and to its date range. PlanAccountPeriod
 * combines BasisOf and EarlierPeriodOf with the game's current quarter and date into one
 * AccountPeriod. The other functions depend only on their arguments and keep no state.
 */
#include "figures/periods.h"

#include <algorithm>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

OpeningBasis BasisOf(AccountKind kind) {
  switch (kind) {
    case AccountKind::SinceStart: return OpeningBasis::GameStart;
    case AccountKind::CurrentQuarter:
    case AccountKind::StoredQuarter: return OpeningBasis::QuarterStart;
    case AccountKind::CurrentYear:
    case AccountKind::StoredYear: return OpeningBasis::YearStart;
  }
  // Reached only for a value outside the enumerators, which then falls back to the game-start
  // snapshots.
  return OpeningBasis::GameStart;
}

bool IsCurrentKind(AccountKind kind) {
  return kind == AccountKind::SinceStart || kind == AccountKind::CurrentQuarter || kind == AccountKind::CurrentYear;
}

AccountKind AccountKindOfView(int view) {
  switch (view) {
    case 0:
    case 7: return AccountKind::SinceStart;
    case 1:
    case 8: return AccountKind::CurrentQuarter;
    case 2:
    case 5:
    case 9:
    case 12: return AccountKind::CurrentYear;
    case 4:
    case 11:
    case 13:
    case 15: return AccountKind::StoredYear;
    default: return AccountKind::StoredQuarter;
  }
}

int LastCompletedYearEnd(int currentQuarter) {
  const int q = currentQuarter - 1;
  // Integer division truncates toward zero, so a negative q is rounded down by hand:
  // currentQuarter 0 gives q −1, −((1+3)/4) = −1 and a result of −4, while currentQuarter 6 gives
  // 5/4 = 1 and so 4.
  return 4 * (q >= 0 ? q / 4 : -((-q + 3) / 4));
}

OpeningFigures OpeningFiguresOf(const CompanyData& c, OpeningBasis basis) {
  switch (basis) {
    case OpeningBasis::GameStart:
      return {c.RetainedProfitAtStart, c.WritedownProvisionAtStart, c.TaxAtStart, c.ShareCapitalAtStart};
    case OpeningBasis::QuarterStart:
      return {c.RetainedProfitAtQuarterStart, c.WritedownProvisionAtQuarterStart, c.TaxAtQuarterStart,
              c.ShareCapitalAtQuarterStart};
    case OpeningBasis::YearStart:
      return {c.RetainedProfitAtYearStart, c.OpeningWritedownProvision, c.TaxAtYearStart, c.ShareCapitalAtYearStart};
  }
  return {};
}

int EarlierPeriodOf(AccountKind kind, int currentQuarter, int storedQuarter) {
  int earlier = 0;
  switch (kind) {
    case AccountKind::SinceStart: earlier = 0; break;
    case AccountKind::CurrentQuarter: earlier = currentQuarter - 1; break;
    case AccountKind::CurrentYear: {
      // The end of the last completed fiscal year; in the last quarter of a year, the year before.
      const int intoYear = currentQuarter & 3;
      // currentQuarter 6 has intoYear 2 and gives 4; currentQuarter 8 has intoYear 0 and also
      // gives 4, so quarters 5 to 8 share one earlier state.
      earlier = intoYear != 0 ? currentQuarter - intoYear : currentQuarter - 4;
      break;
    }
    case AccountKind::StoredQuarter: earlier = storedQuarter - 1; break;
    case AccountKind::StoredYear: earlier = storedQuarter - 4; break;
  }
  // A stored year ending in quarter 3 gives −1 here and is clamped to quarter 0, the earliest
  // state there is.
  return std::max(0, earlier);
}

AccountPeriod PlanAccountPeriod(const GameContext& ctx, AccountKind kind, int storedQuarter) {
  AccountPeriod p;
  p.Kind = kind;
  p.Basis = BasisOf(kind);
  p.EarlierPeriod = EarlierPeriodOf(kind, ctx.CurrentQuarter, storedQuarter);
  const double today = DayOf(ctx.GameDate);
  switch (kind) {
    case AccountKind::SinceStart:
      p.LaterPeriod = kLivePeriod;
      p.FirstDay = FirstDayOfQuarter(ctx, 1);
      p.LastDay = today;
      break;
    case AccountKind::CurrentQuarter:
      p.LaterPeriod = kLivePeriod;
      p.FirstDay = FirstDayOfQuarter(ctx, ctx.CurrentQuarter);
      p.LastDay = today;
      break;
    case AccountKind::CurrentYear:
      p.LaterPeriod = kLivePeriod;
      // The current year starts on 1 January of the game date's calendar year, not at a quarter's
      // first day.
      p.FirstDay = DateSerial(Year(ctx.GameDate), 1, 1);
      p.LastDay = today;
      break;
    case AccountKind::StoredQuarter:
      p.LaterPeriod = std::max(0, storedQuarter);
      p.FirstDay = FirstDayOfQuarter(ctx, storedQuarter);
      p.LastDay = LastDayOfQuarter(ctx, storedQuarter);
      break;
    case AccountKind::StoredYear:
      p.LaterPeriod = std::max(0, storedQuarter);
      // A stored year covers four quarters: storedQuarter 8 runs from the first day of quarter 5
      // to the last day of quarter 8.
      p.FirstDay = FirstDayOfQuarter(ctx, storedQuarter - 3);
      p.LastDay = LastDayOfQuarter(ctx, storedQuarter);
      break;
  }
  return p;
}

}  // namespace krvg
