#include "engine/startup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <ios>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/files.h"
#include "data/format.h"
#include "data/general_control.h"
#include "data/text_helpers.h"
#include "decisions/game_session.h"
#include "decisions/parameter_files.h"
#include "decisions/parameter_tables.h"
#include "decisions/quotes.h"
#include "decisions/world_validator.h"
#include "engine/company_session.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"

namespace krvg {

namespace fs = std::filesystem;

namespace {

// The folder tree below the program folder, in the order it is made.
constexpr std::array<const char*, 9> kFolderTree = {
    "\\Files",         "\\Files\\Parameters", "\\Files\\Company Files", "\\Files\\Gazette",  "\\Files\\Preset Files",
    "\\Files\\Memos",  "\\Files\\Temp",       "\\Files\\Initial Files", "\\Files\\XL Files",
};

// Where loose data files go, in the order the patterns are tried.
struct LooseFileRule {
  const char* Prefix;  // the name up to the "*"; every pattern ends in "*.krvg"
  std::vector<const char*> Folders;
};
const std::vector<LooseFileRule>& LooseFileRules() {
  static const std::vector<LooseFileRule> rules = {
      {"Gazette", {"\\Files\\Gazette", "\\Files\\Initial Files"}},
      {"Picture", {"\\Files\\Gazette", "\\Files\\Initial Files"}},
      {"Memo", {"\\Files\\Memos"}},
      {"Dividend", {"\\Files\\Preset Files"}},
      {"Preset", {"\\Files\\Preset Files"}},
      {"Special_Game_Environment", {"\\Files\\Preset Files"}},
      {"Special_Company_File", {"\\Files\\Preset Files"}},
      {"Special_General_Control", {"\\Files\\Preset Files"}},
      {"Initial_Company_File", {"\\Files\\Initial Files"}},
      {"Initial_Game_Environment", {"\\Files\\Initial Files"}},
      {"InitialGeneralControl", {"\\Files\\Initial Files"}},
  };
  return rules;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// prefix & "*.krvg", letter case ignored.
bool MatchesLoosePattern(const std::string& name, const std::string& prefix) {
  const std::string n = Lower(name), p = Lower(prefix), suffix = ".krvg";
  return n.size() >= p.size() + suffix.size() && n.compare(0, p.size(), p) == 0 &&
         n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The regular files of the program folder itself, by name.
std::vector<fs::path> LooseFiles(const fs::path& appFolder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(appFolder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The bytes of a file the start copies, read as every data file is read: only a regular file of
// bounded length, so a folder or a pipe at the source is named instead of read.
BinaryImage ReadCopySource(const fs::path& from) {
  BinaryImage source = BinaryImage::Load(from);
  if (!source.exists()) throw DataFileError(from, "the file cannot be read: it is gone");
  return source;
}

// Copies a file over another the way the game writes its data files: the copy is made whole
// beside the old file and then takes its name, so a file that shares the old file's bytes under
// another name (a hard link, a backup made with links) keeps them, and a link at the name is
// written through to its last target. A copy that fails names the file at fault: the source
// when it cannot be read, otherwise the copy.
void CopyOver(const fs::path& from, const fs::path& to) {
  const BinaryImage source = ReadCopySource(from);
  const std::vector<uint8_t>& bytes = source.bytes();
  WriteFileAtomic(to, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
}

// Copies a game path onto another when the source exists.
void CopyIfPresent(const fs::path& appFolder, const std::string& from, const std::string& to) {
  const fs::path source = GamePath(appFolder, from);
  if (fs::is_regular_file(source)) CopyOver(source, GamePath(appFolder, to));
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(std::string(" \0", 2));
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(std::string(" \0", 2));
  return text.substr(first, last - first + 1);
}

constexpr size_t kUnitNameRecordLength = 21;

bool IsEmptyUnitRecord(const std::string& record) {
  return std::all_of(record.begin(), record.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// The steps of start-up; Main turns what they throw into the message that ends the program.
bool RunStartup(GameContext& ctx) {
  UiHooks& hooks = ctx.Hooks();

  // 1. Constants and the program folder; the clock's anchor.
  ctx.GameSpeedOption = 2;
  ctx.ClockRunning = false;
  if (ctx.AppFolder.empty()) ctx.AppFolder = fs::current_path();
  const fs::path& app = ctx.AppFolder;
  AnchorGameClock(ctx);

  // 2. to 5. The folder tree, the loose files, the logos.
  CreateFolderTree(app);
  if (fs::is_regular_file(GamePath(app, "\\GazetteInitialStandard.krvg")))
    CopyOver(GamePath(app, "\\GazetteInitialStandard.krvg"), GamePath(app, "\\Gazette.krvg"));
  SortLooseDataFiles(app);
  CopyCorporationLogos(ctx);

  // 6. and 7. The default parameters and their file.
  SetDefaultParameters(ctx);
  WriteDefaultsFile(ctx);
  // The previous game's stock-exchange history goes as any data file of the game does: a folder
  // in its place is named, never taken away.
  RemoveFileAtomic(GamePath(app, "\\Files\\Parameters\\StockExchangeHistory.krvg"));

  // 8. and 9. "KRVG Files" with its settings, and the Gazette files kept there.
  const fs::path krvgFiles = GamePath(app, "\\KRVG Files");
  if (!fs::is_directory(krvgFiles)) {
    fs::create_directory(krvgFiles);
    BinaryImage settings;
    settings.PutU8(0, 0);
    settings.Save(GamePath(app, "\\KRVG Files\\Settings.krvg"));
  }
  CopyIfPresent(app, "\\Files\\Gazette\\GazetteInitialStandard.krvg", "\\KRVG Files\\Gazette.krvg");
  CopyIfPresent(app, "\\Files\\Gazette\\Pictureaaa.krvg", "\\KRVG Files\\Pictureaaa.krvg");
  CopyIfPresent(app, "\\Files\\Gazette\\Picturebaa.krvg", "\\KRVG Files\\Picturebaa.krvg");

  // 10. The previous game's files go; the heartbeat starts afresh.
  hooks.SetBusyPointer(false);
  ResetGameFiles(ctx);
  ResetHeartbeat(ctx);

  // 11. to 13. The world, the parameter tables, the quotations and the price-index schedule. A
  // world that cannot be played is named before anything reads it.
  const std::string worldFault = ValidateWorldFiles(app, kStartGame);
  if (!worldFault.empty()) {
    ctx.ExitStatus = kFileErrorExitStatus;
    hooks.EndProgram("The game cannot start: " + worldFault, ctx.ExitStatus);
    return false;
  }
  ReadGeneralControlFile(ctx, kStartGame, 0);
  ApplyGeneralControl(ctx);
  FillParameterTables(ctx, 0, 0, 0, 0);
  InitExchangeQuotes(ctx);
  GeneratePriceIndexTable(ctx, ctx.NumberOfRegions);

  // 14. The introduction with the login inside it; three corporations play.
  ctx.NumberOfCorporations = 3;
  ctx.GameDate = LastDayOfQuarter(ctx, 0);
  const int choice = hooks.RunIntroductionAndLogin();
  if (choice < 0) return false;  // "Exit Game"
  CompleteLogin(ctx, choice);

  // 15. and 16. The main window with the screen-update option kept in the settings.
  hooks.ShowMainWindow();
  hooks.SelectScreenUpdateOption(ReadSettingsIndex(app));
  ctx.RefreshInterval = static_cast<float>(0.5 / 86400.0);

  // 17. to 19. The quarter slots: the first quarter starts at once.
  hooks.SetBusyPointer(true);
  hooks.ShowStartupMessage("Loading Time Variables");
  LayOutQuarterSlots(ctx);
  ctx.CurrentQuarter = QuarterOfDate(ctx, ctx.GameDate);

  // 20. to 22. Gazette, memos, the login notice.
  hooks.ShowStartupMessage("Loading Gazette");
  hooks.ShowGazetteIcon();
  hooks.ShowStartupMessage("Checking for New Memos");
  hooks.ListMemoInbox(ctx.OwnCorporation);
  hooks.SetBusyPointer(false);
  hooks.ShowStartupMessage("");
  hooks.PlaySoundEffect(11);
  hooks.AnnounceLogin(LoginNotice(ctx), "Corporation Login");

  // 23. and 24. The unit names, and the clock runs.
  LoadCorporateUnitNames(ctx);
  // From here on the game alone writes its data files: the heartbeats hold them between calls.
  ctx.Files().KeepBetweenSteps(true);
  ctx.ClockRunning = true;
  return true;
}

}  // namespace

void CreateFolderTree(const fs::path& appFolder) {
  // Every folder's way is judged before the first is made, so a start refused over one leaves no
  // folder made for nothing. A folder the player keeps elsewhere behind a link is the game's
  // folder; a link that leads nowhere the game can be sure of is named, never taken for a missing
  // folder, and so is one by which the reset would clear the files the game keeps.
  std::vector<const char*> missing;
  for (const char* folder : kFolderTree) {
    const GameFolderWay way = FindGameFolder(appFolder, folder);
    if (!way.Blocked.empty()) throw GameFolderError(way.Blocked, way.Fault);
    if (way.Folder.empty()) missing.push_back(folder);
  }
  RefuseClearingKeptFolders(appFolder);
  for (const char* folder : missing) fs::create_directory(GamePath(appFolder, folder));
}

int SortLooseDataFiles(const fs::path& appFolder) {
  int moved = 0;
  for (const LooseFileRule& rule : LooseFileRules()) {
    for (const fs::path& file : LooseFiles(appFolder)) {
      const std::string name = file.filename().string();
      if (!MatchesLoosePattern(name, rule.Prefix)) continue;
      // The copies and the deletion of the loose file are one piece of work: the file leaves the
      // program folder only once every copy of it is in place.
      const BinaryImage source = ReadCopySource(file);
      const std::vector<uint8_t>& bytes = source.bytes();
      CommitGoingForward([&](FileChanges& move) {
        for (const char* folder : rule.Folders) {
          const fs::path copy = GamePath(appFolder, std::string(folder) + "\\" + name);
          // A copy whose name leads to the loose file itself would go with it.
          std::error_code ec;
          if (fs::equivalent(file, copy, ec))
            throw DamagedFileError(copy, "is the same file as \"" + file.string() + "\", which is moved there");
          move.Write(copy, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
        }
        move.Remove(file);
      });
      ++moved;
    }
  }
  return moved;
}

void CopyCorporationLogos(GameContext& ctx) {
  const fs::path& app = ctx.AppFolder;
  for (const char* letter : {"B", "C", "D"}) {
    const std::string name = std::string("Corplogo") + letter + ".krvg";
    CopyIfPresent(app, "\\" + name, "\\Files\\Initial Files\\" + name);
  }
  const fs::path logo = GamePath(app, "\\Files\\Initial Files\\CorpLogoB.krvg");
  if (fs::is_regular_file(logo)) ctx.Hooks().LoadCorporationLogo(logo.string());
}

int ReadSettingsIndex(const fs::path& appFolder) {
  const fs::path file = GamePath(appFolder, "\\KRVG Files\\Settings.krvg");
  const BinaryImage settings = BinaryImage::Load(file);
  if (!settings.exists()) BinaryImage().Save(file);
  return std::min<int>(settings.U8(0), 4);
}

void CompleteLogin(GameContext& ctx, int gameSpeedOption) {
  ctx.OwnCorporation = 1;
  const std::array<const char*, 4> names = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (size_t c = 0; c < names.size(); ++c) ctx.CorporationNames[c] = FitText(names[c], 20);
  ctx.GameSpeedOption = static_cast<uint8_t>(std::clamp(gameSpeedOption, 0, 255));
  for (int c = 1; c <= ctx.NumberOfCorporations; ++c) StartCompanySession(ctx, c);
  // The displayed corporation's live state, so that its units (and their names) are known.
  ReadCompanyFile(ctx, 0, kLivePeriod, ctx.OwnCorporation);
}

void LoadCorporateUnitNames(GameContext& ctx) {
  const fs::path file = GamePath(ctx.AppFolder, "\\KRVG Files\\CorporateUnitNames.krvg");
  BinaryImage image = BinaryImage::Load(file);
  const int units = std::clamp<int>(ctx.LiveCompany.NumberOfUnits, 0, static_cast<int>(ctx.UnitNames.size()));
  for (int u = 0; u < units; ++u) {
    const size_t offset = RecordOffset(u + 1, kUnitNameRecordLength);
    std::string record = image.Text(offset, kUnitNameRecordLength);
    if (IsEmptyUnitRecord(record)) {
      record = FitText("Unit" + Str(u + 1), 20) + "0";
      image.PutText(offset, record, kUnitNameRecordLength);
    } else if (record[20] < '0' || record[20] > '2') {
      record[20] = '0';  // a picture the game does not have shows the first one
    }
    ctx.UnitNames[static_cast<size_t>(u)] = record;
  }
  image.Save(file);
}

std::string LoginNotice(const GameContext& ctx) {
  return "Corporation " + TrimBlanks(ctx.CorporationNames[ctx.OwnCorporation]) + " has logged in successfully.";
}

bool Main(GameContext& ctx) {
  std::string message;
  int status = kFileErrorExitStatus;
  try {
    return RunStartup(ctx);
  } catch (const GameFolderError& e) {
    message = std::string("The game cannot start: the folder ") + e.what();
  } catch (const DataFileError& e) {
    message = std::string("The game cannot start: the data file ") + e.what();
  } catch (const fs::filesystem_error& e) {
    message = "The game cannot start: \"" + e.path1().string() + "\": " + e.code().message();
  } catch (const std::ios_base::failure& e) {
    message = std::string("The game cannot start: a data file cannot be used: ") + e.what();
  } catch (const std::exception& e) {
    message = std::string("The game cannot start: ") + e.what();
    status = kEngineErrorExitStatus;
  }
  ctx.ClockRunning = false;
  ctx.ExitStatus = status;
  ctx.Hooks().EndProgram(message, status);
  return false;
}

}  // namespace krvg
