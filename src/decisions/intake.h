// SubmitDecision: the one entry through which every decision enters the game.
//
// For one corporation and one decision the intake loads the company data blocks the kind touches
// into WorkCompany, books what the decision changes at once, appends the record to the kind's
// decision file, to the corporation's pending list and an entry to DecisionQueue, and writes the
// blocks back to the corporation's live company data file.
//
// A submit is all or nothing. Every change is staged first: decision files as images in memory,
// the pending lists and the queue in a copy of the decision model. Only when the whole kind has
// been worked out are the decision files and the company data file written, as one set: in all
// of them or in none (FileChanges, through the file store). Only when the set is in does the
// staged model replace the game's. A refused decision, a damaged file, a file the disk refuses or
// any other fault leaves the files, the store's images of them, the lists, the queue and
// WorkCompany as they were, and the result says why. The intake shows no message; the windows do.
// Only a set that the disk took in part and then would not give back is in all the same: its files
// wait in the store, which writes them whole with its next flush (FileStoreSet::Commit).
//
// A decision taken inside a heartbeat's step (the automatic decisions) joins the step's files and
// reaches the disk with the rest of the game day; one taken between heartbeats (a window's) writes
// its set at once, together with whatever the heartbeats left waiting in the store.
//
// ---- Adding kinds ----------------------------------------------------------------------------
// A kind is handled by a function `void Handler(IntakeCall& in)`. The structural, market,
// development, production, material and shipment kinds are dispatched in intake.cpp. Every other kind (12 to
// 19, 30, 100, 157, 197) is asked of FinanceIntakeHandler(kind), defined in intake_finance.cpp:
// return the handler of the kind there, or nullptr for a kind that is not one of them.
// Inside a handler, in the order the kind needs:
//   in.LoadBlocks(blocks::kShipment);       // read blocks into WorkCompany; written back at the end
//   in.LoadWholeFile();                     // or the whole live file, written whole at the end
//   in.Work()                               // WorkCompany, to read and book
//   in.Byte(1, "unit"), in.Single(2, ...)   // a1..a8 converted; a value that does not fit refuses
//   in.Unit(u), in.Market(m), in.Product(p) // refuse positions the corporation does not have
//   in.AppendToFile(DecisionFile::Improvement, record)       // staged append, returns new count
//   in.File(DecisionFile::...)              // the staged image, to read or rewrite records
//   in.DeleteFile(DecisionFile::Structural) // the file is gone after a successful submit
//   in.AppendPendingAndQueue(in.Model().ImprovementDecisions, record, float(record.EffectiveDay), 12);
//   in.AppendPending(list, record), in.Queue(date, code, k)   // the two steps on their own
//   in.Model().ApplicationsForApproval.push_back(...)  // any other change of the staged model
//   in.Refuse("why");                       // throws; nothing of the call remains
// in.GameDate() is the game date, in.GameDay() its day (time of day dropped), RoundDay(x) a date
// rounded to its nearest day; in.Corporation() and in.Kind() what was passed.
#pragma once

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/queue.h"

namespace krvg {

// The twelve values of a submit: corporation, kind, a1 to a8, s1, s2.
struct DecisionValues {
  int corporation = 0;
  int kind = 0;
  std::array<double, 8> a{};  // a1 at a[0]
  std::string s1;
  std::string s2;
};

struct IntakeResult {
  bool accepted = false;
  std::string refusal;  // why the decision was not taken, when it was not
  // Set when the decision was not taken because a data file could not be read or written, not
  // because the game's rules refused it: the DataFileError (or file-system fault) itself, which
  // names the file. The refusal then holds its text.
  std::exception_ptr fileFault;
  explicit operator bool() const { return accepted; }
};

// Whoever decides submits a typed decision (typed_decisions.h); the values in their positions are
// the intake's own business and that of its tests. A submit that fails on a damaged data file
// (DamagedFileError) also leaves that fault in the context's DamagedFileMet, so the heartbeat
// stops the game on it whoever submitted.
IntakeResult SubmitDecision(DecisionContext& ctx, const DecisionValues& values);
IntakeResult SubmitDecision(DecisionContext& ctx, int corporation, int kind, double a1 = 0, double a2 = 0,
                            double a3 = 0, double a4 = 0, double a5 = 0, double a6 = 0, double a7 = 0,
                            double a8 = 0, const std::string& s1 = {}, const std::string& s2 = {});

// Thrown by IntakeCall::Refuse; SubmitDecision turns it into a refused result.
class IntakeRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One submit in progress: the values, the staged changes and the helpers a kind's handler uses.
class IntakeCall {
 public:
  IntakeCall(DecisionContext& ctx, const DecisionValues& values);
  ~IntakeCall();
  IntakeCall(const IntakeCall&) = delete;
  IntakeCall& operator=(const IntakeCall&) = delete;

