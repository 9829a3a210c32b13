#include "decisions/decision_model.h"

#include <cmath>

#include "data/data_context.h"
#include "data/vb.h"

namespace krvg {

// ---- codes --------------------------------------------------------------------------------------

bool IsQueuedCode(int code) {
  switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 5:
    case 6: case 61: case 62:
    case 7: case 71: case 72:
    case 8: case 9: case 10: case 11: case 12: case 13: case 14:
    case 155: case 157: case 20:
      return true;
    default:
      return false;
  }
}

PendingListId ListOfCode(int code) {
  switch (code) {
    case 0: case 1: case 9: case 10: case 11: return PendingListId::StructuralDecisions;
    case 20: return PendingListId::SalesReceivables;
    case 2: return PendingListId::PriceDecisions;
    case 3: return PendingListId::AdvertisingDecisions;
    case 4: return PendingListId::DevelopmentDecisions;
    case 5: return PendingListId::ReservedInventoryDecisions;
    case 6: case 61: case 62: case 65: return PendingListId::ProductionOrders;
    case 7: case 71: case 72: return PendingListId::MaterialOrders;
    case 8: return PendingListId::TransportActivities;
    case 12: return PendingListId::ImprovementDecisions;
    case 13: return PendingListId::CapacityDecisions;
    case 14: return PendingListId::WarehouseDecisions;
    case 15: case 155: case 157: return PendingListId::LoanApplications;
    case 17: return PendingListId::SurveyOrders;
    case 19: case 197: return PendingListId::StockApplications;
    default: return PendingListId::None;
  }
}

const char* PendingListName(PendingListId id) {
  switch (id) {
    case PendingListId::StructuralDecisions: return "StructuralDecisions";
    case PendingListId::SalesReceivables: return "SalesReceivables";
    case PendingListId::PriceDecisions: return "PriceDecisions";
    case PendingListId::AdvertisingDecisions: return "AdvertisingDecisions";
    case PendingListId::DevelopmentDecisions: return "DevelopmentDecisions";
    case PendingListId::ReservedInventoryDecisions: return "ReservedInventoryDecisions";
    case PendingListId::ProductionOrders: return "ProductionOrders";
    case PendingListId::MaterialOrders: return "MaterialOrders";
    case PendingListId::TransportActivities: return "TransportActivities";
    case PendingListId::ImprovementDecisions: return "ImprovementDecisions";
    case PendingListId::CapacityDecisions: return "CapacityDecisions";
    case PendingListId::WarehouseDecisions: return "WarehouseDecisions";
    case PendingListId::LoanApplications: return "LoanApplications";
    case PendingListId::SurveyOrders: return "SurveyOrders";
    case PendingListId::StockApplications: return "StockApplications";
    case PendingListId::None: break;
  }
  return "(none)";
}

int PendingCount(const DecisionModel& m, PendingListId id, int corporation) {
  if (id == PendingListId::None) return 0;
  return VisitPendingList(m, id, [&](const auto& list) { return list.Count(corporation); });
}

void DecisionModel::Clear() { *this = DecisionModel{}; }

// ---- records ------------------------------------------------------------------------------------

void StructuralDecisionRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Subtype);
  img.PutU8(at + 1, Position);
  img.PutU8(at + 2, RegionOrProduct);
  img.PutU8(at + 3, Destination);
  img.PutI32(at + 4, DecisionDay);
  img.PutI32(at + 8, EffectiveDay);
}

StructuralDecisionRecord StructuralDecisionRecord::Get(const BinaryImage& img, size_t at) {
  StructuralDecisionRecord r;
  r.Subtype = img.U8(at + 0);
  r.Position = img.U8(at + 1);
  r.RegionOrProduct = img.U8(at + 2);
  r.Destination = img.U8(at + 3);
  r.DecisionDay = img.I32(at + 4);
  r.EffectiveDay = img.I32(at + 8);
  return r;
}

void MarketDecisionRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Market);
  img.PutU8(at + 1, Product);
  img.PutF32(at + 2, Value);
  img.PutI32(at + 6, DecisionDay);
  img.PutI32(at + 10, EffectiveDay);
}

