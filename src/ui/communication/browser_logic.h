// The rules of the game's browser window: which addresses it may open, and where.
//
// The browser opens addresses that come from outside the program (the Gazette's page file, the
// comments files, what the player types, links in the pages shown, what those pages fetch), so
// each one is checked before the page display sees it: only web pages (http, https) and page
// files that really lie inside the program folder are opened. An address without a scheme is a
// file relative to the program folder ("Web/index.html", or "Web\index.html" as the game writes
// paths); everything else (script addresses, other schemes, files elsewhere, a path or a link
// that leads out of the program folder, a file that is not there, a folder) is refused, silently,
// and handed to no other program.
//
// The check works on the address object the page display is given, never on a text of our own
// reading: a file address is judged by the file the display itself will read for it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <QUrl>

namespace krvg {

// The game's home page, the Gazette's home-page link, and the search page.
inline constexpr const char* kGameHomePage = "Web/index.html";
inline constexpr const char* kGameSearchPage = "Web/contents.html";
inline constexpr const char* kBrowserBusyCaption = "Working...";

struct BrowserTarget {
  enum class Kind { Web, File };
  Kind What = Kind::Web;
  QUrl Url;                         // the address to hand the page display, as judged
  std::filesystem::path LocalFile;  // File: the page file's real path (links resolved) inside the program folder
};

// The place an address leads to, or nothing when the browser must not open it. Every address the
// page display is handed, follows or fetches passes this one check.
std::optional<BrowserTarget> CheckBrowserUrl(const std::filesystem::path& appFolder, const QUrl& url);

// The same for an address as text (typed by the player, or read from the game's files): the
// address the page display would be given for it, judged by CheckBrowserUrl.
std::optional<BrowserTarget> CheckBrowserAddress(const std::filesystem::path& appFolder, std::string_view address);

}  // namespace krvg
