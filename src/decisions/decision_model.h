// The decision model: the kinds of decision and of queued follow-up event, the records that carry
// their values, the 15 pending lists, the one DecisionQueue of the game, the applications awaiting
// approval, the current-decision records the windows fill, and the decision files that keep every
// corporation's decisions for the logs.
//
// Records are plain values. In a decision file each record's fields lie one after the other with
// no gaps, little-endian, singles as IEEE single; Put/Get move them field by field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/company_data.h"
#include "data/files.h"

namespace krvg {

class DataContext;

// ---- decision kinds -----------------------------------------------------------------------------
// Decisions accepted by SubmitDecision, and the codes that occur only in the queue.
enum class DecisionKind : int {
  EstablishMarket = 0,
  AdoptProduct = 1,
  SetPrice = 2,
  SetAdvertising = 3,
  SetDevelopment = 4,
  SetReservedInventory = 5,
  ProductionOrder = 6,
  ProductionRunning = 61,       // queue only
  ProductionOrderClosed = 62,   // queue only
  CancelProductionOrder = 65,
  MaterialPurchase = 7,
  MaterialMoveArrival = 71,     // queue only
  MaterialPayment = 72,         // queue only
  Shipment = 8,
  EstablishUnit = 9,
  AbolishUnit = 10,
  MoveUnit = 11,
  ImprovementInvestment = 12,
  CapacityInvestment = 13,
  WarehouseInvestment = 14,
  LoanApplication = 15,
  LoanInstalment = 155,         // queue only
  LoanApplicationUpdate = 157,
  SecurityTransaction = 16,
  SurveyOrder = 17,
  AssetSale = 18,
  StockIssueApplication = 19,
  StockIssueApproval = 197,
  CustomerPayment = 20,         // queue only
  SetDecisionAuthorities = 30,
  ResetStructure = 100,
};

// The code of a kind as the queue keeps it.
constexpr uint8_t Code(DecisionKind k) { return static_cast<uint8_t>(static_cast<int>(k)); }

// True for the codes that may stand in DecisionQueue.
bool IsQueuedCode(int code);

// ---- records ------------------------------------------------------------------------------------

// Kinds 0, 1, 9, 10, 11.
struct StructuralDecisionRecord {
  static constexpr size_t kLength = 12;
  uint8_t Subtype = 0;          // 0 market, 1 product, 2 unit established, 3 unit abolished, 4 unit moved
  uint8_t Position = 0;
  uint8_t RegionOrProduct = 0;
  uint8_t Destination = 0;
  int32_t DecisionDay = 0;
  int32_t EffectiveDay = 0;

  void Put(BinaryImage& img, size_t at) const;
  static StructuralDecisionRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const StructuralDecisionRecord&) const = default;
};

// Kinds 2, 3, 5 (for kind 5 Market holds the unit position).
struct MarketDecisionRecord {
  static constexpr size_t kLength = 14;
  uint8_t Market = 0;
  uint8_t Product = 0;
  float Value = 0.0f;
  int32_t DecisionDay = 0;
  int32_t EffectiveDay = 0;

  void Put(BinaryImage& img, size_t at) const;
  static MarketDecisionRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const MarketDecisionRecord&) const = default;
};

// Kinds 4, 12, 13, 14 and the stock applications 19, 197.
struct InvestmentDecisionRecord {
  static constexpr size_t kLength = 13;
  uint8_t Target = 0;           // unit; product for kind 4; approval flag for stock applications
  float Amount = 0.0f;
  int32_t DecisionDay = 0;
  int32_t EffectiveDay = 0;

  void Put(BinaryImage& img, size_t at) const;
  static InvestmentDecisionRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const InvestmentDecisionRecord&) const = default;
};

