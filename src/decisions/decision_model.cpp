/*
 * Implements the decision model's code tables, the file layout of every record type, and the
 * in-memory decision file. The code tables map each code to whether it may be queued, its pending
 * list and its decision file. Each record type names its fields once, as a tuple of member
 * pointers in file order. PutFields and GetFields walk that tuple at a running offset, and a
 * static_assert checks at compile time that the fields fill kLength. DecisionFileImage::Load reads
 * a file through the context's file store and checks it against the length the store says the game
 * wrote. Count and SetCount then read and write the header's count field where InfoOf places it.
 */
#include "decisions/decision_model.h"

#include <cmath>
#include <tuple>
#include <type_traits>

#include "data/data_context.h"
#include "data/format.h"
#include "data/vb.h"

namespace krvg {

// ---- codes --------------------------------------------------------------------------------------

bool IsQueuedCode(int code) {
  // Only these codes may stand in DecisionQueue. Codes 15 to 19, 65, 197, 30 and 100 are not here,
  // although 155 and 157 are.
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

// Some codes keep pending records without being queued: 15, 17, 19, 197 and 65. Every code not
// listed, including 16, 18, 30 and 100, gives None.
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

// Both None and any value outside the enum fall out of the switch and return "(none)".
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

// None is answered here because VisitPendingList throws std::invalid_argument for it. A
// corporation outside the list's range still throws std::out_of_range from PendingList.
int PendingCount(const DecisionModel& m, PendingListId id, int corporation) {
  if (id == PendingListId::None) return 0;
  return VisitPendingList(m, id, [&](const auto& list) { return list.Count(corporation); });
}

// Assigning a value-initialised model resets every list, the queue, the approvals and the current
// records in one step. A field added to DecisionModel is reset without any change here.
void DecisionModel::Clear() { *this = DecisionModel{}; }

// ---- records ------------------------------------------------------------------------------------
//
// Each record type lists its fields once, in the order they lie in a decision file; Put and Get
// walk that list, so the layout of a record is written down in one place.

// The fields of record type R, as member pointers in file order.
template <typename R>
constexpr std::tuple<> kFieldsOf{};

namespace {

// The member pointer serves only to name the field's type. A uint8_t field counts 1 byte, int16_t
// 2, and int32_t and float 4 each.
template <typename R, typename M>
constexpr size_t SizeOf(M R::*) {
  return sizeof(M);
}

// The length of a record in a file: its fields with no gaps between them.
template <typename R>
constexpr size_t PackedLength() {
  // Folds the sizes of all fields. For StructuralDecisionRecord that is four bytes plus two 32-bit
  // days: 1+1+1+1+4+4 = 12.
  return std::apply([](auto... field) { return (size_t{0} + ... + SizeOf(field)); }, kFieldsOf<R>);
}

// Picks the writer by the field's type at compile time. Any other type, such as double or bool,
// stops the build at the static_assert.
template <typename M>
void PutField(BinaryImage& img, size_t at, M v) {
  if constexpr (std::is_same_v<M, uint8_t>) {
    img.PutU8(at, v);
  } else if constexpr (std::is_same_v<M, int16_t>) {
    img.PutI16(at, v);
  } else if constexpr (std::is_same_v<M, int32_t>) {
    img.PutI32(at, v);
  } else {
    static_assert(std::is_same_v<M, float>, "a record field is a byte, a 16- or 32-bit number or a single");
    img.PutF32(at, v);
  }
}

// The mirror of PutField. The same four types are accepted, and anything else fails to compile.
template <typename M>
void GetField(const BinaryImage& img, size_t at, M& v) {
  if constexpr (std::is_same_v<M, uint8_t>) {
    v = img.U8(at);
  } else if constexpr (std::is_same_v<M, int16_t>) {
    v = img.I16(at);
  } else if constexpr (std::is_same_v<M, int32_t>) {
    v = img.I32(at);
  } else {
    static_assert(std::is_same_v<M, float>, "a record field is a byte, a 16- or 32-bit number or a single");
    v = img.F32(at);
  }
}

// The comma fold runs left to right, so fields are written in tuple order, each at the offset left
// by the one before. A tuple whose sizes do not add up to kLength is rejected before it can shift
// the following records.
template <typename R>
void PutFields(const R& r, BinaryImage& img, size_t at) {
  static_assert(PackedLength<R>() == R::kLength, "the fields of a record must fill its length");
  std::apply([&](auto... field) { ((PutField(img, at, r.*field), at += SizeOf(field)), ...); }, kFieldsOf<R>);
}

template <typename R>
R GetFields(const BinaryImage& img, size_t at) {
  static_assert(PackedLength<R>() == R::kLength, "the fields of a record must fill its length");
  // The record is default-constructed and then every listed field is overwritten from the image.
  R r;
  std::apply([&](auto... field) { ((GetField(img, at, r.*field), at += SizeOf(field)), ...); }, kFieldsOf<R>);
  return r;
}

}  // namespace

// Each specialisation stands before the Put and Get that use it. Otherwise the empty primary tuple
// would be used, its packed length of 0 would not match kLength, and the static_assert would fail.
// Here DecisionDay lies at offset 4, the count offset InfoOf gives the structural file.
template <>
constexpr auto kFieldsOf<StructuralDecisionRecord> = std::tuple{
    &StructuralDecisionRecord::Subtype, &StructuralDecisionRecord::Position,
    &StructuralDecisionRecord::RegionOrProduct, &StructuralDecisionRecord::Destination,
    &StructuralDecisionRecord::DecisionDay, &StructuralDecisionRecord::EffectiveDay};
void StructuralDecisionRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
StructuralDecisionRecord StructuralDecisionRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<StructuralDecisionRecord>(img, at);
}

// Offsets: Market 0, Product 1, Value 2, DecisionDay 6 and EffectiveDay 10, for 14 bytes. Value at
// offset 2 is the count field of the prices, advertising and reserved-inventory files.
template <>
constexpr auto kFieldsOf<MarketDecisionRecord> = std::tuple{
    &MarketDecisionRecord::Market, &MarketDecisionRecord::Product, &MarketDecisionRecord::Value,
    &MarketDecisionRecord::DecisionDay, &MarketDecisionRecord::EffectiveDay};
void MarketDecisionRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
MarketDecisionRecord MarketDecisionRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<MarketDecisionRecord>(img, at);
}