MarketDecisionRecord MarketDecisionRecord::Get(const BinaryImage& img, size_t at) {
  MarketDecisionRecord r;
  r.Market = img.U8(at + 0);
  r.Product = img.U8(at + 1);
  r.Value = img.F32(at + 2);
  r.DecisionDay = img.I32(at + 6);
  r.EffectiveDay = img.I32(at + 10);
  return r;
}

void InvestmentDecisionRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Target);
  img.PutF32(at + 1, Amount);
  img.PutI32(at + 5, DecisionDay);
  img.PutI32(at + 9, EffectiveDay);
}

InvestmentDecisionRecord InvestmentDecisionRecord::Get(const BinaryImage& img, size_t at) {
  InvestmentDecisionRecord r;
  r.Target = img.U8(at + 0);
  r.Amount = img.F32(at + 1);
  r.DecisionDay = img.I32(at + 5);
  r.EffectiveDay = img.I32(at + 9);
  return r;
}

void ProductionOrderRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Unit);
  img.PutU8(at + 1, Product);
  img.PutF32(at + 2, LotSize);
  img.PutI32(at + 6, DecisionDay);
  img.PutI32(at + 10, StartDay);
  img.PutF32(at + 14, DueDay);
  img.PutF32(at + 18, LabourCost);
  img.PutF32(at + 22, MaterialCost);
  img.PutU8(at + 26, Status);
}

ProductionOrderRecord ProductionOrderRecord::Get(const BinaryImage& img, size_t at) {
  ProductionOrderRecord r;
  r.Unit = img.U8(at + 0);
  r.Product = img.U8(at + 1);
  r.LotSize = img.F32(at + 2);
  r.DecisionDay = img.I32(at + 6);
  r.StartDay = img.I32(at + 10);
  r.DueDay = img.F32(at + 14);
  r.LabourCost = img.F32(at + 18);
  r.MaterialCost = img.F32(at + 22);
  r.Status = img.U8(at + 26);
  return r;
}

void MaterialDecisionRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Unit);
  img.PutU8(at + 1, Source);
  img.PutF32(at + 2, Tons);
  img.PutI32(at + 6, DecisionDay);
  img.PutI32(at + 10, DueDay);
  img.PutI32(at + 14, PaymentDay);
  img.PutF32(at + 18, TotalValue);
  img.PutF32(at + 22, GoodsValue);
}

MaterialDecisionRecord MaterialDecisionRecord::Get(const BinaryImage& img, size_t at) {
  MaterialDecisionRecord r;
  r.Unit = img.U8(at + 0);
  r.Source = img.U8(at + 1);
  r.Tons = img.F32(at + 2);
  r.DecisionDay = img.I32(at + 6);
  r.DueDay = img.I32(at + 10);
  r.PaymentDay = img.I32(at + 14);
  r.TotalValue = img.F32(at + 18);
  r.GoodsValue = img.F32(at + 22);
  return r;
}

void TransportRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, FromUnit);
  img.PutF32(at + 1, Amount);
  img.PutU8(at + 5, ToUnit);
  img.PutU8(at + 6, Product);
  img.PutI32(at + 7, DecisionDay);
  img.PutI32(at + 11, ArrivalDay);
  img.PutU8(at + 15, Mode);
}

TransportRecord TransportRecord::Get(const BinaryImage& img, size_t at) {
  TransportRecord r;
  r.FromUnit = img.U8(at + 0);
  r.Amount = img.F32(at + 1);
  r.ToUnit = img.U8(at + 5);
  r.Product = img.U8(at + 6);
  r.DecisionDay = img.I32(at + 7);
  r.ArrivalDay = img.I32(at + 11);
  r.Mode = img.U8(at + 15);
  return r;
}

void LoanApplicationRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, LoanType);
  img.PutU8(at + 1, ApplicationType);
  img.PutF32(at + 2, Amount);
  img.PutI32(at + 6, ApplicationDay);
  img.PutI16(at + 10, Instalments);
  img.PutI32(at + 12, EffectiveDay);
  img.PutI32(at + 16, ApprovalDay);
  img.PutU8(at + 20, RepaymentCode);
  img.PutF32(at + 21, Rate);
  img.PutU8(at + 25, Account);
}

