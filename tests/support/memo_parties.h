// The parties the memo tests write between: the game management (0), Alpha (1, logged in),
// Beta (2) and Gamma (3) in a fresh program folder, at the game date 14.02.2012 09:30:05.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_context.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "memos/memo_record.h"
#include "support/temp_folder.h"

namespace krvg::testing {

inline double MemoTestDate() { return DateSerial(2012, 2, 14) + TimeSerial(9, 30, 5); }

inline void SetUpMemoParties(DataContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.NumberOfCorporations = 3;
  const char* names[] = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (size_t c = 0; c < 4; ++c) ctx.CorporationNames[c] = FitText(names[c], 20);
  ctx.OwnCorporation = 1;
}

// A memo record as the memo window builds it at the test date.
inline std::string MemoFrom(int sender, int to, const std::string& subject, const std::string& body,
                            const std::vector<int>& copies = {}) {
  return BuildMemoRecord(MemoTestDate(), sender, to, copies, subject, body);
}

// The file's memo records.
inline std::vector<std::string> MemoRecordsOf(const std::filesystem::path& file) {
  return SplitMemoFile(ReadWholeFile(file));
}

}  // namespace krvg::testing
