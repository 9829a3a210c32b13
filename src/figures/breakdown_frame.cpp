/*
 * Loads the two company data states that a profit and loss breakdown compares. It records in a
 * ProfitAndLossBreakdown which periods and which slot were used, so FiguresOf can later return the
 * later state.
 */
#include "figures/breakdown_frame.h"

#include <algorithm>

#include "data/company_file.h"
#include "engine/game_context.h"

namespace krvg {

bool HasProfitAndLossBreakdown(int item) {
  switch (item) {
    case 1: case 3: case 4: case 6: case 7: case 8: case 15: case 16: case 19: case 20: return true;
    default: return false;
  }
}

bool LoadAccountPeriods(GameContext& ctx, int corporation, const AccountPeriod& period, const char* blockCodes) {
  if (corporation < 1 || corporation > ctx.NumberOfCorporations) return false;
  ReadCompanyFileBlocks(ctx, kWorkSlot, period.LaterPeriod, corporation, blockCodes);
  ReadCompanyFileBlocks(ctx, kCompareSlot, period.EarlierPeriod, corporation, blockCodes);
  return true;
}

// The frame's periods and slot are filled before the corporation check, so an unknown corporation
// still gets them, with Loaded left false.
ProfitAndLossBreakdown LoadProfitAndLossBreakdown(GameContext& ctx, int item, int period, int corporation,
                                                  AccountKind kind, BreakdownSource source) {
  ProfitAndLossBreakdown f;
  f.Item = item;
  f.Kind = kind;
  f.Corporation = corporation;
  const bool current = IsCurrentKind(kind);
  // A negative stored period reads quarter 0.
  f.LaterPeriod = current ? kLivePeriod : std::max(0, period);
  f.EarlierPeriod = EarlierPeriodOf(kind, ctx.CurrentQuarter, f.LaterPeriod);
  f.FiguresSlot = current && source == BreakdownSource::CallerLoaded ? kLiveSlot : kWorkSlot;
  if (corporation < 1 || corporation > ctx.NumberOfCorporations) return f;

  // A current account loaded by the caller already sits in LiveCompany, so only CompareCompany is
  // read then.
  if (!current || source == BreakdownSource::SelfLoaded)
    ReadCompanyFileBlocks(ctx, kWorkSlot, f.LaterPeriod, corporation, kProfitAndLossBlockCodes);
  ReadCompanyFileBlocks(ctx, kCompareSlot, f.EarlierPeriod, corporation, kProfitAndLossBlockCodes);
  f.Loaded = true;
  return f;
}

const CompanyData& FiguresOf(const GameContext& ctx, const ProfitAndLossBreakdown& frame) {
  return frame.FiguresSlot == kLiveSlot ? ctx.LiveCompany : ctx.WorkCompany;
}

}  // namespace krvg
