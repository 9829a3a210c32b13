// The periods the statements and overviews report on. Every account, tax figure and indicator
// is the difference of two company data states (later and earlier) plus the snapshots that the
// later state keeps of the start of the game, of its quarter and of its fiscal year.
#pragma once

#include "data/company_data.h"

namespace krvg {

class GameContext;

// What an account covers. The windows name them by their own view numbers; the kinds are the
// same in every window.
enum class AccountKind {
  SinceStart,      // from the start of the game to now
  CurrentQuarter,  // the running quarter, to now
  CurrentYear,     // the running fiscal year, to now
  StoredQuarter,   // a completed quarter
  StoredYear,      // the completed fiscal year ending with a stored quarter
};

// Which start-of-period snapshots of the later state an account subtracts.
enum class OpeningBasis { GameStart, QuarterStart, YearStart };

OpeningBasis BasisOf(AccountKind kind);
// The current kinds read the live state; the stored ones a quarter's snapshot.
bool IsCurrentKind(AccountKind kind);

// The account kind of a view number: the profit and loss window's 7 to 13 and the overviews'
// 7 to 12 (12 is the current year in both; 13 a competitor's stored year), the overviews'
// balance sheets 0 to 5 (5 the current year) and indicators 14 and 15. Any other number is a
// stored quarter.
AccountKind AccountKindOfView(int view);

// The snapshots of the later state for one basis.
struct OpeningFigures {
  double RetainedProfit = 0.0;
  double Provision = 0.0;  // the provision for stock write-down
  double TaxCharged = 0.0;
  double ShareCapital = 0.0;
};
OpeningFigures OpeningFiguresOf(const CompanyData& later, OpeningBasis basis);

// The two states of an account and its dates.
struct AccountPeriod {
  AccountKind Kind = AccountKind::SinceStart;
  int LaterPeriod = 0;    // 10000 (the live state) for the current kinds, else the stored quarter
  int EarlierPeriod = 0;  // a stored quarter, never below 0
  OpeningBasis Basis = OpeningBasis::GameStart;
  double FirstDay = 0.0;  // whole days
  double LastDay = 0.0;
};

// The period of an account kind in the game as it stands (CurrentQuarter, GameDate). storedQuarter
// is the later quarter of the stored kinds and is not read for the current ones. Before quarter 1
// the current quarter and year compare with the start of the game, and the first stored quarter
// (0) with itself: no company data exist before the start.
AccountPeriod PlanAccountPeriod(const GameContext& ctx, AccountKind kind, int storedQuarter = 0);

// The last quarter of the last completed fiscal year: 4 x Int((currentQuarter - 1) / 4), 0 in
// the first game year and rounding down before it.
int LastCompletedYearEnd(int currentQuarter);

// The earlier period alone.
int EarlierPeriodOf(AccountKind kind, int currentQuarter, int storedQuarter);

}  // namespace krvg
