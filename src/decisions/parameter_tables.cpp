#include "decisions/parameter_tables.h"

#include <stdexcept>

#include "data/vb.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_files.h"

namespace krvg {

void ThrowParameterIndex(const char* table, int index, int size) {
  throw std::out_of_range(std::string("index ") + std::to_string(index) + " is outside the parameter table " + table +
                          " (0 to " + std::to_string(size - 1) + ")");
}

namespace {

// The defaults, in the order of the list the tables are filled from.
constexpr std::array<float, kDefaultParameterCount> kDefaults = {
    // 0..19 regional investment rows
    2000, 45, 300, 30, 3200, 100, 20, 1000, 50, 30, 1, 2, 100, 30, 20, 0.03f, 2, 150, 12, 60,
    // 20..22 unit moves
    40, 1000, 5,
    // 23..34 improvement rows
    1, 200, 0.02f, 0.04f, 3, 10, 5, 100, 40, 50, 50, 32000,
    // 35..41 survey groups: three charges, three delays, a further value
    20, 30, 40, 10, 15, 20, 20,
    // 42..45 production rows
    0.01f, 12.8f, 12.8f, 50,
    // 46..54 material, regular and express tariffs
    6, 500, 5, 6, 500, 5, 2, 500, 15,
    // 55..56 market introduction
    15, 200,
    // 57..65 the nine product groups of a region
    3000, -2, 4, 0.5f, 0.25f, 100000, 30, 10, 7,
    // 66..67 reserved-inventory lead time, customer payment days
    2, 40,
    // 68..75 product rows
    30, 500, 0.7f, 0.3f, 500000, 2, 3, 20,
    // 76..77 seasonal amplitude and peak (15 December)
    10, 15.12f,
    // 78..87 finance cells
    6, 0.1f, 1.75f, 5, 0, 0.2f, 2, 30, 45, 0.5f,
    // 88..90 per security: initial quotation, trend, volatility
    100, 0.02f, 1.5f,
    // 91..104 accounting cells
    50, 70, 0, 40, 40, 80, 10, 60, 70, 90, 100, 5, 200, 2,
    // 105..107 not used by the start-up filling
    100, 100, 70,
    // 108 base year, 109 quotation steps per game day
    2011, 1};

constexpr int kSurveyFirst = 35;  // the seven survey values
constexpr int kSurveyValues = 7;

}  // namespace

std::string ParameterTableFault(int regions, int products, int securities) {
  using std::to_string;
  const int R = regions, P = products, S = securities;
  if (R < 0 || R > 21) return "the number of regions (" + to_string(R) + ") is beyond its tables (at most 21)";
  if (P < 0 || P > 21) return "the number of products (" + to_string(P) + ") is beyond its tables (at most 21)";
  if (S < 0 || S > 11) return "the number of securities (" + to_string(S) + ") is beyond its tables (at most 11)";
  if (R * P > 41)
    return to_string(R) + " regions x " + to_string(P) + " products need " + to_string(R * P) +
           " columns of ProductionParameters, which has 41";
  if (3 * R > 41)
    return to_string(R) + " regions need " + to_string(3 * R) + " columns of UnitMoveParameters, which has 41";
  if (9 * P + 25 > 201)
    return to_string(P) + " products need " + to_string(9 * P + 25) + " rows of RegionalParameters, which has 201";
  if (8 * R + 14 > 151)
    return to_string(R) + " regions need " + to_string(8 * R + 14) + " rows of ProductParameters, which has 151";
  if (3 * S + 17 > 41)
    return to_string(S) + " securities need " + to_string(3 * S + 17) + " cells of FinanceParameters, which has 41";
  return "";
}

void SetDefaultParameters(DecisionContext& ctx) {
  for (int t = 0; t < kDefaultParameterCount; ++t) ctx.Params.DefaultParameters(t) = kDefaults[static_cast<size_t>(t)];
}

void FillParameterTables(DecisionContext& ctx, int oldCorporations, int oldRegions, int oldProducts, int oldSecurities) {
  const int R = ctx.NumberOfRegions;
  const int P = ctx.NumberOfProducts;
  const int S = ctx.NumberOfSecurities();
  const std::string fault = ParameterTableFault(R, P, S);
  if (!fault.empty()) throw std::out_of_range("the parameter tables cannot be filled: " + fault);

  ParameterTables& T = ctx.Params;
  auto D = [&](int t) { return T.DefaultParameters(t); };
  // A cell belongs to the new part of the world when its region or its product is new; the
  // start-up call has every old count 0, so then every cell is new.
  auto newRegion = [&](int r) { return r >= oldRegions; };
  auto newProduct = [&](int p) { return p >= oldProducts; };

  // Every row of RegionalParameters for region r, laid out for the current product count.
  auto fillRegional = [&](int r) {
    T.RegionalParameters(r, 0) = D(55);
    T.RegionalParameters(r, 1) = D(56);
    for (int g = 0; g < 9; ++g)
      for (int p = 0; p < P; ++p) T.RegionalParameters(r, 2 + g * P + p) = D(57 + g);
    T.RegionalParameters(r, 9 * P + 2) = D(66);
    T.RegionalParameters(r, 9 * P + 3) = D(67);
    for (int survey = 0; survey < 3; ++survey)
      for (int i = 0; i < kSurveyValues; ++i) T.RegionalParameters(r, 9 * P + 4 + 7 * survey + i) = D(kSurveyFirst + i);
  };

  // 1. Regions.
  if (R > 0 && R > oldRegions) {
    for (int r = oldRegions; r < R; ++r) {
      for (int j = 0; j < 20; ++j) T.RegionalInvestmentParameters(j, r) = D(j);
      for (int j = 0; j < 12; ++j) T.ImprovementParameters(r, j) = D(23 + j);
    }
    for (int a = 0; a < R; ++a) {
      for (int b = 0; b < R; ++b) {
        if (!newRegion(a) && !newRegion(b)) continue;
        for (int k = 0; k < 3; ++k) {
          T.UnitMoveParameters(a, 3 * b + k) = D(20 + k);
          T.MaterialTariff(a, 3 * b + k) = D(46 + k);
          T.RegularTariff(a, 3 * b + k) = D(49 + k);
          T.ExpressTariff(a, 3 * b + k) = D(52 + k);
        }
      }
    }
    for (int r = oldRegions; r < R; ++r) fillRegional(r);
  }

  // 2. Products (and the product cells of new regions).
  if (P > 0 && (P > oldProducts || R > oldRegions)) {
    for (int r = 0; r < R; ++r)
      for (int p = 0; p < P; ++p) {
        if (!newRegion(r) && !newProduct(p)) continue;
        for (int row = 0; row < 4; ++row) T.ProductionParameters(row, r * P + p) = D(42 + row);
      }
    for (int r = 0; r < R; ++r) fillRegional(r);
    for (int p = 0; p < P; ++p) {
      if (newProduct(p)) {
        for (int j = 0; j < 8; ++j) T.ProductParameters(p, j) = D(68 + j);
        for (int i = 0; i < 6; ++i) T.ProductParameters(p, 8 + i) = D(kSurveyFirst + i);
      }
      for (int r = 0; r < R; ++r) {
        if (!newRegion(r) && !newProduct(p)) continue;
        T.ProductParameters(p, 14 + 8 * r) = D(76);
        T.ProductParameters(p, 15 + 8 * r) = D(77);
        for (int i = 0; i < 6; ++i) T.ProductParameters(p, 16 + 8 * r + i) = D(kSurveyFirst + i);
      }
    }
  }

  // 3. What does not depend on the counts, filled with the first regions.
  if (oldRegions == 0) {
    for (int g = 0; g < 6; ++g)
      for (int i = 0; i < 6; ++i) T.SurveyParameters(6 * g + i) = D(kSurveyFirst + i);
    T.SurveyParameters(36) = D(41);
    for (int i = 0; i < 10; ++i) T.FinanceParameters(i) = D(78 + i);
    for (int i = 0; i < 6; ++i) T.FinanceParameters(10 + i) = D(kSurveyFirst + i);
    T.FinanceParameters(16) = D(41);
    ctx.BaseYear = CInt(D(108));
    ctx.BourseUpdatesPerDay = CByte(D(109));
    for (int i = 0; i < 14; ++i) T.AccountingParameters(i) = D(91 + i);
  }

  // 4. Securities.
  for (int s = oldSecurities; s < S; ++s) {
    T.FinanceParameters(17 + 3 * s) = D(88);
    T.FinanceParameters(18 + 3 * s) = D(89);
    T.FinanceParameters(19 + 3 * s) = D(90);
  }

  // 5. The export of the filled tables.
  if (ctx.NumberOfCorporations != oldCorporations || R != oldRegions || P != oldProducts || S != oldSecurities)
    WriteParameterFiles(ctx);
}

}  // namespace krvg
