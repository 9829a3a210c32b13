#include "engine/automatic_decisions.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/decision_model.h"
#include "decisions/typed_decisions.h"
#include "engine/daily_step.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

bool Bit(int32_t mask, int i) { return i >= 0 && i < 32 && ((static_cast<uint32_t>(mask) >> i) & 1u) != 0; }

// The indices 0 to n - 1, upwards or downwards.
std::vector<int> ScanOrder(int n, bool upward) {
  std::vector<int> order;
  for (int k = 0; k < n; ++k) order.push_back(upward ? k : n - 1 - k);
  return order;
}

class AutomaticRun {
 public:
  AutomaticRun(GameContext& ctx, int c) : ctx_(ctx), c_(c) {}

  void Run() {
    ReadCompanyFile(ctx_, kWorkSlot, kLivePeriod, c_);
    if (!OpenNewMarket() && !AdoptNewProduct()) {
      BuildNewUnit();
      OpeningPrice();
      if (!BuyMaterials()) {
        InvestInCapacity();
        Production();
        ShipGoods();
      }
    }
    MonthlyAdvertising();
    Loan();
    W().CashBalance = CashAsFiled(W().CashBalance);
    WriteCompanyFile(ctx_, kWorkSlot, kLivePeriod, c_);
  }

 private:
  // The live state as the decisions taken so far in this call left it (the intake reloads what
  // it books into WorkCompany).
  CompanyData& W() { return ctx_.WorkCompany; }

  double Draw() { return ctx_.Random().Next(); }
  // A scan direction: upwards when the draw is below 0.5.
  bool DrawUpward() { return Draw() < 0.5; }

  // Whether the intake took the decision. A refusal by the game's rules is expected and passes in
  // silence; a data file the intake could not read or write is raised again, for the heartbeat to
  // stop the game on it.
  template <typename Decision>
  bool Submit(const Decision& d) {
    const IntakeResult result = d.Submit(ctx_, c_);
    if (result.fileFault) std::rethrow_exception(result.fileFault);
    return result.accepted;
  }
  // The decision log of the window on show follows the decisions of the corporation on display.
  void ShowLog(int code) {
    if (c_ == ctx_.OwnCorporation) ctx_.Hooks().ShowDecisionLog(static_cast<uint8_t>(c_), static_cast<int16_t>(code));
  }

  int Regions() const { return std::min<int>(ctx_.NumberOfRegions, kMaxEntities); }
  int Products() const { return std::min<int>(ctx_.NumberOfProducts, kMaxEntities); }
  int Markets() { return std::clamp<int>(W().NumberOfMarkets, 0, kMaxEntities); }
  int AdoptedProducts() { return std::clamp<int>(W().NumberOfAdoptedProducts, 0, kMaxEntities); }
  int Units() { return std::clamp<int>(W().NumberOfUnits, 0, kMaxEntities); }
  bool Operational(int u) { return W().UnitStatus[static_cast<size_t>(u)] == 0; }
  int UnitRegion(int u) { return W().UnitRegions[static_cast<size_t>(u)]; }
  float MaterialStock(int u) { return W().MaterialsAvailable(u) + W().MaterialsOnOrder(u) + W().MaterialsInTransit(u); }

  // A market in the first region (in scan order) that has none.
  bool OpenNewMarket() {
    const bool up = DrawUpward();
    for (int region : ScanOrder(Regions(), up)) {
      bool present = false;
      for (int i = 0; i < Markets(); ++i) present = present || W().MarketRegions[static_cast<size_t>(i)] == region;
      if (!present) return Submit(NewMarket{.position = W().NumberOfMarkets, .region = region});
    }
    return false;
  }

