#include "engine/market_model.h"

#include <algorithm>
#include <cmath>

#include "data/vb.h"
#include "decisions/queue.h"
#include "engine/game_context.h"
#include "engine/response_functions.h"

namespace krvg {

namespace {

// A daily amount, worked out in double precision, added to a single-precision table.
void Add(float& total, double amount) { total = static_cast<float>(static_cast<double>(total) + amount); }

// The world's counts, held to the tables: a count beyond them cannot index anything.
int Regions(const GameContext& ctx) { return std::min<int>(ctx.NumberOfRegions, kMaxEntities); }
int Products(const GameContext& ctx) { return std::min<int>(ctx.NumberOfProducts, kMaxEntities); }

bool Bit(int32_t mask, int i) { return ((static_cast<uint32_t>(mask) >> i) & 1u) != 0; }

const std::array<float, 101>& CurrentIndexRow(const GameContext& ctx) {
  static const std::array<float, 101> kEmpty{};
  const auto& table = ctx.PriceIndexTable;
  if (table.empty()) return kEmpty;
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(std::clamp<int>(ctx.PriceTableIndex, 0, last))];
}

float Series(const GameContext& ctx, int series) {
  CheckIndex("price-index series", series, 101);
  return CurrentIndexRow(ctx)[static_cast<size_t>(series)];
}

// An order loop always ends: each pass either serves the rest of the orders or empties the free
// stock of one unit; the bound only guards against stock figures that are not numbers.
constexpr int kMaxSalePasses = 4 * kMaxEntities + 4;

}  // namespace

float PrimeRate(const GameContext& ctx) { return Series(ctx, 1); }
float BusinessCycleIndex(const GameContext& ctx, int r) { return Series(ctx, 2 + 3 * r); }
float ProductivityIndex(const GameContext& ctx, int r) { return Series(ctx, 3 + 3 * r); }

void StartMarketDay(GameContext& ctx) {
  MarketModelState& m = ctx.Market;
  m.PreviousAttraction.clear();
  for (int r = 0; r < Regions(ctx); ++r)
    for (int p = 0; p < Products(ctx); ++p) m.PreviousAttraction(r, p) = m.Offers.TotalAttraction(r, p);
  m.Offers = OfferStatistics{};
}

void BookOrdersAndSales(GameContext& ctx, int month, DaySales& sales) {
  CompanyData& w = ctx.WorkCompany;
  const MarketModelState& m = ctx.Market;
  const int P = ctx.NumberOfProducts;
  const double today = Int(ctx.GameDate);

  for (int i = 0; i < w.NumberOfMarkets; ++i) {
    const int r = w.MarketRegions[static_cast<size_t>(i)];
    for (int j = 0; j < w.NumberOfAdoptedProducts; ++j) {
      const int p = w.AdoptedProducts[static_cast<size_t>(j)];
      const float price = w.CurrentPrices(i, j);

      // The offer's share of yesterday's market, by its attraction today.
      double orders = 0.0;
      const float previous = m.PreviousAttraction(r, p);
      if (previous > 0.0f) {
        orders = static_cast<double>(ComputePowerResponse(ctx, price, r, p)) * w.DevelopmentLevel(j) *
                 w.AdvertisingEffect(i, j) * m.MarketVolume(r, p) / previous;
      }
      orders /= 30.0;  // the volume is a month's
      Add(w.MonthlyOrders(i, j, month), orders);
      Add(w.OrdersReceived(i, j), orders);

      // Served from the unit of the market's region with the most free stock (the later unit
      // on a tie), then the next, until the orders are served or no unit has free stock left.
      double remaining = orders;
      for (int pass = 0; remaining > 0.0 && pass < kMaxSalePasses; ++pass) {
        int chosen = -1;
        float best = 0.0f;
        for (int u = 0; u < w.NumberOfUnits; ++u) {
          const float free = w.InventoryAvailable(u, j) - w.ReservedInventoryLevels(u, j);
          if (free >= best && w.UnitRegions[static_cast<size_t>(u)] == r) {
            chosen = u;
            best = free;
          }
        }
        const double q = std::min(remaining, static_cast<double>(best));
        if (chosen < 0 || !(q > 0.0)) break;  // the rest of the orders is lost
        const int u = chosen;
        const double revenue = q * price;

        // The customer pays after the region's payment term; no cash moves today.
        ReceivableRecord rec;
        rec.Unit = static_cast<uint8_t>(u);
        rec.Product = static_cast<uint8_t>(j);
        rec.Amount = static_cast<float>(revenue);
        rec.SaleDay = static_cast<int32_t>(today);
        rec.PaymentDay = CLng(today + ctx.Params.RegionalParameters(r, 9 * P + 3));
        sales.Receivables.push_back(rec);

        // The goods leave the stock at its average cost.
        if (w.InventoryAvailable(u, j) != 0.0f) {
          const double cost = q * w.FinishedGoodsValue(u, j) / w.InventoryAvailable(u, j);
          Add(w.CostOfGoodsSold(u, j), cost);
          Add(w.FinishedGoodsValue(u, j), -cost);
        }
        Add(w.InventoryAvailable(u, j), -q);
        Add(w.SalesVolume(u, j), q);
        Add(w.Turnover(u, j), revenue);
        Add(w.TradeDebtors(u, j), revenue);
        Add(w.MonthlyRevenue(u, j, month), revenue);
        Add(w.MonthlySalesVolume(u, j, month), q);
        remaining -= q;
      }
    }
  }
}

