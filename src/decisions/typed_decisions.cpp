/*
 * Gives each decision kind a typed Submit: it lists its fields as plain numbers in the order the
 * kind reads them, Send packs these into a DecisionValues, and SubmitDecision handles the rest.
 * Some types share one kind. An overtime order and a production batch both go as ProductionOrder,
 * and a vendor purchase and a move between units both go as MaterialPurchase, told apart by the
 * product or source value. AssetSale alone passes text, in s1, and sends no numbers.
 */
#include "decisions/typed_decisions.h"

#include <initializer_list>
#include <utility>

#include "decisions/decision_model.h"

namespace krvg {

namespace {

// The intake's values of one decision: a1, a2, ... in the order given, the rest 0.
IntakeResult Send(DecisionContext& ctx, int corporation, DecisionKind kind, std::initializer_list<double> a,
                  std::string s1 = {}) {
  DecisionValues v;
  v.corporation = corporation;
  // The kind travels as its integer value.
  v.kind = static_cast<int>(kind);
  size_t i = 0;
  // at() throws std::out_of_range if a kind lists more values than v.a holds, so a wrong count
  // fails before anything is submitted.
  for (double x : a) v.a.at(i++) = x;
  v.s1 = std::move(s1);
  return SubmitDecision(ctx, v);
}

}  // namespace

IntakeResult NewMarket::Submit(DecisionContext& ctx, int corporation) const {
  // Position first, then region, in the same order as the fields.
  return Send(ctx, corporation, DecisionKind::EstablishMarket, {double(position), double(region)});
}
IntakeResult NewProduct::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::AdoptProduct, {double(position), double(product)});
}
IntakeResult NewUnit::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::EstablishUnit, {double(position), double(region)});
}
IntakeResult AbolishUnit::Submit(DecisionContext& ctx, int corporation) const {
  // Abolishing sends one value, the unit; every later slot is left as Send leaves it.
  return Send(ctx, corporation, DecisionKind::AbolishUnit, {double(unit)});
}
IntakeResult MoveUnit::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::MoveUnit, {double(unit), double(region)});
}
IntakeResult ResetStructure::Submit(DecisionContext& ctx, int corporation) const {
  // An empty list: the kind alone says what to do.
  return Send(ctx, corporation, DecisionKind::ResetStructure, {});
}

IntakeResult PriceDecision::Submit(DecisionContext& ctx, int corporation) const {
  // Market and product come first and the price third, so its position is the same for each market
  // decision.
  return Send(ctx, corporation, DecisionKind::SetPrice, {double(market), double(product), price});
}
IntakeResult AdvertisingDecision::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::SetAdvertising, {double(market), double(product), amount});
}
IntakeResult DevelopmentDecision::Submit(DecisionContext& ctx, int corporation) const {
  // A development has no market, so the amount moves up to the second slot.
  return Send(ctx, corporation, DecisionKind::SetDevelopment, {double(product), amount});
}
IntakeResult ReservedInventoryDecision::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::SetReservedInventory, {double(unit), double(product), quantity});
}

IntakeResult ProductionBatch::Submit(DecisionContext& ctx, int corporation) const {
  // The lot goes in the third slot, where an overtime order puts its percentage.
  return Send(ctx, corporation, DecisionKind::ProductionOrder, {double(unit), double(product), lot});
}
IntakeResult OvertimeDecision::Submit(DecisionContext& ctx, int corporation) const {
  // An order for the product number kOvertimeProduct sets the overtime instead of making a batch.
  return Send(ctx, corporation, DecisionKind::ProductionOrder,
              {double(unit), double(ProductionOrderRecord::kOvertimeProduct), percentage});
}
IntakeResult CancelProductionOrder::Submit(DecisionContext& ctx, int corporation) const {
  // The start day is passed as a double together with unit, product and lot, and the four values
  // name the batch.
  return Send(ctx, corporation, DecisionKind::CancelProductionOrder,
              {double(unit), double(product), lot, double(startDay)});
}
IntakeResult MaterialPurchase::Submit(DecisionContext& ctx, int corporation) const {
  // The vendor number fills the source slot that MaterialMove fills with its from unit; the
  // receiving unit comes first in both.
  return Send(ctx, corporation, DecisionKind::MaterialPurchase,
              {double(unit), double(MaterialDecisionRecord::kVendor), tons});
}
IntakeResult MaterialMove::Submit(DecisionContext& ctx, int corporation) const {
  // To comes before from, the reverse of Shipment.
  return Send(ctx, corporation, DecisionKind::MaterialPurchase, {double(to), double(from), tons});
}
IntakeResult Shipment::Submit(DecisionContext& ctx, int corporation) const {
  // The values follow the field order, with the mode sent as its number, 0 or 1.
  return Send(ctx, corporation, DecisionKind::Shipment,
              {double(from), quantity, double(to), double(product), double(static_cast<int>(mode))});
}

IntakeResult ImprovementInvestment::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::ImprovementInvestment, {double(unit), amount});
}
IntakeResult CapacityInvestment::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::CapacityInvestment, {double(unit), amount});
}
IntakeResult WarehouseInvestment::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::WarehouseInvestment, {double(unit), amount});
}
IntakeResult LoanApplication::Submit(DecisionContext& ctx, int corporation) const {
  // Six values; the loan type and repayment code travel as numbers and keep the encodings given in
  // the fields' comments.
  return Send(ctx, corporation, DecisionKind::LoanApplication,
              {double(loanType), amount, double(effectiveDay), double(repaymentCode), rate, double(account)});
}
IntakeResult LoanApplicationUpdate::Submit(DecisionContext& ctx, int corporation) const {
  // No values, so only the kind and the corporation reach the intake.
  return Send(ctx, corporation, DecisionKind::LoanApplicationUpdate, {});
}
IntakeResult SecurityTransaction::Submit(DecisionContext& ctx, int corporation) const {
  // The day travels as the third value, whatever day the intake books the transaction on.
  return Send(ctx, corporation, DecisionKind::SecurityTransaction, {double(security), amount, double(day)});
}
IntakeResult SurveyOrder::Submit(DecisionContext& ctx, int corporation) const {
  // Seven values, the most of any kind: the count, the class, the type, the three levels and the
  // option.
  return Send(ctx, corporation, DecisionKind::SurveyOrder,
              {double(count), double(surveyClass), double(type), double(firstLevel), double(secondLevel),
               double(thirdLevel), double(option)});
}
IntakeResult AssetSale::Submit(DecisionContext& ctx, int corporation) const {
  // No numbers; the asset list goes as text.
  return Send(ctx, corporation, DecisionKind::AssetSale, {}, assets);
}
IntakeResult StockIssueApplication::Submit(DecisionContext& ctx, int corporation) const {
  return Send(ctx, corporation, DecisionKind::StockIssueApplication, {shareCapital});
}
IntakeResult StockIssueApproval::Submit(DecisionContext& ctx, int corporation) const {
  // The answer goes as 1.0 or 0.0 first, followed by the amount and the day of the application it
  // answers.
  return Send(ctx, corporation, DecisionKind::StockIssueApproval,
              {approved ? 1.0 : 0.0, shareCapital, double(applicationDay)});
}
IntakeResult DecisionAuthorities::Submit(DecisionContext& ctx, int corporation) const {
  // Both halves of the mask are 32-bit integers, which a double holds exactly, so no bits are lost
  // on the way.
  return Send(ctx, corporation, DecisionKind::SetDecisionAuthorities, {double(low), double(high)});
}

}  // namespace krvg
