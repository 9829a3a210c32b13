// The rules by which every corporation decides for itself, through the intake like a player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/dates.h"
#include "data/vb.h"
#include "decisions/queue.h"
#include "engine/automatic_decisions.h"
#include "engine/daily_fixture.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AutomaticDecisionsTest : public testing::DailyFixture {
 protected:
  AutomaticDecisionsTest() {
    ctx.SetRandom(&script);
    ctx.LastDecisionMonth = static_cast<int16_t>(Month(ctx.GameDate));  // no advertising pass due
  }
  void TearDown() override {
    EXPECT_THAT(CheckDecisionConsistency(ctx.Decisions), IsEmpty());
    EXPECT_EQ(script.remaining(), 0u) << "draws scripted but not taken";
  }

  // A corporation with nothing left to build: markets in the four regions, the three products
  // adopted and priced, three units in every region (units 0 and 1 working, in regions 0 and 1,
  // the others under construction), ample materials, capacity and stock, cash of 50,000,000.
  static void Developed(CompanyData& w) {
    StartCompany(w);
    w.NumberOfMarkets = 4;
    w.NumberOfAdoptedProducts = 3;
    w.NumberOfUnits = 12;
    for (int i = 0; i < 4; ++i) w.MarketRegions[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    for (int j = 0; j < 3; ++j) w.AdoptedProducts[static_cast<size_t>(j)] = static_cast<uint8_t>(j);
    w.UnitRegions = {0, 1, 0, 0, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int u = 2; u < 12; ++u) w.UnitStatus[static_cast<size_t>(u)] = 1;
    w.OpenMarketsMask = 0xF;
    w.AvailableProductsMask = 7;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) w.CurrentPrices(i, j) = 2000.0f;
    for (int u = 0; u < 2; ++u) {
      w.MaterialsAvailable(u) = 1000.0f;
      w.MaterialsAvailableValue(u) = 20000000.0f;
      w.PlantCapacity(u) = 6000.0f;
      for (int j = 0; j < 3; ++j) w.InventoryAvailable(u, j) = 1000.0f;
    }
    w.CashBalance = 50000000.0;
  }
  void DevelopAll() {
    for (int c = 1; c <= 3; ++c) EditLive([](CompanyData& w) { Developed(w); }, c);
  }

  // The draws of the rules that scan and find nothing: new market, product, unit, price; then
  // materials, capacity, production and shipment.
  void ScriptQuietRules(double direction = 0.2) {
    for (int k = 0; k < 8; ++k) script.Push(direction);
  }

  testing::ScriptedRandom script;
};

TEST_F(AutomaticDecisionsTest, AMissingMarketComesFirstAndLeavesOnlyAdvertisingAndTheLoan) {
  // The fixture's corporation has markets in regions 0 and 1, and cash of 10,000,000.
  struct Case {
    double direction;
    int region;
  };
  for (const Case k : {Case{0.2, 2}, Case{0.7, 3}}) {
    SCOPED_TRACE(k.region);
    ctx.Decisions.Clear();
    EditLive([](CompanyData& w) { StartCompany(w); });
    ctx.LastDecisionMonth = 0;
    script.Push(k.direction);                          // the market scan
    script.Push(0.2);                                  // the advertising pass: upwards
    for (int n = 0; n < 4; ++n) script.Push(0.5);      // one amount per offer in effect: 10,000
    for (double r : {0.2, 0.2, 0.1, 0.1}) script.Push(r);  // a straight loan of 20,000,000 over 10 years
    MakeAutomaticDecisions(ctx, 1);

    const auto& structure = ctx.Decisions.StructuralDecisions[1];
    ASSERT_EQ(structure.size(), 1u);
    EXPECT_EQ(structure[0].Subtype, 0);
    EXPECT_EQ(structure[0].Position, 2);
    EXPECT_EQ(structure[0].RegionOrProduct, k.region);
    EXPECT_EQ(ctx.Decisions.AdvertisingDecisions.Count(1), 4);
    EXPECT_EQ(ctx.Decisions.AdvertisingDecisions[1][0].Value, 10000.0f);
    EXPECT_EQ(ctx.LastDecisionMonth, 2);
    EXPECT_EQ(ctx.Decisions.PriceDecisions.Count(1), 0);
    EXPECT_EQ(ctx.Decisions.LoanApplications.Count(1), 1);
    const auto live = ReadLive();
    EXPECT_EQ(live->NumberOfMarkets, 3);
    EXPECT_EQ(live->NumberOfAccounts, 3);
  }
}

