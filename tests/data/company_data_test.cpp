/*
 * Checks the packing of CompanyData's scalars. PackCompanyScalars splits CashBalance into whole
 * millions in Scalars[11] and a float remainder in Scalars[10], and sets the two account
 * principals; UnpackCompanyScalars rebuilds the balance. Also covers clearing, erasing tables and
 * the bounds-checked table accessors.
 */
#include <gtest/gtest.h>

#include "data/company_data.h"

namespace krvg {
namespace {

TEST(CompanyScalars, CashBalanceSplitsIntoMillionsAndRemainderAndBack) {
  struct Case { double cash; float millions; float remainder; };
  // Millions round down, so the remainder is never negative: -1,500,000.25 gives -2 millions and
  // 499,999.75.
  for (const Case& c : {Case{-1500000.25, -2.0f, 499999.75f}, Case{0.0, 0.0f, 0.0f},
                        Case{2500000.5, 2.0f, 500000.5f}, Case{-1000000.0, -1.0f, 0.0f}}) {
    CompanyData d;
    d.CashBalance = c.cash;
    PackCompanyScalars(d);
    EXPECT_EQ(d.Scalars[11], c.millions) << c.cash;
    EXPECT_EQ(d.Scalars[10], c.remainder) << c.cash;
    // Principal 0 takes a positive balance and principal 1 a negative one; the other stays 0.
    EXPECT_EQ(d.AccountPrincipal(0), static_cast<float>(c.cash > 0 ? c.cash : 0.0));
    EXPECT_EQ(d.AccountPrincipal(1), static_cast<float>(c.cash < 0 ? c.cash : 0.0));
    CompanyData back;
    back.Scalars = d.Scalars;
    UnpackCompanyScalars(back);
    EXPECT_EQ(back.CashBalance, c.cash);
  }
}

TEST(CompanyScalars, CentsSurviveToWithinASixteenth) {
  CompanyData d;
  d.CashBalance = 12345678.37;
  PackCompanyScalars(d);
  UnpackCompanyScalars(d);
  // Near 345,678 a float steps by 1/32, so cents get rounded but stay within a sixteenth.
  EXPECT_NEAR(d.CashBalance, 12345678.37, 1.0 / 16);
}

TEST(CompanyScalars, FieldlessIndicesKeepTheirValuesThroughPackAndUnpack) {
  CompanyData d;
  d.Scalars[16] = 7.0f;
  d.Scalars[44] = 3.0f;
  d.ShareCapital = 43000000.0f;
  PackCompanyScalars(d);
  EXPECT_EQ(d.Scalars[3], 43000000.0f);
  EXPECT_EQ(d.Scalars[16], 7.0f);
  UnpackCompanyScalars(d);
  EXPECT_EQ(d.Scalars[44], 3.0f);
  ClearCompanyScalars(d);
  EXPECT_EQ(d.Scalars[16], 0.0f);
  EXPECT_EQ(d.ShareCapital, 0.0f);
}

TEST(CompanyTables, EraseEmptiesEverythingButTheCountsOfTheWorkingCopy) {
  CompanyData d;
  d.NumberOfUnits = 3;
  d.NumberOfSecurities = 2;
  d.InventoryAvailable(2, 4) = 5.0f;
  d.MonthlyRevenue(20, 20, 11) = 9.0f;
  d.UnitStatus[1] = 3;
  d.CashBalance = 10.0;
  d.OpenMarketsMask = 7;
  EraseCompanyTables(d, /*liveSlot=*/false);
  EXPECT_EQ(d.InventoryAvailable(2, 4), 0.0f);
  EXPECT_EQ(d.MonthlyRevenue(20, 20, 11), 0.0f);
  EXPECT_EQ(d.UnitStatus[1], 0);
  EXPECT_EQ(d.CashBalance, 0.0);
  EXPECT_EQ(d.OpenMarketsMask, 0);
  EXPECT_EQ(d.NumberOfUnits, 3);
  EraseCompanyTables(d, /*liveSlot=*/true);
  EXPECT_EQ(d.NumberOfUnits, 0);
  EXPECT_EQ(d.NumberOfSecurities, 2);  // set by the read that follows
}

TEST(CompanyTables, IndicesOutsideATableAreRefused) {
  CompanyData d;
  // First table indices run 0 to 20, securities 0 to 10, months 0 to 11, and blocks go no higher
  // than 74.
  EXPECT_THROW(d.InventoryAvailable(21, 0), std::out_of_range);
  EXPECT_THROW(d.SecurityUnits(11), std::out_of_range);
  EXPECT_THROW(d.MonthlyOrders(0, 0, 12), std::out_of_range);
  EXPECT_THROW(d.Block(75), std::out_of_range);
  EXPECT_NO_THROW(d.SecurityUnits(10));
}

}  // namespace
}  // namespace krvg
