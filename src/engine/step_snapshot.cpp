/*
 * Take copies the game's changeable state into the snapshot and sets the file store's mark,
 * Restore puts it all back, and Release ends the mark, so a caller runs Take, then the work, then
 * Restore if the work must be done again, and Release when it is over. Both directions go through
 * EachPlainValue with a lambda that only decides which way each value is copied. The quotation
 * history is kept only in part: its first five elements and everything from the last record in use
 * to its end. Restore returns false before copying back any value in memory when the files cannot
 * be taken back or the generator cannot be restored.
 */
#include "engine/step_snapshot.h"

#include <algorithm>

#include "engine/game_context.h"

namespace krvg {

// Every value kept as it is, with its place in the game: Take copies each from the game and
// Restore copies it back, from the one list, so the two can never keep different things.
template <class Move>
void StepSnapshot::EachPlainValue(StepSnapshot& s, GameContext& ctx, Move move) {
  move(s.workCompany_, ctx.WorkCompany);
  move(s.damagedFileMet_, ctx.DamagedFileMet);
  move(s.exchangeQuotes_, ctx.ExchangeQuotes);
  move(s.quoteHistoryLength_, ctx.QuoteHistoryLength);
  move(s.priceTableCount_, ctx.PriceTableCount);
  move(s.priceTableIndex_, ctx.PriceTableIndex);
  move(s.decisions_, ctx.Decisions);
  move(s.gameDate_, ctx.GameDate);
  move(s.currentQuarter_, ctx.CurrentQuarter);
  move(s.gameClosed_, ctx.GameClosed);
  move(s.clockRunning_, ctx.ClockRunning);
  move(s.gameSpeedOption_, ctx.GameSpeedOption);
  move(s.centralTime_, ctx.CentralTime);
  move(s.slotStartSeconds_, ctx.Slots.StartSeconds);
  move(s.slotEndSeconds_, ctx.Slots.EndSeconds);
  move(s.lastProcessedDay_, ctx.Heartbeat.LastProcessedDay);
  move(s.lastAutomaticRunDate_, ctx.Heartbeat.LastAutomaticRunDate);
  move(s.lastQuoteStepSeconds_, ctx.Heartbeat.LastQuoteStepSeconds);
  move(s.lastHeartbeatSecond_, ctx.Heartbeat.LastHeartbeatSecond);
  move(s.refreshInterval_, ctx.RefreshInterval);
  move(s.exitStatus_, ctx.ExitStatus);
  move(s.balanceWorkTotals_, ctx.BalanceWorkTotals);
  move(s.lastQuarterSeen_, ctx.LastQuarterSeen);
  move(s.market_, ctx.Market);
  move(s.dailyStep_, ctx.DailyStep);
  move(s.lastDecisionMonth_, ctx.LastDecisionMonth);
}

void StepSnapshot::Take(GameContext& ctx, bool gameDay) {
  // randomKept_ records whether the generator could save its state into random_; without it
  // CanRestore and Restore refuse.
  randomKept_ = ctx.Random().SaveState(random_);

  liveCompanyKept_ = gameDay;
  if (gameDay) liveCompany_ = ctx.LiveCompany;
  // The written-file set is copied only when its stamp differs from the kept one, so a piece of
  // work that changed none of it costs no copy.
  if (writtenCompanyFiles_.Stamp() != ctx.WrittenCompanyFiles.Stamp()) writtenCompanyFiles_ = ctx.WrittenCompanyFiles;
  const std::vector<int16_t>& history = ctx.QuoteHistory;
  quoteHistorySize_ = history.size();
  // The head is elements 0 to 4, which holds the scale in elements 1 to 4. The tail starts at the
  // last record in use, held between the head and the end. For example, with a size of 200 and a
  // length of 120, it keeps elements 0 to 4 and 119 to 199; with a length of 0 or 3, the tail
  // starts at 5.
  const size_t head = std::min<size_t>(history.size(), 5);
  quoteHead_.assign(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(head));
  quoteTailFrom_ = std::clamp<size_t>(ctx.QuoteHistoryLength > 0 ? static_cast<size_t>(ctx.QuoteHistoryLength) - 1 : 0,
                                      head, history.size());
  quoteTail_.assign(history.begin() + static_cast<std::ptrdiff_t>(quoteTailFrom_), history.end());

  EachPlainValue(*this, ctx, [](auto& kept, const auto& now) { kept = now; });

  // The mark is set last, so the file images kept are those from the moment the values were
  // copied.
  ctx.Files().Mark();
}

bool StepSnapshot::CanRestore(const GameContext& ctx) const {
  return randomKept_ && random_ && ctx.Files().CanTakeBack();
}

bool StepSnapshot::Restore(GameContext& ctx) {
  // The files are taken back before the generator, and no value in memory is touched unless both
  // succeed.
  if (!CanRestore(ctx) || !ctx.Files().TakeBack() || !ctx.Random().RestoreState(*random_)) return false;

  if (liveCompanyKept_) ctx.LiveCompany = liveCompany_;
  if (writtenCompanyFiles_.Stamp() != ctx.WrittenCompanyFiles.Stamp()) ctx.WrittenCompanyFiles = writtenCompanyFiles_;
  std::vector<int16_t>& history = ctx.QuoteHistory;
  // Resizing drops the elements added since Take. The elements between the head and quoteTailFrom_
  // were never written again, so only the two kept pieces need to be copied back.
  history.resize(quoteHistorySize_, 0);
  std::copy(quoteHead_.begin(), quoteHead_.end(), history.begin());
  std::copy(quoteTail_.begin(), quoteTail_.end(), history.begin() + static_cast<std::ptrdiff_t>(quoteTailFrom_));

  EachPlainValue(*this, ctx, [](const auto& kept, auto& now) { now = kept; });
  return true;
}

void StepSnapshot::Release(GameContext& ctx) { ctx.Files().Unmark(); }

}  // namespace krvg