  DecisionContext& ctx() { return ctx_; }
  const DecisionValues& values() const { return values_; }
  int Corporation() const { return values_.corporation; }
  int Kind() const { return values_.kind; }
  double GameDate() const { return ctx_.GameDate; }
  // The day of the game date, its time of day dropped: the day most decisions are dated by.
  int32_t GameDay() const;
  const ParameterTables& Params() const { return ctx_.Params; }

  // ---- company data ----------------------------------------------------------------------
  CompanyData& Work() { return ctx_.WorkCompany; }
  // Reads the counts, id lists, masks and the named blocks of the corporation's live company
  // data file into WorkCompany; the same blocks are written back when the submit succeeds.
  void LoadBlocks(const std::string& blockCodes);
  // Reads the whole live file into WorkCompany; the whole of WorkCompany is written back.
  void LoadWholeFile();
  const std::string& BlockCodes() const { return blockCodes_; }

  // ---- decision files (staged; saved only when the submit succeeds) ----------------------
  DecisionFileImage& File(DecisionFile file);
  template <typename R>
  int AppendToFile(DecisionFile file, const R& record, int n = 1) {
    try {
      return File(file).Append(record, n);
    } catch (const std::overflow_error& e) {
      Refuse(e.what());
    }
  }
  void DeleteFile(DecisionFile file);

  // ---- pending lists and queue (of the staged model) -------------------------------------
  DecisionModel& Model() { return *model_; }
  template <typename R>
  int AppendPending(PendingList<R>& list, const R& record) {
    return AppendPendingRecord(list, Corporation(), record);
  }
  void Queue(float date, int code, int listIndex);
  // Both: the record is appended and an entry naming it queued for the date; returns its index.
  template <typename R>
  int AppendPendingAndQueue(PendingList<R>& list, const R& record, float date, int code) {
    return krvg::AppendPendingAndQueue(*model_, list, Corporation(), record, date, code);
  }

  // ---- the values a1..a8 (i from 1), converted as the fields that take them --------------
  // A position or number held in a byte: through a 16-bit whole number (a half to even).
  uint8_t Byte(int i, const char* what) const;
  int16_t Integer(int i, const char* what) const;  // CInt
  int32_t Long(int i, const char* what) const;     // CLng
  float Single(int i, const char* what) const;
  double Value(int i) const;

  // Refuse a position the corporation's WorkCompany does not hold (loaded blocks first).
  void Unit(int u) const;
  void Market(int m) const;
  void Product(int p) const;
  // A region or catalogue product of the world.
  void Region(int r) const;
  void CatalogueProduct(int p) const;

  [[noreturn]] void Refuse(const std::string& why) const;

  // Used by SubmitDecision: write the staged files and the company data as one set, then hand
  // over the model. Throws when the set cannot be written; no file has changed then, and the
  // store's images and the game's model do not hold the decision.
  void Commit();

 private:
  struct StagedFile {
    std::optional<DecisionFileImage> after;  // nullopt: the file is deleted
    std::filesystem::path path;
  };

  DecisionContext& ctx_;
  const DecisionValues& values_;
  std::unique_ptr<DecisionModel> model_;
  std::string blockCodes_;
  bool wholeFile_ = false;
  std::map<DecisionFile, StagedFile> files_;
};

// A date as a day number, rounded half to even: how the intake dates the end of a lead time.
int32_t RoundDay(double date);

using IntakeHandler = void (*)(IntakeCall&);

// The handler of a kind, or nullptr when the intake has none.
IntakeHandler IntakeHandlerOf(int kind);

// Kinds 12 to 19, 30, 100, 157 and 197 (intake_finance.cpp).
IntakeHandler FinanceIntakeHandler(int kind);

// The structural, market, development, production, material and shipment kinds.
void IntakeStructuralDecision(IntakeCall& in);   // 0, 1, 9, 10, 11
void IntakeMarketDecision(IntakeCall& in);       // 2, 3, 5
void IntakeDevelopmentDecision(IntakeCall& in);  // 4
void IntakeProductionOrder(IntakeCall& in);      // 6
void IntakeCancelProductionOrder(IntakeCall& in);// 65
void IntakeMaterialDecision(IntakeCall& in);     // 7
void IntakeShipment(IntakeCall& in);             // 8

// The day materials moved between two units arrive when the move is decided at the game date:
// Round(Int(GameDate) + MaterialTariff(source region, 3 x receiving region + 2)). The production
// window shows the same day in its preview.
int32_t MaterialMoveDueDay(const DecisionContext& ctx, int sourceRegion, int receivingRegion);

}  // namespace krvg
