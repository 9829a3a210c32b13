// The financial overviews refilled as the player sees them: a view chosen (grid laid out, every
// corporation's files read, figures computed and written, grid painted) for three corporations at
// the largest size the company data allow (21 units, adopted products, markets and accounts), and
// the sales report with today's prices refreshed for 20 catalogue products in 2 regions. The fills
// of the grid values alone are measured beside them. Target: every fill under 16 ms. A press on a
// key indicator (two files read, the figures, the stock turnover table of 21 units and 21 products
// painted into the pop-up) likewise.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QMouseEvent>

#include "bench_windows.h"
#include "data/company_file.h"
#include "data/dates.h"
#include "decisions/parameter_tables.h"
#include "platform/flex_grid.h"
#include "ui/overviews/fin_overview_fill.h"
#include "ui/overviews/fin_overview_window.h"

namespace {

using krvg::bench::BenchWindowGame;
constexpr int kProducts = 20;
constexpr int kRegions = 2;
constexpr int kCurrentQuarter = 9;

// Every table of a corporation filled with figures that differ from place to place and grow with
// the period, so that each account and each sales figure has something to show.
void FillCompany(krvg::CompanyData& c, float scale) {
  using krvg::kMaxEntities;
  c.NumberOfUnits = c.NumberOfAdoptedProducts = c.NumberOfMarkets = c.NumberOfAccounts = kMaxEntities;
  c.NumberOfSecurities = 3;
  for (int i = 0; i < kMaxEntities; ++i) {
    c.UnitRegions[size_t(i)] = uint8_t(i % kRegions);
    c.AdoptedProducts[size_t(i)] = uint8_t(i % kProducts);
    c.MarketRegions[size_t(i)] = uint8_t(i % kRegions);
  }
  for (int n = 2; n <= 74; ++n) {
    krvg::BlockView b = c.Block(n);
    const size_t length = krvg::BlockStorageLength(b.shape);
    for (size_t k = 0; k < length; ++k) b.data[k] = scale * float(1 + (k * 7 + size_t(n)) % 97);
  }
  c.CashBalance = 1500000.0 * scale;
  c.ShareCapital = 1000000.0f;
  c.OverdraftFacility = 50000.0f;
}

void SetUpWorld(krvg::GameContext& game) {
  game.BaseYear = 2011;
  game.NumberOfCorporations = 3;
  game.NumberOfRegions = kRegions;
  // The regional tables hold rows for fewer products than 20: filled for what they hold, the
  // rest reads as zeros (no machine hours), which the figures take as they come.
  game.NumberOfProducts = 10;
  game.Control.ControlProductCount = kProducts;
  game.LiveCompany.NumberOfSecurities = 3;
  for (int c = 1; c <= 3; ++c) game.CorporationNames[size_t(c)] = "Corporation " + std::to_string(c);
  for (int r = 0; r < kRegions; ++r) game.RegionNames[size_t(r)] = "Region " + std::to_string(r + 1);
  for (int p = 0; p < kProducts; ++p) game.ProductNames[size_t(p)] = "Product " + std::to_string(p + 1);
  krvg::SetDefaultParameters(game);
  krvg::FillParameterTables(game);
  game.NumberOfProducts = kProducts;
  game.CurrentQuarter = kCurrentQuarter;
  game.GameDate = krvg::DateSerial(2014, 2, 17) + 0.5;
  for (int c = 1; c <= 3; ++c)
    for (int period = 0; period <= kCurrentQuarter; ++period) {
      FillCompany(game.WorkCompany, float(period + c));
      krvg::WriteCompanyFile(game, krvg::kWorkSlot, period == kCurrentQuarter ? krvg::kLivePeriod : period, c);
    }
  game.WorkCompany = krvg::CompanyData{};
}

// Views: 0 current balance sheets, 3 a stored quarter's, 5 a liquidation, 10 a stored quarter's
// accounts, 11 a stored year's, 14 a stored quarter's indicators.
void BM_ChooseView(benchmark::State& state) {
  BenchWindowGame g;
  SetUpWorld(g.game);
  krvg::RegisterFinOverviewWindow(g.env);
  auto* w = g.ShowAsCurrent<krvg::FinOverviewWindow>(krvg::kFinOverviewClass);
  const int view = int(state.range(0));
  const int list = *krvg::OverviewListOfView(view);
  w->Option1_Click(list);
  w->Combo1[size_t(list)]->setCurrentIndex(krvg::OverviewItemOfView(view));
  for (auto _ : state) w->Combo1_Click(list);
  state.counters["rows"] = double(w->Report().Rows);
}
BENCHMARK(BM_ChooseView)->Arg(0)->Arg(3)->Arg(5)->Arg(10)->Arg(11)->Arg(14)->Unit(benchmark::kMillisecond);

void BM_RefreshSalesReport(benchmark::State& state) {
  BenchWindowGame g;
  SetUpWorld(g.game);
  krvg::RegisterFinOverviewWindow(g.env);
  auto* w = g.ShowAsCurrent<krvg::FinOverviewWindow>(krvg::kFinOverviewClass);
  w->Option1_Click(3);
  for (auto _ : state) w->refreshbutton_Click();
  state.counters["rows"] = double(w->Report().Rows);
}
BENCHMARK(BM_RefreshSalesReport)->Unit(benchmark::kMillisecond);

// A button pressed and released on a corporation's key indicator of the shown quarter: row 5 the
// stock turnover (the widest table), row 1 the liquidity.
void BM_IndicatorPress(benchmark::State& state) {
  BenchWindowGame g;
  SetUpWorld(g.game);
  krvg::RegisterFinOverviewWindow(g.env);
  auto* w = g.ShowAsCurrent<krvg::FinOverviewWindow>(krvg::kFinOverviewClass);
  w->Option1_Click(2);
  w->Combo1[2]->setCurrentIndex(krvg::OverviewItemOfView(14));
  w->Combo1_Click(2);
  krvg::FlexGrid* grid = w->MsflexGrid1;
  const int row = int(state.range(0));
  const QPointF at(grid->ColLeftPixels(1) + 4, grid->RowTopPixels(row) + 4);
  auto mouse = [&](QEvent::Type type) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &event);
  };
  for (auto _ : state) {
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
  }
  state.counters["cells"] = double(w->MSFlexGrid200()->Rows() * w->MSFlexGrid200()->Cols());
}
BENCHMARK(BM_IndicatorPress)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);

// The grid values alone, without the window.
void BM_FillValues(benchmark::State& state) {
  BenchWindowGame g;
  SetUpWorld(g.game);
  krvg::OverviewGrid grid, prices;
  krvg::OverviewTitleBar bar;
  const int view = int(state.range(0));
  for (auto _ : state) {
    if (view < 0)
      benchmark::DoNotOptimize(krvg::FillSalesReport(g.game, kCurrentQuarter, grid, prices));
    else
      benchmark::DoNotOptimize(krvg::FillOverviewReport(g.game, view, kCurrentQuarter - 1, grid, bar));
  }
}
BENCHMARK(BM_FillValues)->Arg(3)->Arg(10)->Arg(14)->Arg(-1)->Unit(benchmark::kMillisecond);

}  // namespace