// Kind 6: a batch, or with Product 100 a unit's overtime percentage.
struct ProductionOrderRecord {
  static constexpr size_t kLength = 27;
  static constexpr uint8_t kOvertimeProduct = 100;
  uint8_t Unit = 0;
  uint8_t Product = 0;
  float LotSize = 0.0f;
  int32_t DecisionDay = 0;
  int32_t StartDay = 0;
  float DueDay = 0.0f;
  float LabourCost = 0.0f;
  float MaterialCost = 0.0f;
  uint8_t Status = 0;           // 0 as submitted, 1 cancelled

  void Put(BinaryImage& img, size_t at) const;
  static ProductionOrderRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const ProductionOrderRecord&) const = default;
};

// Kind 7: materials bought from the vendor (Source 100) or moved from another unit.
struct MaterialDecisionRecord {
  static constexpr size_t kLength = 26;
  static constexpr uint8_t kVendor = 100;
  uint8_t Unit = 0;
  uint8_t Source = 0;
  float Tons = 0.0f;
  int32_t DecisionDay = 0;
  int32_t DueDay = 0;
  int32_t PaymentDay = 0;
  float TotalValue = 0.0f;
  float GoodsValue = 0.0f;

  void Put(BinaryImage& img, size_t at) const;
  static MaterialDecisionRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const MaterialDecisionRecord&) const = default;
};

// Kind 8.
struct TransportRecord {
  static constexpr size_t kLength = 16;
  uint8_t FromUnit = 0;
  float Amount = 0.0f;
  uint8_t ToUnit = 0;
  uint8_t Product = 0;
  int32_t DecisionDay = 0;
  int32_t ArrivalDay = 0;
  uint8_t Mode = 0;             // 0 regular, 1 express

  void Put(BinaryImage& img, size_t at) const;
  static TransportRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const TransportRecord&) const = default;
};

// Kinds 15, 155, 157.
struct LoanApplicationRecord {
  static constexpr size_t kLength = 26;
  uint8_t LoanType = 0;         // 1 overdraft, 2 straight loan, 3 annuity loan (+100: grant at once)
  uint8_t ApplicationType = 0;  // 0 as sent, 1 granted at once; +10 on a repayment
  float Amount = 0.0f;
  int32_t ApplicationDay = 0;
  int16_t Instalments = 0;
  int32_t EffectiveDay = 0;
  int32_t ApprovalDay = 0;
  uint8_t RepaymentCode = 0;    // years x 10 + frequency (0 quarterly, 1 annual, 2 monthly)
  float Rate = 0.0f;
  uint8_t Account = 0;

  void Put(BinaryImage& img, size_t at) const;
  static LoanApplicationRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const LoanApplicationRecord&) const = default;
};

// Kind 16.
struct TransactionRecord {
  static constexpr size_t kLength = 17;
  uint8_t Security = 0;
  float Amount = 0.0f;          // purchase above 0, sale below 0
  float PurchasePrice = 0.0f;
  float SalesPrice = 0.0f;
  int32_t Day = 0;

  void Put(BinaryImage& img, size_t at) const;
  static TransactionRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const TransactionRecord&) const = default;
};

// Code 20: a sale the customer has still to pay. Kept only in SalesReceivables, never in a file.
struct ReceivableRecord {
  uint8_t Unit = 0;
  uint8_t Product = 0;
  float Amount = 0.0f;
  int32_t SaleDay = 0;
  int32_t PaymentDay = 0;
  bool operator==(const ReceivableRecord&) const = default;
};

// Kind 17.
struct SurveyOrderRecord {
  static constexpr size_t kLength = 14;
  int32_t OrderDay = 0;
  int32_t AvailableDay = 0;
  uint8_t Class = 0;
  uint8_t Type = 0;
  uint8_t FirstLevel = 0;
  uint8_t SecondLevel = 0;
  uint8_t ThirdLevel = 0;
  uint8_t Option = 0;

  void Put(BinaryImage& img, size_t at) const;
  static SurveyOrderRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const SurveyOrderRecord&) const = default;
};

