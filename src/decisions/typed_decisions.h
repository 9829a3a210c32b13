// The decisions a corporation can take, one value type per kind, each with the names of its own
// values. Whoever decides (a decision window, the automatic rules) fills one and submits it:
//
//   PriceDecision{.market = 0, .product = 1, .price = 2400}.Submit(ctx, corporation);
//
// Submit hands the values to the intake in the order the kind reads them, so nobody outside the
// intake counts positions. The fields stand in that same order. Positions are from 0; amounts are
// money units; days are day numbers.
#pragma once

#include <cstdint>
#include <string>

#include "decisions/decision_context.h"
#include "decisions/intake.h"

namespace krvg {

// ---- structure ---------------------------------------------------------------------------------

// A market in a region, at the next free market position.
struct NewMarket {
  int position = 0;
  int region = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// A catalogue product adopted at the next free product position.
struct NewProduct {
  int position = 0;
  int product = 0;  // catalogue number
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// A corporate unit built in a region, at the next free unit position.
struct NewUnit {
  int position = 0;
  int region = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct AbolishUnit {
  int unit = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct MoveUnit {
  int unit = 0;
  int region = 0;  // where it goes
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Clears the structure in WorkCompany and the structural decision file (the live file keeps it).
struct ResetStructure {
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// ---- markets -----------------------------------------------------------------------------------

struct PriceDecision {
  int market = 0;
  int product = 0;  // position among the adopted products
  double price = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct AdvertisingDecision {
  int market = 0;
  int product = 0;
  double amount = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct DevelopmentDecision {
  int product = 0;
  double amount = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// The stock of a product a unit keeps back from sale.
struct ReservedInventoryDecision {
  int unit = 0;
  int product = 0;
  double quantity = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// ---- production and materials ------------------------------------------------------------------

struct ProductionBatch {
  int unit = 0;
  int product = 0;
  double lot = 0;  // items
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// A unit's overtime, in percent, in force at once.
struct OvertimeDecision {
  int unit = 0;
  double percentage = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Names the batch by what it was ordered with: unit, product, lot and start day.
struct CancelProductionOrder {
  int unit = 0;
  int product = 0;
  double lot = 0;
  int32_t startDay = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Materials bought from the vendor for a unit.
struct MaterialPurchase {
  int unit = 0;
  double tons = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Materials moved from one unit to another.
struct MaterialMove {
  int to = 0;
  int from = 0;
  double tons = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

enum class ShipmentMode : int { Regular = 0, Express = 1 };

// Finished goods sent from one unit to another.
struct Shipment {
  int from = 0;
  double quantity = 0;
  int to = 0;
  int product = 0;
  ShipmentMode mode = ShipmentMode::Regular;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// ---- investment and finance --------------------------------------------------------------------

struct ImprovementInvestment {
  int unit = 0;
  double amount = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct CapacityInvestment {
  int unit = 0;
  double amount = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct WarehouseInvestment {
  int unit = 0;
  double amount = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct LoanApplication {
  int loanType = 0;       // 1 overdraft, 2 straight, 3 annuity; + 100 granted at once
  double amount = 0;
  int32_t effectiveDay = 0;
  int repaymentCode = 0;  // years x 10 + frequency (0 quarterly, 1 annual, 2 monthly)
  double rate = 0;        // percent a year
  int account = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Queues the pending loan application again.
struct LoanApplicationUpdate {
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// A purchase (amount above 0) or sale (below 0) of a security.
struct SecurityTransaction {
  int security = 0;
  double amount = 0;
  int32_t day = 0;  // the day it was decided; the intake books it on the game's day
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct SurveyOrder {
  int count = 0;  // how many surveys of this kind
  int surveyClass = 0;
  int type = 0;
  int firstLevel = 0;
  int secondLevel = 0;
  int thirdLevel = 0;
  int option = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Assets sold: three characters an asset, its type, unit (or security) and product as codes.
struct AssetSale {
  std::string assets;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

struct StockIssueApplication {
  double shareCapital = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// The answer to a stock-issue application, naming it by its amount and day.
struct StockIssueApproval {
  bool approved = false;
  double shareCapital = 0;
  int32_t applicationDay = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

// Which decision areas a workstation may decide in, as the two halves of the mask.
struct DecisionAuthorities {
  int32_t low = 0;
  int32_t high = 0;
  IntakeResult Submit(DecisionContext& ctx, int corporation) const;
};

}  // namespace krvg
