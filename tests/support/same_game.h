// Whether two games stand alike: every data file of their folders byte for byte, and everything
// the game holds in memory. Tests of a game with a fault compare it with the same game without.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "engine/game_context.h"
#include "support/temp_folder.h"

namespace krvg::testing {

// Every regular file under the folder, by its path below it, with its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadWholeFile(entry.path());
  return files;
}

// The files of the two folders are the same, and each holds the same bytes.
inline void ExpectSameFiles(const std::filesystem::path& expected, const std::filesystem::path& actual) {
  const auto a = FolderFiles(expected);
  const auto b = FolderFiles(actual);
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end()) {
      ADD_FAILURE() << name << " is missing";
    } else {
      EXPECT_TRUE(it->second == bytes) << name << " differs";
    }
  }
  for (const auto& [name, bytes] : b)
    if (a.count(name) == 0) ADD_FAILURE() << name << " is one file too many";
}

// The game's data files under the folder, by their paths below it, with their bytes: not the twins
// and the names of old bytes that its writes keep beside them, which are the game's scratch, filled
// afresh by the next write of their file.
inline std::map<std::string, std::string> DataFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files = FolderFiles(folder);
  std::erase_if(files, [](const auto& file) { return file.first.ends_with(".tmp") || file.first.ends_with(".old"); });
  return files;
}

// The same bits (a number that is no number equals itself).
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline void ExpectSameCompanyData(const CompanyData& a, const CompanyData& b, const char* slot) {
  SCOPED_TRACE(slot);
  EXPECT_TRUE(a.DecisionAreaMask == b.DecisionAreaMask);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Count(i), b.Count(i)) << "count " << i;
  EXPECT_TRUE(a.MarketRegions == b.MarketRegions && a.AdoptedProducts == b.AdoptedProducts &&
              a.UnitRegions == b.UnitRegions && a.UnitStatus == b.UnitStatus && a.AccountTypes == b.AccountTypes);
  EXPECT_EQ(a.OpenMarketsMask, b.OpenMarketsMask);
  EXPECT_EQ(a.AvailableProductsMask, b.AvailableProductsMask);
  EXPECT_TRUE(SameBits(a.Scalars, b.Scalars));
#define KRVG_EXPECT_SAME_FIELD(idx, name) EXPECT_TRUE(SameBits(a.name, b.name)) << #name;
  KRVG_COMPANY_SCALARS(KRVG_EXPECT_SAME_FIELD)
#undef KRVG_EXPECT_SAME_FIELD
  EXPECT_TRUE(SameBits(a.CashBalance, b.CashBalance)) << a.CashBalance << " / " << b.CashBalance;
#define KRVG_EXPECT_SAME_BLOCK(num, name, shape, type) EXPECT_TRUE(SameBits(a.name, b.name)) << #name;
  KRVG_COMPANY_BLOCKS(KRVG_EXPECT_SAME_BLOCK)
#undef KRVG_EXPECT_SAME_BLOCK
}

// Everything the game holds in memory that its work can change, and the tables it reads.
inline void ExpectSameGame(const GameContext& a, const GameContext& b) {
  // Structures compared by their bytes have none that are padding.
  static_assert(sizeof(BalanceTotals) == 12 * sizeof(float) + 13 * sizeof(double));
  static_assert(sizeof(MarketModelState) == 5 * 441 * sizeof(float) + 441 * sizeof(int16_t) + 21 * sizeof(int16_t) +
                                                21 * sizeof(float));
  static_assert(sizeof(DailyStepProgress) == (4 + kMaxEntities) * sizeof(int32_t));

  ExpectSameCompanyData(a.LiveCompany, b.LiveCompany, "LiveCompany");
  ExpectSameCompanyData(a.WorkCompany, b.WorkCompany, "WorkCompany");
  ExpectSameCompanyData(a.CompareCompany, b.CompareCompany, "CompareCompany");
  EXPECT_TRUE(a.WrittenCompanyFiles == b.WrittenCompanyFiles);
  EXPECT_EQ(a.DamagedFileMet == nullptr, b.DamagedFileMet == nullptr);
  EXPECT_TRUE(a.ExchangeQuotes == b.ExchangeQuotes);
  EXPECT_TRUE(a.QuoteHistory == b.QuoteHistory);
  EXPECT_EQ(a.QuoteHistoryLength, b.QuoteHistoryLength);
  EXPECT_TRUE(a.PriceIndexTable == b.PriceIndexTable);
  EXPECT_EQ(a.PriceTableCount, b.PriceTableCount);
  EXPECT_EQ(a.PriceTableIndex, b.PriceTableIndex);

  EXPECT_TRUE(a.Decisions == b.Decisions) << "the pending lists, the queue or the approvals differ";
  EXPECT_TRUE(a.Decisions.DecisionQueue == b.Decisions.DecisionQueue) << "the decision queue differs";
  EXPECT_TRUE(SameBits(a.GameDate, b.GameDate));

  EXPECT_EQ(a.CurrentQuarter, b.CurrentQuarter);
  EXPECT_EQ(a.GameClosed, b.GameClosed);
  EXPECT_EQ(a.ClockRunning, b.ClockRunning);
  EXPECT_EQ(a.GameSpeedOption, b.GameSpeedOption);
  EXPECT_TRUE(SameBits(a.CentralTime, b.CentralTime));
  EXPECT_TRUE(a.Slots.StartSeconds == b.Slots.StartSeconds && a.Slots.EndSeconds == b.Slots.EndSeconds);
  EXPECT_EQ(a.Heartbeat.LastProcessedDay, b.Heartbeat.LastProcessedDay);
  EXPECT_TRUE(SameBits(a.Heartbeat.LastAutomaticRunDate, b.Heartbeat.LastAutomaticRunDate));
  EXPECT_TRUE(SameBits(a.Heartbeat.LastQuoteStepSeconds, b.Heartbeat.LastQuoteStepSeconds));
  EXPECT_TRUE(SameBits(a.Heartbeat.LastHeartbeatSecond, b.Heartbeat.LastHeartbeatSecond));
  EXPECT_EQ(a.ExitStatus, b.ExitStatus);
  EXPECT_TRUE(SameBits(a.BalanceWorkTotals, b.BalanceWorkTotals));
  EXPECT_EQ(a.LastQuarterSeen, b.LastQuarterSeen);
  EXPECT_TRUE(SameBits(a.Market, b.Market)) << "the market model's tables differ";
  EXPECT_TRUE(SameBits(a.DailyStep, b.DailyStep)) << "the daily step's progress differs";
  EXPECT_TRUE(a.AnnualPayments == b.AnnualPayments);
  EXPECT_EQ(a.LastDecisionMonth, b.LastDecisionMonth);
}

}  // namespace krvg::testing
