#include "ui/communication/browser_logic.h"

#include <algorithm>
#include <cctype>

#include <QString>

#include "platform/page_view.h"

namespace krvg {

namespace {

namespace fs = std::filesystem;

// Whether the text starts with a scheme ("name:"); a plain path has none.
bool HasScheme(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
  return std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

}  // namespace

std::optional<BrowserTarget> CheckBrowserUrl(const fs::path& appFolder, const QUrl& url) {
  if (!url.isValid()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    // A web address names its host.
    if (url.host().isEmpty()) return std::nullopt;
    return BrowserTarget{BrowserTarget::Kind::Web, url, {}};
  }
  std::optional<fs::path> file = PageFileOf(appFolder, url);
  if (!file) return std::nullopt;
  return BrowserTarget{BrowserTarget::Kind::File, url, std::move(*file)};
}

std::optional<BrowserTarget> CheckBrowserAddress(const fs::path& appFolder, std::string_view address) {
  const size_t first = address.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  address = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
  for (char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;

  const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
  if (HasScheme(address)) return CheckBrowserUrl(appFolder, QUrl(text, QUrl::StrictMode));
  // A plain path is a file name as the game writes it: backslashes separate folders, and it is
  // taken from the program folder unless it starts at the top of the disk.
  std::string name(address);
  std::replace(name.begin(), name.end(), '\\', '/');
  const fs::path file = fs::path(name).is_absolute() ? fs::path(name) : appFolder / name;
  return CheckBrowserUrl(appFolder, QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace krvg
