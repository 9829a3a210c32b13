// Intake of production batches and overtime (6), the cancelling of a batch (65) and materials
// bought from the vendor or moved between units (7).
#include <algorithm>
#include <set>

#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake.h"

namespace krvg {

namespace {

constexpr int kVendor = MaterialDecisionRecord::kVendor;
constexpr int kOvertime = ProductionOrderRecord::kOvertimeProduct;

// The column of ProductionParameters for a unit's region and an adopted product.
int ProductionColumn(IntakeCall& in, int unit, int product) {
  const CompanyData& w = in.Work();
  return w.UnitRegions[static_cast<size_t>(unit)] * in.ctx().NumberOfProducts + w.AdoptedProducts[static_cast<size_t>(product)];
}

// The region's price-index cell of the running schedule (productivity at 3 + 3r, wages at 4 + 3r).
float PriceIndex(const DecisionContext& ctx, int column) {
  if (ctx.PriceTableIndex < 0 || static_cast<size_t>(ctx.PriceTableIndex) >= ctx.PriceIndexTable.size())
    throw std::out_of_range("the price-index schedule has no step " + std::to_string(ctx.PriceTableIndex));
  return ctx.PriceIndexTable[static_cast<size_t>(ctx.PriceTableIndex)].at(static_cast<size_t>(column));
}

void Overtime(IntakeCall& in, uint8_t u) {
  in.LoadBlocks(blocks::kOvertime);
  in.Unit(u);
  ProductionOrderRecord r;
  r.Unit = u;
  r.Product = static_cast<uint8_t>(kOvertime);
  r.LotSize = static_cast<float>(in.Long(3, "overtime percentage"));
  r.DecisionDay = in.GameDay();
  r.StartDay = CLng(in.GameDate());
  in.AppendToFile(DecisionFile::Production, r);
  in.Work().OvertimeLevel(u) = r.LotSize;
  // Overtime is in force at once: no pending record, no queue entry.
}

void Batch(IntakeCall& in, uint8_t u, uint8_t p) {
  // "S" as well: production time and wage depend on the unit's overtime level.
  in.LoadBlocks(blocks::kProductionBatch);
  in.Unit(u);
  in.Product(p);
  CompanyData& w = in.Work();
  const ParameterTables& P = in.Params();
  const DecisionContext& ctx = in.ctx();
  // Held in 32 bits: lots above 32,767 items do not wrap.
  const float lot = static_cast<float>(in.Long(3, "lot size"));
  const int r = w.UnitRegions[u];
  const int S = ProductionColumn(in, u, p);

  const float tons = lot * P.ProductionParameters(0, S);
  const float hours = lot * P.ProductionParameters(1, S);

  // Monthly machine hours adjusted for overtime and the region's productivity index.
  const float capacity =
      (1.0f + w.OvertimeLevel(u) / 100.0f) * (PriceIndex(ctx, 3 + 3 * r) / 100.0f) * w.PlantCapacity(u);
  const float time = capacity != 0.0f ? hours * 30.0f / capacity : 1.0f;

  // Behind every batch of the unit still pending.
  float s = static_cast<float>(in.GameDate() + 1.0);
  for (const ProductionOrderRecord& e : in.Model().ProductionOrders[in.Corporation()])
    if (e.Unit == u) s = std::max(s, e.DueDay + 1.0f);

  ProductionOrderRecord rec;
  rec.Unit = u;
  rec.Product = p;
  rec.LotSize = lot;
  rec.DecisionDay = in.GameDay();
  rec.StartDay = CLng(s);
  rec.DueDay = static_cast<float>(static_cast<double>(rec.StartDay) + time);
  // The region's yearly wage in thousands over 11 months of 4 weeks of 40 hours.
  const float wagePerHour = PriceIndex(ctx, 4 + 3 * r) * 1000.0f / 11.0f / 4.0f / 40.0f;
  const float rate = (w.OvertimeLevel(u) * P.ImprovementParameters(r, 9) / 10000.0f + 1.0f) * wagePerHour;
  rec.LabourCost = lot * P.ProductionParameters(2, S) * rate;
  // Valued at the stock's average value per ton.
  rec.MaterialCost = w.MaterialsAvailable(u) != 0.0f ? tons * w.MaterialsAvailableValue(u) / w.MaterialsAvailable(u) : 1.0f;
  rec.Status = 0;
  in.AppendToFile(DecisionFile::Production, rec);

  const float m = rec.MaterialCost;
  w.ProductionOrderVolume(u, p) += lot;
  w.MaterialsAllocatedValue(u) += m;
  w.MaterialsAvailableValue(u) -= m;
  w.MaterialsAllocated(u) += tons;
  w.MaterialsAvailable(u) -= tons;
  w.MaterialsUsed(u) += tons;
  w.MaterialsUsedValue(u) += m;

  in.AppendPendingAndQueue(in.Model().ProductionOrders, rec, static_cast<float>(rec.StartDay),
                           Code(DecisionKind::ProductionOrder));
}

// The later batches of a cancelled one's unit move forward by d - 1 days.
void MoveForward(int32_t& startDay, float& dueDay, float d) {
  startDay = CLng(static_cast<double>(startDay) - d + 1.0);
  dueDay = static_cast<float>(static_cast<double>(dueDay) - d + 1.0);
}

bool SameBatch(const ProductionOrderRecord& e, uint8_t u, uint8_t p, float lot, int32_t start) {
  return e.LotSize == lot && e.Unit == u && e.Product == p && e.StartDay == start;
}

}  // namespace

void IntakeProductionOrder(IntakeCall& in) {
  const uint8_t u = in.Byte(1, "unit position");
  const uint8_t p = in.Byte(2, "product position");
  if (p == kOvertime)
    Overtime(in, u);
  else
    Batch(in, u, p);
}

// Cancelling a batch: a batch waiting for its start day gives everything back; a running one puts
// the items made so far into stock and returns the unused share of its materials. Only a batch
// whose queue entry still waits (code 6) or runs (code 61) is cancelled: a finished one, or one
// not found, is left alone and the cancellation refused.
void IntakeCancelProductionOrder(IntakeCall& in) {
  // "/0" as well: the items of a running batch go to finished stock.
  in.LoadBlocks(blocks::kProductionCancel);
  const uint8_t u = in.Byte(1, "unit position");
  const uint8_t p = in.Byte(2, "product position");
  const float lot = in.Single(3, "lot size");
  const int32_t start = in.Long(4, "start day");
  in.Unit(u);
  in.Product(p);
  const int c = in.Corporation();
  CompanyData& w = in.Work();
  DecisionModel& model = in.Model();
  auto& orders = model.ProductionOrders[c];

  const auto found = std::find_if(orders.begin(), orders.end(),
                                  [&](const ProductionOrderRecord& e) { return SameBatch(e, u, p, lot, start); });
  if (found == orders.end()) in.Refuse("no such batch is waiting or running");
  const int L = static_cast<int>(found - orders.begin());
  const auto q = FindQueueEntry(model, [&](const DecisionQueueEntry& e) {
    return e.Corporation == c && e.ListIndex == L && ListOfCode(e.Code) == PendingListId::ProductionOrders;
  });
  if (!q) in.Refuse("the batch has no queue entry");
  const int code = model.DecisionQueue[*q].Code;
  if (code != Code(DecisionKind::ProductionOrder) && code != Code(DecisionKind::ProductionRunning))
    in.Refuse("the batch is finished");

  // The decision file: the batch is marked cancelled and its material cost cleared; the later
  // batches of the unit move forward. Cancelled records and overtime records keep their days.
  DecisionFileImage& file = in.File(DecisionFile::Production);
  const int n = file.Count();
  int record = 0;
  for (int k = 2; k <= n + 1 && record == 0; ++k) {
    const auto e = file.Record<ProductionOrderRecord>(k);
    if (e.Status == 0 && e.Product != kOvertime && SameBatch(e, u, p, lot, start)) record = k;
  }
  if (record == 0) in.Refuse("the batch is not in the decision file");
  ProductionOrderRecord cancelled = file.Record<ProductionOrderRecord>(record);
  const float m = cancelled.MaterialCost;
  const float d = cancelled.DueDay - static_cast<float>(start);
  cancelled.MaterialCost = 0.0f;
  cancelled.Status = 1;
  file.PutRecord(record, cancelled);
  for (int k = record + 1; k <= n + 1; ++k) {
    auto e = file.Record<ProductionOrderRecord>(k);
    if (e.Unit != u || e.Status != 0 || e.Product == kOvertime) continue;
    MoveForward(e.StartDay, e.DueDay, d);
    file.PutRecord(k, e);
  }

  // The pending list, the same way.
  std::set<int> moved;
  for (size_t i = static_cast<size_t>(L) + 1; i < orders.size(); ++i) {
    if (orders[i].Unit != u) continue;
    MoveForward(orders[i].StartDay, orders[i].DueDay, d);
    moved.insert(static_cast<int>(i));
  }

  const float tons = lot * in.Params().ProductionParameters(0, ProductionColumn(in, u, p));
  const bool running = code == Code(DecisionKind::ProductionRunning) && d > 0.0f;
  if (!running) {
    w.ProductionOrderVolume(u, p) -= lot;
    w.MaterialsAllocatedValue(u) -= m;
    w.MaterialsAvailableValue(u) += m;
    w.MaterialsAvailable(u) += tons;
    w.MaterialsAllocated(u) -= tons;
    w.MaterialsUsed(u) -= tons;
    w.MaterialsUsedValue(u) -= m;
  } else {
    // f: the share done. The unused share (1 - f) of the materials goes back to stock and so is
    // no longer counted as used.
    const float f = std::clamp(static_cast<float>((in.GameDate() - start) / d), 0.0f, 1.0f);
    w.ProductionOrderVolume(u, p) = w.ProductionOrderVolume(u, p) - lot + w.WorkInProgressVolume(u, p);
    w.MaterialsAvailableValue(u) += (1.0f - f) * m;
    w.MaterialsAvailable(u) += (1.0f - f) * tons;
    w.MaterialsAllocatedValue(u) -= m;
    w.MaterialsAllocated(u) -= tons;
    w.InventoryAvailable(u, p) += w.WorkInProgressVolume(u, p);
    w.FinishedGoodsValue(u, p) = f * m + w.FinishedGoodsValue(u, p) + w.WorkInProgressValue(u, p);
    w.WorkInProgressVolume(u, p) = 0.0f;
    w.WorkInProgressValue(u, p) = 0.0f;
    w.MaterialsUsed(u) -= (1.0f - f) * tons;
    w.MaterialsUsedValue(u) -= (1.0f - f) * m;
  }

  // The queue: the moved batches start on their new start days; the cancelled batch's entry
  // leaves, and its record leaves the list (the entries behind it are renumbered).
  for (DecisionQueueEntry& e : model.DecisionQueue) {
    if (e.Corporation == c && e.Code == Code(DecisionKind::ProductionOrder) && moved.count(e.ListIndex))
      e.Date = static_cast<float>(orders[static_cast<size_t>(e.ListIndex)].StartDay);
  }
  RemoveQueueEntry(model, *q);
  RemovePendingRecord(model, PendingListId::ProductionOrders, c, L);
}

// ---- materials ----------------------------------------------------------------------------------

int32_t MaterialMoveDueDay(const DecisionContext& ctx, int sourceRegion, int receivingRegion) {
  // The days come from the cell that also gives the move's variable cost in percent.
  return CLng(Int(ctx.GameDate) + ctx.Params.MaterialTariff(sourceRegion, 3 * receivingRegion + 2));
}

void IntakeMaterialDecision(IntakeCall& in) {
  const uint8_t u = in.Byte(1, "receiving unit");
  const uint8_t source = in.Byte(2, "source");
  const bool vendor = source == kVendor;
  in.LoadBlocks(vendor ? blocks::kVendorPurchase : blocks::kMaterialMove);
  in.Unit(u);
  if (!vendor) in.Unit(source);
  const float tons = in.Single(3, "tons");
  CompanyData& w = in.Work();
  const ParameterTables& P = in.Params();
  const int ru = w.UnitRegions[u];

  MaterialDecisionRecord r;
  r.Unit = u;
  r.Source = source;
  r.Tons = tons;
  r.DecisionDay = in.GameDay();
  int code = 0;
  if (vendor) {
    r.DueDay = CLng(Int(in.GameDate()) + P.RegionalInvestmentParameters(18, ru));
    r.PaymentDay = CLng(static_cast<double>(r.DueDay) + P.RegionalInvestmentParameters(19, ru));
    // The region's material quotation is in tenths of thousands per ton.
    const size_t quote = static_cast<size_t>(w.NumberOfSecurities + ru);
    const float g = tons * static_cast<float>(in.ctx().ExchangeQuotes.at(quote)) * 1000.0f / 10.0f;
    const float k = P.RegionalInvestmentParameters(17, ru);
    r.TotalValue = g + k;
    r.GoodsValue = g;
    in.AppendToFile(DecisionFile::Material, r);
    w.MaterialsOnOrder(u) += tons;
    w.MaterialsOnOrderValue(u) += g + k;
    w.CashBalance -= k;
    w.TradeCreditors(u) += g;
    w.MaterialPurchaseCosts(u) += g + k;
    code = Code(DecisionKind::MaterialPurchase);
  } else {
    const int rs = w.UnitRegions[source];
    r.DueDay = MaterialMoveDueDay(in.ctx(), rs, ru);
    const bool stock = w.MaterialsAvailable(source) != 0.0f;
    const float v = stock ? w.MaterialsAvailableValue(source) / w.MaterialsAvailable(source) : 0.0f;
    const float c = stock ? tons * v * P.MaterialTariff(rs, 3 * ru + 2) / 100.0f + P.MaterialTariff(rs, 3 * ru + 1) : 0.0f;
    r.PaymentDay = 0;
    r.TotalValue = tons * v + c;
    r.GoodsValue = 0.0f;
    in.AppendToFile(DecisionFile::Material, r);
    w.MaterialsAvailable(source) -= tons;
    w.MaterialsAvailableValue(source) -= tons * v;
    w.MaterialsInTransit(u) += tons;
    w.MaterialsInTransitValue(u) += r.TotalValue;
    w.CashBalance -= c;
    w.MaterialsTransferred(source) += tons;
    w.MaterialsTransferredValue(source) += tons * v;
    w.MaterialMoveCosts(u) += c;
    code = Code(DecisionKind::MaterialMoveArrival);
  }
  in.AppendPendingAndQueue(in.Model().MaterialOrders, r, static_cast<float>(r.DueDay), code);
}

}  // namespace krvg
