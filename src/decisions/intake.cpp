#include "decisions/intake.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <ios>
#include <system_error>

#include "data/company_file.h"
#include "data/file_store.h"
#include "data/vb.h"
#include "decisions/file_set.h"

namespace krvg {

// ---- IntakeCall ---------------------------------------------------------------------------------

IntakeCall::IntakeCall(DecisionContext& ctx, const DecisionValues& values)
    : ctx_(ctx), values_(values), model_(std::make_unique<DecisionModel>(ctx.Decisions)) {}

IntakeCall::~IntakeCall() = default;

int32_t IntakeCall::GameDay() const { return CLng(Int(GameDate())); }

int32_t RoundDay(double date) { return CLng(Round(date)); }

void IntakeCall::LoadBlocks(const std::string& blockCodes) {
  if (blockCodes.empty()) return;
  ReadCompanyFileBlocks(ctx_, kWorkSlot, kLivePeriod, Corporation(), blockCodes);
  blockCodes_ += blockCodes;
}

void IntakeCall::LoadWholeFile() {
  ReadCompanyFile(ctx_, kWorkSlot, kLivePeriod, Corporation());
  wholeFile_ = true;
}

DecisionFileImage& IntakeCall::File(DecisionFile file) {
  auto it = files_.find(file);
  if (it == files_.end()) {
    StagedFile s;
    DecisionFileImage img = DecisionFileImage::Load(ctx_, file, Corporation());
    s.path = img.path();
    s.after = std::move(img);
    it = files_.emplace(file, std::move(s)).first;
  }
  if (!it->second.after) {
    // Deleted earlier in this call: it starts again empty.
    it->second.after = DecisionFileImage(file, it->second.path, BinaryImage());
  }
  return *it->second.after;
}

void IntakeCall::DeleteFile(DecisionFile file) {
  File(file);
  files_[file].after.reset();
}

void IntakeCall::Queue(float date, int code, int listIndex) {
  AppendQueueEntry(*model_, date, code, Corporation(), listIndex);
}

double IntakeCall::Value(int i) const {
  if (i < 1 || i > 8) throw std::out_of_range("a decision has the values a1 to a8");
  return values_.a[static_cast<size_t>(i - 1)];
}

namespace {

std::string Named(int i, const char* what) { return std::string(what) + " (a" + std::to_string(i) + ")"; }

}  // namespace

int16_t IntakeCall::Integer(int i, const char* what) const {
  const double x = Value(i);
  const double r = std::isnan(x) ? x : Round(x);
  if (!(r >= -32768.0 && r <= 32767.0)) Refuse(Named(i, what) + " must be a whole number from -32768 to 32767");
  return static_cast<int16_t>(r);
}

uint8_t IntakeCall::Byte(int i, const char* what) const {
  const double x = Value(i);
  const double r = std::isnan(x) ? x : Round(x);
  if (!(r >= 0.0 && r <= 255.0)) Refuse(Named(i, what) + " must be a whole number from 0 to 255");
  return static_cast<uint8_t>(r);
}

int32_t IntakeCall::Long(int i, const char* what) const {
  const double x = Value(i);
  const double r = std::isnan(x) ? x : Round(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Refuse(Named(i, what) + " does not fit a 32-bit whole number");
  return static_cast<int32_t>(r);
}

float IntakeCall::Single(int i, const char* what) const {
  const double x = Value(i);
  if (!std::isfinite(x) || std::fabs(x) > FLT_MAX) Refuse(Named(i, what) + " is not a number that fits a single");
  return static_cast<float>(x);
}

void IntakeCall::Unit(int u) const {
  if (u < 0 || u >= ctx_.WorkCompany.NumberOfUnits)
    Refuse("the corporation has no unit " + std::to_string(u + 1));
}

void IntakeCall::Market(int m) const {
  if (m < 0 || m >= ctx_.WorkCompany.NumberOfMarkets)
    Refuse("the corporation has no market " + std::to_string(m + 1));
}

void IntakeCall::Product(int p) const {
  if (p < 0 || p >= ctx_.WorkCompany.NumberOfAdoptedProducts)
    Refuse("the corporation has no product in position " + std::to_string(p + 1));
}

void IntakeCall::Region(int r) const {
  if (r < 0 || r >= ctx_.NumberOfRegions || r >= kMaxEntities) Refuse("there is no region " + std::to_string(r));
}

void IntakeCall::CatalogueProduct(int p) const {
  if (p < 0 || p >= ctx_.NumberOfProducts || p >= kMaxEntities) Refuse("there is no product " + std::to_string(p));
}

void IntakeCall::Refuse(const std::string& why) const { throw IntakeRefusal(why); }

void IntakeCall::Commit() {
  // A decision taken between two heartbeats (a window's) is a piece of work of its own: its files
  // reach the disk together here, with whatever the last heartbeats left waiting in the store, so
  // the disk shows the game as it stands once the decision is in. A decision taken inside a
  // heartbeat's step (the automatic decisions) joins the step's files, which reach the disk with
  // the rest of the game day.
  FileStoreSet set(ctx_);
  try {
    for (auto& [file, staged] : files_) {
      set.Before(staged.path);
      if (staged.after) {
        staged.after->Save(ctx_);
      } else {
        ctx_.Files().Remove(staged.path);
      }
    }
    if (wholeFile_ || !blockCodes_.empty()) {
      set.BeforeCompanyFile(kLivePeriod, Corporation());
      if (wholeFile_)
        WriteCompanyFile(ctx_, kWorkSlot, kLivePeriod, Corporation());
      else
        WriteCompanyFileBlocks(ctx_, kWorkSlot, kLivePeriod, Corporation(), blockCodes_);
    }
    set.Commit();
  } catch (...) {
    // Nothing of the decision stays in the images the game goes on from.
    set.TakeBack();
    throw;
  }
  ctx_.Decisions = std::move(*model_);
}

// ---- dispatch -----------------------------------------------------------------------------------

IntakeHandler IntakeHandlerOf(int kind) {
  switch (kind) {
    case 0: case 1: case 9: case 10: case 11: return IntakeStructuralDecision;
    case 2: case 3: case 5: return IntakeMarketDecision;
    case 4: return IntakeDevelopmentDecision;
    case 6: return IntakeProductionOrder;
    case 65: return IntakeCancelProductionOrder;
    case 7: return IntakeMaterialDecision;
    case 8: return IntakeShipment;
    default: return FinanceIntakeHandler(kind);
  }
}

IntakeResult SubmitDecision(DecisionContext& ctx, const DecisionValues& values) {
  IntakeResult result;
  const int c = values.corporation;
  if (c < 1 || c > ctx.NumberOfCorporations || c >= kMaxEntities) {
    result.refusal = "there is no corporation " + std::to_string(c);
    return result;
  }
  const IntakeHandler handler = IntakeHandlerOf(values.kind);
  if (!handler) {
    result.refusal = "there is no decision of kind " + std::to_string(values.kind);
    return result;
  }
  // The working copy is put back on any failure; it may hold a report's period.
  const auto workBefore = std::make_unique<CompanyData>(ctx.WorkCompany);
  // The live file is read once for the blocks, the rollback and the write.
  const FileStore::Hold hold(ctx.Files());
  try {
    IntakeCall call(ctx, values);
    handler(call);
    call.Commit();
    result.accepted = true;
  } catch (const std::exception& e) {
    ctx.WorkCompany = *workBefore;
    result.refusal = e.what();
    // A data file that cannot be used is no refusal by the game's rules: whoever submitted is told.
    if (dynamic_cast<const DataFileError*>(&e) || dynamic_cast<const std::filesystem::filesystem_error*>(&e) ||
        dynamic_cast<const std::ios_base::failure*>(&e))
      result.fileFault = std::current_exception();
    if (dynamic_cast<const DamagedFileError*>(&e) && !ctx.DamagedFileMet) ctx.DamagedFileMet = result.fileFault;
  } catch (...) {
    ctx.WorkCompany = *workBefore;
    result.refusal = "the decision could not be taken";
  }
  return result;
}

IntakeResult SubmitDecision(DecisionContext& ctx, int corporation, int kind, double a1, double a2, double a3,
                            double a4, double a5, double a6, double a7, double a8, const std::string& s1,
                            const std::string& s2) {
  DecisionValues v;
  v.corporation = corporation;
  v.kind = kind;
  v.a = {a1, a2, a3, a4, a5, a6, a7, a8};
  v.s1 = s1;
  v.s2 = s2;
  return SubmitDecision(ctx, v);
}

}  // namespace krvg
