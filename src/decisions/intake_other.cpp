// Intake of survey orders (17), asset sales (18), stock issue applications and their answers
// (19, 197), decision authorities (30) and the structure reset (100).
#include <stdexcept>
#include <string>
#include <vector>

#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake_finance.h"
#include "decisions/queue.h"

namespace krvg {

namespace {

// ---- survey prices ---------------------------------------------------------------------------

// The survey groups of the region-level forecasts: first row of their charges in
// RegionalParameters, counted from 9P.
int RegionalSurveyRow(int surveyClass, int surveyType) {
  if (surveyClass == 1 && surveyType == 1) return 4;   // business cycle index forecast
  if (surveyClass == 2 && surveyType == 1) return 11;  // regional productivity forecast
  if (surveyClass == 2 && surveyType == 2) return 18;  // wage level forecast
  return -1;
}

// First cell of the charges in SurveyParameters of the corporation-level surveys.
int CorporationSurveyCell(int surveyClass, int surveyType) {
  if (surveyClass == 2) {
    switch (surveyType) {
      case 3: return 0;         // products, markets and corporate units
      case 4: case 6: return 6; // production or warehouse capacity
      case 5: case 7: return 12;// capacity or warehouse utilisation
      default: return -1;
    }
  }
  if (surveyClass == 3) {
    switch (surveyType) {
      case 2: return 18;  // production improvements
      case 3: return 24;  // capacity investments
      case 4: return 30;  // warehouse investments
      default: return -1;
    }
  }
  return -1;
}

}  // namespace

SurveyPrice PriceSurvey(const DecisionContext& ctx, int surveyClass, int surveyType, int firstLevel,
                        int secondLevel, int thirdLevel, int option) {
  if (option < 0 || option > 2) throw std::out_of_range("a survey has the options 0 to 2");
  for (int level : {firstLevel, secondLevel, thirdLevel})
    if (level < 0 || level > kMaxEntities) throw std::out_of_range("a survey level code lies from 0 to 21");

  const ParameterTables& T = ctx.Params;
  const int P = ctx.NumberOfProducts;
  const int R = ctx.NumberOfRegions;
  const float C = static_cast<float>(ctx.NumberOfCorporations);
  const int o = option;
  float charge = 0.0f;
  float delay = 0.0f;

  const int regional = RegionalSurveyRow(surveyClass, surveyType);
  const int corporate = CorporationSurveyCell(surveyClass, surveyType);
  if (regional >= 0) {
    const int chargeRow = 9 * P + regional + o;
    const int delayRow = 9 * P + regional + 3 + o;
    if (firstLevel == 0) {
      for (int r = 0; r < R; ++r) {
        charge += T.RegionalParameters(r, chargeRow);
        delay = MaxOf(delay, T.RegionalParameters(r, delayRow));
      }
    } else if (secondLevel == 0) {
      charge = T.RegionalParameters(firstLevel - 1, chargeRow);
      delay = T.RegionalParameters(firstLevel - 1, delayRow);
    }
  } else if (surveyClass == 1 && surveyType >= 2 && surveyType <= 4) {
    // Company pricing, advertising or sales: by product, region and corporation.
    auto chargeCell = [&](int p, int r) { return T.ProductParameters(p, 16 + 8 * r + o); };
    auto delayCell = [&](int p, int r) { return T.ProductParameters(p, 19 + 8 * r + o); };
    if (firstLevel == 0) {
      float sum = 0.0f;
      for (int p = 0; p < P; ++p)
        for (int r = 0; r < R; ++r) {
          sum += chargeCell(p, r);
          delay = MaxOf(delay, delayCell(p, r));
        }
      charge = C * sum;
    } else if (secondLevel == 0) {
      float sum = 0.0f;
      for (int r = 0; r < R; ++r) {
        sum += chargeCell(firstLevel - 1, r);
        delay = MaxOf(delay, delayCell(firstLevel - 1, r));
      }
      charge = C * sum;
    } else if (thirdLevel == 0) {
      charge = C * chargeCell(firstLevel - 1, secondLevel - 1);
      delay = delayCell(firstLevel - 1, secondLevel - 1);
    } else {
      charge = chargeCell(firstLevel - 1, secondLevel - 1);
      delay = delayCell(firstLevel - 1, secondLevel - 1);
    }
  } else if (surveyClass == 1 && surveyType == 5) {
    // Research and development: by product and corporation.
    if (firstLevel == 0) {
      float sum = 0.0f;
      for (int p = 0; p < P; ++p) {
        sum += T.ProductParameters(p, 8 + o);
        delay = MaxOf(delay, T.ProductParameters(p, 11 + o));
      }
      charge = C * sum;
    } else if (secondLevel == 0) {
      charge = C * T.ProductParameters(firstLevel - 1, 8 + o);
      delay = T.ProductParameters(firstLevel - 1, 11 + o);
    } else {
      charge = T.ProductParameters(firstLevel - 1, 8 + o);
      delay = T.ProductParameters(firstLevel - 1, 11 + o);
    }
  } else if (corporate >= 0) {
    delay = T.SurveyParameters(corporate + 3 + o);
    if (firstLevel == 0)
      charge = C * T.SurveyParameters(corporate + o);
    else if (secondLevel == 0)
      charge = T.SurveyParameters(corporate + o);
  } else if (surveyClass == 3 && surveyType == 1) {
    // The prime rate forecast has no levels.
    charge = T.FinanceParameters(10 + o);
    delay = T.FinanceParameters(13 + o);
  }

  SurveyPrice price;
  price.Charge = charge;
  price.Delay = static_cast<float>(Round(static_cast<double>(delay)));
  return price;
}

// ---- survey orders (17) ---------------------------------------------------------------------

void IntakeSurveyOrder(IntakeCall& in) {
  in.LoadBlocks(blocks::kScalars);
  CompanyData& w = in.Work();

  const int16_t n = in.Integer(1, "the number of surveys");
  if (n < 0) in.Refuse("the number of surveys must not be below 0");
  SurveyOrderRecord r;
  r.Class = in.Byte(2, "the survey class");
  r.Type = in.Byte(3, "the survey type");
  r.FirstLevel = in.Byte(4, "the first level");
  r.SecondLevel = in.Byte(5, "the second level");
  r.ThirdLevel = in.Byte(6, "the third level");
  r.Option = in.Byte(7, "the option");
  if (r.Option > 2) in.Refuse("a survey has the options 0 to 2");
  if (r.FirstLevel > kMaxEntities || r.SecondLevel > kMaxEntities || r.ThirdLevel > kMaxEntities)
    in.Refuse("a survey level code lies from 0 to 21");

  const SurveyPrice price =
      PriceSurvey(in.ctx(), r.Class, r.Type, r.FirstLevel, r.SecondLevel, r.ThirdLevel, r.Option);
  r.OrderDay = RoundDay(in.GameDate());
  r.AvailableDay = RoundDay(in.GameDate() + static_cast<double>(price.Delay));

  // n identical records, each paid for on its own.
  in.AppendToFile(DecisionFile::Surveys, r, n);
  for (int k = 0; k < n; ++k) {
    w.CashBalance -= static_cast<double>(price.Charge);
    w.MarketSurveyCosts += price.Charge;
  }
  in.Model().CurrentSurveyOrder = r;
}

// ---- asset sales (18) -----------------------------------------------------------------------

namespace {

struct AssetCode {
  int type;
  int unit;     // the security for type 9
  int product;
};

// One asset sold at its liquidation percentage; the cash received and the result are booked.
// The arithmetic runs in double precision and is stored in the singles at the end, so a
// liquidation share of 70 % of 800,000 loses exactly 240,000.
void SellAsset(IntakeCall& in, CompanyData& w, const AssetCode& a) {
  if (a.type > 9) return;
  const double share = in.Params().AccountingParameters(a.type) / 100.0;  // realised
  const double lost = 1.0 - share;
  const int u = a.unit;
  const int p = a.product;
  double cash = 0.0;
  double result = w.AssetSaleResult;

  // Materials are quoted in tenths of thousands per ton: a quotation of 200 is 20,000 a ton.
  auto materialPrice = [&]() {
    const int index = w.NumberOfSecurities + w.UnitRegions[static_cast<size_t>(u)];
    return in.ctx().ExchangeQuotes.at(static_cast<size_t>(index)) * 100.0;
  };
  auto sellAtBookValue = [&](double book) {
    cash = book * share;
    result -= lost * book;
  };
  auto sellAtQuotation = [&](double price, float& quantity, float& value) {
    cash = price * share * quantity;
    result += cash - value;
    quantity = 0.0f;
    value = 0.0f;
  };

  switch (a.type) {
    case 0:  // buildings and machinery of an existing plant; the unit is gone with them
      if (w.UnitStatus[static_cast<size_t>(u)] == 1) return;
      sellAtBookValue(static_cast<double>(w.BuildingsOriginalValue(u)) - w.BuildingsDepreciation(u));
      w.BuildingsOriginalValue(u) = 0.0f;
      w.BuildingsDepreciation(u) = 0.0f;
      w.UnitStatus[static_cast<size_t>(u)] = 3;
      break;
    case 1:  // warehouses
      sellAtBookValue(static_cast<double>(w.WarehousesOriginalValue(u)) - w.WarehousesDepreciation(u));
      w.WarehousesOriginalValue(u) = 0.0f;
      w.WarehousesDepreciation(u) = 0.0f;
      break;
    case 2:  // a plant still under construction
      if (w.UnitStatus[static_cast<size_t>(u)] != 1) return;
      sellAtBookValue(w.BuildingsOriginalValue(u));
      w.BuildingsOriginalValue(u) = 0.0f;
      break;
    case 3:
      sellAtQuotation(materialPrice(), w.MaterialsOnOrder(u), w.MaterialsOnOrderValue(u));
      break;
    case 4:
      sellAtQuotation(materialPrice(), w.MaterialsInTransit(u), w.MaterialsInTransitValue(u));
      break;
    case 5:
      sellAtQuotation(materialPrice(), w.MaterialsAvailable(u), w.MaterialsAvailableValue(u));
      break;
    case 6:
      sellAtBookValue(w.TradeDebtors(u, p));
      w.TradeDebtors(u, p) = 0.0f;
      break;
    case 7:
      sellAtBookValue(w.FinishedGoodsValue(u, p));
      w.FinishedGoodsValue(u, p) = 0.0f;
      w.InventoryAvailable(u, p) = 0.0f;
      break;
    case 8:
      sellAtBookValue(w.GoodsInTransitValue(u, p));
      w.GoodsInTransitValue(u, p) = 0.0f;
      w.GoodsInTransitVolume(u, p) = 0.0f;
      break;
    default:  // 9: a holding of securities at the quotation, a tenth of a money unit per point
      sellAtQuotation(in.ctx().ExchangeQuotes.at(static_cast<size_t>(u)) / 10.0, w.SecurityUnits(u),
                      w.SecurityPurchaseValues(u));
      break;
  }
  w.AssetSaleResult = static_cast<float>(result);
  w.CashBalance += cash;
}

}  // namespace

void IntakeAssetSale(IntakeCall& in) {
  in.LoadBlocks(blocks::kAssetSale);
  CompanyData& w = in.Work();
  (void)in.Long(1, "the first value");

  // Three characters an asset: type, unit (or security) and product, each as its character code.
  const std::string& codes = in.values().s1;
  if (codes.size() % 3 != 0) in.Refuse("the asset codes must come in groups of three characters");
  if (codes.size() / 3 > 32767) in.Refuse("too many assets for one sale");
  std::vector<AssetCode> assets;
  for (size_t i = 0; i + 2 < codes.size(); i += 3) {
    AssetCode a{static_cast<uint8_t>(codes[i]), static_cast<uint8_t>(codes[i + 1]), static_cast<uint8_t>(codes[i + 2])};
    if (a.type == 9) {
      if (a.unit >= kMaxSecurities || a.unit >= w.NumberOfSecurities)
        in.Refuse("there is no security " + std::to_string(a.unit + 1));
    } else if (a.type <= 9) {
      in.Unit(a.unit);
      if (a.type >= 6) in.Product(a.product);
    }
    assets.push_back(a);
  }

  // The cash is noted in full precision, so the record shows exactly the cash received.
  const double cashBefore = w.CashBalance;
  const float resultBefore = w.AssetSaleResult;
  for (const AssetCode& a : assets) SellAsset(in, w, a);

  AssetSaleRecord& r = in.Model().CurrentAssetSale;
  r.SaleDay = RoundDay(in.GameDate());
  r.Items = static_cast<int16_t>(assets.size());
  r.Amount = static_cast<float>(w.CashBalance - cashBefore);
  r.Result = w.AssetSaleResult - resultBefore;
  in.AppendToFile(DecisionFile::SellAssets, r);
}

// ---- stock issues (19, 197) -----------------------------------------------------------------

void IntakeStockIssueApplication(IntakeCall& in) {
  InvestmentDecisionRecord r;
  r.Target = 0;
  r.Amount = static_cast<float>(in.Long(1, "the share capital"));
  r.DecisionDay = RoundDay(in.GameDate());
  r.EffectiveDay = 0;
  in.AppendToFile(DecisionFile::StockApplications, r);
  in.AppendPending(in.Model().StockApplications, r);

  ApprovalRequest q;
  q.Corporation = static_cast<uint8_t>(in.Corporation());
  q.RequestType = 3;
  q.Amount = r.Amount;
  q.ApplicationDay = r.DecisionDay;
  in.Model().ApplicationsForApproval.push_back(q);
}

void IntakeStockIssueApproval(IntakeCall& in) {
  InvestmentDecisionRecord r;
  r.Target = in.Byte(1, "the approval flag");
  r.Amount = in.Single(2, "the share capital");
  r.DecisionDay = in.Long(3, "the application day");
  r.EffectiveDay = in.GameDay();

  if (r.Target == 1) {
    in.LoadBlocks(blocks::kScalars);
    CompanyData& w = in.Work();
    const ParameterTables& T = in.Params();
    const double amount = r.Amount;
    const double fee = amount > 0.0 ? T.AccountingParameters(12) * 1000.0 : 0.0;
    const double issueCost = amount * T.AccountingParameters(13) / 100.0;
    w.ShareCapital = static_cast<float>(w.ShareCapital + amount);
    w.CashBalance += amount - fee - issueCost;
    w.TransactionCosts = static_cast<float>(w.TransactionCosts + fee + issueCost);
  }
  in.AppendToFile(DecisionFile::StockApplications, r);

  // The answer, approval or refusal, ends the application it answers.
  const int c = in.Corporation();
  const auto& pending = in.Model().StockApplications[c];
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].DecisionDay == r.DecisionDay && pending[i].Amount == r.Amount) {
      RemovePendingRecord(in.Model(), PendingListId::StockApplications, c, static_cast<int>(i));
      break;
    }
  }
}

// ---- decision authorities (30) ----------------------------------------------------------------

void IntakeDecisionAuthorities(IntakeCall& in) {
  in.LoadBlocks(blocks::kDecisionAreaMask);
  const int32_t low = in.Long(1, "the first half of the decision areas");
  const int32_t high = in.Long(2, "the second half of the decision areas");
  in.Work().DecisionAreaMask = {low, high};
}

// ---- structure reset (100) ------------------------------------------------------------------

void IntakeResetStructure(IntakeCall& in) {
  // Only the working copy is cleared; the live file keeps the structure.
  CompanyData& w = in.Work();
  w.NumberOfUnits = 0;
  w.NumberOfMarkets = 0;
  w.NumberOfAdoptedProducts = 0;
  w.OpenMarketsMask = 0;
  w.AvailableProductsMask = 0;
  in.DeleteFile(DecisionFile::Structural);
}

}  // namespace krvg