LoanApplicationRecord LoanApplicationRecord::Get(const BinaryImage& img, size_t at) {
  LoanApplicationRecord r;
  r.LoanType = img.U8(at + 0);
  r.ApplicationType = img.U8(at + 1);
  r.Amount = img.F32(at + 2);
  r.ApplicationDay = img.I32(at + 6);
  r.Instalments = img.I16(at + 10);
  r.EffectiveDay = img.I32(at + 12);
  r.ApprovalDay = img.I32(at + 16);
  r.RepaymentCode = img.U8(at + 20);
  r.Rate = img.F32(at + 21);
  r.Account = img.U8(at + 25);
  return r;
}

void TransactionRecord::Put(BinaryImage& img, size_t at) const {
  img.PutU8(at + 0, Security);
  img.PutF32(at + 1, Amount);
  img.PutF32(at + 5, PurchasePrice);
  img.PutF32(at + 9, SalesPrice);
  img.PutI32(at + 13, Day);
}

TransactionRecord TransactionRecord::Get(const BinaryImage& img, size_t at) {
  TransactionRecord r;
  r.Security = img.U8(at + 0);
  r.Amount = img.F32(at + 1);
  r.PurchasePrice = img.F32(at + 5);
  r.SalesPrice = img.F32(at + 9);
  r.Day = img.I32(at + 13);
  return r;
}

void SurveyOrderRecord::Put(BinaryImage& img, size_t at) const {
  img.PutI32(at + 0, OrderDay);
  img.PutI32(at + 4, AvailableDay);
  img.PutU8(at + 8, Class);
  img.PutU8(at + 9, Type);
  img.PutU8(at + 10, FirstLevel);
  img.PutU8(at + 11, SecondLevel);
  img.PutU8(at + 12, ThirdLevel);
  img.PutU8(at + 13, Option);
}

SurveyOrderRecord SurveyOrderRecord::Get(const BinaryImage& img, size_t at) {
  SurveyOrderRecord r;
  r.OrderDay = img.I32(at + 0);
  r.AvailableDay = img.I32(at + 4);
  r.Class = img.U8(at + 8);
  r.Type = img.U8(at + 9);
  r.FirstLevel = img.U8(at + 10);
  r.SecondLevel = img.U8(at + 11);
  r.ThirdLevel = img.U8(at + 12);
  r.Option = img.U8(at + 13);
  return r;
}

void AssetSaleRecord::Put(BinaryImage& img, size_t at) const {
  img.PutI32(at + 0, SaleDay);
  img.PutI16(at + 4, Items);
  img.PutF32(at + 6, Amount);
  img.PutF32(at + 10, Result);
}

AssetSaleRecord AssetSaleRecord::Get(const BinaryImage& img, size_t at) {
  AssetSaleRecord r;
  r.SaleDay = img.I32(at + 0);
  r.Items = img.I16(at + 4);
  r.Amount = img.F32(at + 6);
  r.Result = img.F32(at + 10);
  return r;
}

// ---- decision files -----------------------------------------------------------------------------

const DecisionFileInfo& InfoOf(DecisionFile file) {
  // name, record length, offset of the count field in record 1, count field is a single
  static const DecisionFileInfo kFiles[] = {
      {"decisions_structural", StructuralDecisionRecord::kLength, 4, false},         // DecisionDay
      {"decisions_prices", MarketDecisionRecord::kLength, 2, true},                   // Value
      {"decisions_advertising", MarketDecisionRecord::kLength, 2, true},              // Value
      {"decisions_development", InvestmentDecisionRecord::kLength, 1, true},          // Amount
      {"decisions_reserved_inventory", MarketDecisionRecord::kLength, 2, true},       // Value
      {"decisions_production", ProductionOrderRecord::kLength, 2, true},              // LotSize
      {"decisions_material", MaterialDecisionRecord::kLength, 2, true},               // Tons
      {"decisions_transportation", TransportRecord::kLength, 1, true},                // Amount
      {"decisions_improvement", InvestmentDecisionRecord::kLength, 1, true},          // Amount
      {"decisions_capacity_investment", InvestmentDecisionRecord::kLength, 1, true},  // Amount
      {"decisions_warehouse_investment", InvestmentDecisionRecord::kLength, 1, true}, // Amount
      {"decisions_loan_applications", LoanApplicationRecord::kLength, 2, true},       // Amount
      {"decisions_transactions", TransactionRecord::kLength, 1, true},                // Amount
      {"decisions_surveys", SurveyOrderRecord::kLength, 0, false},                    // OrderDay
      {"decisions_sell_assets", AssetSaleRecord::kLength, 6, true},                   // Amount
      {"decisions_stock_applications", InvestmentDecisionRecord::kLength, 1, true},   // Amount
  };
  const auto i = static_cast<size_t>(file);
  if (i >= std::size(kFiles)) throw std::invalid_argument("no such decision file");
  return kFiles[i];
}

