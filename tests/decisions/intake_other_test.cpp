/*
 * Exercises the intake of the remaining decision kinds: survey pricing through PriceSurvey, survey
 * orders (17), asset sales (18), stock issue applications (19) and their answers (197),
 * decision-area authorities (30) and the structure reset (100). Each test sets parameters or live
 * company data through the fixture, calls Submit, then compares the decision files, the live
 * company file and the in-memory model. Surveys and sales settle at intake and enter no queue.
 * Stock applications wait in a list for each corporation until an answer ends one. A refused
 * submission must leave the live file byte-identical and create no decision file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/company_file.h"
#include "decisions/intake.h"
#include "decisions/intake_finance.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class OtherIntakeTest : public testing::IntakeFixture {};

// ---- surveys ---------------------------------------------------------------------------------

TEST_F(OtherIntakeTest, SurveysArePricedByClassTypeLevelsAndOption) {
  // 3 corporations, 4 regions, 3 products. Distinct cells where a wrong cell would still pass.
  for (int r = 0; r < 4; ++r) {
    ctx.Params.RegionalParameters(r, 32) = 10.0f * static_cast<float>(r + 1);  // forecast charge, option 1
    ctx.Params.RegionalParameters(r, 35) = 10.5f + static_cast<float>(r);      // its delay
  }
  ctx.Params.ProductParameters(1, 16 + 8 * 2) = 25.0f;   // company survey of product 1 in region 2
  ctx.Params.ProductParameters(1, 19 + 8 * 2) = 12.5f;
  ctx.Params.SurveyParameters(6) = 21.0f;                // capacity surveys
  ctx.Params.SurveyParameters(9) = 11.0f;
  // With 3 corporations, 4 regions and 3 products, an "all" level sums over that many cells: all
  // regions give 10 + 20 + 30 + 40 = 100, and all corporations give 3 × 25 = 75. A delay rounds
  // half to even, so 12.5 gives 12 and the largest forecast delay, 13.5, gives 14.
  const struct {
    const char* name;
    int cls, type, l1, l2, l3, option;
    float charge, delay;
  } cases[] = {
      {"forecast, all regions", 1, 1, 0, 0, 0, 1, 100.0f, 14.0f},  // the largest delay 13.5, to even
      {"forecast, region 3", 1, 1, 3, 0, 0, 1, 30.0f, 12.0f},
      {"forecast, levels no rule covers", 1, 1, 3, 1, 0, 1, 0.0f, 0.0f},
      {"productivity forecast", 2, 1, 1, 0, 0, 2, 40.0f, 20.0f},
      {"pricing, product in region, all corporations", 1, 2, 2, 3, 0, 0, 75.0f, 12.0f},
      {"pricing, product in region, one corporation", 1, 2, 2, 3, 1, 0, 25.0f, 12.0f},
      {"sales, one product in all regions", 1, 4, 2, 0, 0, 0, 3.0f * 85.0f, 12.0f},
      {"advertising, everything", 1, 3, 0, 0, 0, 0, 3.0f * (11 * 20.0f + 25.0f), 12.0f},
      {"development, all products", 1, 5, 0, 0, 0, 2, 3.0f * 3 * 40.0f, 20.0f},
      {"development, one product", 1, 5, 1, 0, 0, 2, 3.0f * 40.0f, 20.0f},
      {"development, one corporation", 1, 5, 1, 2, 0, 2, 40.0f, 20.0f},
      {"warehouse capacity, all corporations", 2, 6, 0, 0, 0, 0, 63.0f, 11.0f},
      {"production capacity, one corporation", 2, 4, 2, 0, 0, 0, 21.0f, 11.0f},
      {"capacity investments", 3, 3, 0, 0, 0, 1, 90.0f, 15.0f},
      {"prime rate ignores levels", 3, 1, 5, 5, 5, 1, 30.0f, 15.0f},
      {"outside the catalogue", 2, 8, 0, 0, 0, 0, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // Level codes count from 1 with 0 for all: region level 3 reads region position 2, so the
    // charge is 10 × 3 = 30 and the delay 12.5 rounds to 12.
    const SurveyPrice p = PriceSurvey(ctx, c.cls, c.type, c.l1, c.l2, c.l3, c.option);
    EXPECT_FLOAT_EQ(p.Charge, c.charge) << c.name;
    EXPECT_EQ(p.Delay, c.delay) << c.name;
  }
}

TEST_F(OtherIntakeTest, SurveyOrderWritesOneRecordPerSurveyAndPaysForEach) {
  ctx.GameDate = kDay + 20.0 / 24.0;  // 20:00: the order day is the next day
  ctx.Params.SurveyParameters(3) = 30.0f;
  ASSERT_TRUE(Submit(17, 2, 2, 3, 0, 0, 0, 0));  // products, markets and units of every corporation
  // The order day is 41001 and the ready day 41031, a 30-day delay. One identical record is
  // written per ordered survey, and each of the two costs 60, so cash falls by 120, which
  // MarketSurveyCosts also shows.
  const SurveyOrderRecord expected{41001, 41031, 2, 3, 0, 0, 0, 0};
  const auto records = ReadDecisionFile<SurveyOrderRecord>(ctx, DecisionFile::Surveys, 1);
  EXPECT_THAT(records, ElementsAre(expected, expected));
  const auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 2 * 60.0);
  EXPECT_EQ(live->MarketSurveyCosts, 120.0f);

  // None ordered: the count stays and nothing is paid.
  ASSERT_TRUE(Submit(17, 0, 2, 3, 0, 0, 0, 0));
  // A count of 0 is accepted but appends nothing, so the file's count stays 2.
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Surveys, 1).Count(), 2);
  EXPECT_EQ(ReadLive()->MarketSurveyCosts, 120.0f);
  // A survey enters no pending list and no queue.
  EXPECT_EQ(model().SurveyOrders.Count(1), 0);
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(OtherIntakeTest, SurveyOrderOutsideTheCatalogueTablesIsRefused) {
  const auto liveBefore = Bytes(LivePath());
  // Counts -1 and 40000 are outside the accepted range; the other three calls push the option or a
  // level code past its table.
  EXPECT_FALSE(Submit(17, -1, 1, 1, 0, 0, 0, 0));
  EXPECT_FALSE(Submit(17, 40000, 1, 1, 0, 0, 0, 0));
  EXPECT_FALSE(Submit(17, 1, 1, 1, 0, 0, 0, 3));   // options 0 to 2
  EXPECT_FALSE(Submit(17, 1, 1, 2, 22, 0, 0, 0));  // level codes 0 to 21
  EXPECT_FALSE(Submit(17, 1, 1, 2, 1, 1, 300, 0));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Surveys)));
}

// ---- asset sales ----------------------------------------------------------------------------

std::string Assets(std::initializer_list<int> codes) {
  // Packs each code into one char. An item is three consecutive codes, asset type first, so the
  // string length must be a multiple of three.
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST_F(OtherIntakeTest, WarehouseSaleRealisesItsLiquidationShareOfTheBookValue) {
  EditLive([](CompanyData& c) {
    c.WarehousesOriginalValue(1) = 1000000.0f;
    c.WarehousesDepreciation(1) = 200000.0f;
  });
  // The book value is 1,000,000 - 200,000 = 800,000. The sale realises 70 % of it, 560,000, for a
  // result of 560,000 - 800,000 = -240,000, and the original value and depreciation are cleared.
  ASSERT_TRUE(Submit(18, 0, 0, 0, 0, 0, 0, 0, Assets({1, 1, 0})));
  const auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, 50560000.0);
  EXPECT_EQ(live->AssetSaleResult, -240000.0f);
  EXPECT_EQ(live->WarehousesOriginalValue(1), 0.0f);
  EXPECT_EQ(live->WarehousesDepreciation(1), 0.0f);
  const auto records = ReadDecisionFile<AssetSaleRecord>(ctx, DecisionFile::SellAssets, 1);
  EXPECT_THAT(records, ElementsAre(AssetSaleRecord{41000, 1, 560000.0f, -240000.0f}));
  // The file holds a count record plus one 14-byte sale record.
  EXPECT_EQ(std::filesystem::file_size(FilePath(DecisionFile::SellAssets)), 2u * 14u);
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(OtherIntakeTest, OneSaleOfSeveralAssetsValuesEachInTheGamesUnits) {
  ctx.Params.AccountingParameters(2) = 40.0f;
  EditLive([](CompanyData& c) {
    c.UnitStatus[0] = 1;  // unit 0 under construction
    c.BuildingsOriginalValue(0) = 3000000.0f;
    c.BuildingsOriginalValue(1) = 4000000.0f;
    c.BuildingsDepreciation(1) = 1000000.0f;
  });
  // At 18:00 the sale is dated the next day, 41001.
  ctx.GameDate = kDay + 0.75;
  const std::string codes = Assets({
      0, 0, 0,   // buildings of a plant under construction: not sold
      2, 0, 0,   // the plant under construction: 40 % of 3,000,000
      0, 1, 0,   // buildings of operational unit 1: 50 % of 3,000,000, and the unit is gone
      5, 1, 0,   // 100 t in stock at 20,000 a ton (quotation 200): 80 %
      9, 0, 0,   // 10,000 units of security 0 at 100.0 (quotation 1000): 90 %
      7, 0, 1,   // finished goods of product 1 at unit 0: 60 % of 500,000
      12, 0, 0,  // no such asset type: counted, sells nothing
  });
  ASSERT_TRUE(Submit(18, 0, 0, 0, 0, 0, 0, 0, codes));
  const auto live = ReadLive();
  // Unit 0 is still under construction, so code 0,0,0 sells nothing and leaves its status at 1,
  // while code 2,0,0 clears its buildings value. Selling the buildings of operational unit 1 sets
  // its status to 3.
  EXPECT_EQ(live->UnitStatus[0], 1);
  EXPECT_EQ(live->BuildingsOriginalValue(0), 0.0f);
  EXPECT_EQ(live->UnitStatus[1], 3);
  EXPECT_EQ(live->BuildingsOriginalValue(1), 0.0f);
  EXPECT_EQ(live->BuildingsDepreciation(1), 0.0f);
  EXPECT_EQ(live->MaterialsAvailable(1), 0.0f);
  EXPECT_EQ(live->MaterialsAvailableValue(1), 0.0f);
  EXPECT_EQ(live->MaterialsAvailable(0), 100.0f);
  EXPECT_EQ(live->SecurityUnits(0), 0.0f);
  EXPECT_EQ(live->SecurityPurchaseValues(0), 0.0f);
  EXPECT_EQ(live->InventoryAvailable(0, 1), 0.0f);
  EXPECT_EQ(live->FinishedGoodsValue(0, 1), 0.0f);
  EXPECT_EQ(live->InventoryAvailable(0, 0), 250.0f);

  // Per item: 40 % of 3,000,000; 50 % of a 3,000,000 book value; 80 % of 2,000,000 of stock; 90 %
  // of 1,000,000 of securities; 60 % of 500,000 of goods. Each result is proceeds minus book
  // value, e.g. 1,200,000 - 3,000,000 = -1,800,000.
  const double received = 1200000.0 + 1500000.0 + 1600000.0 + 900000.0 + 300000.0;
  const float result = -1800000.0f - 1500000.0f - 400000.0f - 100000.0f - 200000.0f;
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 + received);
  EXPECT_FLOAT_EQ(live->AssetSaleResult, result);
  const auto records = ReadDecisionFile<AssetSaleRecord>(ctx, DecisionFile::SellAssets, 1);
  ASSERT_THAT(records, SizeIs(1));
  EXPECT_EQ(records[0].SaleDay, 41001);
  // All seven codes count as items, including the unknown type 12.
  EXPECT_EQ(records[0].Items, 7);
  EXPECT_EQ(records[0].Amount, static_cast<float>(received));
  EXPECT_FLOAT_EQ(records[0].Result, result);
  EXPECT_EQ(model().CurrentAssetSale, records[0]);
}

TEST_F(OtherIntakeTest, AssetCodesOutsideTheCorporationAreRefused) {
  const auto liveBefore = Bytes(LivePath());
  // Each string is refused as a whole. The last one has a valid first item, yet the live file
  // stays byte-identical, so nothing of it is sold.
  const std::string refused[] = {
      Assets({1, 1}),           // not whole codes
      Assets({1, 0, 0, 1}),
      Assets({1, 2, 0}),        // units 0 and 1
      Assets({7, 0, 2}),        // products in positions 0 and 1
      Assets({9, 3, 0}),        // securities 0 to 2
      Assets({1, 0, 0, 5, 200, 0}),
  };
  for (const std::string& codes : refused) EXPECT_FALSE(Submit(18, 0, 0, 0, 0, 0, 0, 0, codes)) << codes.size();
  // A first value of 5e9 is refused even with valid codes.
  EXPECT_FALSE(Submit(18, 5e9, 0, 0, 0, 0, 0, 0, Assets({1, 0, 0})));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::SellAssets)));
}

// ---- stock issues ---------------------------------------------------------------------------

TEST_F(OtherIntakeTest, ApprovedStockIssueBooksCapitalAndCostsAndEndsTheApplication) {
  // These two accounting parameters feed the transaction costs, which come to 150,000 on an issue
  // of 5,000,000.
  ctx.Params.AccountingParameters(12) = 50.0f;
  ctx.Params.AccountingParameters(13) = 2.0f;
  ctx.GameDate = kDay + 0.75;
  const auto liveBefore = Bytes(LivePath());
  ASSERT_TRUE(Submit(19, 5000000.0));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);  // an application books nothing
  ASSERT_EQ(model().StockApplications.Count(1), 1);
  EXPECT_EQ(model().StockApplications[1][0], (InvestmentDecisionRecord{0, 5000000.0f, 41001, 0}));
  EXPECT_THAT(model().ApplicationsForApproval,
              ElementsAre(ApprovalRequest{1, 3, 0, 5000000.0f, 41001, 0, 0, 0.0f}));
  EXPECT_THAT(model().DecisionQueue, IsEmpty());

  ctx.GameDate = kDay + 3.75;
  // Answer 1 approves; together with the amount and the application day it identifies the pending
  // application.
  ASSERT_TRUE(Submit(197, 1, 5000000.0, 41001));
  const auto live = ReadLive();
  // Share capital rises from the fixture's 43,000,000 by the 5,000,000 issued, and cash gains
  // 5,000,000 less the 150,000 of costs.
  EXPECT_EQ(live->ShareCapital, 48000000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 54850000.0);
  EXPECT_EQ(live->TransactionCosts, 150000.0f);
  EXPECT_EQ(model().StockApplications.Count(1), 0);
  // The file keeps the application and the answer in turn. The answer is dated 41003, the whole
  // day of kDay + 3.75, with no move to the next day.
  const auto records = ReadDecisionFile<InvestmentDecisionRecord>(ctx, DecisionFile::StockApplications, 1);
  EXPECT_THAT(records, ElementsAre(InvestmentDecisionRecord{0, 5000000.0f, 41001, 0},
                                   InvestmentDecisionRecord{1, 5000000.0f, 41001, 41003}));
}

TEST_F(OtherIntakeTest, RefusedIssueBooksNothingButEndsOnlyTheFirstMatchingApplication) {
  ASSERT_TRUE(Submit(19, 1000000.0));
  ASSERT_TRUE(Submit(19, 2000000.0));
  ASSERT_TRUE(Submit(19, 1000000.0));
  const auto liveBefore = Bytes(LivePath());
  // Refusing 1,000,000 from day 41000 removes only the first of the two equal applications,
  // leaving the 2,000,000 and the later 1,000,000 in order.
  ASSERT_TRUE(Submit(197, 0, 1000000.0, 41000));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_THAT(model().StockApplications[1],
              ElementsAre(InvestmentDecisionRecord{0, 2000000.0f, 41000, 0},
                          InvestmentDecisionRecord{0, 1000000.0f, 41000, 0}));
  // An answer that matches nothing still books and records.
  ASSERT_TRUE(Submit(197, 1, 700000.0, 40000));
  EXPECT_EQ(ReadLive()->ShareCapital, 43700000.0f);
  EXPECT_EQ(model().StockApplications.Count(1), 2);
  // Three applications and two answers give a count of 5, while the unmatched answer leaves the
  // list at 2.
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::StockApplications, 1).Count(), 5);
  EXPECT_FALSE(Submit(19, 3e9));  // beyond a 32-bit whole number
  // An answer code of 256 is refused.
  EXPECT_FALSE(Submit(197, 256, 1000.0, 41000));
}

// ---- authorities and structure reset ------------------------------------------------------

TEST_F(OtherIntakeTest, AuthoritiesReplaceTheDecisionAreaMaskInTheLiveFile) {
  const auto before = Bytes(LivePath());
  // The two values land in the first two 4-byte records of the live file, DecisionAreaMask[0] and
  // [1].
  ASSERT_TRUE(Submit(30, -5, 123456));
  const auto after = Bytes(LivePath());
  ASSERT_EQ(after.size(), before.size());
  const auto live = ReadLive();
  EXPECT_EQ(live->DecisionAreaMask[0], -5);
  EXPECT_EQ(live->DecisionAreaMask[1], 123456);
  // Records 1 and 2 change, nothing else.
  EXPECT_TRUE(std::equal(before.begin() + 8, before.end(), after.begin() + 8));
  // 4,294,967,295 does not fit the signed 32-bit mask, so it is refused and -5 stays.
  EXPECT_FALSE(Submit(30, 4294967295.0, 0));
  EXPECT_EQ(ReadLive()->DecisionAreaMask[0], -5);
}

TEST_F(OtherIntakeTest, StructureResetDeletesThePassedCorporationsStructuralFile) {
  for (int c : {1, 2}) {
    // Gives corporations 1 and 2 each a non-empty structural file, so that it shows when only one
    // of them is deleted.
    std::ofstream f(FilePath(DecisionFile::Structural, c), std::ios::binary);
    f << std::string(24, '\1');
  }
  const auto liveBefore = Bytes(LivePath(2));
  ASSERT_TRUE(SubmitFor(2, 100));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Structural, 2)));
  EXPECT_TRUE(std::filesystem::exists(FilePath(DecisionFile::Structural, 1)));
  EXPECT_EQ(Bytes(LivePath(2)), liveBefore);
  // The reset also zeroes the structure counts held in ctx.WorkCompany, while corporation 2's live
  // file on disk stays byte-identical.
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 0);
  EXPECT_EQ(ctx.WorkCompany.NumberOfMarkets, 0);
  EXPECT_EQ(ctx.WorkCompany.NumberOfAdoptedProducts, 0);
  EXPECT_EQ(ctx.WorkCompany.OpenMarketsMask, 0);
  // Again, with no file left: still no file.
  ASSERT_TRUE(SubmitFor(2, 100));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Structural, 2)));
}

}  // namespace
}  // namespace krvg