TEST_F(AutomaticDecisionsTest, MaterialsAreBoughtBelowTenTons) {
  struct Case {
    float available, onOrder, inTransit;
    double direction;  // of the material scan
    float tons;        // bought for unit 0; 0: nothing bought
  };
  const std::vector<Case> cases = {
      {9.9f, 0, 0, 0.2, 30.0f - 9.9f},
      {5.0f, 4.9f, 0, 0.2, 30.0f - 9.9f},
      {10.0f, 0, 0, 0.2, 0},
      {4.0f, 3.0f, 3.0f, 0.2, 0},
      {1.0f, 0, 0, 0.2, 29.0f},
      {9.9f, 0, 0, 0.7, static_cast<float>((40.0f - 9.9f) * (1.0 - 0.2 * 0.5))},  // downwards: 40 less the stock, less up to a fifth
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.available << " + " << k.onOrder << " + " << k.inTransit);
    ctx.Decisions.Clear();
    hooks.clear();
    EditLive([&](CompanyData& w) {
      Developed(w);
      w.MaterialsAvailable(0) = k.available;
      w.MaterialsOnOrder(0) = k.onOrder;
      w.MaterialsInTransit(0) = k.inTransit;
    });
    for (int n = 0; n < 4; ++n) script.Push(0.2);  // market, product, unit, price: nothing to do
    script.Push(k.direction);
    if (k.tons > 0) {
      if (k.direction >= 0.5) script.Push(0.5);
    } else {
      for (int n = 0; n < 3; ++n) script.Push(0.2);  // capacity, production, shipment
    }
    MakeAutomaticDecisions(ctx, 1);
    const auto& orders = ctx.Decisions.MaterialOrders[1];
    if (k.tons > 0) {
      ASSERT_EQ(orders.size(), 1u);
      EXPECT_EQ(orders[0].Unit, 0);
      EXPECT_EQ(orders[0].Source, 100);
      EXPECT_FLOAT_EQ(orders[0].Tons, k.tons);
      EXPECT_THAT(hooks.windowCalls(), ElementsAre("ShowDecisionLog(1,70)"));
    } else {
      EXPECT_THAT(orders, IsEmpty());
      EXPECT_THAT(hooks.windowCalls(), IsEmpty());
    }
  }
}

