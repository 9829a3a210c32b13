// Intake of shipments (8): goods leave one unit at their average stock value, the transport cost
// is paid at once, and goods and value are in transit to the receiving unit until they arrive.
#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake.h"

namespace krvg {

void IntakeShipment(IntakeCall& in) {
  in.LoadBlocks(blocks::kShipment);
  const uint8_t f = in.Byte(1, "sending unit");
  const float q = in.Single(2, "quantity");
  const uint8_t t = in.Byte(3, "receiving unit");
  const uint8_t p = in.Byte(4, "product position");
  const uint8_t mode = in.Byte(5, "mode");
  in.Unit(f);
  in.Unit(t);
  in.Product(p);
  if (mode > 1) in.Refuse("a shipment goes by regular (0) or express (1) transport");
  CompanyData& w = in.Work();
  const ParameterTables& P = in.Params();
  const auto& T = mode == 0 ? P.RegularTariff : P.ExpressTariff;
  const int rf = w.UnitRegions[f];
  const int rt = w.UnitRegions[t];

  TransportRecord r;
  r.FromUnit = f;
  r.Amount = q;
  r.ToUnit = t;
  r.Product = p;
  r.DecisionDay = in.GameDay();
  // Counted from the start of the decision day.
  r.ArrivalDay = CLng(Int(in.GameDate()) + T(rf, 3 * rt));
  r.Mode = mode;
  in.AppendToFile(DecisionFile::Transportation, r);

  // The average stock value of the product at the sending unit.
  const float v = w.InventoryAvailable(f, p) != 0.0f ? q * w.FinishedGoodsValue(f, p) / w.InventoryAvailable(f, p) : 0.0f;
  w.FinishedGoodsValue(f, p) -= v;
  // The fixed part is charged even when nothing of value moves.
  const float c = v * T(rf, 3 * rt + 2) / 100.0f + T(rf, 3 * rt + 1);
  w.GoodsInTransitValue(t, p) += v + c;
  w.GoodsInTransitVolume(t, p) += q;
  w.GoodsDeliveredVolume(f, p) += q;
  w.GoodsDeliveredValue(f, p) += v;
  w.InventoryAvailable(f, p) -= q;
  w.CashBalance -= c;
  w.TransportCosts(f) += c;

  in.AppendPendingAndQueue(in.Model().TransportActivities, r, static_cast<float>(r.ArrivalDay),
                           Code(DecisionKind::Shipment));
}

}  // namespace krvg
