// Every run plays a new game: the data files a previous run left behind are deleted at start-up,
// and the decision tables start empty.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"

namespace krvg {

class DecisionContext;

// Deletes the files of a previous game, in this order, matching names without regard to letter
// case and only in the named folders of AppFolder (never in a sub-folder). A folder reached through
// a symbolic link (or a chain of them, at any depth of the way) is the player's chosen place and is
// cleared as a real one; a link at a file's name goes as a link, never what it points to:
//   "\Files\Parameters\"    general_control.krvg, Param*.krvg
//   "\Files\Company Files\" decisions*.krvg, company_file*.krvg, corplogo*.krvg
//   "\Files\Memos\"         Memo*.krvg
// then empties the pending lists, DecisionQueue and ApplicationsForApproval, and deletes
// "\Files\Company Files\" Log_*.krvg and last the ".krvg.tmp" twins the game's writes left in
// "\Files\Parameters\", "\Files\Company Files\" and "\Files\Memos\", with the ".krvg.old" names of
// old bytes a write cut off left there (never those beside a link's last target elsewhere: the
// reset cannot tell them from the player's own files). The default parameter file stays, and so
// does every file of the folders the game keeps: the program folder itself, "\Files\Initial Files",
// "\Files\Preset Files", "\Files\Gazette" and "KRVG Files" (see RefuseClearingKeptFolders). A
// file that cannot be deleted is skipped and named once on standard error; the reset goes on with
// the next.
// A folder the reset clears that leads, through a link, to one of the kept folders or to a folder
// holding one stops the new game before anything is deleted or emptied (GameFolderError).
// Otherwise only an old decision or company file that stays (or may stay: a name or a folder that
// cannot be looked at), a folder, pipe or device where a decision file of the game or a ".krvg.tmp"
// twin or ".krvg.old" name in "\Files\Parameters\", "\Files\Company Files\" or "\Files\Memos\"
// belongs, or a symbolic link on the way to one of those folders that does not lead to a folder
// the reset can be sure of (see FindGameFolder; that folder is left alone, GameFolderError), stops
// the new game: after the rest is done, DataFileError names the first.
void ResetGameFiles(DecisionContext& ctx);

// A game folder a new game will not use, named by the link on the way to it (or the folder's own
// name where there is no link); the fault says why. The message reads as the end of a sentence
// that begins "the folder ": the quoted name, then the fault ("\"...\" is a loop of symbolic links").
class GameFolderError : public DamagedFileError {
 public:
  GameFolderError(const std::filesystem::path& folder, const std::string& fault)
      : DamagedFileError(folder, fault), message_("\"" + folder.string() + "\" " + fault) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// One of the game's folders (a game path under AppFolder) as the game reaches it, following every
// symbolic link on the way to wherever it leads. `Folder` is that path when a folder stands there,
// empty when nothing does (or a file does: no game's files are under it); `Link` is then the last
// symbolic link on the way, empty when there is none. A link on the way that leads nowhere (itself
// or through a chain whose last link does: the fault names that one), that loops, or that the game
// cannot look through (or any name on the way that cannot be looked at) leaves the game unsure
// which folder it meets: `Blocked` names it and `Fault` says why, and `Folder` is empty.
struct GameFolderWay {
  std::filesystem::path Folder;
  std::filesystem::path Link;
  std::filesystem::path Blocked;
  std::string Fault;
};
GameFolderWay FindGameFolder(const std::filesystem::path& appFolder, const std::string& folder);

// Raises GameFolderError when a folder the reset clears ("\Files\Parameters", "\Files\Company Files",
// "\Files\Memos"), after every link is followed, is the program folder, "\Files\Initial Files",
// "\Files\Preset Files", "\Files\Gazette" or "KRVG Files" as the game reaches them, or a folder that
// holds one of them (".." or "/"): it names the link of the cleared folder's way, else that of the
// kept folder's. Folders that are not there, or whose way is blocked, are passed over here.
// Nothing on the disk is changed.
void RefuseClearingKeptFolders(const std::filesystem::path& appFolder);

// One pattern of the reset: a folder (a game path under AppFolder, reached as FindGameFolder
// reaches it) and a file-name pattern with at most one "*". Deletes the matching files and links
// (folders, pipes and devices stay) and returns the paths it could not delete or look at (the
// folder itself when it cannot be read, the name on the way that FindGameFolder finds blocked).
std::vector<std::filesystem::path> DeleteGameFiles(const std::filesystem::path& appFolder, const std::string& folder,
                                                   const std::string& pattern);

}  // namespace krvg
