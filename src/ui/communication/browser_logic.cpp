#include "ui/communication/browser_logic.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace krvg {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The scheme before the first ":", when the text starts with one ("" for a plain path).
std::string SchemeOf(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view scheme = address.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
  for (char c : scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  return Lower(scheme);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes decoded; nothing when an escape is broken or decodes to a NUL.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

// The page file an address names, as the page display opens it, when it is one of ours: every part
// of the path must exist and is resolved in turn (links followed, ".." taken from where the part
// before it really lies), and what it leads to must be a regular file inside the program folder.
// A missing part, a link to nowhere, a folder or anything else names no page.
std::optional<fs::path> PageFileInside(const fs::path& appFolder, const fs::path& file) {
  std::error_code ec;
  const fs::path root = fs::canonical(appFolder, ec);
  if (ec) return std::nullopt;
  const fs::path given = file.is_absolute() ? file : root / file;
  const fs::path target = fs::canonical(given, ec);
  if (ec) return std::nullopt;
  // A web address drops its ".." parts by the letter before anything looks at the disk; an
  // address read one way on the disk and another as a web address is no page of ours.
  if (fs::canonical(given.lexically_normal(), ec) != target) return std::nullopt;
  if (!fs::is_regular_file(target, ec)) return std::nullopt;
  if (std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first != root.end()) return std::nullopt;
  return target;
}

}  // namespace

std::optional<BrowserTarget> CheckBrowserAddress(const fs::path& appFolder, std::string_view address) {
  const size_t first = address.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  address = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
  for (char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;

  const std::string scheme = SchemeOf(address);
  if (scheme == "http" || scheme == "https") {
    const std::string_view rest = address.substr(scheme.size() + 1);
    // A web address names its host.
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') return std::nullopt;
    return BrowserTarget{BrowserTarget::Kind::Web, std::string(address), {}};
  }

  std::string_view path = address;
  if (scheme == "file") {
    path.remove_prefix(5);
    if (path.substr(0, 2) == "//") {
      path.remove_prefix(2);
      const size_t slash = path.find('/');
      const std::string host(path.substr(0, slash));
      if (!host.empty() && Lower(host) != "localhost") return std::nullopt;
      if (slash == std::string_view::npos) return std::nullopt;
      path.remove_prefix(slash);
    }
    // What follows the file (a query or a place in the page) is not part of its name.
    path = path.substr(0, path.find_first_of("?#"));
  } else if (!scheme.empty()) {
    return std::nullopt;
  }
  const std::optional<std::string> decoded = scheme == "file" ? PercentDecoded(path) : std::optional(std::string(path));
  if (!decoded || decoded->empty()) return std::nullopt;
  // Backslashes are how the game writes paths.
  std::string name = *decoded;
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::optional<fs::path> file = PageFileInside(appFolder, fs::path(name));
  if (!file) return std::nullopt;
  return BrowserTarget{BrowserTarget::Kind::File, {}, *file};
}

}  // namespace krvg
