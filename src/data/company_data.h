// CompanyData: one corporation's complete state at one moment, and the three slots the game
// keeps of it (LiveCompany, WorkCompany, CompareCompany).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace krvg {

inline constexpr int kMaxEntities = 21;   // markets, adopted products, units, accounts
inline constexpr int kMaxSecurities = 11;
inline constexpr int kMonths = 12;
inline constexpr int kScalarCount = 50;
inline constexpr int kBlockCount = 76;    // block codes "#" (0) to "n" (75)

[[noreturn]] void ThrowTableIndex(const char* table, int index);

inline void CheckIndex(const char* table, int index, int size) {
  if (index < 0 || index >= size) ThrowTableIndex(table, index);
}

// A one-index table (by security, market, product, unit or account).
template <int N>
struct Table1 {
  std::array<float, N> v{};
  float& operator()(int i) { CheckIndex("table", i, N); return v[static_cast<size_t>(i)]; }
  float operator()(int i) const { CheckIndex("table", i, N); return v[static_cast<size_t>(i)]; }
  static constexpr int size() { return N; }
};

// A two-index table A(i, j), element i + 21 * j in memory.
struct Table2 {
  std::array<float, kMaxEntities * kMaxEntities> v{};
  float& operator()(int i, int j) { return v[at(i, j)]; }
  float operator()(int i, int j) const { return v[at(i, j)]; }
  static size_t at(int i, int j) {
    CheckIndex("table row", i, kMaxEntities);
    CheckIndex("table column", j, kMaxEntities);
    return static_cast<size_t>(i + kMaxEntities * j);
  }
};

// A three-index table A(i, j, month), element i + 21 * j + 441 * month in memory.
struct Table3 {
  std::array<float, kMaxEntities * kMaxEntities * kMonths> v{};
  float& operator()(int i, int j, int k) { return v[at(i, j, k)]; }
  float operator()(int i, int j, int k) const { return v[at(i, j, k)]; }
  static size_t at(int i, int j, int k) {
    CheckIndex("table row", i, kMaxEntities);
    CheckIndex("table column", j, kMaxEntities);
    CheckIndex("month", k, kMonths);
    return static_cast<size_t>(i + kMaxEntities * j + kMaxEntities * kMaxEntities * k);
  }
};

using SecurityTable = Table1<kMaxSecurities>;
using EntityTable = Table1<kMaxEntities>;

// How a block's elements are indexed; decides its extent in a company data file.
enum class BlockShape {
  Security,            // S
  Market,              // M
  UnitProduct,         // U * P
  UnitProductMonth,    // 12 * U * P
  MarketProduct,       // M * P
  MarketProductMonth,  // 12 * M * P
  Product,             // P
  Unit,                // U
  Account,             // A
};

