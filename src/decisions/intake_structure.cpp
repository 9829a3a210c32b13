// Intake of the structural decisions (new market, new product, new, abolished or moved unit) and
// of the market decisions (price, advertising, development, reserved inventory).
#include <memory>

#include "data/company_file.h"
#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake.h"

namespace krvg {

namespace {

// A new market, product or unit takes the next free position, which raises the count.
void TakeNextPosition(IntakeCall& in, uint8_t position, int16_t& count, const char* what) {
  if (position != count || position >= kMaxEntities)
    in.Refuse(std::string("a new ") + what + " takes the next free position, " + std::to_string(count + 1));
  count = static_cast<int16_t>(position + 1);
}

// A structural decision changes the structure at once and pays its one-off cost at once; the
// executor makes it effective on its effective day.
void StructuralDecision(IntakeCall& in) {
  const int kind = in.Kind();
  const ParameterTables& P = in.Params();
  in.LoadBlocks(kind == 10 ? std::string(blocks::kScalars) : AllBlockCodes());
  CompanyData& w = in.Work();

  const uint8_t a1 = in.Byte(1, "position");
  StructuralDecisionRecord r;
  r.Position = a1;
  float lead = 0.0f;

  switch (kind) {
    case 0: {  // new market in region a2
      const uint8_t region = in.Byte(2, "region");
      in.Region(region);
      TakeNextPosition(in, a1, w.NumberOfMarkets, "market");
      w.MarketRegions[a1] = region;
      r.Subtype = 0;
      r.RegionOrProduct = w.MarketRegions[a1];
      lead = P.RegionalParameters(region, 0);
      break;
    }
    case 1: {  // adopt catalogue product a2
      const uint8_t product = in.Byte(2, "product");
      in.CatalogueProduct(product);
      TakeNextPosition(in, a1, w.NumberOfAdoptedProducts, "product");
      w.AdoptedProducts[a1] = product;
      r.Subtype = 1;
      r.RegionOrProduct = w.AdoptedProducts[a1];
      lead = P.ProductParameters(product, 0);
      break;
    }
    case 9: {  // new unit in region a2
      const uint8_t region = in.Byte(2, "region");
      in.Region(region);
      TakeNextPosition(in, a1, w.NumberOfUnits, "unit");
      w.UnitStatus[a1] = 1;  // under construction
      w.UnitRegions[a1] = region;
      r.Subtype = 2;
      r.RegionOrProduct = w.UnitRegions[a1];
      lead = P.RegionalInvestmentParameters(1, region);
      break;
    }
    case 10: {  // abolish unit a1
      in.Unit(a1);
      w.UnitStatus[a1] = 2;  // being abolished
      r.Subtype = 3;
      r.RegionOrProduct = w.UnitRegions[a1];
      lead = P.RegionalInvestmentParameters(3, r.RegionOrProduct);
      break;
    }
    case 11: {  // move unit a1 to region a2
      const uint8_t region = in.Byte(2, "new region");
      in.Region(region);
      in.Unit(a1);
      w.UnitStatus[a1] = static_cast<uint8_t>(4 + region);
      r.Subtype = 4;
      r.RegionOrProduct = w.UnitRegions[a1];  // the region the unit leaves
      r.Destination = region;
      lead = P.UnitMoveParameters(r.RegionOrProduct, 3 * region);
      break;
    }
    default:
      in.Refuse("not a structural decision");
  }
  r.DecisionDay = RoundDay(in.GameDate());
  r.EffectiveDay = RoundDay(in.GameDate() + lead);
  in.AppendToFile(DecisionFile::Structural, r);

  // The one-off cost, from the cash balance. (For a new product the catalogue number stands
  // where the others have their region.)
  const int region = r.RegionOrProduct;
  switch (kind) {
    case 0: {
      const float cost = P.RegionalParameters(region, 1) * 1000.0f;
      w.MarketEstablishmentCosts(a1) += cost;
      w.CashBalance -= cost;
      for (int p = 0; p < w.NumberOfAdoptedProducts; ++p) w.AdvertisingEffect(a1, p) = 1.0f;
      break;
    }
    case 1: {
      const float cost = P.ProductParameters(r.RegionOrProduct, 1) * 1000.0f;
      w.ProductAdoptionCosts(a1) += cost;
      w.CashBalance -= cost;
      for (int m = 0; m < w.NumberOfMarkets; ++m) w.AdvertisingEffect(m, a1) = 1.0f;
      w.DevelopmentLevel(a1) = 1.0f;
      break;
    }
    case 9: {
      const float cost = P.RegionalInvestmentParameters(0, region) * 1000.0f;
      w.ProjectDevelopmentCosts(a1) += cost;
      w.CashBalance -= cost;
      w.UnitProductivity(a1) = 0.0f;
      w.PlantCapacity(a1) = 0.0f;
      w.UnitWarehouseCapacity(a1) = 0.0f;
      break;
    }
    case 10: {
      const float cost = P.RegionalInvestmentParameters(2, region) * 1000.0f;
      w.UnitAbolishmentCosts += cost;
      w.CashBalance -= cost;
      break;
    }
    case 11: {
      const int to = r.Destination;
      const float c1 = P.UnitMoveParameters(region, 3 * to + 1) * 1000.0f;
      w.UnitMoveCosts += c1;
      const float bookValue = w.BuildingsOriginalValue(a1) + w.WarehousesOriginalValue(a1) -
                              w.BuildingsDepreciation(a1) - w.WarehousesDepreciation(a1);
      const float c2 = static_cast<float>(Round(bookValue * P.UnitMoveParameters(region, 3 * to + 2) / 100.0f));
      w.UnitMoveCosts += c2;
      w.CashBalance -= static_cast<double>(c1) + static_cast<double>(c2);
      break;
    }
    default:
      break;
  }

  in.AppendPendingAndQueue(in.Model().StructuralDecisions, r, static_cast<float>(r.EffectiveDay), kind);
}

// Development (4): paid at once, in effect from the effective day.
void DevelopmentDecision(IntakeCall& in) {
  in.LoadBlocks(blocks::kDevelopment);
  CompanyData& w = in.Work();
  const uint8_t product = in.Byte(1, "product position");
  in.Product(product);
  // Held in 32 bits: a development budget above 32,767 is an ordinary amount.
  const float amount = static_cast<float>(in.Long(2, "development expenditure"));
  InvestmentDecisionRecord r;
  r.Target = product;
  r.Amount = amount;
  r.DecisionDay = RoundDay(in.GameDate());
  r.EffectiveDay = RoundDay(in.GameDate() + in.Params().ProductParameters(w.AdoptedProducts[product], 6));
  in.AppendToFile(DecisionFile::Development, r);
  w.DevelopmentCosts(product) += amount;
  w.CashBalance -= amount;
  in.AppendPendingAndQueue(in.Model().DevelopmentDecisions, r, static_cast<float>(r.EffectiveDay), in.Kind());
}

// Price (2), advertising (3) and reserved inventory (5): recorded at once and in effect from the
// effective day; advertising is paid at once.
void MarketDecision(IntakeCall& in) {
  const int kind = in.Kind();
  const ParameterTables& P = in.Params();
  const int NP = in.ctx().NumberOfProducts;

  // Kinds 2 and 5 touch no company data, yet need the corporation's own regions and products:
  // they take them from the live file's header, never from whatever a report left in WorkCompany.
  std::unique_ptr<CompanyData> header;
  const CompanyData* ids = nullptr;
  if (kind == 3) {
    in.LoadBlocks(blocks::kAdvertising);
    ids = &in.Work();
  } else {
    header = std::make_unique<CompanyData>();
    ReadCompanyFileHeader(in.ctx(), kLivePeriod, in.Corporation(), *header);
    ids = header.get();
  }
  const uint8_t at = in.Byte(1, kind == 5 ? "unit position" : "market position");
  const uint8_t product = in.Byte(2, "product position");
  const float value = in.Single(3, kind == 2 ? "price" : kind == 3 ? "advertising expenditure" : "reserved inventory");
  if (kind == 5) {
    if (at >= ids->NumberOfUnits) in.Refuse("the corporation has no unit " + std::to_string(at + 1));
  } else if (at >= ids->NumberOfMarkets) {
    in.Refuse("the corporation has no market " + std::to_string(at + 1));
  }
  if (product >= ids->NumberOfAdoptedProducts)
    in.Refuse("the corporation has no product in position " + std::to_string(product + 1));

  const int p = ids->AdoptedProducts[product];
  int region = 0;
  int row = 0;
  DecisionFile file = DecisionFile::Prices;
  switch (kind) {
    case 2: region = ids->MarketRegions[at]; row = 2 + 2 * NP + p; file = DecisionFile::Prices; break;
    case 3: region = ids->MarketRegions[at]; row = 2 + 8 * NP + p; file = DecisionFile::Advertising; break;
    case 5: region = ids->UnitRegions[at]; row = 2 + 9 * NP + p; file = DecisionFile::ReservedInventory; break;
    default: in.Refuse("not a market decision");
  }
  MarketDecisionRecord r;
  r.Market = at;
  r.Product = product;
  r.Value = value;
  r.DecisionDay = in.GameDay();
  r.EffectiveDay = RoundDay(in.GameDate() + P.RegionalParameters(region, row));
  in.AppendToFile(file, r);

  if (kind == 3) {
    CompanyData& w = in.Work();
    w.AdvertisingCosts(at, product) += value;
    w.CashBalance -= value;
  }
  DecisionModel& m = in.Model();
  PendingList<MarketDecisionRecord>& list =
      kind == 2 ? m.PriceDecisions : kind == 3 ? m.AdvertisingDecisions : m.ReservedInventoryDecisions;
  in.AppendPendingAndQueue(list, r, static_cast<float>(r.EffectiveDay), kind);
}

}  // namespace

void IntakeStructuralDecision(IntakeCall& in) { StructuralDecision(in); }
void IntakeMarketDecision(IntakeCall& in) { MarketDecision(in); }
void IntakeDevelopmentDecision(IntakeCall& in) { DevelopmentDecision(in); }

}  // namespace krvg