DecisionFile DecisionFileOfKind(int kind) {
  switch (kind) {
    case 0: case 1: case 9: case 10: case 11: case 100: return DecisionFile::Structural;
    case 2: return DecisionFile::Prices;
    case 3: return DecisionFile::Advertising;
    case 4: return DecisionFile::Development;
    case 5: return DecisionFile::ReservedInventory;
    case 6: case 65: return DecisionFile::Production;
    case 7: return DecisionFile::Material;
    case 8: return DecisionFile::Transportation;
    case 12: return DecisionFile::Improvement;
    case 13: return DecisionFile::CapacityInvestment;
    case 14: return DecisionFile::WarehouseInvestment;
    case 15: case 155: return DecisionFile::LoanApplications;
    case 16: return DecisionFile::Transactions;
    case 17: return DecisionFile::Surveys;
    case 18: return DecisionFile::SellAssets;
    case 19: case 197: return DecisionFile::StockApplications;
    default: break;
  }
  throw std::invalid_argument("the decision kind " + std::to_string(kind) + " has no decision file");
}

std::string DecisionFileName(DecisionFile file, int corporation) {
  if (corporation < 0 || corporation >= kMaxEntities)
    throw std::invalid_argument("the corporation " + std::to_string(corporation) + " has no decision files");
  return std::string("\\Files\\Company Files\\") + InfoOf(file).name + static_cast<char>(97 + corporation) + ".krvg";
}

std::filesystem::path DecisionFilePath(const DataContext& ctx, DecisionFile file, int corporation) {
  return GamePath(ctx.AppFolder, DecisionFileName(file, corporation));
}

DecisionFileImage::DecisionFileImage(DecisionFile file, std::filesystem::path path, BinaryImage image)
    : file_(file), path_(std::move(path)), image_(std::move(image)) {}

DecisionFileImage DecisionFileImage::Load(const DataContext& ctx, DecisionFile file, int corporation) {
  auto path = DecisionFilePath(ctx, file, corporation);
  BinaryImage img = BinaryImage::Load(path);
  return DecisionFileImage(file, std::move(path), std::move(img));
}

int DecisionFileImage::Count() const {
  const DecisionFileInfo& in = info();
  double v;
  if (in.countIsSingle) {
    const float f = image_.F32(in.countOffset);
    if (!std::isfinite(f)) throw DataFileError(path_, "the number of decisions in record 1 is not a number");
    v = Round(static_cast<double>(f));
  } else {
    v = image_.I32(in.countOffset);
  }
  if (v < 0 || v > kMaxDecisionFileCount)
    throw DataFileError(path_, "the number of decisions in record 1 (" + std::to_string(static_cast<long long>(v)) +
                                   ") is not a count from 0 to 32767");
  return static_cast<int>(v);
}

void DecisionFileImage::SetCount(int count) {
  const DecisionFileInfo& in = info();
  image_.EnsureSize(in.recordLength);
  if (in.countIsSingle)
    image_.PutF32(in.countOffset, static_cast<float>(count));
  else
    image_.PutI32(in.countOffset, count);
}

void DecisionFileImage::CheckType(size_t length, int n) const {
  if (length != info().recordLength)
    throw std::logic_error(std::string("a record of ") + std::to_string(length) + " bytes does not belong in " +
                           info().name);
  if (n < 1) throw std::out_of_range("decision file records are numbered from 1");
}

}  // namespace krvg
