/*
 * Gives CompanyData its numbered access and moves its scalars between the named fields and the
 * Scalars array. Count, SetCount, Block and ScalarField map numbers to members through switches.
 * Block and ScalarField are generated from the same lists the struct declares its members from, so
 * one list entry updates both. Pack fills Scalars from the fields, Unpack fills the fields from
 * Scalars, and EraseCompanyTables zeroes an instance.
 */
#include "data/company_data.h"

#include <cmath>

#include "data/text_helpers.h"

namespace krvg {

void ThrowTableIndex(const char* table, int index) {
  throw std::out_of_range(std::string("company data: index ") + std::to_string(index) +
                          " is outside the " + table);
}

int CompanyData::Count(int index) const {
  switch (index) {
    case kCountUnits: return NumberOfUnits;
    case kCountMarkets: return NumberOfMarkets;
    case kCountProducts: return NumberOfAdoptedProducts;
    case kCountAccounts: return NumberOfAccounts;
    case kCountSecurities: return NumberOfSecurities;
    // ThrowTableIndex never returns, so the function needs no value after default.
    default: ThrowTableIndex("counts", index);
  }
}

void CompanyData::SetCount(int index, int value) {
  // The value is narrowed to int16_t, so a value outside its range does not survive.
  const auto v = static_cast<int16_t>(value);
  switch (index) {
    case kCountUnits: NumberOfUnits = v; break;
    case kCountMarkets: NumberOfMarkets = v; break;
    case kCountProducts: NumberOfAdoptedProducts = v; break;
    case kCountAccounts: NumberOfAccounts = v; break;
    case kCountSecurities: NumberOfSecurities = v; break;
    default: ThrowTableIndex("counts", index);
  }
}

BlockView CompanyData::Block(int n) {
  switch (n) {
#define KRVG_BLOCK_CASE(num, name, shape, type) \
  case num: return BlockView{BlockShape::shape, name.v.data()};
    KRVG_COMPANY_BLOCKS(KRVG_BLOCK_CASE)
#undef KRVG_BLOCK_CASE
    default: ThrowTableIndex("blocks", n);
  }
}

float* CompanyData::ScalarField(int index) {
  switch (index) {
#define KRVG_SCALAR_CASE(idx, name) \
  case idx: return &name;
    KRVG_COMPANY_SCALARS(KRVG_SCALAR_CASE)
#undef KRVG_SCALAR_CASE
    default: return nullptr;
  }
}

void SplitCashBalance(double cash, float& millions, float& remainder) {
  // Rounding down keeps the remainder from 0 up to a million: -2500000 gives millions -3 and
  // remainder 500000.
  const double m = std::floor(cash / 1000000.0);
  millions = static_cast<float>(m);
  remainder = static_cast<float>(cash - 1000000.0 * m);
}

static void SetCurrentAccountFromCash(CompanyData& c) {
  // A positive balance goes to account 0 and an overdraft, as a negative number, to account 1; the
  // other gets 0, so cash -300 gives 0 and -300.
  c.AccountPrincipal(0) = static_cast<float>(MaxOf(c.CashBalance, 0.0));
  c.AccountPrincipal(1) = static_cast<float>(MinOf(c.CashBalance, 0.0));
}

void PackCompanyScalars(CompanyData& c) {
  SplitCashBalance(c.CashBalance, c.CashMillions, c.CashRemainder);
  // The cash is split before the loop, so Scalars 10 and 11 take the fresh millions and remainder.
  SetCurrentAccountFromCash(c);
  for (int i = 0; i < kScalarCount; ++i) {
    if (float* f = c.ScalarField(i)) c.Scalars[static_cast<size_t>(i)] = *f;
  }
}

void UnpackCompanyScalars(CompanyData& c) {
  c.CashRemainder = c.Scalars[10];
  c.CashMillions = c.Scalars[11];
  c.CashBalance = static_cast<double>(c.CashMillions) * 1000000.0 + static_cast<double>(c.CashRemainder);
  SetCurrentAccountFromCash(c);
  for (int i = 0; i < kScalarCount; ++i) {
    // Indices 10 and 11 are skipped because their fields were already set from Scalars above.
    if (i == 10 || i == 11) continue;
    if (float* f = c.ScalarField(i)) *f = c.Scalars[static_cast<size_t>(i)];
  }
}

void ClearCompanyScalars(CompanyData& c) {
  // Unlike Pack and Unpack, this also zeroes the Scalars indices that have no field.
  c.Scalars.fill(0.0f);
  for (int i = 0; i < kScalarCount; ++i) {
    if (float* f = c.ScalarField(i)) *f = 0.0f;
  }
  c.CashBalance = 0.0;
}

void EraseCompanyTables(CompanyData& c, bool liveSlot) {
  c.DecisionAreaMask.fill(0);
  c.MarketRegions.fill(0);
  c.AdoptedProducts.fill(0);
  c.UnitRegions.fill(0);
  c.UnitStatus.fill(0);
  c.AccountTypes.fill(0);
  c.OpenMarketsMask = 0;
  c.AvailableProductsMask = 0;
  // Blocks 2 to 74 are every number Block accepts; each is zeroed over its whole storage, not only
  // over the counts in use.
  for (int n = 2; n <= 74; ++n) {
    BlockView b = c.Block(n);
    std::fill(b.data, b.data + BlockStorageLength(b.shape), 0.0f);
  }
  ClearCompanyScalars(c);
  if (liveSlot) {
    c.NumberOfUnits = 0;
    c.NumberOfMarkets = 0;
    c.NumberOfAdoptedProducts = 0;
    c.NumberOfAccounts = 0;
  }
}

}  // namespace krvg