// Offsets: Target 0, Amount 1, DecisionDay 5 and EffectiveDay 9, for 13 bytes. Amount at offset 1
// carries the count in the five files that use this record.
template <>
constexpr auto kFieldsOf<InvestmentDecisionRecord> = std::tuple{
    &InvestmentDecisionRecord::Target, &InvestmentDecisionRecord::Amount, &InvestmentDecisionRecord::DecisionDay,
    &InvestmentDecisionRecord::EffectiveDay};
void InvestmentDecisionRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
InvestmentDecisionRecord InvestmentDecisionRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<InvestmentDecisionRecord>(img, at);
}

// Offsets: Unit 0, Product 1, LotSize 2, DecisionDay 6, StartDay 10, DueDay 14, LabourCost 18,
// MaterialCost 22 and Status 26, for 27 bytes.
template <>
constexpr auto kFieldsOf<ProductionOrderRecord> = std::tuple{
    &ProductionOrderRecord::Unit, &ProductionOrderRecord::Product, &ProductionOrderRecord::LotSize,
    &ProductionOrderRecord::DecisionDay, &ProductionOrderRecord::StartDay, &ProductionOrderRecord::DueDay,
    &ProductionOrderRecord::LabourCost, &ProductionOrderRecord::MaterialCost, &ProductionOrderRecord::Status};
void ProductionOrderRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
ProductionOrderRecord ProductionOrderRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<ProductionOrderRecord>(img, at);
}

// Offsets: Unit 0, Source 1, Tons 2, DecisionDay 6, DueDay 10, PaymentDay 14, TotalValue 18 and
// GoodsValue 22, for 26 bytes.
template <>
constexpr auto kFieldsOf<MaterialDecisionRecord> = std::tuple{
    &MaterialDecisionRecord::Unit, &MaterialDecisionRecord::Source, &MaterialDecisionRecord::Tons,
    &MaterialDecisionRecord::DecisionDay, &MaterialDecisionRecord::DueDay, &MaterialDecisionRecord::PaymentDay,
    &MaterialDecisionRecord::TotalValue, &MaterialDecisionRecord::GoodsValue};
void MaterialDecisionRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
MaterialDecisionRecord MaterialDecisionRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<MaterialDecisionRecord>(img, at);
}

// ToUnit follows Amount, so it lies at offset 5. After it come Product 6, DecisionDay 7,
// ArrivalDay 11 and Mode 15, for 16 bytes.
template <>
constexpr auto kFieldsOf<TransportRecord> = std::tuple{
    &TransportRecord::FromUnit, &TransportRecord::Amount, &TransportRecord::ToUnit, &TransportRecord::Product,
    &TransportRecord::DecisionDay, &TransportRecord::ArrivalDay, &TransportRecord::Mode};
void TransportRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
TransportRecord TransportRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<TransportRecord>(img, at);
}

// Instalments is the only 16-bit field, at offset 10. The later fields follow it: EffectiveDay 12,
// ApprovalDay 16, RepaymentCode 20, Rate 21 and Account 25, for 26 bytes.
template <>
constexpr auto kFieldsOf<LoanApplicationRecord> = std::tuple{
    &LoanApplicationRecord::LoanType, &LoanApplicationRecord::ApplicationType, &LoanApplicationRecord::Amount,
    &LoanApplicationRecord::ApplicationDay, &LoanApplicationRecord::Instalments,
    &LoanApplicationRecord::EffectiveDay, &LoanApplicationRecord::ApprovalDay, &LoanApplicationRecord::RepaymentCode,
    &LoanApplicationRecord::Rate, &LoanApplicationRecord::Account};
void LoanApplicationRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
LoanApplicationRecord LoanApplicationRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<LoanApplicationRecord>(img, at);
}

// Offsets: Security 0, Amount 1, PurchasePrice 5, SalesPrice 9 and Day 13, for 17 bytes.
template <>
constexpr auto kFieldsOf<TransactionRecord> = std::tuple{
    &TransactionRecord::Security, &TransactionRecord::Amount, &TransactionRecord::PurchasePrice,
    &TransactionRecord::SalesPrice, &TransactionRecord::Day};
void TransactionRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
TransactionRecord TransactionRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<TransactionRecord>(img, at);
}

// OrderDay at offset 0 is read as a 32-bit count in the survey file's header. It is followed by
// AvailableDay at 4 and six single bytes from 8 to 13.
template <>
constexpr auto kFieldsOf<SurveyOrderRecord> = std::tuple{
    &SurveyOrderRecord::OrderDay, &SurveyOrderRecord::AvailableDay, &SurveyOrderRecord::Class,
    &SurveyOrderRecord::Type, &SurveyOrderRecord::FirstLevel, &SurveyOrderRecord::SecondLevel,
    &SurveyOrderRecord::ThirdLevel, &SurveyOrderRecord::Option};
void SurveyOrderRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
SurveyOrderRecord SurveyOrderRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<SurveyOrderRecord>(img, at);
}

// Items at offset 4 takes two bytes, so Amount starts at 6, the count offset of the sell-assets
// file, and Result at 10.
template <>
constexpr auto kFieldsOf<AssetSaleRecord> = std::tuple{
    &AssetSaleRecord::SaleDay, &AssetSaleRecord::Items, &AssetSaleRecord::Amount, &AssetSaleRecord::Result};
void AssetSaleRecord::Put(BinaryImage& img, size_t at) const { PutFields(*this, img, at); }
AssetSaleRecord AssetSaleRecord::Get(const BinaryImage& img, size_t at) {
  return GetFields<AssetSaleRecord>(img, at);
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
  // The table is indexed by the enum's value, so its rows must stay in DecisionFile order. A value
  // past the table throws instead of reading beyond it.
  const auto i = static_cast<size_t>(file);
  if (i >= std::size(kFiles)) throw std::invalid_argument("no such decision file");
  return kFiles[i];
}

// Code 100 shares the structural file although it keeps no pending list. Queue-only codes 61, 62,
// 71, 72 and 20, as well as 157 and 30, have no file and throw.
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

// The corporation is checked before it becomes a letter, so 97 + corporation never leaves the
// range the files use.
std::string DecisionFileName(DecisionFile file, int corporation) {
  if (corporation < 0 || corporation >= kMaxEntities)
    throw std::invalid_argument("the corporation " + std::to_string(corporation) + " has no decision files");
  // The letter follows the name directly: corporation 2 and the prices file give
  // "decisions_pricesc.krvg".
  return std::string("\\Files\\Company Files\\") + InfoOf(file).name + static_cast<char>(97 + corporation) + ".krvg";
}

std::filesystem::path DecisionFilePath(const DataContext& ctx, DecisionFile file, int corporation) {
  // The relative name is resolved through the context's file store against AppFolder.
  return ctx.Files().Resolve(ctx.AppFolder, DecisionFileName(file, corporation));
}

