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
// The folders whose files every new game keeps (the world, the presets, the Gazette, the settings,
// unit names and logos, and the program itself), with the words that name them.
struct KeptFolder {
  const char* Path;
  const char* Words;
};
constexpr KeptFolder kKeptFolders[] = {
    {"", "the program folder"},
    {"\\Files\\Initial Files", "the folder of the initial files"},
    {"\\Files\\Preset Files", "the folder of the preset files"},
    {"\\Files\\Gazette", "the folder of the Gazette files"},
    {"\\KRVG Files", "the folder of the settings, unit names and logos"},
};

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

// Why the game will not use a folder: it cannot be sure which folder, or whether one, is there.
constexpr const char* kUnsureWhichFolder = ": the game cannot be sure which folder this is";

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

// Why a link that leads nowhere is refused. Along a chain, the link named is the one whose own
// target is missing: the links before it are there, and the player mends the chain at that one.
std::string LeadsNowhereFault(const fs::path& link) {
  fs::path at = link;
  std::error_code ec;
  fs::path named = fs::read_symlink(at, ec);
  // The chain was followed to its end by the system already (no loop); the bound only guards a
  // chain changed meanwhile.
  for (int hop = 0; hop < 64 && !ec; ++hop) {
    const fs::path next = named.is_absolute() ? named : at.parent_path() / named;
    std::error_code nc;
    if (!fs::is_symlink(fs::symlink_status(next, nc))) break;
    const fs::path further = fs::read_symlink(next, nc);
    if (nc) break;
    at = next;
    named = further;
  }
  const std::string missing = "\"" + named.string() + "\", which is not there";
  if (at == link) return "is a symbolic link to " + missing + kUnsureWhichFolder;
  return "is a chain of symbolic links whose link \"" + at.string() + "\" leads to " + missing + kUnsureWhichFolder;
}

// A kept folder as the game reaches it: where it is on the disk, and the link on the way there.
struct KeptWay {
  const KeptFolder* Kept;
  fs::path Real;
  fs::path Link;
};

// The kept folders that are there, each looked up once for all the folders the reset clears.
std::vector<KeptWay> FindKeptFolders(const fs::path& appFolder) {
  std::vector<KeptWay> found;
  for (const KeptFolder& kept : kKeptFolders) {
    const GameFolderWay way = FindGameFolder(appFolder, kept.Path);
    std::error_code ec;
    fs::path real = way.Folder.empty() ? fs::path() : fs::canonical(way.Folder, ec);
    if (!real.empty() && !ec) found.push_back({&kept, std::move(real), way.Link});
  }
  return found;
}

// Refuses a folder the reset clears that is (after every link) a kept folder or holds one.
void RefuseIfKeptFolderReached(const std::vector<KeptWay>& keptWays, const GameFolderWay& cleared) {
  if (cleared.Folder.empty()) return;
  for (const KeptWay& kept : keptWays) {
    // The kept folder and every folder above it, by what they are on the disk, not by their names.
    for (fs::path up = kept.Real;; up = up.parent_path()) {
      std::error_code ec;
      if (fs::equivalent(up, cleared.Folder, ec)) {
        // The link that brought them together: the cleared folder's, else the kept folder's.
        const fs::path& named = !cleared.Link.empty() ? cleared.Link : !kept.Link.empty() ? kept.Link : cleared.Folder;
        const std::string where = (up == kept.Real ? ", " : ", which holds ") + std::string(kept.Kept->Words);
        std::error_code lc;
        const bool isLink = fs::is_symlink(fs::symlink_status(named, lc));
        throw GameFolderError(named, std::string(isLink ? "is a symbolic link that leads to \"" : "leads to \"") +
                                         up.string() + "\"" + where +
                                         ". A new game would delete the game's files there, and those files must "
                                         "stay, so the game does not start; nothing was deleted. Let the link lead "
                                         "to a folder of its own.");
      }
      if (up == up.parent_path()) break;
    }
  }
}

}  // namespace

GameFolderWay FindGameFolder(const fs::path& appFolder, const std::string& folder) {
  const fs::path resolved = GamePath(appFolder, folder);
  GameFolderWay way;
  fs::path walk = appFolder;
  for (const fs::path& part : resolved.lexically_relative(appFolder)) {
    if (part == "." || part.empty()) continue;
    if (part == "..") {
      way.Blocked = walk;
      way.Fault = std::string("leads out of the program folder") + kUnsureWhichFolder;
      return way;
    }
    walk /= part;
    // Each name is looked at as it stands (a link as a link), after the names before it were
    // followed wherever they lead.
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(walk, ec);
    if (own.type() == fs::file_type::not_found) return way;  // not made yet: nothing of an old game
    if (ec) {
      way.Blocked = walk;
      way.Fault = "cannot be looked at (" + ErrorReason(ec.value()) + ")" + kUnsureWhichFolder;
      return way;
    }
    if (!fs::is_symlink(own)) {
      if (!fs::is_directory(own)) return way;  // a file where the folder belongs holds no game's files
      continue;
    }
    // A link, or a chain of them: the player keeps the folder elsewhere, and the game goes there
    // when it can be sure where that is.
    const fs::file_status target = fs::status(walk, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) {
      way.Fault = std::string("is a loop of symbolic links") + kUnsureWhichFolder;
    } else if (target.type() == fs::file_type::not_found) {
      way.Fault = LeadsNowhereFault(walk);
    } else if (ec) {
      way.Fault = "is a symbolic link the game cannot follow (" + ErrorReason(ec.value()) + ")" + kUnsureWhichFolder;
    } else if (!fs::is_directory(target)) {
      return way;  // it leads to a file: no game's files are under it
    }
    if (!way.Fault.empty()) {
      way.Blocked = walk;
      return way;
    }
    way.Link = walk;
  }
  way.Folder = walk;
  return way;
}

