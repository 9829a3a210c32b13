#include "decisions/game_session.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iostream>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "data/files.h"
#include "decisions/decision_model.h"
#include "decisions/decision_context.h"

namespace krvg {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTwinPattern = "*.krvg.tmp";
// The name under which a day's write keeps a file's old bytes (a second name of the file, or a copy)
// where the file system cannot exchange the file with its twin; one stays only when the game was
// stopped in the middle of the write.
constexpr const char* kOldBytesPattern = "*.krvg.old";
constexpr const char* kCompanyFolder = "\\Files\\Company Files";
// The folders whose files the game writes while it runs, each beside its twin.
constexpr const char* kWrittenFolders[] = {kCompanyFolder, "\\Files\\Parameters", "\\Files\\Memos"};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}

// Whether a file name matches a pattern with at most one "*", without regard to letter case.
bool Matches(const std::string& name, const std::string& pattern) {
  const std::string n = Lower(name), p = Lower(pattern);
  const size_t star = p.find('*');
  if (star == std::string::npos) return n == p;
  const std::string prefix = p.substr(0, star), suffix = p.substr(star + 1);
  return n.size() >= prefix.size() + suffix.size() && n.compare(0, prefix.size(), prefix) == 0 &&
         n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The folder as it exists under AppFolder, or an empty path when it is missing or when the way
// to it passes through a symbolic link (the reset never reaches beyond the game's own folders).
fs::path RealGameFolder(const fs::path& appFolder, const std::string& folder) {
  const fs::path resolved = GamePath(appFolder, folder);
  std::error_code ec;
  fs::path walk = appFolder;
  for (const fs::path& part : resolved.lexically_relative(appFolder)) {
    if (part == "." || part.empty()) continue;
    if (part == "..") return {};
    walk /= part;
    const fs::file_status st = fs::symlink_status(walk, ec);
    if (ec || !fs::is_directory(st)) return {};  // a link shows as a link here, never as a folder
  }
  return walk;
}

// Whether a name, in any letter case, is that of a decision file of a corporation.
bool IsDecisionFileName(const std::string& name) {
  const std::string n = Lower(name);
  const std::string suffix = ".krvg";
  if (n.size() < suffix.size() + 2 || n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  const char letter = n[n.size() - suffix.size() - 1];
  if (letter < 'a' || letter >= 'a' + kMaxEntities) return false;
  const std::string kind = n.substr(0, n.size() - suffix.size() - 1);
  for (int f = 0; f <= static_cast<int>(DecisionFile::StockApplications); ++f)
    if (kind == InfoOf(static_cast<DecisionFile>(f)).name) return true;
  return false;
}

// Whether a name is that of the twin a write of a data file leaves beside it, or of the name of its
// old bytes.
bool IsTwinName(const std::string& name) { return Matches(name, kTwinPattern) || Matches(name, kOldBytesPattern); }

}  // namespace

std::vector<fs::path> DeleteGameFiles(const fs::path& appFolder, const std::string& folder, const std::string& pattern) {
  std::vector<fs::path> failed;
  const fs::path dir = RealGameFolder(appFolder, folder);
  if (dir.empty()) return failed;

  std::vector<fs::path> doomed;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (!Matches(it->path().filename().string(), pattern)) continue;
    // Files and links go (removing a link leaves what it points to); folders, pipes and devices
    // stay. A name that cannot be looked at is not taken as gone: it may hold an old file.
    std::error_code sc;
    const fs::file_status st = it->symlink_status(sc);
    if (sc) {
      failed.push_back(it->path());
      continue;
    }
    if (!(fs::is_regular_file(st) || fs::is_symlink(st))) continue;
    doomed.push_back(it->path());
  }
  // A folder that cannot be read may hold old files too.
  if (ec) failed.push_back(dir);
  // Names, never folders: one that took a file's name since it was looked at stays.
  for (const fs::path& f : doomed)
    if (::unlink(f.c_str()) != 0 && errno != ENOENT) failed.push_back(f);
  return failed;
}

void ResetGameFiles(DecisionContext& ctx) {
  // Old decision and company files that stay would be appended to and read as the new game's
  // own: the new game cannot start over them. Any other old file is skipped.
  std::vector<std::pair<fs::path, std::string>> blocking;
  // A folder, a pipe or a device where a decision file belongs, or where the twin of a file the
  // game writes belongs, would stop the game the first time it wrote there; the reset leaves it
  // alone and refuses the start instead.
  for (const char* folder : kWrittenFolders) {
    const bool company = folder == kCompanyFolder;
    const fs::path dir = RealGameFolder(ctx.AppFolder, folder);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !dir.empty() && !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!IsTwinName(name) && !(company && IsDecisionFileName(name))) continue;
      const fs::file_status st = it->symlink_status(ec);
      if (ec || fs::is_regular_file(st) || fs::is_symlink(st)) continue;
      blocking.emplace_back(it->path(), NotRegularFileFault(fs::is_directory(st)));
    }
  }
  auto reset = [&ctx, &blocking](const char* folder, const char* pattern, bool mustGo) {
    for (const fs::path& f : DeleteGameFiles(ctx.AppFolder, folder, pattern)) {
      if (mustGo) {
        blocking.emplace_back(f, "the file of the previous game cannot be deleted (is its folder read-only?), and the "
                                 "new game would go on from it");
        continue;
      }
      std::cerr << "The new game could not delete the old file \"" << f.string() << "\"; it was skipped.\n";
    }
  };
  reset("\\Files\\Parameters", "general_control.krvg", false);
  reset("\\Files\\Parameters", "Param*.krvg", false);
  reset("\\Files\\Company Files", "decisions*.krvg", true);
  reset("\\Files\\Company Files", "company_file*.krvg", true);
  reset("\\Files\\Company Files", "corplogo*.krvg", false);
  reset("\\Files\\Memos", "Memo*.krvg", false);
  ctx.Decisions.Clear();
  ctx.WrittenCompanyFiles.clear();
  ctx.DamagedFileMet = nullptr;
  reset("\\Files\\Company Files", "Log_*.krvg", false);
  // The twins the old game's writes left beside its files, and any name of old bytes. Those
  // beside the last target of a link outside these folders stay where they are.
  for (const char* folder : kWrittenFolders) {
    reset(folder, kTwinPattern, false);
    reset(folder, kOldBytesPattern, false);
  }
  // What the store holds of the old game, written or not, and the names it resolved go with the
  // old game's files.
  ctx.Files().Forget();
  if (!blocking.empty()) throw DamagedFileError(blocking.front().first, blocking.front().second);
}

}  // namespace krvg