TEST_F(AutomaticDecisionsTest, ProductionLotsAreRoundedToTensAndMustExceedTwoHundred) {
  // Product 0 at unit 0 (region 0) takes 0.05 tons of material an item here, so that ten tons,
  // the least a unit keeps before it buys, are enough for 200 items.
  ctx.Params.ProductionParameters(0, 0) = 0.05f;
  struct Case {
    const char* what;
    float stock, available, onOrder;
    float lot;  // ordered for unit 0, product 0; 0: none
  };
  const std::vector<Case> cases = {
      {"499 in stock and ample material: 501 cut to 500", 499.0f, 1000.0f, 0.0f, 500.0f},
      {"500 in stock: enough", 500.0f, 1000.0f, 0.0f, 0.0f},
      {"only what is in production: 1,000 less that", 100.0f, 1000.0f, 0.0f, 900.0f},
      {"material for 357 items: 350", 100.0f, 17.85f, 0.0f, 350.0f},
      {"material for 219 items: 210", 100.0f, 10.95f, 0.0f, 210.0f},
      {"material for exactly 200 items: too few", 100.0f, 10.0f, 0.0f, 0.0f},
      {"material on order sizes the lot but cannot be used yet", 100.0f, 10.0f, 20.0f, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ctx.Decisions.Clear();
    hooks.clear();
    EditLive([&](CompanyData& w) {
      Developed(w);
      w.InventoryAvailable(0, 0) = k.stock - 100.0f;  // 100 more in production
      w.WorkInProgressVolume(0, 0) = 100.0f;
      w.MaterialsAvailable(0) = k.available;
      w.MaterialsOnOrder(0) = k.onOrder;
      w.InventoryAvailable(1, 0) = 200.0f;  // too few to ship to unit 0
      w.ProductionOrderVolume(1, 0) = 800.0f;
    });
    ScriptQuietRules();
    MakeAutomaticDecisions(ctx, 1);
    const auto& batches = ctx.Decisions.ProductionOrders[1];
    if (k.lot > 0) {
      ASSERT_EQ(batches.size(), 1u);
      EXPECT_EQ(batches[0].Unit, 0);
      EXPECT_EQ(batches[0].Product, 0);
      EXPECT_EQ(batches[0].LotSize, k.lot);
      EXPECT_THAT(hooks.windowCalls(), ElementsAre("ShowDecisionLog(1,60)"));
    } else {
      EXPECT_THAT(batches, IsEmpty());
    }
  }
}

TEST_F(AutomaticDecisionsTest, EveryProductRunningLowIsProduced) {
  EditLive([](CompanyData& w) {
    Developed(w);
    w.InventoryAvailable(0, 1) = 0.0f;
    w.InventoryAvailable(1, 0) = 300.0f;
    w.InventoryAvailable(1, 2) = 450.0f;
  });
  ScriptQuietRules(0.7);  // downwards: unit 1 first, its products from the last
  script.Push(0.2);       // and 100 items of product 1 go to unit 0, regular transport
  MakeAutomaticDecisions(ctx, 1);
  EXPECT_EQ(ctx.Decisions.TransportActivities.Count(1), 1);
  std::vector<std::pair<int, float>> batches;
  for (const auto& b : ctx.Decisions.ProductionOrders[1]) batches.emplace_back(b.Unit * 10 + b.Product, b.LotSize);
  EXPECT_THAT(batches, ElementsAre(std::pair{12, 550.0f}, std::pair{10, 700.0f}, std::pair{1, 1000.0f}));
}

TEST_F(AutomaticDecisionsTest, CapacityIsBroughtToTenThousand) {
  EditLive([](CompanyData& w) {
    Developed(w);
    w.PlantCapacity(1) = 3600.0f;
    w.BuildingsOriginalValue(1) = 1000000.0f;
  });
  ScriptQuietRules();
  hooks.clear();
  MakeAutomaticDecisions(ctx, 1);
  const auto& capacity = ctx.Decisions.CapacityDecisions[1];
  ASSERT_EQ(capacity.size(), 1u);
  EXPECT_EQ(capacity[0].Target, 1);
  EXPECT_FLOAT_EQ(capacity[0].Amount, static_cast<float>(6400.0 * 1000000.0 / 3200.0));
  EXPECT_THAT(hooks.windowCalls(), ElementsAre("ShowDecisionLog(1,130)"));
}

TEST_F(AutomaticDecisionsTest, GoodsGoToAUnitThatHasNoneAndNoneOnTheWay) {
  EditLive([](CompanyData& w) {
    Developed(w);
    w.InventoryAvailable(0, 2) = 10.0f;
    w.ProductionOrderVolume(0, 2) = 990.0f;  // no production for it
  });
  ScriptQuietRules(0.2);
  script.Push(0.7);  // express
  MakeAutomaticDecisions(ctx, 1);
  const auto& transport = ctx.Decisions.TransportActivities[1];
  ASSERT_EQ(transport.size(), 1u);
  EXPECT_EQ(transport[0].FromUnit, 1);
  EXPECT_EQ(transport[0].ToUnit, 0);
  EXPECT_EQ(transport[0].Product, 2);
  EXPECT_EQ(transport[0].Amount, 100.0f);
  EXPECT_EQ(transport[0].Mode, 1);

  // Two days later the goods are on their way: nothing more is sent.
  ScriptQuietRules(0.2);
  MakeAutomaticDecisions(ctx, 1);
  EXPECT_EQ(ctx.Decisions.TransportActivities.Count(1), 1);
}

TEST_F(AutomaticDecisionsTest, ALoanIsTakenBelowFifteenMillion) {
  struct Case {
    double cash;
    bool loan;
  };
  for (const Case k : {Case{15000000.0, false}, Case{14999999.0, true}}) {
    SCOPED_TRACE(k.cash);
    ctx.Decisions.Clear();
    EditLive([&](CompanyData& w) {
      Developed(w);
      w.CashBalance = k.cash;
    });
    ScriptQuietRules();
    if (k.loan)
      for (double r : {0.7, 0.2, 0.6, 0.9}) script.Push(r);  // annuity, 20,000,000, 30 years, monthly
    MakeAutomaticDecisions(ctx, 1);
    const auto live = ReadLive();
    if (!k.loan) {
      EXPECT_EQ(ctx.Decisions.LoanApplications.Count(1), 0);
      EXPECT_EQ(live->NumberOfAccounts, 2);
      continue;
    }
    ASSERT_EQ(ctx.Decisions.LoanApplications.Count(1), 1);
    const LoanApplicationRecord& loan = ctx.Decisions.LoanApplications[1][0];
    EXPECT_EQ(loan.LoanType, 3);
    EXPECT_EQ(loan.Amount, 20000000.0f);
    EXPECT_EQ(loan.RepaymentCode, 32);
    EXPECT_EQ(loan.Rate, 15.0f);
    EXPECT_EQ(loan.EffectiveDay, static_cast<int32_t>(Round(ctx.GameDate + 2)));
    EXPECT_EQ(live->NumberOfAccounts, 3);
    EXPECT_EQ(live->AccountTypes[2], 3);
    EXPECT_EQ(live->CashBalance, 14999999.0 + 20000000.0);
  }
}

TEST_F(AutomaticDecisionsTest, InANewMonthOnlyTheFirstCorporationAdvertises) {
  DevelopAll();
  ctx.GameDate = DateSerial(2012, 3, 2);
  ctx.LastDecisionMonth = 2;
  ScriptQuietRules();
  script.Push(0.7);                                // the advertising pass: downwards
  for (int n = 0; n < 12; ++n) script.Push(n / 12.0);
  MakeAutomaticDecisions(ctx, 1);
  ScriptQuietRules();
  MakeAutomaticDecisions(ctx, 2);
  EXPECT_EQ(ctx.LastDecisionMonth, 3);
  ASSERT_EQ(ctx.Decisions.AdvertisingDecisions.Count(1), 12);
  EXPECT_EQ(ctx.Decisions.AdvertisingDecisions.Count(2), 0);
  // Downwards: the last market's last product first, at 9,000.
  const MarketDecisionRecord& first = ctx.Decisions.AdvertisingDecisions[1][0];
  EXPECT_EQ(first.Market, 3);
  EXPECT_EQ(first.Product, 2);
  EXPECT_FLOAT_EQ(first.Value, 9000.0f);

  // From December into January the pass comes again.
  ctx.LastDecisionMonth = 12;
  ctx.GameDate = DateSerial(2013, 1, 3);
  ScriptQuietRules();
  script.Push(0.2);
  for (int n = 0; n < 12; ++n) script.Push(0.5);
  MakeAutomaticDecisions(ctx, 2);
  EXPECT_EQ(ctx.Decisions.AdvertisingDecisions.Count(2), 12);
}

TEST_F(AutomaticDecisionsTest, NewUnitsPricesAndProductsFollowTheRules) {
  // Every product adopted and every region with a market: a unit in the first region with fewer
  // units than products, then an opening price for an offer in effect without one.
  EditLive([](CompanyData& w) {
    Developed(w);
    w.NumberOfUnits = 2;
    w.CurrentPrices(2, 1) = 0.0f;
  });
  for (double r : {0.2, 0.2, 0.7, 0.2, 0.99}) script.Push(r);  // unit scan downwards; price 2,250
  for (int n = 0; n < 4; ++n) script.Push(0.2);
  hooks.clear();
  MakeAutomaticDecisions(ctx, 1);
  const auto& structure = ctx.Decisions.StructuralDecisions[1];
  ASSERT_EQ(structure.size(), 1u);
  EXPECT_EQ(structure[0].Subtype, 2);
  EXPECT_EQ(structure[0].Position, 2);
  EXPECT_EQ(structure[0].RegionOrProduct, 3);
  ASSERT_EQ(ctx.Decisions.PriceDecisions.Count(1), 1);
  EXPECT_EQ(ctx.Decisions.PriceDecisions[1][0].Market, 2);
  EXPECT_EQ(ctx.Decisions.PriceDecisions[1][0].Product, 1);
  EXPECT_EQ(ctx.Decisions.PriceDecisions[1][0].Value, 2250.0f);
  EXPECT_THAT(hooks.windowCalls(), IsEmpty()) << "structural and price decisions refresh no log";
  EXPECT_EQ(ReadLive()->NumberOfUnits, 3);

  // A product not yet adopted comes before all of that, and only the loan and advertising follow.
  ctx.Decisions.Clear();
  EditLive([](CompanyData& w) {
    Developed(w);
    w.NumberOfAdoptedProducts = 2;
  });
  for (double r : {0.2, 0.7}) script.Push(r);
  MakeAutomaticDecisions(ctx, 1);
  ASSERT_EQ(ctx.Decisions.StructuralDecisions.Count(1), 1);
  EXPECT_EQ(ctx.Decisions.StructuralDecisions[1][0].Subtype, 1);
  EXPECT_EQ(ctx.Decisions.StructuralDecisions[1][0].RegionOrProduct, 2);
}

TEST_F(AutomaticDecisionsTest, ADecisionTheIntakeRefusesHoldsUpNoOther) {
  // A market is missing, but the structural decision file is full: the intake refuses the market
  // by the game's rules, and the corporation goes on with its other rules.
  EditLive([](CompanyData& w) {
    Developed(w);
    w.NumberOfMarkets = 3;
    w.MaterialsAvailable(1) = 2.0f;
  });
  DecisionFileImage full(DecisionFile::Structural, DecisionFilePath(ctx, DecisionFile::Structural, 1), BinaryImage());
  full.SetCount(kMaxDecisionFileCount);
  full.PutRecord(kMaxDecisionFileCount + 1, StructuralDecisionRecord{});
  full.Save();
  script.Push(0.2);                              // market: refused
  for (int n = 0; n < 3; ++n) script.Push(0.2);  // product, unit, price
  script.Push(0.7);                              // materials, downwards: unit 1
  script.Push(0.0);
  MakeAutomaticDecisions(ctx, 1);
  EXPECT_EQ(ctx.Decisions.StructuralDecisions.Count(1), 0);
  EXPECT_EQ(ReadLive()->NumberOfMarkets, 3);
  ASSERT_EQ(ctx.Decisions.MaterialOrders.Count(1), 1);
  EXPECT_FLOAT_EQ(ctx.Decisions.MaterialOrders[1][0].Tons, 38.0f);
}

// A decision file that cannot be written is no refusal: the run ends on it, naming the file, and
// takes no further decision.
TEST_F(AutomaticDecisionsTest, ADecisionFileThatCannotBeWrittenEndsTheRunNamingIt) {
  EditLive([](CompanyData& w) {
    Developed(w);
    w.NumberOfMarkets = 3;
    w.MaterialsAvailable(1) = 2.0f;
  });
  const fs::path structural = DecisionFilePath(ctx, DecisionFile::Structural, 1);
  fs::create_symlink(ctx.AppFolder / "no such folder" / "x", structural);
  script.Push(0.2);  // market: its file cannot be written
  try {
    MakeAutomaticDecisions(ctx, 1);
    ADD_FAILURE() << "the run went on past a decision file it could not write";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file(), structural);
  }
  EXPECT_EQ(ctx.Decisions.StructuralDecisions.Count(1), 0);
  EXPECT_EQ(ctx.Decisions.MaterialOrders.Count(1), 0);
  EXPECT_EQ(ReadLive()->NumberOfMarkets, 3);
}

TEST_F(AutomaticDecisionsTest, LogsRefreshOnlyForTheCorporationOnDisplay) {
  EditLive([](CompanyData& w) {
    Developed(w);
    w.MaterialsAvailable(0) = 1.0f;
  }, 2);
  for (int n = 0; n < 5; ++n) script.Push(0.2);
  hooks.clear();
  MakeAutomaticDecisions(ctx, 2);
  EXPECT_EQ(ctx.Decisions.MaterialOrders.Count(2), 1);
  EXPECT_THAT(hooks.windowCalls(), IsEmpty());
}

}  // namespace
}  // namespace krvg