// Blocks 2 to 74: number, field, shape, storage type.
#define KRVG_COMPANY_BLOCKS(X)                                           \
  X(2, SecurityUnits, Security, SecurityTable)                           \
  X(3, SecurityPurchaseValues, Security, SecurityTable)                  \
  X(4, MarketEstablishmentCosts, Market, EntityTable)                    \
  X(5, ReservedInventoryLevels, UnitProduct, Table2)                     \
  X(6, SalesVolume, UnitProduct, Table2)                                 \
  X(7, Turnover, UnitProduct, Table2)                                    \
  X(8, TradeDebtors, UnitProduct, Table2)                                \
  X(9, ProductionOrderVolume, UnitProduct, Table2)                       \
  X(10, WorkInProgressVolume, UnitProduct, Table2)                       \
  X(11, WorkInProgressValue, UnitProduct, Table2)                        \
  X(12, InventoryAvailable, UnitProduct, Table2)                         \
  X(13, FinishedGoodsValue, UnitProduct, Table2)                         \
  X(14, GoodsInTransitVolume, UnitProduct, Table2)                       \
  X(15, GoodsInTransitValue, UnitProduct, Table2)                        \
  X(16, CostOfGoodsSold, UnitProduct, Table2)                            \
  X(17, MonthlyRevenue, UnitProductMonth, Table3)                        \
  X(18, ProductionVolume, UnitProduct, Table2)                           \
  X(19, ProductionValue, UnitProduct, Table2)                            \
  X(20, GoodsReceivedVolume, UnitProduct, Table2)                        \
  X(21, GoodsReceivedValue, UnitProduct, Table2)                         \
  X(22, GoodsDeliveredVolume, UnitProduct, Table2)                       \
  X(23, GoodsDeliveredValue, UnitProduct, Table2)                        \
  X(24, MonthlySalesVolume, UnitProductMonth, Table3)                    \
  X(25, CurrentPrices, MarketProduct, Table2)                            \
  X(26, AdvertisingCosts, MarketProduct, Table2)                         \
  X(27, AdvertisingEffect, MarketProduct, Table2)                        \
  X(28, MonthlyOrders, MarketProductMonth, Table3)                       \
  X(29, OrdersReceived, MarketProduct, Table2)                           \
  X(30, DevelopmentCosts, Product, EntityTable)                          \
  X(31, DevelopmentLevel, Product, EntityTable)                          \
  X(32, ProductAdoptionCosts, Product, EntityTable)                      \
  X(33, MaterialsOnOrder, Unit, EntityTable)                             \
  X(34, MaterialsOnOrderValue, Unit, EntityTable)                        \
  X(35, MaterialsInTransit, Unit, EntityTable)                           \
  X(36, MaterialsInTransitValue, Unit, EntityTable)                      \
  X(37, MaterialsAvailable, Unit, EntityTable)                           \
  X(38, MaterialsAvailableValue, Unit, EntityTable)                      \
  X(39, MaterialsAllocated, Unit, EntityTable)                           \
  X(40, MaterialsAllocatedValue, Unit, EntityTable)                      \
  X(41, TradeCreditors, Unit, EntityTable)                               \
  X(42, ProductionOverheads, Unit, EntityTable)                          \
  X(43, ProductionImprovementCosts, Unit, EntityTable)                   \
  X(44, UnitProductivity, Unit, EntityTable)                             \
  X(45, BuildingsOriginalValue, Unit, EntityTable)                       \
  X(46, BuildingsDepreciation, Unit, EntityTable)                        \
  X(47, PlantCapacity, Unit, EntityTable)                                \
  X(48, OvertimeLevel, Unit, EntityTable)                                \
  X(49, WarehousesOriginalValue, Unit, EntityTable)                      \
  X(50, WarehousesDepreciation, Unit, EntityTable)                       \
  X(51, UnitWarehouseCapacity, Unit, EntityTable)                        \
  X(52, ProjectDevelopmentCosts, Unit, EntityTable)                      \
  X(53, UnitAdministrationCosts, Unit, EntityTable)                      \
  X(54, RawMaterialsHoldingCosts, Unit, EntityTable)                     \
  X(55, FinishedGoodsHoldingCosts, Unit, EntityTable)                    \
  X(56, WageCosts, Unit, EntityTable)                                    \
  X(57, MaterialPurchaseCosts, Unit, EntityTable)                        \
  X(58, MaterialMoveCosts, Unit, EntityTable)                            \
  X(59, TransportCosts, Unit, EntityTable)                               \
  X(60, MaterialsReceived, Unit, EntityTable)                            \
  X(61, MaterialsReceivedValue, Unit, EntityTable)                       \
  X(62, MaterialsPurchased, Unit, EntityTable)                           \
  X(63, MaterialsPurchasedValue, Unit, EntityTable)                      \
  X(64, MaterialsUsed, Unit, EntityTable)                                \
  X(65, MaterialsUsedValue, Unit, EntityTable)                           \
  X(66, MaterialsTransferred, Unit, EntityTable)                         \
  X(67, MaterialsTransferredValue, Unit, EntityTable)                    \
  X(68, AccruedInterest, Account, EntityTable)                           \
  X(69, AccountPrincipal, Account, EntityTable)                          \
  X(70, RegularRepayments, Account, EntityTable)                         \
  X(71, AccountInterest, Account, EntityTable)                           \
  X(72, VoluntaryRepayments, Account, EntityTable)                       \
  X(73, InterestRates, Account, EntityTable)                             \
  X(74, AccountRepaymentCodes, Account, EntityTable)

// The scalar fields with their index in Scalars. Indices 16, 35 to 38, 40 and 44 to 48 carry
// no field: they keep what was last read and are written back unchanged.
#define KRVG_COMPANY_SCALARS(X)          \
  X(0, OverdraftFacility)                \
  X(1, SecuritySaleResult)               \
  X(2, FacilityChargeRate)               \
  X(3, ShareCapital)                     \
  X(4, ShareCapitalAtStart)              \
  X(5, ShareCapitalAtQuarterStart)       \
  X(6, ShareCapitalAtYearStart)          \
  X(7, Dividends)                        \
  X(8, DividendsPaid)                    \
  X(9, MarketSurveyCosts)                \
  X(10, CashRemainder)                   \
  X(11, CashMillions)                    \
  X(12, RetainedProfitAtStart)           \
  X(13, TaxDueAtStart)                   \
  X(14, TaxAtStart)                      \
  X(15, WritedownProvisionAtStart)       \
  X(17, CumulativeDividends)             \
  X(18, MiscellaneousIncome)             \
  X(19, SecuritiesMarketValue)           \
  X(20, FacilityCharges)                 \
  X(21, ExcessOverdraftRate)             \
  X(22, ExcessOverdraftInterest)         \
  X(23, UnitAbolishmentCosts)            \
  X(24, UnitMoveCosts)                   \
  X(25, GeneralAdministrationCosts)      \
  X(26, TransactionCosts)                \
  X(27, TaxAtQuarterStart)               \
  X(28, TaxAtYearStart)                  \
  X(29, AssetSaleResult)                 \
  X(30, TaxesPaid)                       \
  X(31, RetainedProfitAtYearStart)       \
  X(32, OpeningTaxDue)                   \
  X(33, OpeningWritedownProvision)       \
  X(34, InitialCash)                     \
  X(39, IncomeAtYearStart)               \
  X(41, RetainedProfitAtQuarterStart)    \
  X(42, TaxDueAtQuarterStart)            \
  X(43, WritedownProvisionAtQuarterStart)\
  X(49, IncomeAtQuarterStart)

