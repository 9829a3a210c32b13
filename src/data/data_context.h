// The part of the game state that the company data files and the world tables own. The decision
// and engine layers extend it (DecisionContext, GameContext); a data procedure takes the
// narrowest context it needs, so a GameContext can be passed anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/company_data.h"
#include "data/file_store.h"
#include "data/services.h"
#include "data/system_services.h"

namespace krvg {

using NameTable = std::array<std::string, kMaxEntities>;  // texts of 20 single-byte characters

// A set of company data files, as (period code, corporation), that carries a stamp of what it
// holds: every change gives it a stamp never given before, and a copy takes the stamp along, so
// two sets with one stamp hold the same files. A copy kept of it is brought up to date only when
// the stamps differ.
class CompanyFileSet {
 public:
  using Key = std::pair<int, int>;
  void insert(const Key& file) {
    if (files_.insert(file).second) stamp_ = ++lastStamp_;
  }
  void erase(const Key& file) {
    if (files_.erase(file) != 0) stamp_ = ++lastStamp_;
  }
  size_t count(const Key& file) const { return files_.count(file); }
  bool empty() const { return files_.empty(); }
  size_t size() const { return files_.size(); }
  void clear() {
    if (files_.empty()) return;
    files_.clear();
    stamp_ = ++lastStamp_;
  }
  uint64_t Stamp() const { return stamp_; }
  bool operator==(const CompanyFileSet& other) const { return files_ == other.files_; }

 private:
  inline static uint64_t lastStamp_ = 0;  // the game is single-threaded
  std::set<Key> files_;
  uint64_t stamp_ = 0;  // every empty set that was never changed holds the same: none
};

// What the general control file holds, as read (before it is applied to the world tables).
struct GeneralControlValues {
  uint8_t ControlTextPairCount = 0;
  uint8_t ControlCorporationCount = 0;
  uint8_t ControlRegionCount = 0;
  uint8_t ControlProductCount = 0;
  uint8_t ControlAccountTypeCount = 0;
  uint8_t ControlStartCase = 0;
  int16_t ControlStartYear = 0;
  int16_t ControlBourseSteps = 0;
  uint8_t ControlBalanceType = 0;
  std::array<uint8_t, kMaxEntities> ControlCorporationFlags{};
  NameTable ControlCorporationNames;
  NameTable ControlCorporationSecondTexts;
  NameTable ControlRegionNames;
  NameTable ControlProductNames;
  NameTable ControlSecurityNames;
  std::array<std::string, 5> ControlAccountTypeNames;
};

class DataContext {
 public:
  DataContext();
  virtual ~DataContext();
  DataContext(const DataContext&) = delete;
  DataContext& operator=(const DataContext&) = delete;

  // ---- environment -------------------------------------------------------------------------
  std::filesystem::path AppFolder;

  // Services; the context owns working defaults (system clock, standard generator, no windows)
  // until the program or a test puts others in place with the setters.
  IClock& Clock() { return *clock_; }
  IRandom& Random() { return *random_; }
  UiHooks& Hooks() { return *hooks_; }
  void SetClock(IClock* c) { clock_ = c ? c : &systemClock_; }
  void SetRandom(IRandom* r) { random_ = r ? r : &standardRandom_; }
  void SetHooks(UiHooks* h) { hooks_ = h ? h : &nullHooks_; }

  // The data files as the game holds them (see file_store.h); a cache, so a const context may
  // use it too.
  FileStore& Files() const { return files_; }

  // ---- company data slots -------------------------------------------------------------------
  CompanyData LiveCompany;     // slot 0
  CompanyData WorkCompany;     // slot 1
  CompanyData CompareCompany;  // slot 2
  // Slot by number; throws std::out_of_range for anything but 0, 1 and 2.
  CompanyData& Slot(int slot);

  // ---- world tables (filled from the general control file) ----------------------------------
  GeneralControlValues Control;
  uint8_t NumberOfCorporations = 0;
  uint8_t NumberOfRegions = 0;
  uint8_t NumberOfProducts = 0;
  uint8_t NumberOfAccountTypes = 0;
  uint8_t StartCase = 0;
  int16_t BaseYear = 0;
  uint8_t BourseUpdatesPerDay = 0;
  uint8_t BalanceType = 0;
  NameTable CorporationNames;
  NameTable CorporationSecondTexts;
  NameTable RegionNames;
  NameTable ProductNames;
  NameTable SecurityNames;
  NameTable AccountTypeNames;
  std::array<uint8_t, kMaxEntities> ActivityFlags{};
  // The logged-in, displayed corporation (1 to NumberOfCorporations); LiveCompany holds its state.
  uint8_t OwnCorporation = 1;
  // The quoted securities of the world are the live company data's security count.
  int NumberOfSecurities() const { return LiveCompany.NumberOfSecurities; }

  // Unit display names: 20 characters of name and the picture digit in character 21.
  NameTable UnitNames;

  // The company data files this game has written, as (period code, corporation). Such a file
  // found missing or empty later has been damaged, not merely not written yet; a new game starts
  // with none.
  CompanyFileSet WrittenCompanyFiles;

  // The first damaged data file (a DamagedFileError) that work outside the heartbeat met and
  // could not hand on, such as a window's decision: the heartbeat stops the game on it.
  std::exception_ptr DamagedFileMet;

  // ---- quotations and the price-index schedule ----------------------------------------------
  std::array<int16_t, 101> ExchangeQuotes{};     // tenths of the money unit
  std::vector<int16_t> QuoteHistory;              // element 0 unused; grows as days are recorded
  int32_t QuoteHistoryLength = 0;
  std::vector<std::array<float, 101>> PriceIndexTable = std::vector<std::array<float, 101>>(101);
  int16_t PriceTableCount = 0;
  int16_t PriceTableIndex = 0;

  // ---- settings that the number formatting reads ---------------------------------------------
  // The main window's "Numerical Settings": true while "Do not round off" is chosen.
  bool DoNotRoundOff = true;

  // ---- memo fields, written by ParseMemoRecord ----------------------------------------------
  uint8_t MemoReadFlag = 0;
  double MemoTime = 0.0;
  uint8_t MemoSender = 0;
  std::string MemoRecipients;
  std::string MemoSubject;
  std::string MemoBody;

 private:
  mutable FileStore files_;
  SystemClock systemClock_;
  StandardRandom standardRandom_;
  NullUiHooks nullHooks_;
  IClock* clock_ = &systemClock_;
  IRandom* random_ = &standardRandom_;
  UiHooks* hooks_ = &nullHooks_;
};

}  // namespace krvg