std::vector<fs::path> DeleteGameFiles(const fs::path& appFolder, const std::string& folder, const std::string& pattern) {
  std::vector<fs::path> failed;
  const GameFolderWay way = FindGameFolder(appFolder, folder);
  if (!way.Blocked.empty()) failed.push_back(way.Blocked);
  const fs::path& dir = way.Folder;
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

void RefuseClearingKeptFolders(const fs::path& appFolder) {
  const std::vector<KeptWay> kept = FindKeptFolders(appFolder);
  for (const char* folder : kWrittenFolders) RefuseIfKeptFolderReached(kept, FindGameFolder(appFolder, folder));
}

void ResetGameFiles(DecisionContext& ctx) {
  // Every folder the reset clears is looked at before anything goes. One that leads where the game
  // keeps its world, its presets, the Gazette, the settings or the program itself would have them
  // deleted as an old game's: the start is refused with nothing deleted anywhere, for the player
  // has laid the folders out in a way the reset cannot clear.
  const std::vector<KeptWay> kept = FindKeptFolders(ctx.AppFolder);
  std::vector<GameFolderWay> ways;
  for (const char* folder : kWrittenFolders) {
    ways.push_back(FindGameFolder(ctx.AppFolder, folder));
    RefuseIfKeptFolderReached(kept, ways.back());
  }
  // Old decision and company files that stay would be appended to and read as the new game's
  // own: the new game cannot start over them. Any other old file is skipped.
  struct Refusal {
    fs::path Name;
    std::string Fault;
    bool Folder;  // a way to a game folder, not a file's name
  };
  std::vector<Refusal> blocking;
  std::vector<std::string> unsure;
  for (size_t f = 0; f < ways.size(); ++f) {
    const char* folder = kWrittenFolders[f];
    const GameFolderWay& way = ways[f];
    // A folder the player keeps elsewhere, behind a link, is cleared as any; one whose link leads
    // nowhere the reset can be sure of may hold the old game's files, met again once the link
    // leads there: the reset leaves it alone and refuses the start, naming the link.
    if (!way.Blocked.empty()) {
      unsure.emplace_back(folder);
      const bool named =
          std::any_of(blocking.begin(), blocking.end(), [&way](const Refusal& b) { return b.Name == way.Blocked; });
      if (!named) blocking.push_back({way.Blocked, way.Fault, true});
      continue;
    }
    // A folder, a pipe or a device where a decision file belongs, or where the twin of a file the
    // game writes belongs, would stop the game the first time it wrote there; the reset leaves it
    // alone and refuses the start instead.
    const bool company = folder == kCompanyFolder;
    const fs::path& dir = way.Folder;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !dir.empty() && !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!IsTwinName(name) && !(company && IsDecisionFileName(name))) continue;
      const fs::file_status st = it->symlink_status(ec);
      if (ec || fs::is_regular_file(st) || fs::is_symlink(st)) continue;
      blocking.push_back({it->path(), NotRegularFileFault(fs::is_directory(st)), false});
    }
  }
  auto reset = [&ctx, &blocking, &unsure](const char* folder, const char* pattern, bool mustGo) {
    if (std::find(unsure.begin(), unsure.end(), folder) != unsure.end()) return;  // named already
    for (const fs::path& f : DeleteGameFiles(ctx.AppFolder, folder, pattern)) {
      if (mustGo) {
        blocking.push_back({f,
                            "the file of the previous game cannot be deleted (is its folder read-only?), and the new "
                            "game would go on from it",
                            false});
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
  // beside the last target of a file's link outside these folders stay where they are.
  for (const char* folder : kWrittenFolders) {
    reset(folder, kTwinPattern, false);
    reset(folder, kOldBytesPattern, false);
  }
  // What the store holds of the old game, written or not, and the names it resolved go with the
  // old game's files.
  ctx.Files().Forget();
  if (blocking.empty()) return;
  const Refusal& first = blocking.front();
  if (first.Folder) throw GameFolderError(first.Name, first.Fault);
  throw DamagedFileError(first.Name, first.Fault);
}

}  // namespace krvg