  // The first catalogue product (in scan order) not yet adopted.
  bool AdoptNewProduct() {
    const bool up = DrawUpward();
    for (int product : ScanOrder(Products(), up)) {
      bool adopted = false;
      for (int j = 0; j < AdoptedProducts(); ++j)
        adopted = adopted || W().AdoptedProducts[static_cast<size_t>(j)] == product;
      if (!adopted) return Submit(NewProduct{.position = W().NumberOfAdoptedProducts, .product = product});
    }
    return false;
  }

  // A unit in the first region that has fewer units than the corporation has products.
  void BuildNewUnit() {
    const bool up = DrawUpward();
    if (W().NumberOfUnits >= kMaxEntities) return;
    for (int region : ScanOrder(Regions(), up)) {
      int units = 0;
      for (int u = 0; u < Units(); ++u) units += UnitRegion(u) == region;
      if (units < W().NumberOfAdoptedProducts) {
        Submit(NewUnit{.position = W().NumberOfUnits, .region = region});
        return;
      }
    }
  }

  // An opening price for the first offer in effect that has none.
  void OpeningPrice() {
    const bool up = DrawUpward();
    for (int i : ScanOrder(Markets(), up)) {
      for (int j : ScanOrder(AdoptedProducts(), up)) {
        if (!Bit(W().OpenMarketsMask, i) || !Bit(W().AvailableProductsMask, j) || W().CurrentPrices(i, j) != 0.0f) continue;
        const double price = 2000.0 + 50.0 * Int((Draw() - 0.5) * 12.0);  // 1,700 to 2,250
        Submit(PriceDecision{.market = i, .product = j, .price = price});
        return;
      }
    }
  }

  // Materials from the vendor for the first operational unit that runs short of them.
  bool BuyMaterials() {
    const bool up = DrawUpward();
    for (int k : ScanOrder(Units(), up)) {
      const float stock = MaterialStock(k);
      if (!Operational(k) || !(stock < kMaterialReorderTons)) continue;
      float tons = 0.0f;
      if (up) {
        tons = MaxOf(0.0f, 30.0f - stock);
      } else {
        tons = MaxOf(0.0f, 40.0f - stock);
        if (tons > 0.0f) tons = static_cast<float>(MinOf(tons, 64.0f) * (1.0 - 0.2 * Draw()));
      }
      if (!(tons > 0.0f)) continue;
      const bool taken = Submit(MaterialPurchase{.unit = k, .tons = tons});
      if (taken) ShowLog(70);
      return taken;
    }
    return false;
  }

  // Capacity for the first operational unit with less than 5,000, up to 10,000.
  void InvestInCapacity() {
    const bool up = DrawUpward();
    for (int k : ScanOrder(Units(), up)) {
      const float perMillion = ctx_.Params.RegionalInvestmentParameters(4, UnitRegion(k));
      if (!Operational(k) || !(perMillion > 0.0f) || !(W().PlantCapacity(k) < 5000.0f) ||
          !(static_cast<double>(W().BuildingsOriginalValue(k)) * perMillion / 1000000.0 < 5000.0))
        continue;
      const float amount = static_cast<float>((10000.0 - W().PlantCapacity(k)) * 1000000.0 / perMillion);
      if (Submit(CapacityInvestment{.unit = k, .amount = amount})) ShowLog(130);
      return;
    }
  }

  // A batch for every product of every working unit whose stock runs low and for which the unit
  // has the material.
  void Production() {
    const bool up = DrawUpward();
    const int P = ctx_.NumberOfProducts;
    for (int k : ScanOrder(Units(), up)) {
      if (!(W().PlantCapacity(k) > 0.0f) || !Operational(k)) continue;
      for (int j : ScanOrder(AdoptedProducts(), up)) {
        const float stock = W().InventoryAvailable(k, j) + W().ProductionOrderVolume(k, j) +
                            W().WorkInProgressVolume(k, j) + W().GoodsInTransitVolume(k, j);
        if (!(stock < kProductionReorderItems)) continue;
        double lot = MaxOf(Round(1000.0 - stock), 0.0);
        const float m = ctx_.Params.ProductionParameters(0, UnitRegion(k) * P + W().AdoptedProducts[static_cast<size_t>(j)]);
        if (m > 0.0f) {
          lot = Round(MinOf(lot, static_cast<double>(MaterialStock(k)) / m));
          lot = 10.0 * Int(lot / 10.0);
        }
        if (lot * m <= W().MaterialsAvailable(k) && lot > 200.0) {
          if (Submit(ProductionBatch{.unit = k, .product = j, .lot = lot})) ShowLog(60);
        }
      }
    }
  }

