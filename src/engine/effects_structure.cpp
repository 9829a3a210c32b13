// What a structural, market or investment decision changes on the day it falls due: markets and
// products opened, units established, abolished and moved, prices, advertising, development and
// reserved inventory, and the productivity, capacity and warehouse investments of a unit.
#include <string>

#include "decisions/block_selections.h"
#include "engine/game_context.h"
#include "engine/response_functions.h"
#include "engine/timed_effects.h"

namespace krvg {

namespace {

// Opens the bit of a position in a 32-bit mask. The bit is set rather than its value added, so
// that a position opened twice cannot carry into its neighbour.
void OpenBit(int32_t& mask, int position, const char* what) {
  CheckPosition(position, what);
  mask = static_cast<int32_t>(static_cast<uint32_t>(mask) | (uint32_t{1} << position));
}

// Everything the unit owns is written off, its debtors collected; what it was worth on the books
// is the loss of the abolition.
void AbolishUnit(CompanyData& c, int unit) {
  const size_t u = static_cast<size_t>(unit);
  c.UnitStatus[u] = kAbolishedStatus;
  c.PlantCapacity(unit) = 0.0f;

  float loss = c.BuildingsOriginalValue(unit) - c.BuildingsDepreciation(unit);
  c.BuildingsOriginalValue(unit) = c.BuildingsDepreciation(unit);

  c.UnitWarehouseCapacity(unit) = 0.0f;
  loss = loss + c.WarehousesOriginalValue(unit) - c.WarehousesDepreciation(unit);
  c.WarehousesOriginalValue(unit) = c.WarehousesDepreciation(unit);

  // On order, in transit, available, allocated.
  EntityTable* quantities[] = {&c.MaterialsOnOrder, &c.MaterialsInTransit, &c.MaterialsAvailable,
                               &c.MaterialsAllocated};
  EntityTable* values[] = {&c.MaterialsOnOrderValue, &c.MaterialsInTransitValue, &c.MaterialsAvailableValue,
                           &c.MaterialsAllocatedValue};
  for (int k = 0; k < 4; ++k) {
    (*quantities[k])(unit) = 0.0f;
    loss = loss + (*values[k])(unit);
    (*values[k])(unit) = 0.0f;
  }

  const int products = c.NumberOfAdoptedProducts < kMaxEntities ? c.NumberOfAdoptedProducts : kMaxEntities;
  for (int p = 0; p < products; ++p) {
    c.ReservedInventoryLevels(unit, p) = 0.0f;
    c.CashBalance = c.CashBalance + c.TradeDebtors(unit, p);
    c.TradeDebtors(unit, p) = 0.0f;
    c.ProductionOrderVolume(unit, p) = 0.0f;
    c.WorkInProgressVolume(unit, p) = 0.0f;
    loss = loss + c.WorkInProgressValue(unit, p);
    c.WorkInProgressValue(unit, p) = 0.0f;
    c.InventoryAvailable(unit, p) = 0.0f;
    loss = loss + c.FinishedGoodsValue(unit, p);
    c.FinishedGoodsValue(unit, p) = 0.0f;
    // Goods travelling to the unit keep their quantity; only their value is written off.
    loss = loss + c.GoodsInTransitValue(unit, p);
    c.GoodsInTransitValue(unit, p) = 0.0f;
  }

  c.AssetSaleResult = c.AssetSaleResult - loss;
}

}  // namespace

void ApplyStructuralDecision(TimedCall& call) {
  const StructuralDecisionRecord r = call.Record(call.Model().StructuralDecisions);
  CompanyData& c = call.Work();
  switch (call.Code()) {
    case 0:
      call.Load(blocks::kDecisionAreaMask);
      OpenBit(c.OpenMarketsMask, r.Position, "market");
      break;
    case 1:
      call.Load(blocks::kDecisionAreaMask);
      OpenBit(c.AvailableProductsMask, r.Position, "product");
      break;
    case 9:
      call.Load(blocks::kUnitProductivity);
      CheckPosition(r.Position, "unit");
      c.UnitStatus[r.Position] = 0;
      c.UnitProductivity(r.Position) = 1.0f;
      break;
    case 10:
      // The warehouse capacity ("V") is written off too, so it goes back to the file with the rest.
      call.Load(blocks::kUnitAbolition);
      CheckPosition(r.Position, "unit");
      AbolishUnit(c, r.Position);
      break;
    case 11:
      call.Load(blocks::kDecisionAreaMask);
      CheckPosition(r.Position, "unit");
      c.UnitRegions[r.Position] = r.Destination;
      c.UnitStatus[r.Position] = 0;
      break;
    default:
      return;
  }
  call.Store();
  call.RemoveRecord(PendingListId::StructuralDecisions);
}

void ApplyMarketDecision(TimedCall& call) {
  GameContext& ctx = call.Ctx();
  CompanyData& c = call.Work();
  PendingListId list = PendingListId::None;
  switch (call.Code()) {
    case 2: {
      list = PendingListId::PriceDecisions;
      const MarketDecisionRecord r = call.Record(call.Model().PriceDecisions);
      call.Load(blocks::kCurrentPrices);
      CheckPosition(r.Market, "market");
      CheckPosition(r.Product, "product");
      c.CurrentPrices(r.Market, r.Product) = r.Value;
      break;
    }
    case 3: {
      list = PendingListId::AdvertisingDecisions;
      const MarketDecisionRecord r = call.Record(call.Model().AdvertisingDecisions);
      call.Load(blocks::kAdvertisingEffect);
      CheckPosition(r.Market, "market");
      CheckPosition(r.Product, "product");
      const double effect = ComputeAdvertisingResponse(ctx, c.AdvertisingEffect(r.Market, r.Product), r.Value,
                                                       c.MarketRegions[r.Market], c.AdoptedProducts[r.Product]);
      c.AdvertisingEffect(r.Market, r.Product) = static_cast<float>(effect);
      break;
    }
    case 4: {
      list = PendingListId::DevelopmentDecisions;
      const InvestmentDecisionRecord r = call.Record(call.Model().DevelopmentDecisions);
      call.Load(blocks::kDevelopmentLevel);
      CheckPosition(r.Target, "product");
      c.DevelopmentLevel(r.Target) =
          ComputeLearningFactor(ctx, c.DevelopmentLevel(r.Target), r.Amount, c.AdoptedProducts[r.Target]);
      break;
    }
    case 5: {
      list = PendingListId::ReservedInventoryDecisions;
      const MarketDecisionRecord r = call.Record(call.Model().ReservedInventoryDecisions);
      call.Load(blocks::kReservedInventory);
      // For this kind Market holds the unit.
      CheckPosition(r.Product, "product");
      if (!call.Abolished(r.Market)) c.ReservedInventoryLevels(r.Market, r.Product) = r.Value;
      break;
    }
    default:
      return;
  }
  call.Store();
  call.RemoveRecord(list);
}

void ApplyInvestmentDecision(TimedCall& call) {
  const GameContext& ctx = call.Ctx();
  CompanyData& c = call.Work();
  PendingListId list = PendingListId::None;
  InvestmentDecisionRecord r;
  switch (call.Code()) {
    case 12:
      list = PendingListId::ImprovementDecisions;
      r = call.Record(call.Model().ImprovementDecisions);
      call.Load(blocks::kUnitProductivity);
      break;
    case 13:
      list = PendingListId::CapacityDecisions;
      r = call.Record(call.Model().CapacityDecisions);
      call.Load(blocks::kPlantCapacity);
      break;
    case 14:
      list = PendingListId::WarehouseDecisions;
      r = call.Record(call.Model().WarehouseDecisions);
      call.Load(blocks::kWarehouseCapacity);
      break;
    default:
      return;
  }
  const int unit = r.Target;
  if (!call.Abolished(unit)) {
    const int region = c.UnitRegions[static_cast<size_t>(unit)];
    const float amount = r.Amount;
    if (call.Code() == 12) {
      c.UnitProductivity(unit) =
          static_cast<float>(ComputeSaturationFactor(ctx, amount, region) * c.UnitProductivity(unit));
    } else {
      // Capacity in machine hours a month, warehouse space in items, per million euros invested;
      // the product is formed in single precision before it is scaled.
      const int row = call.Code() == 13 ? 4 : 7;
      const float invested = amount * ctx.Params.RegionalInvestmentParameters(row, region);
      EntityTable& capacity = call.Code() == 13 ? c.PlantCapacity : c.UnitWarehouseCapacity;
      capacity(unit) = static_cast<float>(capacity(unit) + invested / 1000000.0);
    }
  }
  call.Store();
  call.RemoveRecord(list);
}

}  // namespace krvg
