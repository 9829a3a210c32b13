// The parameter tables: every lead time, cost rate, response coefficient, tariff and price
// parameter of the game, filled once at start-up from the 110 default parameters. Every table
// has a fixed size; a cell the filling does not reach stays 0. Every index is checked: an index
// outside its table throws std::out_of_range naming the table, never touches other memory.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace krvg {

class DecisionContext;

[[noreturn]] void ThrowParameterIndex(const char* table, int index, int size);

// A one-index table A(i).
template <int N>
class ParameterVector {
 public:
  explicit ParameterVector(const char* name) : name_(name) {}
  float& operator()(int i) { return v_[at(i)]; }
  float operator()(int i) const { return v_[at(i)]; }
  static constexpr int size() { return N; }
  const char* name() const { return name_; }
  void clear() { v_.fill(0.0f); }

 private:
  size_t at(int i) const {
    if (i < 0 || i >= N) ThrowParameterIndex(name_, i, N);
    return static_cast<size_t>(i);
  }
  const char* name_;
  std::array<float, N> v_{};
};

// A two-index table A(i, j), i the first index.
template <int Rows, int Cols>
class ParameterMatrix {
 public:
  explicit ParameterMatrix(const char* name) : name_(name) {}
  float& operator()(int i, int j) { return v_[at(i, j)]; }
  float operator()(int i, int j) const { return v_[at(i, j)]; }
  static constexpr int rows() { return Rows; }
  static constexpr int cols() { return Cols; }
  const char* name() const { return name_; }
  void clear() { v_.fill(0.0f); }

 private:
  size_t at(int i, int j) const {
    if (i < 0 || i >= Rows) ThrowParameterIndex(name_, i, Rows);
    if (j < 0 || j >= Cols) ThrowParameterIndex(name_, j, Cols);
    return static_cast<size_t>(i) * Cols + static_cast<size_t>(j);
  }
  const char* name_;
  std::array<float, static_cast<size_t>(Rows) * Cols> v_{};
};

inline constexpr int kDefaultParameterCount = 110;

struct ParameterTables {
  // The 110 defaults every table is filled from; 108 is the base year, 109 the quotation steps
  // per game day.
  ParameterVector<kDefaultParameterCount> DefaultParameters{"DefaultParameters"};

  // (row 0..20, region): projecting, construction, abolishment, capacity and warehouse
  // investment, depreciation, administration, material price and vendor parameters.
  ParameterMatrix<21, 21> RegionalInvestmentParameters{"RegionalInvestmentParameters"};
  // (from region, 3 x to region + k): k = 0 move time in days, 1 move cost, 2 move percentage.
  ParameterMatrix<21, 41> UnitMoveParameters{"UnitMoveParameters"};
  // (region, row 0..15): productivity, holding costs, administration, overtime, cost curve.
  ParameterMatrix<21, 16> ImprovementParameters{"ImprovementParameters"};
  // (cell 0..36): six survey groups of three charges and three delays, then a further value.
  ParameterVector<37> SurveyParameters{"SurveyParameters"};
  // (row 0..20, region x P + product): material, machine hours, work hours, batch set-up.
  ParameterMatrix<21, 41> ProductionParameters{"ProductionParameters"};
  // (from region, 3 x to region + k): k = 0 days, 1 fixed cost, 2 variable cost in percent.
  ParameterMatrix<21, 61> MaterialTariff{"MaterialTariff"};
  ParameterMatrix<21, 61> RegularTariff{"RegularTariff"};
  ParameterMatrix<21, 61> ExpressTariff{"ExpressTariff"};
  // (region, row 0..200): market introduction, the nine product groups of price response,
  // lead times and advertising, customer payment days and three forecast surveys (9P + 25 rows).
  ParameterMatrix<21, 201> RegionalParameters{"RegionalParameters"};
  // (product, row 0..150): adoption, development, seasons and company surveys (8R + 14 rows).
  ParameterMatrix<21, 151> ProductParameters{"ProductParameters"};
  // (cell 0..40): interest factors, loans, tax, brokerage, the prime rate survey, and three
  // cells per security from 17 on (initial quotation, trend, volatility).
  ParameterVector<41> FinanceParameters{"FinanceParameters"};
  // (cell 0..13): liquidation percentages and the costs of a share issue.
  ParameterVector<14> AccountingParameters{"AccountingParameters"};
};

// The widths of the tables that the world's counts must fit: regions x products columns of
// ProductionParameters, three columns per region of the move and tariff tables, 9P + 25 rows of
// RegionalParameters, 8R + 14 rows of ProductParameters and 3S + 17 cells of FinanceParameters.
// Returns "" when regions, products and securities fit, else the fault in words.
std::string ParameterTableFault(int regions, int products, int securities);

// Puts the 110 default values into DefaultParameters.
void SetDefaultParameters(DecisionContext& ctx);

// Fills the twelve tables from DefaultParameters for the world's counts (NumberOfRegions,
// NumberOfProducts, NumberOfSecurities), sets BaseYear and BourseUpdatesPerDay, and writes the
// parameter files when any count differs from its old one. Only cells of regions, products and
// securities at or above the old counts are filled; start-up passes 0 for all of them. Counts
// that do not fit the tables throw std::out_of_range before any cell is touched; a parameter
// file that cannot be written throws DataFileError after the tables are filled.
void FillParameterTables(DecisionContext& ctx, int oldCorporations = 0, int oldRegions = 0, int oldProducts = 0,
                         int oldSecurities = 0);

}  // namespace krvg
