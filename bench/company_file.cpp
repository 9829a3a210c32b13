// Whole-file transfer of a company data file at the largest counts the game allows
// (11 securities, 21 markets, products, units and accounts: 26,730 records, 106,920 bytes),
// against a plain copy of the same file for scale.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "data/company_file.h"
#include "data/data_context.h"

namespace {

namespace fs = std::filesystem;
using namespace krvg;
using krvg::bench::BenchFolder;

void FillLargest(CompanyData& c) {
  c.NumberOfSecurities = kMaxSecurities;
  c.NumberOfMarkets = kMaxEntities;
  c.NumberOfAdoptedProducts = kMaxEntities;
  c.NumberOfUnits = kMaxEntities;
  c.NumberOfAccounts = kMaxEntities;
  float v = 1.0f;
  for (int n = 2; n <= 74; ++n) {
    BlockView b = c.Block(n);
    for (size_t i = 0; i < BlockStorageLength(b.shape); ++i) b.data[i] = v++;
  }
}

struct Fixture {
  BenchFolder folder;
  DataContext ctx;
  Fixture() {
    ctx.AppFolder = folder.path();
    FillLargest(ctx.WorkCompany);
    WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  }
};

void BM_WriteCompanyFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) WriteCompanyFile(f.ctx, 1, kLivePeriod, 1);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(CompanyFilePath(f.ctx, kLivePeriod, 1))));
}
BENCHMARK(BM_WriteCompanyFile)->Unit(benchmark::kMicrosecond);

void BM_ReadCompanyFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    ReadCompanyFile(f.ctx, 1, kLivePeriod, 1);
    benchmark::DoNotOptimize(f.ctx.WorkCompany.NumberOfUnits);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(CompanyFilePath(f.ctx, kLivePeriod, 1))));
}
BENCHMARK(BM_ReadCompanyFile)->Unit(benchmark::kMicrosecond);

// The floor for both: the file system copying a file of the same bytes.
void BM_CopySameBytes(benchmark::State& state) {
  Fixture f;
  const fs::path source = CompanyFilePath(f.ctx, kLivePeriod, 1);
  const fs::path target = source.parent_path() / "copy.krvg";
  for (auto _ : state) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(source)));
  state.counters["bytes"] = static_cast<double>(fs::file_size(source));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