// Kind 18. Items is a 16-bit number: a sale of more than 255 assets must not wrap.
struct AssetSaleRecord {
  static constexpr size_t kLength = 14;
  int32_t SaleDay = 0;
  int16_t Items = 0;
  float Amount = 0.0f;
  float Result = 0.0f;

  void Put(BinaryImage& img, size_t at) const;
  static AssetSaleRecord Get(const BinaryImage& img, size_t at);
  bool operator==(const AssetSaleRecord&) const = default;
};

// A loan (kind 15) or stock-issue (kind 19) application awaiting approval.
struct ApprovalRequest {
  uint8_t Corporation = 0;
  uint8_t RequestType = 0;      // 2 or 0 a loan, 3 a stock issue
  uint8_t LoanType = 0;
  float Amount = 0.0f;
  int32_t ApplicationDay = 0;
  int32_t EffectiveDay = 0;
  uint8_t RepaymentCode = 0;
  float Rate = 0.0f;
  bool operator==(const ApprovalRequest&) const = default;
};

// ---- the queue ----------------------------------------------------------------------------------

struct DecisionQueueEntry {
  float Date = 0.0f;            // day number on which the entry falls due
  uint8_t Code = 0;             // DecisionKind of the entry
  uint8_t Corporation = 0;
  int32_t ListIndex = 0;        // the corporation's record in the pending list of the code
  bool operator==(const DecisionQueueEntry&) const = default;
};

// ---- pending lists ------------------------------------------------------------------------------

// One pending list: per corporation (0 to 20) its records in the order they were appended.
// The count of a corporation is the size of its vector.
template <typename Record>
struct PendingList {
  using RecordType = Record;
  std::array<std::vector<Record>, kMaxEntities> byCorporation;

  std::vector<Record>& operator[](int corporation) { return byCorporation.at(Checked(corporation)); }
  const std::vector<Record>& operator[](int corporation) const { return byCorporation.at(Checked(corporation)); }
  int Count(int corporation) const { return static_cast<int>((*this)[corporation].size()); }
  void Clear() {
    for (auto& v : byCorporation) v.clear();
  }
  bool operator==(const PendingList&) const = default;

 private:
  static size_t Checked(int corporation) {
    if (corporation < 0 || corporation >= kMaxEntities)
      throw std::out_of_range("pending list: no corporation " + std::to_string(corporation));
    return static_cast<size_t>(corporation);
  }
};

// The 15 pending lists, in the order the game names them.
enum class PendingListId {
  StructuralDecisions,
  SalesReceivables,
  PriceDecisions,
  AdvertisingDecisions,
  DevelopmentDecisions,
  ReservedInventoryDecisions,
  ProductionOrders,
  MaterialOrders,
  TransportActivities,
  ImprovementDecisions,
  CapacityDecisions,
  WarehouseDecisions,
  LoanApplications,
  SurveyOrders,
  StockApplications,
  None,
};

// The list the records of a code live in (the list group of the code): None for the codes that
// keep no pending record (16, 18, 30, 100 and unknown codes).
PendingListId ListOfCode(int code);
const char* PendingListName(PendingListId id);

// Everything of the decision model that lives in memory for the whole run. The game reset empties
// it; the intake, the seeding, the daily step and the executor change it.
struct DecisionModel {
  PendingList<StructuralDecisionRecord> StructuralDecisions;
  PendingList<ReceivableRecord> SalesReceivables;
  PendingList<MarketDecisionRecord> PriceDecisions;
  PendingList<MarketDecisionRecord> AdvertisingDecisions;
  PendingList<InvestmentDecisionRecord> DevelopmentDecisions;
  PendingList<MarketDecisionRecord> ReservedInventoryDecisions;
  PendingList<ProductionOrderRecord> ProductionOrders;
  PendingList<MaterialDecisionRecord> MaterialOrders;
  PendingList<TransportRecord> TransportActivities;
  PendingList<InvestmentDecisionRecord> ImprovementDecisions;
  PendingList<InvestmentDecisionRecord> CapacityDecisions;
  PendingList<InvestmentDecisionRecord> WarehouseDecisions;
  PendingList<LoanApplicationRecord> LoanApplications;
  PendingList<SurveyOrderRecord> SurveyOrders;
  PendingList<InvestmentDecisionRecord> StockApplications;