DecisionFileImage::DecisionFileImage(DecisionFile file, std::filesystem::path path, BinaryImage image)
    : file_(file), path_(std::move(path)), image_(std::move(image)) {}

DecisionFileImage DecisionFileImage::Load(const DataContext& ctx, DecisionFile file, int corporation) {
  // The path is resolved once and used both to read the file and to ask the store how much it
  // wrote.
  auto path = DecisionFilePath(ctx, file, corporation);
  BinaryImage img = ctx.Files().Read(path);
  // The path has been moved into loaded, so the check below must use loaded.path_ and not the
  // moved-from local.
  DecisionFileImage loaded(file, std::move(path), std::move(img));
  // Checked before returning, so no caller ever holds an image that disagrees with what the game
  // wrote.
  loaded.CheckWritten(ctx.Files().WrittenLength(loaded.path_));
  return loaded;
}

void DecisionFileImage::CheckWritten(long long writtenLength) const {
  // A negative written length skips every check, so a file the game has not written is taken as it
  // reads back.
  if (writtenLength < 0) return;
  // Only the game writes its decision files while it runs: a file it wrote that reads back
  // otherwise has been damaged, and its decisions would be lost without a word.
  const auto length = static_cast<long long>(image_.size());
  // Read on every load of a file the game wrote: the words of a fault are put together only for it.
  static constexpr const char* kSince = ", though the game wrote it earlier in this game";
  // The checks run from the plainest fault to the subtlest, so a missing file is reported as
  // missing and not as 0 bytes against some length.
  if (!image_.exists()) throw DamagedFileError(path_, std::string("is missing") + kSince);
  if (length == 0 && writtenLength > 0) throw DamagedFileError(path_, std::string("is empty") + kSince);
  if (length != writtenLength)
    throw DamagedFileError(path_, "is " + std::to_string(length) + " bytes long, though the game wrote " +
                                      std::to_string(writtenLength) + " bytes");
  // The game writes a header and exactly the decisions it counts.
  const int count = Count();
  // The header counts as one record. A prices file counting 3 decisions must therefore be 14 × 4 =
  // 56 bytes.
  const auto needed = static_cast<long long>(info().recordLength) * (count + 1);
  // An empty file can only reach this line when the game also wrote 0 bytes, and it is left
  // unchecked.
  if (length > 0 && length != needed)
    throw DamagedFileError(path_, "holds " + std::to_string(length) + " bytes, which is not a header and the " +
                                      std::to_string(count) + " decisions it counts");
}

void DecisionFileImage::Save(const DataContext& ctx) const { ctx.Files().Write(path_, image_); }

int DecisionFileImage::Count() const {
  const DecisionFileInfo& in = info();
  double v;
  // The count is a single in most files. It must be finite before rounding, because a NaN would
  // pass both range comparisons below.
  if (in.countIsSingle) {
    const float f = image_.F32(in.countOffset);
    if (!std::isfinite(f)) throw DamagedFileError(path_, "the number of decisions in record 1 is not a number");
    // Half-to-even rounding: a stored 2.5 counts 2 and 3.7 counts 4.
    v = Round(static_cast<double>(f));
  } else {
    v = image_.I32(in.countOffset);
  }
  // The bounds hold counts to what a 16-bit count can reach, the same limit that Append enforces.
  if (v < 0 || v > kMaxDecisionFileCount)
    throw DamagedFileError(path_, "the number of decisions in record 1 (" + Str(v).substr(v < 0 ? 0 : 1) +
                                   ") is not a count from 0 to 32767");
  return static_cast<int>(v);
}

// Only the count field is written; the rest of record 1 is left as it is.
void DecisionFileImage::SetCount(int count) {
  const DecisionFileInfo& in = info();
  // The image is grown to at least one record first, so setting the count of a missing or empty
  // file creates its header.
  image_.EnsureSize(in.recordLength);
  if (in.countIsSingle)
    image_.PutF32(in.countOffset, static_cast<float>(count));
  else
    image_.PutI32(in.countOffset, count);
}

// Only the length is compared, so any record type of the file's length is accepted. Reading a
// 14-byte MarketDecisionRecord from the 13-byte development file throws std::logic_error.
void DecisionFileImage::CheckType(size_t length, int n) const {
  if (length != info().recordLength)
    throw std::logic_error(std::string("a record of ") + std::to_string(length) + " bytes does not belong in " +
                           info().name);
  // Records are numbered from 1, and record 1 is the header.
  if (n < 1) throw std::out_of_range("decision file records are numbered from 1");
}

}  // namespace krvg
