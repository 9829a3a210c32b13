// A production batch and a material order each pass through several queue entries: a batch
// starts (6), runs (61, advanced on every heartbeat), finishes and is closed (62); a vendor
// delivery arrives (7) and is paid (72); a move between units arrives (71).
#include <optional>

#include "data/company_file.h"
#include "decisions/block_selections.h"
#include "decisions/queue.h"
#include "engine/executor.h"
#include "engine/game_context.h"
#include "engine/timed_effects.h"

namespace krvg {

namespace {

constexpr uint8_t kRunningCode = 61;
constexpr uint8_t kClosedCode = 62;
constexpr uint8_t kPaymentCode = 72;

// The first entry of the corporation with code 61 naming the batch.
std::optional<size_t> RunningEntry(const DecisionModel& m, int corporation, int listIndex) {
  return FindQueueEntry(m, [&](const DecisionQueueEntry& e) {
    return e.Corporation == corporation && e.Code == kRunningCode && e.ListIndex == listIndex;
  });
}

}  // namespace

void ApplyProductionStart(TimedCall& call) {
  GameContext& ctx = call.Ctx();
  const ProductionOrderRecord order = call.Record(call.Model().ProductionOrders);
  CompanyData& c = call.Work();
  call.Load(blocks::kProductionStart);
  const int u = order.Unit;
  const int p = order.Product;
  CheckPosition(u, "unit");
  CheckPosition(p, "product");
  if (call.Abolished(u)) {
    // Nothing is booked; the batch is closed and leaves at the next day's run.
    call.Store();
    const float today = call.Today();
    DecisionQueueEntry& entry = call.Entry();
    entry.Code = kClosedCode;
    entry.Date = today;
    call.Record(call.Model().ProductionOrders).DueDay = today;
    return;
  }
  const float setUp = ctx.Params.ProductionParameters(3, ProductionColumn(ctx, c, u, p));
  c.WorkInProgressValue(u, p) = c.WorkInProgressValue(u, p) + setUp;
  c.CashBalance = c.CashBalance - setUp;
  call.Store();
  DecisionQueueEntry& entry = call.Entry();
  entry.Date = order.DueDay;
  entry.Code = kRunningCode;
}

void RunStandingDecision(GameContext& ctx, int corporation, int listIndex) {
  DecisionModel& m = ctx.Decisions;
  if (corporation < 0 || corporation >= kMaxEntities) return;
  auto& orders = m.ProductionOrders[corporation];
  if (listIndex < 0 || static_cast<size_t>(listIndex) >= orders.size()) return;
  const ProductionOrderRecord order = orders[static_cast<size_t>(listIndex)];
  const int u = order.Unit;
  const int p = order.Product;
  if (u >= kMaxEntities || p >= kMaxEntities) return;

  const FileStore::Hold hold(ctx.Files());  // the blocks are written back over the image read
  ReadCompanyFileBlocks(ctx, kWorkSlot, kLivePeriod, corporation, blocks::kRunningBatch);
  CompanyData& c = ctx.WorkCompany;
  const float today = static_cast<float>(ctx.GameDate);

  if (c.UnitStatus[static_cast<size_t>(u)] == kAbolishedStatus) {
    // Nothing more is booked for the batch; it is closed today and leaves at the next day's run.
    WriteCompanyFileBlocks(ctx, kWorkSlot, kLivePeriod, corporation, blocks::kRunningBatch);
    if (const auto at = RunningEntry(m, corporation, listIndex)) {
      m.DecisionQueue[*at].Code = kClosedCode;
      m.DecisionQueue[*at].Date = today;
    }
    orders[static_cast<size_t>(listIndex)].DueDay = today;
    return;
  }

  const int column = c.UnitRegions[static_cast<size_t>(u)] * ctx.NumberOfProducts +
                     c.AdoptedProducts[static_cast<size_t>(p)];
  if (column >= decltype(ctx.Params.ProductionParameters)::cols()) return;
  const float setUp = ctx.Params.ProductionParameters(3, column);
  const float lot = order.LotSize;
  const float labour = order.LabourCost;
  const float material = order.MaterialCost;

  const float duration = static_cast<float>(static_cast<double>(order.DueDay) - order.StartDay);
  double progress = 0.0;
  if (duration != 0.0f && ctx.GameDate > order.StartDay) progress = (ctx.GameDate - order.StartDay) / duration;
  const bool finished = today >= order.DueDay;
  if (finished) progress = 1.0;

  const float oldVolume = c.WorkInProgressVolume(u, p);
  c.WorkInProgressVolume(u, p) = static_cast<float>(lot * progress);
  const float oldValue = c.WorkInProgressValue(u, p);
  c.WorkInProgressValue(u, p) = static_cast<float>(labour * progress + setUp);
  // The labour cost is paid as the lot progresses; its items move from ordered to in process.
  c.CashBalance = c.CashBalance - c.WorkInProgressValue(u, p) + oldValue;
  c.ProductionOrderVolume(u, p) = c.ProductionOrderVolume(u, p) - c.WorkInProgressVolume(u, p) + oldVolume;

  if (finished) {
    // The lot's full cost, set-up, labour and material, enters the finished goods.
    c.WageCosts(u) = c.WageCosts(u) + labour;
    c.InventoryAvailable(u, p) = c.InventoryAvailable(u, p) + lot;
    c.FinishedGoodsValue(u, p) = c.FinishedGoodsValue(u, p) + c.WorkInProgressValue(u, p) + material;
    c.MaterialsAllocatedValue(u) = c.MaterialsAllocatedValue(u) - material;
    c.MaterialsAllocated(u) = c.MaterialsAllocated(u) - lot * ctx.Params.ProductionParameters(0, column);
    c.ProductionVolume(u, p) = c.ProductionVolume(u, p) + lot;
    c.ProductionValue(u, p) = c.ProductionValue(u, p) + c.WorkInProgressValue(u, p) + material;
    c.WorkInProgressVolume(u, p) = 0.0f;
    c.WorkInProgressValue(u, p) = 0.0f;
  }

  WriteCompanyFileBlocks(ctx, kWorkSlot, kLivePeriod, corporation, blocks::kRunningBatch);
  if (finished) {
    // Closed with its due day as the date: it leaves the list at the first run after that day.
    if (const auto at = RunningEntry(m, corporation, listIndex)) m.DecisionQueue[*at].Code = kClosedCode;
  }
}

void ApplyProductionClosed(TimedCall& call) {
  // No company figure changes: the finished lot was booked by its last heartbeat.
  call.RemoveRecord(PendingListId::ProductionOrders);
}

void ApplyMaterialDelivery(TimedCall& call) {
  const MaterialDecisionRecord order = call.Record(call.Model().MaterialOrders);
  CompanyData& c = call.Work();
  call.Load(blocks::kVendorDelivery);
  const int u = order.Unit;
  if (call.Abolished(u)) {
    // A delivery to an abolished unit is dropped, as a move's arrival is: nothing reaches the
    // stock, and the order and its entry leave at once, so the vendor is not paid either.
    call.Store();
    call.RemoveEntry();
    call.RemoveRecord(PendingListId::MaterialOrders);
    return;
  }
  if (order.Source != MaterialDecisionRecord::kVendor) {
    // Moves are queued as arrivals (71); a delivery of a move has nothing to deliver here.
    call.Store();
    return;
  }
  c.MaterialsOnOrder(u) = c.MaterialsOnOrder(u) - order.Tons;
  c.MaterialsAvailable(u) = c.MaterialsAvailable(u) + order.Tons;
  c.MaterialsOnOrderValue(u) = c.MaterialsOnOrderValue(u) - order.TotalValue;
  c.MaterialsAvailableValue(u) = c.MaterialsAvailableValue(u) + order.TotalValue;
  c.MaterialsPurchased(u) = c.MaterialsPurchased(u) + order.Tons;
  c.MaterialsPurchasedValue(u) = c.MaterialsPurchasedValue(u) + order.TotalValue;
  call.Store();
  // The entry becomes the payment; a payment day already passed is paid in the same run.
  DecisionQueueEntry& entry = call.Entry();
  entry.Code = kPaymentCode;
  entry.Date = static_cast<float>(order.PaymentDay);
}

void ApplyMaterialMoveArrival(TimedCall& call) {
  const MaterialDecisionRecord order = call.Record(call.Model().MaterialOrders);
  CompanyData& c = call.Work();
  call.Load(blocks::kMaterialMoveArrival);
  const int u = order.Unit;
  // Materials moved to an abolished unit are lost.
  if (!call.Abolished(u)) {
    c.MaterialsInTransit(u) = c.MaterialsInTransit(u) - order.Tons;
    c.MaterialsAvailable(u) = c.MaterialsAvailable(u) + order.Tons;
    c.MaterialsInTransitValue(u) = c.MaterialsInTransitValue(u) - order.TotalValue;
    c.MaterialsAvailableValue(u) = c.MaterialsAvailableValue(u) + order.TotalValue;
    c.MaterialsReceived(u) = c.MaterialsReceived(u) + order.Tons;
    c.MaterialsReceivedValue(u) = c.MaterialsReceivedValue(u) + order.TotalValue;
  }
  call.Store();
  call.RemoveRecord(PendingListId::MaterialOrders);
}

void ApplyMaterialPayment(TimedCall& call) {
  const MaterialDecisionRecord order = call.Record(call.Model().MaterialOrders);
  CompanyData& c = call.Work();
  call.Load(blocks::kMaterialPayment);
  const int u = order.Unit;
  if (!call.Abolished(u)) {
    c.CashBalance = c.CashBalance - order.GoodsValue;
    c.TradeCreditors(u) = c.TradeCreditors(u) - order.GoodsValue;
  }
  call.Store();
  call.RemoveRecord(PendingListId::MaterialOrders);
}

}  // namespace krvg