  // Entries in the order they were queued (not sorted by date), all corporations together.
  std::vector<DecisionQueueEntry> DecisionQueue;
  std::vector<ApprovalRequest> ApplicationsForApproval;

  // The records a window is preparing; the intake builds kinds 16, 17 and 18 in the last three.
  StructuralDecisionRecord CurrentStructuralDecision;
  MarketDecisionRecord CurrentMarketDecision;
  ProductionOrderRecord CurrentProductionDecision;
  MaterialDecisionRecord CurrentMaterialDecision;
  TransportRecord CurrentTransportDecision;
  LoanApplicationRecord CurrentLoanApplication;
  TransactionRecord CurrentSecurityTransaction;
  SurveyOrderRecord CurrentSurveyOrder;
  AssetSaleRecord CurrentAssetSale;

  int DecisionQueueCount() const { return static_cast<int>(DecisionQueue.size()); }
  int ApplicationsForApprovalCount() const { return static_cast<int>(ApplicationsForApproval.size()); }

  // Empties the lists, the queue and the approvals (the game reset); the current records too.
  void Clear();
  bool operator==(const DecisionModel&) const = default;
};

// Calls f(list) with the pending list of the id (a PendingList<R>& of the list's record type).
// Throws std::invalid_argument for None.
template <typename Model, typename F>
decltype(auto) VisitPendingList(Model& m, PendingListId id, F&& f) {
  switch (id) {
    case PendingListId::StructuralDecisions: return f(m.StructuralDecisions);
    case PendingListId::SalesReceivables: return f(m.SalesReceivables);
    case PendingListId::PriceDecisions: return f(m.PriceDecisions);
    case PendingListId::AdvertisingDecisions: return f(m.AdvertisingDecisions);
    case PendingListId::DevelopmentDecisions: return f(m.DevelopmentDecisions);
    case PendingListId::ReservedInventoryDecisions: return f(m.ReservedInventoryDecisions);
    case PendingListId::ProductionOrders: return f(m.ProductionOrders);
    case PendingListId::MaterialOrders: return f(m.MaterialOrders);
    case PendingListId::TransportActivities: return f(m.TransportActivities);
    case PendingListId::ImprovementDecisions: return f(m.ImprovementDecisions);
    case PendingListId::CapacityDecisions: return f(m.CapacityDecisions);
    case PendingListId::WarehouseDecisions: return f(m.WarehouseDecisions);
    case PendingListId::LoanApplications: return f(m.LoanApplications);
    case PendingListId::SurveyOrders: return f(m.SurveyOrders);
    case PendingListId::StockApplications: return f(m.StockApplications);
    case PendingListId::None: break;
  }
  throw std::invalid_argument("no pending list");
}

// The number of records of a corporation in a list (0 for None).
int PendingCount(const DecisionModel& m, PendingListId id, int corporation);

// ---- decision files -----------------------------------------------------------------------------

// One decision file per group of kinds and corporation.
enum class DecisionFile {
  Structural,
  Prices,
  Advertising,
  Development,
  ReservedInventory,
  Production,
  Material,
  Transportation,
  Improvement,
  CapacityInvestment,
  WarehouseInvestment,
  LoanApplications,
  Transactions,
  Surveys,
  SellAssets,
  StockApplications,
};

// How a file is laid out: record 1 is a header of the file's record type in which only the count
// field is used; decision n is record n + 1.
struct DecisionFileInfo {
  const char* name;       // "decisions_structural"
  size_t recordLength;
  size_t countOffset;     // byte offset of the count field within record 1
  bool countIsSingle;     // the count field is a single (else a 32-bit whole number)
};

