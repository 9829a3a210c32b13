// The statement figures of one corporation at the largest size the company data allow (21 units,
// products, markets and accounts, 11 securities): every line, tax figure and indicator of one
// overview column. Target: under 50 microseconds, so that a whole overview of all corporations
// is refilled without a felt pause. Also the breakdown frame's two reads of company files of that
// size, under 1 ms.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "data/company_file.h"
#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "figures/breakdown_frame.h"
#include "figures/statement_figures.h"

namespace {

// Every table of the corporation filled with figures that differ from place to place.
void FillCompany(krvg::CompanyData& c, float scale) {
  using krvg::kMaxEntities;
  c.NumberOfUnits = c.NumberOfAdoptedProducts = c.NumberOfMarkets = c.NumberOfAccounts = kMaxEntities;
  c.NumberOfSecurities = krvg::kMaxSecurities;
  for (int i = 0; i < kMaxEntities; ++i) {
    c.UnitRegions[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 2);
    c.AdoptedProducts[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 3);
    c.MarketRegions[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 2);
  }
  for (int n = 2; n <= 74; ++n) {
    krvg::BlockView b = c.Block(n);
    const size_t length = krvg::BlockStorageLength(b.shape);
    for (size_t k = 0; k < length; ++k) b.data[k] = scale * static_cast<float>(1 + (k * 7 + static_cast<size_t>(n)) % 97);
  }
  c.CashBalance = 1500000.0 * scale;
  c.ShareCapital = 1000000.0f;
  c.OverdraftFacility = 50000.0f;
  c.RetainedProfitAtQuarterStart = 20000.0f * scale;
  c.WritedownProvisionAtQuarterStart = 10000.0f * scale;
}

struct World {
  World() {
    ctx.AppFolder = folder.path();
    ctx.NumberOfCorporations = 3;
    ctx.NumberOfRegions = 2;
    ctx.NumberOfProducts = 3;
    // The parameter tables have cells for 8 securities; the corporation's own tables hold 11.
    ctx.LiveCompany.NumberOfSecurities = 3;
    krvg::SetDefaultParameters(ctx);
    krvg::FillParameterTables(ctx);
    FillCompany(later, 2.0f);
    FillCompany(earlier, 1.0f);
  }
  krvg::bench::BenchFolder folder;
  krvg::GameContext ctx;
  krvg::CompanyData later;
  krvg::CompanyData earlier;
};

void BM_CorporationFigures(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    const krvg::CorporationFigures f =
        krvg::ComputeCorporationFigures(w.ctx, w.later, w.earlier, krvg::OpeningBasis::QuarterStart);
    const krvg::KeyIndicators k =
        krvg::ComputeKeyIndicators(w.ctx, w.later, w.earlier, f.Tax, krvg::IndicatorPeriod::Quarter);
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_CorporationFigures)->Unit(benchmark::kMicrosecond);

void BM_BreakdownFrameReads(benchmark::State& state) {
  World w;
  w.ctx.WorkCompany = w.later;
  krvg::WriteCompanyFile(w.ctx, krvg::kWorkSlot, 8, 2);
  w.ctx.WorkCompany = w.earlier;
  krvg::WriteCompanyFile(w.ctx, krvg::kWorkSlot, 7, 2);
  w.ctx.CurrentQuarter = 9;
  for (auto _ : state) {
    const krvg::ProfitAndLossBreakdown f = krvg::LoadProfitAndLossBreakdown(
        w.ctx, 1, 8, 2, krvg::AccountKind::StoredQuarter, krvg::BreakdownSource::SelfLoaded);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_BreakdownFrameReads)->Unit(benchmark::kMicrosecond);

}  // namespace
