/*
 * Checks that each typed decision struct, submitted through its Submit method, has exactly the
 * effect of the positional SubmitDecision call with the same kind code and values. TraceOf
 * captures one corporation's footprint: its live company file, every decision file, its pending
 * records, queue entries and approvals, and the shared WorkCompany as file bytes. Corporation 1
 * takes the typed form and corporation 2 the positional one, so the corporation number is blanked
 * in the trace to let the two compare equal. All rows run in order against one context, so each
 * builds on what the earlier rows left.
 */
#include "decisions/typed_decisions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/intake_fixture.h"

namespace krvg {
namespace {

using testing::IntakeFixture;

class TypedDecisionsTest : public IntakeFixture {
 protected:
  // What a submit leaves of one corporation: its live file, its decision files, its pending
  // records, its queue entries and approvals (with the corporation blanked), the records the
  // intake fills and WorkCompany.
  struct Trace {
    std::vector<uint8_t> live;
    std::vector<std::vector<uint8_t>> files;
    DecisionModel own;
    std::vector<uint8_t> work;  // as a company file would hold it
  };

  // Reads straight from ctx, so it must run after the submit it records and before any later
  // submit rewrites the shared WorkCompany or decision model.
  Trace TraceOf(int corporation) const {
    Trace t;
    t.live = Bytes(LivePath(corporation));
    // Every DecisionFile value from 0 through StockApplications, in enum order, so index f of
    // files lines up with InfoOf(f) in the test's failure message.
    for (int f = 0; f <= static_cast<int>(DecisionFile::StockApplications); ++f)
      t.files.push_back(Bytes(FilePath(static_cast<DecisionFile>(f), corporation)));
    const DecisionModel& m = ctx.Decisions;
    t.own = m;
    // Each pending list keeps only this corporation's entry, moved to slot 0, so the lists of
    // corporations 1 and 2 compare equal even though they sit in different slots.
    for (int id = 0; id < static_cast<int>(PendingListId::None); ++id) {
      VisitPendingList(t.own, static_cast<PendingListId>(id), [&](auto& list) {
        const auto mine = list[corporation];
        list.Clear();
        list[0] = mine;
      });
    }
    t.own.DecisionQueue.clear();
    // Entries keep their queue order; only this corporation's stay, with Corporation zeroed for
    // the same reason as the pending lists.
    for (DecisionQueueEntry e : m.DecisionQueue) {
      if (e.Corporation != corporation) continue;
      e.Corporation = 0;
      t.own.DecisionQueue.push_back(e);
    }
    t.own.ApplicationsForApproval.clear();
    for (ApprovalRequest q : m.ApplicationsForApproval) {
      if (q.Corporation != corporation) continue;
      q.Corporation = 0;
      t.own.ApplicationsForApproval.push_back(q);
    }
    t.work = FileBytesOf(ctx.WorkCompany);
    return t;
  }
};

// Corporations 1 and 2 start alike. Each decision is submitted typed for corporation 1 and with
// the values in their positions for corporation 2; both must leave the same trace. The values of
// a row differ from one another, so a field handed to the wrong position shows.
TEST_F(TypedDecisionsTest, EachKindSubmitsTheValuesInTheirPositions) {
  struct Row {
    const char* name;
    std::function<IntakeResult(DecisionContext&, int)> typed;
    int kind;
    // Up to seven positional values; a row that lists fewer gets zeros for the rest, since
    // aggregate initialization of std::array fills them.
    std::array<double, 7> a;
    std::string s1;
  };
  // Wraps a decision value in a callable that submits it for a given corporation, so rows of
  // different struct types share one std::function type.
  auto typed = [](auto decision) {
    return [decision](DecisionContext& c, int corporation) { return decision.Submit(c, corporation); };
  };
  // Effects stay in ctx from row to row: cancel batch, for example, finds the batch submitted two
  // rows above it.
  const std::vector<Row> rows = {
      {"new market", typed(NewMarket{.position = 2, .region = 3}), 0, {2, 3}, ""},
      {"new product", typed(NewProduct{.position = 2, .product = 2}), 1, {2, 2}, ""},
      {"new unit", typed(NewUnit{.position = 2, .region = 3}), 9, {2, 3}, ""},
      {"price", typed(PriceDecision{.market = 1, .product = 0, .price = 2150}), 2, {1, 0, 2150}, ""},
      {"advertising", typed(AdvertisingDecision{.market = 0, .product = 1, .amount = 12345}), 3, {0, 1, 12345}, ""},
      {"development", typed(DevelopmentDecision{.product = 1, .amount = 50000}), 4, {1, 50000}, ""},
      {"reserved inventory", typed(ReservedInventoryDecision{.unit = 1, .product = 0, .quantity = 40}), 5,
       {1, 0, 40}, ""},
      {"batch", typed(ProductionBatch{.unit = 0, .product = 1, .lot = 30}), 6, {0, 1, 30}, ""},
      {"overtime", typed(OvertimeDecision{.unit = 1, .percentage = 15}), 6, {1, 100, 15}, ""},
      // The batch above starts the day after the decision.
      {"cancel batch", typed(CancelProductionOrder{.unit = 0, .product = 1, .lot = 30, .startDay = 41001}), 65,
       {0, 1, 30, 41001}, ""},
      {"vendor purchase", typed(MaterialPurchase{.unit = 1, .tons = 12.5}), 7, {1, 100, 12.5}, ""},
      {"material move", typed(MaterialMove{.to = 0, .from = 1, .tons = 4}), 7, {0, 1, 4}, ""},
      {"shipment",
       typed(Shipment{.from = 0, .quantity = 20, .to = 1, .product = 1, .mode = ShipmentMode::Express}), 8,
       {0, 20, 1, 1, 1}, ""},
      {"improvement", typed(ImprovementInvestment{.unit = 1, .amount = 7000}), 12, {1, 7000}, ""},
      {"capacity", typed(CapacityInvestment{.unit = 0, .amount = 80000}), 13, {0, 80000}, ""},
      {"warehouse", typed(WarehouseInvestment{.unit = 1, .amount = 60000}), 14, {1, 60000}, ""},
      {"loan application",
       typed(LoanApplication{
           .loanType = 2, .amount = 2000000, .effectiveDay = 41003, .repaymentCode = 21, .rate = 9.5, .account = 3}),
       15, {2, 2000000, 41003, 21, 9.5, 3}, ""},
      {"loan update", typed(LoanApplicationUpdate{}), 157, {}, ""},
      {"security", typed(SecurityTransaction{.security = 1, .amount = 30000}), 16, {1, 30000}, ""},
      {"survey",
       typed(SurveyOrder{.count = 2,
                         .surveyClass = 2,
                         .type = 3,
                         .firstLevel = 1,
                         .secondLevel = 2,
                         .thirdLevel = 0,
                         .option = 1}),
       17, {2, 2, 3, 1, 2, 0, 1}, ""},
      {"asset sale", typed(AssetSale{.assets = std::string("\x01\x01\x00", 3)}), 18, {}, std::string("\x01\x01\x00", 3)},
      {"stock issue", typed(StockIssueApplication{.shareCapital = 5000000}), 19, {5000000}, ""},
      {"stock approval", typed(StockIssueApproval{.approved = true, .shareCapital = 5000000, .applicationDay = 41000}),
       197, {1, 5000000, 41000}, ""},
      {"authorities", typed(DecisionAuthorities{.low = 5, .high = -7}), 30, {5, -7}, ""},
      {"abolish unit", typed(AbolishUnit{.unit = 2}), 10, {2}, ""},
      {"move unit", typed(MoveUnit{.unit = 1, .region = 3}), 11, {1, 3}, ""},
      {"reset structure", typed(ResetStructure{}), 100, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const IntakeResult typedResult = row.typed(ctx, 1);
    EXPECT_TRUE(typedResult) << typedResult.refusal;
    // Traced before the positional submit, which goes through the same WorkCompany and decision
    // model and would overwrite what corporation 1 left there.
    const Trace one = TraceOf(1);
    const auto& a = row.a;
    // Position eight is always 0 and the second string always empty; only s1 carries text, and
    // only for the asset sale.
    const IntakeResult positional =
        SubmitDecision(ctx, 2, row.kind, a[0], a[1], a[2], a[3], a[4], a[5], a[6], 0, row.s1, "");
    // Acceptance must match as well as the trace, so a refusal on one side only shows even if
    // neither wrote anything.
    EXPECT_EQ(positional.accepted, typedResult.accepted);
    const Trace two = TraceOf(2);
    EXPECT_TRUE(one.live == two.live) << "live company file";
    for (size_t f = 0; f < one.files.size(); ++f)
      EXPECT_TRUE(one.files[f] == two.files[f]) << InfoOf(static_cast<DecisionFile>(f)).name;
    EXPECT_TRUE(one.own == two.own) << "pending records, queue, approvals or the intake's records";
    EXPECT_TRUE(one.work == two.work) << "WorkCompany";
    if (HasFailure()) return;  // the corporations part ways here; later rows would only repeat it
  }
}

}  // namespace
}  // namespace krvg
