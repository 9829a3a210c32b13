// One day's run of the due decisions: a queue of 5,000 entries of three corporations, of which
// 100, spread through the queue, have fallen due. The scan restarts at the front after every
// applied entry, so the run costs up to due entries x queue length in entry tests, plus one read
// and one write of company data blocks for each applied entry that books something.
//
//   BM_ExecuteDueDecisions/mixed   the due entries are prices, advertising, shipments, customer
//                                  and vendor payments (each with its file traffic), closed
//                                  batches and loan updates (none)
//   BM_ExecuteDueDecisions/scan    the due entries are loan updates only: the scan and the
//                                  queue removals without any file traffic
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "data/company_file.h"
#include "decisions/parameter_tables.h"
#include "decisions/queue.h"
#include "engine/executor.h"
#include "engine/game_context.h"

namespace {

using namespace krvg;
using krvg::bench::BenchFolder;

constexpr double kToday = 41100.5;
constexpr int kQueueLength = 5000;
constexpr int kDue = 100;

// A corporation in the middle of a game: 4 markets, 5 products, 4 units, 5 accounts.
void StartCompany(CompanyData& c) {
  c = CompanyData{};
  c.NumberOfSecurities = 3;
  c.NumberOfMarkets = 4;
  c.NumberOfAdoptedProducts = 5;
  c.NumberOfUnits = 4;
  c.NumberOfAccounts = 5;
  for (int k = 0; k < 5; ++k) {
    c.MarketRegions[static_cast<size_t>(k)] = static_cast<uint8_t>(k % 4);
    c.AdoptedProducts[static_cast<size_t>(k)] = static_cast<uint8_t>(k);
    c.UnitRegions[static_cast<size_t>(k)] = static_cast<uint8_t>(k % 4);
    c.AccountTypes[static_cast<size_t>(k)] = static_cast<uint8_t>(k < 2 ? k : 2);
  }
  c.OpenMarketsMask = 15;
  c.AvailableProductsMask = 31;
  c.CashBalance = 25000000.0;
  for (int u = 0; u < 4; ++u) {
    c.UnitProductivity(u) = 1.0f;
    c.PlantCapacity(u) = 3840.0f;
    c.TradeCreditors(u) = 1.0e6f;
    for (int p = 0; p < 5; ++p) {
      c.InventoryAvailable(u, p) = 500.0f;
      c.GoodsInTransitVolume(u, p) = 1.0e6f;
      c.GoodsInTransitValue(u, p) = 1.0e9f;
      c.TradeDebtors(u, p) = 1.0e7f;
    }
  }
  for (int m = 0; m < 4; ++m)
    for (int p = 0; p < 5; ++p) c.AdvertisingEffect(m, p) = 1.0f;
}

// The queue and pending lists of the day, built once and copied in before every run.
DecisionModel BuildModel(bool withFiles) {
  DecisionModel m;
  const float later = static_cast<float>(kToday + 30);
  const float due = static_cast<float>(kToday - 1);
  const int dueCodes[] = {2, 3, 8, 20, 72, 62, 157};
  int dueMade = 0;
  for (int i = 0; i < kQueueLength; ++i) {
    const int corporation = 1 + i % 3;
    const bool isDue = i % (kQueueLength / kDue) == kQueueLength / kDue / 2 && dueMade < kDue;
    int code = 20;
    if (isDue) {
      code = withFiles ? dueCodes[dueMade % 7] : 157;
      ++dueMade;
    } else {
      const int kinds[] = {20, 20, 20, 6, 61, 7, 8, 2};
      code = kinds[i % 8];
    }
    const float date = isDue ? due : later;
    const uint8_t unit = static_cast<uint8_t>(i % 4);
    const uint8_t product = static_cast<uint8_t>(i % 5);
    int k = 0;
    switch (code) {
      case 2: case 3: k = AppendPendingRecord(code == 2 ? m.PriceDecisions : m.AdvertisingDecisions, corporation,
                                              MarketDecisionRecord{static_cast<uint8_t>(i % 4), product, 1000.0f, 0, 0});
        break;
      case 6: case 61: case 62: {
        ProductionOrderRecord r{};
        r.Unit = unit;
        r.Product = product;
        k = AppendPendingRecord(m.ProductionOrders, corporation, r);
        break;
      }
      case 7: case 72: {
        MaterialDecisionRecord r{};
        r.Unit = unit;
        r.Source = MaterialDecisionRecord::kVendor;
        r.Tons = 10.0f;
        r.GoodsValue = 5000.0f;
        k = AppendPendingRecord(m.MaterialOrders, corporation, r);
        break;
      }
      case 8: {
        TransportRecord r{};
        r.Amount = 10.0f;
        r.ToUnit = unit;
        r.Product = product;
        k = AppendPendingRecord(m.TransportActivities, corporation, r);
        break;
      }
      case 20: {
        ReceivableRecord r{};
        r.Unit = unit;
        r.Product = product;
        r.Amount = 700.0f;
        k = AppendPendingRecord(m.SalesReceivables, corporation, r);
        break;
      }
      default:
        k = AppendPendingRecord(m.LoanApplications, corporation, LoanApplicationRecord{});
        break;
    }
    AppendQueueEntry(m, date, code, corporation, k);
  }
  return m;
}

void BM_ExecuteDueDecisions(benchmark::State& state, bool withFiles) {
  BenchFolder folder;
  GameContext ctx;
  ctx.AppFolder = folder.path();
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 4;
  ctx.NumberOfProducts = 5;
  ctx.LiveCompany.NumberOfSecurities = 3;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  for (int c = 1; c <= 3; ++c) {
    StartCompany(ctx.WorkCompany);
    WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
  }
  ctx.GameDate = kToday;
  const DecisionModel day = BuildModel(withFiles);
  size_t applied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.Decisions = day;
    state.ResumeTiming();
    ExecuteDueDecisions(ctx);
    applied = day.DecisionQueue.size() - ctx.Decisions.DecisionQueue.size();
  }
  state.counters["applied"] = static_cast<double>(applied);
  state.counters["queue"] = static_cast<double>(day.DecisionQueue.size());
}

BENCHMARK_CAPTURE(BM_ExecuteDueDecisions, mixed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExecuteDueDecisions, scan, false)->Unit(benchmark::kMillisecond);

}  // namespace
