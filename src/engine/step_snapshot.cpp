#include "engine/step_snapshot.h"

#include <algorithm>

#include "engine/game_context.h"

namespace krvg {

void StepSnapshot::Take(GameContext& ctx, bool gameDay) {
  randomKept_ = ctx.Random().SaveState(random_);

  liveCompanyKept_ = gameDay;
  if (gameDay) liveCompany_ = ctx.LiveCompany;
  workCompany_ = ctx.WorkCompany;
  if (writtenCompanyFiles_.Stamp() != ctx.WrittenCompanyFiles.Stamp()) writtenCompanyFiles_ = ctx.WrittenCompanyFiles;
  damagedFileMet_ = ctx.DamagedFileMet;
  exchangeQuotes_ = ctx.ExchangeQuotes;
  const std::vector<int16_t>& history = ctx.QuoteHistory;
  quoteHistorySize_ = history.size();
  quoteHistoryLength_ = ctx.QuoteHistoryLength;
  const size_t head = std::min<size_t>(history.size(), 5);
  quoteHead_.assign(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(head));
  quoteTailFrom_ = std::clamp<size_t>(ctx.QuoteHistoryLength > 0 ? static_cast<size_t>(ctx.QuoteHistoryLength) - 1 : 0,
                                      head, history.size());
  quoteTail_.assign(history.begin() + static_cast<std::ptrdiff_t>(quoteTailFrom_), history.end());
  priceTableCount_ = ctx.PriceTableCount;
  priceTableIndex_ = ctx.PriceTableIndex;

  decisions_ = ctx.Decisions;
  gameDate_ = ctx.GameDate;

  currentQuarter_ = ctx.CurrentQuarter;
  gameClosed_ = ctx.GameClosed;
  clockRunning_ = ctx.ClockRunning;
  gameSpeedOption_ = ctx.GameSpeedOption;
  centralTime_ = ctx.CentralTime;
  slotStartSeconds_ = ctx.Slots.StartSeconds;
  slotEndSeconds_ = ctx.Slots.EndSeconds;
  lastProcessedDay_ = ctx.Heartbeat.LastProcessedDay;
  lastAutomaticRunDate_ = ctx.Heartbeat.LastAutomaticRunDate;
  lastQuoteStepSeconds_ = ctx.Heartbeat.LastQuoteStepSeconds;
  lastHeartbeatSecond_ = ctx.Heartbeat.LastHeartbeatSecond;
  refreshInterval_ = ctx.RefreshInterval;
  exitStatus_ = ctx.ExitStatus;
  balanceWorkTotals_ = ctx.BalanceWorkTotals;
  lastQuarterSeen_ = ctx.LastQuarterSeen;
  market_ = ctx.Market;
  dailyStep_ = ctx.DailyStep;
  lastDecisionMonth_ = ctx.LastDecisionMonth;

  ctx.Files().Mark();
}

bool StepSnapshot::CanRestore(const GameContext& ctx) const {
  return randomKept_ && random_ && ctx.Files().CanTakeBack();
}

bool StepSnapshot::Restore(GameContext& ctx) {
  if (!CanRestore(ctx) || !ctx.Files().TakeBack() || !ctx.Random().RestoreState(*random_)) return false;

  if (liveCompanyKept_) ctx.LiveCompany = liveCompany_;
  ctx.WorkCompany = workCompany_;
  if (writtenCompanyFiles_.Stamp() != ctx.WrittenCompanyFiles.Stamp()) ctx.WrittenCompanyFiles = writtenCompanyFiles_;
  ctx.DamagedFileMet = damagedFileMet_;
  ctx.ExchangeQuotes = exchangeQuotes_;
  std::vector<int16_t>& history = ctx.QuoteHistory;
  history.resize(quoteHistorySize_, 0);
  std::copy(quoteHead_.begin(), quoteHead_.end(), history.begin());
  std::copy(quoteTail_.begin(), quoteTail_.end(), history.begin() + static_cast<std::ptrdiff_t>(quoteTailFrom_));
  ctx.QuoteHistoryLength = quoteHistoryLength_;
  ctx.PriceTableCount = priceTableCount_;
  ctx.PriceTableIndex = priceTableIndex_;

  ctx.Decisions = decisions_;
  ctx.GameDate = gameDate_;

  ctx.CurrentQuarter = currentQuarter_;
  ctx.GameClosed = gameClosed_;
  ctx.ClockRunning = clockRunning_;
  ctx.GameSpeedOption = gameSpeedOption_;
  ctx.CentralTime = centralTime_;
  ctx.Slots.StartSeconds = slotStartSeconds_;
  ctx.Slots.EndSeconds = slotEndSeconds_;
  ctx.Heartbeat.LastProcessedDay = lastProcessedDay_;
  ctx.Heartbeat.LastAutomaticRunDate = lastAutomaticRunDate_;
  ctx.Heartbeat.LastQuoteStepSeconds = lastQuoteStepSeconds_;
  ctx.Heartbeat.LastHeartbeatSecond = lastHeartbeatSecond_;
  ctx.RefreshInterval = refreshInterval_;
  ctx.ExitStatus = exitStatus_;
  ctx.BalanceWorkTotals = balanceWorkTotals_;
  ctx.LastQuarterSeen = lastQuarterSeen_;
  ctx.Market = market_;
  ctx.DailyStep = dailyStep_;
  ctx.LastDecisionMonth = lastDecisionMonth_;
  return true;
}

void StepSnapshot::Release(GameContext& ctx) { ctx.Files().Unmark(); }

}  // namespace krvg