void BookDecay(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  const int P = ctx.NumberOfProducts;
  for (int j = 0; j < w.NumberOfAdoptedProducts; ++j) {
    const int p = w.AdoptedProducts[static_cast<size_t>(j)];
    w.DevelopmentLevel(j) = static_cast<float>(
        w.DevelopmentLevel(j) * ComputeDecayFactor(ctx.Params.ProductParameters(p, 5) / 3.0f));
    for (int i = 0; i < w.NumberOfMarkets; ++i) {
      const int r = w.MarketRegions[static_cast<size_t>(i)];
      w.AdvertisingEffect(i, j) = static_cast<float>(
          w.AdvertisingEffect(i, j) * ComputeDecayFactor(ctx.Params.RegionalParameters(r, 2 + 7 * P + p) / 3.0f));
    }
  }
}

void BookAdministration(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  // General administration: once for every region the corporation has a unit in, whatever the
  // unit's status and however many units stand there.
  for (int g = 0; g < Regions(ctx); ++g) {
    bool present = false;
    for (int u = 0; u < w.NumberOfUnits && !present; ++u) present = w.UnitRegions[static_cast<size_t>(u)] == g;
    if (!present) continue;
    const double cost = ctx.Params.RegionalInvestmentParameters(12, g) * 1000.0 / 360.0;
    Add(w.GeneralAdministrationCosts, cost);
    w.CashBalance -= cost;
  }
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    const float cost = static_cast<float>(ctx.Params.ImprovementParameters(r, 7) * 1000.0 / 360.0);
    Add(w.UnitAdministrationCosts(u), cost);
    w.CashBalance -= cost;
  }
}

void BookProductivityAndOverheads(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    w.UnitProductivity(u) = static_cast<float>(
        w.UnitProductivity(u) * ComputeDecayFactor(ctx.Params.ImprovementParameters(r, 0) / 3.0f));
  }
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    // The effective capacity: the region's productivity index and the unit's overtime.
    const float x = static_cast<float>(static_cast<double>(ProductivityIndex(ctx, r)) / 100.0 *
                                       (w.OvertimeLevel(u) / 100.0 + 1.0) * w.PlantCapacity(u));
    const double cost = static_cast<double>(ComputeUShapedCost(ctx, x, r)) / 30.0;
    Add(w.ProductionOverheads(u), cost);
    w.CashBalance -= cost;
  }
}

void BookHoldingCosts(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    const double cost = static_cast<double>(ctx.Params.ImprovementParameters(r, 6)) * w.MaterialsAvailableValue(u) / 36000.0;
    Add(w.RawMaterialsHoldingCosts(u), cost);
    w.CashBalance -= cost;
  }
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    float items = 0.0f;
    double value = 0.0;
    for (int j = 0; j < w.NumberOfAdoptedProducts; ++j) {
      items += w.InventoryAvailable(u, j);
      value += w.FinishedGoodsValue(u, j);
    }
    double cost = 0.0;
    if (items > 0.0f) {
      // What fits into the unit's warehouse costs half the rate, the rest the full rate.
      const double inside = std::min(items, w.UnitWarehouseCapacity(u));
      const double rate = ctx.Params.ImprovementParameters(r, 5);
      cost = value * (inside / items) * (rate * 0.5) / 36000.0 + value * ((items - inside) / items) * rate / 36000.0;
    }
    Add(w.FinishedGoodsHoldingCosts(u), cost);
    w.CashBalance -= cost;
  }
}

void BookDepreciation(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  // Straight-line on the acquisition value, a quarter's percentage spread over 90 days, until the
  // whole value is written off; the capacity shrinks at the same daily rate while it lasts.
  auto depreciate = [](float& original, float& depreciation, float& capacity, double percentPerQuarter) {
    if (!(original - depreciation > 0.0f)) return;
    const double rate = percentPerQuarter / 90.0 / 100.0;
    depreciation = static_cast<float>(std::min(static_cast<double>(depreciation) + original * rate,
                                               static_cast<double>(original)));
    capacity = static_cast<float>(std::max(0.0, (1.0 - rate) * capacity));
  };
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int r = w.UnitRegions[static_cast<size_t>(u)];
    depreciate(w.BuildingsOriginalValue(u), w.BuildingsDepreciation(u), w.PlantCapacity(u),
               ctx.Params.RegionalInvestmentParameters(10, r));
    depreciate(w.WarehousesOriginalValue(u), w.WarehousesDepreciation(u), w.UnitWarehouseCapacity(u),
               ctx.Params.RegionalInvestmentParameters(11, r));
  }
}