const DecisionFileInfo& InfoOf(DecisionFile file);

// The decision files of the decision kinds of the intake (kinds 65 and 197 share their kind's file).
// Throws std::invalid_argument for a kind with no decision file.
DecisionFile DecisionFileOfKind(int kind);

// "\Files\Company Files\decisions_structuralb.krvg" for corporation 1 (letter Chr(97 + c)).
// Throws std::invalid_argument for a corporation outside 0..20.
std::string DecisionFileName(DecisionFile file, int corporation);
std::filesystem::path DecisionFilePath(const DataContext& ctx, DecisionFile file, int corporation);

// The largest number of decisions a file can count (its count is a 16-bit number).
inline constexpr int kMaxDecisionFileCount = 32767;

// A decision file held in memory: read it, look at or change records, save it in one piece.
// A missing file is an empty one (count 0) until it is saved; once the game has written a file,
// Load refuses it (DamagedFileError naming it) when it is missing, empty, longer or shorter than
// the game left it, or when its length is not that of its header and the decisions it counts.
class DecisionFileImage {
 public:
  DecisionFileImage() = default;
  DecisionFileImage(DecisionFile file, std::filesystem::path path, BinaryImage image);
  static DecisionFileImage Load(const DataContext& ctx, DecisionFile file, int corporation);

  DecisionFile file() const { return file_; }
  const DecisionFileInfo& info() const { return InfoOf(file_); }
  const std::filesystem::path& path() const { return path_; }
  const BinaryImage& image() const { return image_; }

  // The count of record 1. A count that is not a whole number from 0 to 32767 (after rounding a
  // single to the nearest whole number) raises DamagedFileError naming the file.
  int Count() const;
  // Writes the count into record 1; the other bytes of record 1 keep what they hold.
  void SetCount(int count);

  // Record number n (from 1) as the given record type; past the end it reads as zeros.
  template <typename R>
  R Record(int n) const {
    CheckType(R::kLength, n);
    return R::Get(image_, RecordOffset(n, R::kLength));
  }
  template <typename R>
  void PutRecord(int n, const R& r) {
    CheckType(R::kLength, n);
    r.Put(image_, RecordOffset(n, R::kLength));
  }
  // Decision i of the file (from 1), that is record i + 1.
  template <typename R>
  R Decision(int i) const { return Record<R>(i + 1); }

  // Raises the count by n and writes the record as each new decision; returns the new count.
  // A count that would pass 32767 raises std::overflow_error and changes nothing.
  template <typename R>
  int Append(const R& r, int n = 1) {
    const int count = Count();
    if (n < 0 || count + n > kMaxDecisionFileCount)
      throw std::overflow_error(std::string("the decision file ") + info().name + " is full");
    CheckType(R::kLength, 1);
    SetCount(count + n);
    for (int k = count + 2; k <= count + n + 1; ++k) r.Put(image_, RecordOffset(k, R::kLength));
    return count + n;
  }

  // Writes the image over the file, through the context's file store (at once, or at the end of
  // the heartbeat's step). Throws DataFileError.
  void Save(const DataContext& ctx) const;
  // Writes the image straight to the disk, past any context's store: for tests and tools that lay
  // out files before a game reads them.
  void Save() const { image_.Save(path_); }

 private:
  void CheckType(size_t length, int n) const;
  void CheckWritten(long long writtenLength) const;

  DecisionFile file_ = DecisionFile::Structural;
  std::filesystem::path path_;
  BinaryImage image_;
};

// Reads all decisions of a corporation's file (records 2 to count + 1), for the logs and tests.
template <typename R>
std::vector<R> ReadDecisionFile(const DataContext& ctx, DecisionFile file, int corporation) {
  const DecisionFileImage img = DecisionFileImage::Load(ctx, file, corporation);
  std::vector<R> out;
  const int n = img.Count();
  out.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) out.push_back(img.Decision<R>(i));
  return out;
}

}  // namespace krvg