// Where a count sits when counts are addressed by index (CompanyCounts order).
enum CountIndex : int { kCountUnits = 0, kCountMarkets = 1, kCountProducts = 2, kCountAccounts = 3, kCountSecurities = 4 };

// A view of one block for the file transfer: its storage and how it is indexed.
struct BlockView {
  BlockShape shape;
  float* data;
};

// How many floats a block of the given shape holds in memory (all entries of every dimension).
constexpr size_t BlockStorageLength(BlockShape shape) {
  switch (shape) {
    case BlockShape::Security: return kMaxSecurities;
    case BlockShape::UnitProductMonth:
    case BlockShape::MarketProductMonth: return kMaxEntities * kMaxEntities * kMonths;
    case BlockShape::UnitProduct:
    case BlockShape::MarketProduct: return kMaxEntities * kMaxEntities;
    default: return kMaxEntities;
  }
}

struct CompanyData {
  // Block 0: authority bytes of the workstations (bit set = decision area closed).
  std::array<int32_t, 2> DecisionAreaMask{};

  // The five counts. One layout serves all three slots; Count()/SetCount() give the indexed
  // (units, markets, products, accounts, securities) access that the report code uses.
  int16_t NumberOfSecurities = 0;
  int16_t NumberOfMarkets = 0;
  int16_t NumberOfAdoptedProducts = 0;
  int16_t NumberOfUnits = 0;
  int16_t NumberOfAccounts = 0;

  // The five index lists.
  std::array<uint8_t, kMaxEntities> MarketRegions{};
  std::array<uint8_t, kMaxEntities> AdoptedProducts{};
  std::array<uint8_t, kMaxEntities> UnitRegions{};
  std::array<uint8_t, kMaxEntities> UnitStatus{};
  std::array<uint8_t, kMaxEntities> AccountTypes{};

  int32_t OpenMarketsMask = 0;
  int32_t AvailableProductsMask = 0;

  // Block 1 in its file form.
  std::array<float, kScalarCount> Scalars{};

  // The scalar fields.
#define KRVG_DECLARE_SCALAR(idx, name) float name = 0.0f;
  KRVG_COMPANY_SCALARS(KRVG_DECLARE_SCALAR)
#undef KRVG_DECLARE_SCALAR

  // Held in double precision; the file keeps it in Scalars 10 and 11.
  double CashBalance = 0.0;

  // Blocks 2 to 74.
#define KRVG_DECLARE_BLOCK(num, name, shape, type) type name;
  KRVG_COMPANY_BLOCKS(KRVG_DECLARE_BLOCK)
#undef KRVG_DECLARE_BLOCK

  int Count(int index) const;
  void SetCount(int index, int value);

  // The storage of block 2..74; throws for any other number.
  BlockView Block(int n);

  // Scalar field i as a pointer, or nullptr for the indices that carry no field.
  float* ScalarField(int index);
};

// The slots: 0 LiveCompany, 1 WorkCompany, 2 CompareCompany.
inline constexpr int kLiveSlot = 0;
inline constexpr int kWorkSlot = 1;
inline constexpr int kCompareSlot = 2;

void PackCompanyScalars(CompanyData& c);
void UnpackCompanyScalars(CompanyData& c);
void ClearCompanyScalars(CompanyData& c);
// Empties an instance before a whole-file read. For the live slot the four structural counts
// go to 0 as well; the security count and the counts of the other slots are left for the read.
void EraseCompanyTables(CompanyData& c, bool liveSlot);

// Splits a cash balance into its file form: whole millions rounded down, and the remainder.
void SplitCashBalance(double cash, float& millions, float& remainder);

}  // namespace krvg