void BookInterest(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  const auto& F = ctx.Params.FinanceParameters;
  const float prime = PrimeRate(ctx);
  // Interest only accrues here; accounts 0 and 1 are settled on 1 January, loans with their
  // instalments.
  for (int b = 0; b < w.NumberOfAccounts; ++b) {
    auto accrue = [&](double interest) {
      Add(w.AccruedInterest(b), interest);
      Add(w.AccountInterest(b), interest);
    };
    switch (w.AccountTypes[static_cast<size_t>(b)]) {
      case 0: {  // the current account, credit side
        w.InterestRates(b) = prime * F(1);
        accrue(std::max(w.CashBalance, 0.0) * w.InterestRates(b) / 36000.0);
        break;
      }
      case 1: {  // the overdraft: interest on what is used, the facility charge, the excess
        w.InterestRates(b) = prime * F(2);
        w.FacilityChargeRate = prime * F(5);
        w.ExcessOverdraftRate = prime * F(6);
        const double used = std::min(w.CashBalance, 0.0);
        accrue(used * w.InterestRates(b) / 36000.0);
        const double charge = -static_cast<double>(w.FacilityChargeRate) * w.OverdraftFacility / 36000.0;
        Add(w.FacilityCharges, charge);
        accrue(charge);
        const double beyond = used + w.OverdraftFacility;
        if (beyond < 0.0) {
          const double excess = beyond * w.ExcessOverdraftRate / 36000.0;
          Add(w.ExcessOverdraftInterest, excess);
          accrue(excess);
        }
        break;
      }
      case 2:
      case 3: {  // loans: principal and repayments are stored negative
        const double owed = static_cast<double>(w.AccountPrincipal(b)) - w.RegularRepayments(b) - w.VoluntaryRepayments(b);
        accrue(owed * w.InterestRates(b) / 36000.0);
        break;
      }
      default:
        break;
    }
  }
}

void AddOffers(GameContext& ctx, OfferStatistics& offers) {
  CompanyData& w = ctx.WorkCompany;
  for (int j = 0; j < w.NumberOfAdoptedProducts; ++j) {
    const int p = w.AdoptedProducts[static_cast<size_t>(j)];
    CheckIndex("market product", p, kMaxEntities);
    if (Bit(w.AvailableProductsMask, j)) {
      int16_t& n = offers.AdopterCount[static_cast<size_t>(p)];
      float& average = offers.AverageDevelopment[static_cast<size_t>(p)];
      average = static_cast<float>((static_cast<double>(n) * average + w.DevelopmentLevel(j)) / (n + 1));
      ++n;
    }
    for (int i = 0; i < w.NumberOfMarkets; ++i) {
      const float price = w.CurrentPrices(i, j);
      if (!Bit(w.OpenMarketsMask, i) || !(price > 0.0f)) continue;
      const int r = w.MarketRegions[static_cast<size_t>(i)];
      const int k = offers.OfferCount(r, p);
      offers.AveragePrice(r, p) = static_cast<float>((static_cast<double>(k) * offers.AveragePrice(r, p) + price) / (k + 1));
      offers.AverageAdvertising(r, p) =
          static_cast<float>((static_cast<double>(k) * offers.AverageAdvertising(r, p) + w.AdvertisingEffect(i, j)) / (k + 1));
      Add(offers.TotalAttraction(r, p),
          static_cast<double>(ComputePowerResponse(ctx, price, r, p)) * w.DevelopmentLevel(j) * w.AdvertisingEffect(i, j));
      offers.OfferCount(r, p) = static_cast<int16_t>(k + 1);
    }
  }
}

void BookDailyFigures(GameContext& ctx, int month, OfferStatistics& offers, DaySales& sales) {
  BookOrdersAndSales(ctx, month, sales);
  BookDecay(ctx);
  BookAdministration(ctx);
  BookProductivityAndOverheads(ctx);
  BookHoldingCosts(ctx);
  BookDepreciation(ctx);
  BookInterest(ctx);
  AddOffers(ctx, offers);
}

void CommitSales(GameContext& ctx, int c, const DaySales& sales) {
  DecisionModel& m = ctx.Decisions;
  for (const ReceivableRecord& rec : sales.Receivables) {
    const int index = AppendPendingRecord(m.SalesReceivables, c, rec);
    AppendQueueEntry(m, static_cast<float>(rec.PaymentDay), Code(DecisionKind::CustomerPayment), c, index);
  }
}

void SetMarketVolumes(GameContext& ctx) {
  MarketModelState& m = ctx.Market;
  const OfferStatistics& o = m.Offers;
  for (int r = 0; r < Regions(ctx); ++r) {
    for (int p = 0; p < Products(ctx); ++p) {
      const double s = ComputeSeasonalFactor(ctx, r, p);
      const double v = s * BusinessCycleIndex(ctx, r) * ComputePowerResponse(ctx, o.AveragePrice(r, p), r, p) *
                       o.AverageAdvertising(r, p) * o.AverageDevelopment[static_cast<size_t>(p)] / 100.0;
      // The volume grows with the number of sellers; the average advertising counts twice.
      m.MarketVolume(r, p) = static_cast<float>(v * 1.2 * o.OfferCount(r, p) * o.AverageAdvertising(r, p));
    }
  }
}

}  // namespace krvg