  // 100 items to the first operational unit that has next to none of a product and none on the
  // way, from an operational unit that has plenty.
  void ShipGoods() {
    const bool up = DrawUpward();
    for (int f : ScanOrder(Units(), up)) {
      for (int t : ScanOrder(Units(), up)) {
        for (int j : ScanOrder(AdoptedProducts(), up)) {
          if (!Operational(f) || !Operational(t) || !(W().InventoryAvailable(f, j) > kShipmentFromItems) ||
              !(W().InventoryAvailable(t, j) < kShipmentToItems) || W().GoodsInTransitVolume(t, j) != 0.0f)
            continue;
          const auto mode = static_cast<ShipmentMode>(static_cast<int>(Round(Draw())));
          if (Submit(Shipment{.from = f, .quantity = 100, .to = t, .product = j, .mode = mode})) ShowLog(80);
          return;
        }
      }
    }
  }

  // Once a month, advertising for every offer in effect; the first corporation to come by in a
  // new month takes it, the others wait for the next month.
  void MonthlyAdvertising() {
    const int month = Month(ctx_.GameDate);
    if (!(month > ctx_.LastDecisionMonth || (month == 1 && ctx_.LastDecisionMonth == 12))) return;
    ctx_.LastDecisionMonth = static_cast<int16_t>(month);
    const bool up = DrawUpward();
    for (int i : ScanOrder(Markets(), up)) {
      for (int j : ScanOrder(AdoptedProducts(), up)) {
        if (!Bit(W().OpenMarketsMask, i) || !Bit(W().AvailableProductsMask, j)) continue;
        const double amount = 10000.0 * (1.0 + 0.2 * (Draw() - 0.5));  // 9,000 to 11,000
        Submit(AdvertisingDecision{.market = i, .product = j, .amount = amount});
      }
    }
  }

  // A loan granted at once when cash runs low, while an account is free for it.
  void Loan() {
    if (!(W().CashBalance < kLoanCashThreshold) || W().NumberOfAccounts >= 20) return;
    const int loanType = 102 + static_cast<int>(Round(Draw()));  // straight or annuity, granted at once
    const double amount = (2.0 + Round(Draw())) * 10000000.0;
    const double r3 = Draw();
    const int years = r3 < 0.25 ? 10 : r3 < 0.5 ? 20 : r3 < 0.75 ? 30 : 40;
    const double r4 = Draw();
    const int repaymentCode = years + (r4 < 0.34 ? 0 : r4 < 0.68 ? 1 : 2);
    const auto effectiveDay = static_cast<int32_t>(Round(ctx_.GameDate + 2.0));
    const double rate = loanType == 102 ? 14.0 : 15.0;
    Submit(LoanApplication{.loanType = loanType,
                           .amount = amount,
                           .effectiveDay = effectiveDay,
                           .repaymentCode = repaymentCode,
                           .rate = rate,
                           .account = 0});
  }

  GameContext& ctx_;
  int c_;
};

}  // namespace

void MakeAutomaticDecisions(GameContext& ctx, int c) {
  if (c < 1 || c > ctx.NumberOfCorporations || c >= kMaxEntities)
    throw std::invalid_argument("there is no corporation " + std::to_string(c) + " to decide for");
  const FileStore::Hold hold(ctx.Files());  // the live file is read once for all the decisions
  AutomaticRun(ctx, c).Run();
}

}  // namespace krvg
