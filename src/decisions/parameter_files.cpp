/*
 * Exports the parameter tables as files of 4-byte singles, one per table code plus one for the
 * defaults. TableImage flattens any table through a cell callback, so vectors (M = 1) and matrices
 * share it. WriteParameterFiles rejects counts that do not fit before writing anything, then
 * writes all twelve images in one commit.
 */
#include "decisions/parameter_files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "data/files.h"
#include "decisions/decision_context.h"

namespace krvg {

namespace {

// One record is one float.
constexpr size_t kRecord = 4;

// The file of N x M cells, record k x M + j + 1 holding cell (k, j). The file is written afresh,
// so it holds exactly its N x M records whatever an earlier run left in it.
BinaryImage TableImage(int N, int M, const std::function<float(int, int)>& cell) {
  BinaryImage img;
  // The image is sized to N x M x 4 bytes up front; for N = 3, M = 2 that is 24 bytes.
  img.EnsureSize(static_cast<size_t>(N) * static_cast<size_t>(M) * kRecord);
  for (int k = 0; k < N; ++k)
    for (int j = 0; j < M; ++j) img.PutF32(RecordOffset(static_cast<int64_t>(k) * M + j + 1, kRecord), cell(k, j));
  return img;
}

std::filesystem::path ParameterPath(const DecisionContext& ctx, const std::string& name) {
  return GamePath(ctx.AppFolder, "\\Files\\Parameters\\" + name);
}

}  // namespace

std::string ParameterFileName(int code) {
  // Only the three groups of four table codes pass; any other code throws before a path is built.
  const bool known = (code >= 10 && code <= 13) || (code >= 20 && code <= 23) || (code >= 30 && code <= 33);
  if (!known) throw std::invalid_argument("no parameter file has the code " + std::to_string(code));
  return "Param" + std::to_string(code) + ".krvg";
}

void WriteDefaultsFile(const DecisionContext& ctx) {
  const auto& D = ctx.Params.DefaultParameters;
  // The defaults go out as a one-column table, so default t is record t + 1.
  TableImage(kDefaultParameterCount, 1, [&](int t, int) { return D(t); }).Save(ParameterPath(ctx, "Defaults.krvg"));
}

void WriteParameterFiles(const DecisionContext& ctx) {
  const int R = ctx.NumberOfRegions;
  const int P = ctx.NumberOfProducts;
  const int S = ctx.NumberOfSecurities();
  const std::string fault = ParameterTableFault(R, P, S);
  if (!fault.empty()) throw std::out_of_range("the parameter files cannot be written: " + fault);
  const ParameterTables& T = ctx.Params;
  struct Entry {
    int code, N, M;
    std::function<float(int, int)> cell;
  };
  // N and M follow the current counts, not the fixed table sizes, so only the used part of each
  // table is exported; with R = 4 each tariff file holds 4 x 12 records.
  const Entry entries[] = {
      {10, 20, R, [&](int k, int j) { return T.RegionalInvestmentParameters(k, j); }},
      {11, R, 3 * R, [&](int k, int j) { return T.UnitMoveParameters(k, j); }},
      {12, R, 12, [&](int k, int j) { return T.ImprovementParameters(k, j); }},
      {13, 37, 1, [&](int k, int) { return T.SurveyParameters(k); }},
      {20, 4, R * P, [&](int k, int j) { return T.ProductionParameters(k, j); }},
      {21, R, 3 * R, [&](int k, int j) { return T.MaterialTariff(k, j); }},
      {22, R, 3 * R, [&](int k, int j) { return T.RegularTariff(k, j); }},
      {23, R, 3 * R, [&](int k, int j) { return T.ExpressTariff(k, j); }},
      {30, R, 9 * P + 25, [&](int k, int j) { return T.RegionalParameters(k, j); }},
      {31, P, 8 * R + 14, [&](int k, int j) { return T.ProductParameters(k, j); }},
      {32, 3 * S + 17, 1, [&](int k, int) { return T.FinanceParameters(k); }},
      {33, 14, 1, [&](int k, int) { return T.AccountingParameters(k); }},
  };
  // The twelve files are one export of the tables: they are written together, all or none.
  CommitGoingForward([&](FileChanges& files) {
    for (const Entry& e : entries) {
      const BinaryImage img = TableImage(e.N, e.M, e.cell);
      const std::vector<uint8_t>& bytes = img.bytes();
      files.Write(ParameterPath(ctx, ParameterFileName(e.code)), reinterpret_cast<const char*>(bytes.data()),
                  bytes.size(), false);
    }
  });
}

}  // namespace krvg
