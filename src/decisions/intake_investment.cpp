// Intake of the investments at a corporate unit: productivity improvement (12), plant capacity
// (13) and warehouse capacity (14). The money is paid at once; the investment is applied to the
// unit when its effective day comes.
#include <string>

#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake_finance.h"

namespace krvg {

void IntakeInvestment(IntakeCall& in) {
  const int kind = in.Kind();
  const ParameterTables& P = in.Params();

  // The cash and the one value the kind raises.
  in.LoadBlocks(kind == 12   ? blocks::kImprovementInvestment
               : kind == 13 ? blocks::kCapacityInvestment
                            : blocks::kWarehouseInvestment);
  CompanyData& w = in.Work();

  const uint8_t unit = in.Byte(1, "the unit");
  in.Unit(unit);
  const float amount = in.Single(2, "the amount");
  const int region = w.UnitRegions[unit];
  in.Region(region);

  // What differs between the kinds: lead time, fixed cost, the value raised, file and list.
  float lead = 0.0f;
  double fixedCost = 0.0;
  float* value = nullptr;
  DecisionFile file = DecisionFile::Improvement;
  PendingList<InvestmentDecisionRecord>* list = nullptr;
  switch (kind) {
    case 12:
      lead = P.ImprovementParameters(region, 4);
      value = &w.ProductionImprovementCosts(unit);
      file = DecisionFile::Improvement;
      list = &in.Model().ImprovementDecisions;
      break;
    case 13:
      lead = P.RegionalInvestmentParameters(6, region);
      fixedCost = P.RegionalInvestmentParameters(5, region) * 1000.0;
      value = &w.BuildingsOriginalValue(unit);
      file = DecisionFile::CapacityInvestment;
      list = &in.Model().CapacityDecisions;
      break;
    default:
      lead = P.RegionalInvestmentParameters(9, region);
      fixedCost = P.RegionalInvestmentParameters(8, region) * 1000.0;
      value = &w.WarehousesOriginalValue(unit);
      file = DecisionFile::WarehouseInvestment;
      list = &in.Model().WarehouseDecisions;
      break;
  }

  InvestmentDecisionRecord r;
  r.Target = unit;
  r.Amount = amount;
  r.DecisionDay = in.GameDay();
  // The lead time counts from the moment of the decision, then the day is floored: 18:00 plus
  // 30.25 days is the start of the 31st day after.
  r.EffectiveDay = CLng(Int(in.GameDate() + static_cast<double>(lead)));
  in.AppendToFile(file, r);

  // Paid at once: the amount and, for plant and warehouses, the fixed cost of the region.
  const double cost = static_cast<double>(amount) + fixedCost;
  *value = static_cast<float>(*value + cost);
  w.CashBalance -= cost;

  in.AppendPendingAndQueue(*list, r, static_cast<float>(r.EffectiveDay), kind);
}

}  // namespace krvg
