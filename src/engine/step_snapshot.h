// The game as it stood before a piece of the heartbeat's work, so that work that failed on a data
// file half way can be done again from where its first try started: nothing it did is done twice
// and no random number it drew is lost.
//
// What a piece of work can change, and how it is kept:
//   - the data files as the game holds them: the file store keeps each file's image before its
//     first change (FileStore::Mark); a file only read costs nothing;
//   - the random generator: its state (IRandom::SaveState);
//   - the values in memory, listed below one by one and copied into room that stays from one
//     piece of work to the next, so that a copy makes no new memory once the game runs.
//
// Left out, because no work of the heartbeat changes them: the world tables and the control
// values, the parameter tables, the price-index schedule and AnnualPayments (all written at the
// start or by the game reset), the services and AppFolder, the window settings (DoNotRoundOff)
// and the memo fields, the heartbeat's Running mark and procedures, and CompareCompany (only
// report windows load the comparison period); LiveCompany outside a game day (see Take). What a
// window does when the engine calls it (UiHooks) is the window's, not the work's.
//
// A member added to the game's state (DataContext, DecisionContext, GameContext) that the
// heartbeat's work can change must be added here too, to Take and to Restore.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "data/company_data.h"
#include "data/data_context.h"
#include "data/services.h"
#include "decisions/decision_model.h"
#include "engine/accounting.h"
#include "engine/daily_step.h"
#include "engine/market_model.h"

namespace krvg {

class GameContext;

class StepSnapshot {
 public:
  StepSnapshot() = default;
  StepSnapshot(const StepSnapshot&) = delete;
  StepSnapshot& operator=(const StepSnapshot&) = delete;

  // Takes the game's state and sets the file store's mark. The engine changes LiveCompany only
  // in a game day's daily step, which reloads the corporation on display; gameDay says whether
  // the work may run one, and LiveCompany is kept only then (it is the largest part to copy).
  void Take(GameContext& ctx, bool gameDay);
  // Whether Restore can put the game back: the generator kept its state, and what was done to
  // the files since Take can be taken back (FileStore::CanTakeBack).
  bool CanRestore(const GameContext& ctx) const;
  // Puts the game back as it stood at Take, ready for the work to be done again; false when it
  // cannot (CanRestore), and the game must not go on.
  bool Restore(GameContext& ctx);
  // Ends the file store's mark.
  void Release(GameContext& ctx);

 private:
  template <class Move>
  static void EachPlainValue(StepSnapshot& s, GameContext& ctx, Move move);

  // ---- the random generator ----
  std::unique_ptr<IRandom::State> random_;
  bool randomKept_ = false;

  // ---- DataContext ----
  CompanyData liveCompany_;
  bool liveCompanyKept_ = false;
  CompanyData workCompany_;
  CompanyFileSet writtenCompanyFiles_;
  std::exception_ptr damagedFileMet_;
  std::array<int16_t, 101> exchangeQuotes_{};
  // The quotation history only grows while the game runs: a day's record is added after the last
  // and the scale in elements 1 to 4 is set anew, but a recorded day is never written again. So
  // its size, its length in use, the scale and whatever lies past the last record are kept.
  size_t quoteHistorySize_ = 0;
  int32_t quoteHistoryLength_ = 0;
  size_t quoteTailFrom_ = 0;
  std::vector<int16_t> quoteHead_;
  std::vector<int16_t> quoteTail_;
  int16_t priceTableCount_ = 0;
  int16_t priceTableIndex_ = 0;

  // ---- DecisionContext ----
  DecisionModel decisions_;
  double gameDate_ = 0.0;

  // ---- GameContext ----
  int16_t currentQuarter_ = 0;
  bool gameClosed_ = false;
  bool clockRunning_ = false;
  uint8_t gameSpeedOption_ = 0;
  double centralTime_ = 0.0;
  std::vector<double> slotStartSeconds_;
  std::vector<double> slotEndSeconds_;
  int32_t lastProcessedDay_ = 0;
  double lastAutomaticRunDate_ = 0.0;
  double lastQuoteStepSeconds_ = 0.0;
  double lastHeartbeatSecond_ = 0.0;
  float refreshInterval_ = 0.0f;
  int exitStatus_ = 0;
  BalanceTotals balanceWorkTotals_;
  int16_t lastQuarterSeen_ = 0;
  MarketModelState market_;
  DailyStepProgress dailyStep_;
  int16_t lastDecisionMonth_ = 0;
};

}  // namespace krvg
