#include "platform/page_view.h"

#include <algorithm>
#include <system_error>

#include <QByteArray>
#include <QString>

namespace krvg {

namespace {

namespace fs = std::filesystem;

// The local path of a file address as bytes, decoded once, or nothing when the address spells a
// name that two readers could take for different files.
std::optional<std::string> LocalPathOf(const QUrl& url) {
  const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
  if (!encoded.startsWith('/') || encoded.contains("//")) return std::nullopt;
  const QByteArray decoded = QByteArray::fromPercentEncoding(encoded);
  // An escaped "/" would join two names into one path by one reader and not by another; a
  // backslash is a letter on this disk but a separator in the game's own way of writing paths.
  if (decoded.count('/') != encoded.count('/') || decoded.contains('\\') || decoded.contains('\0'))
    return std::nullopt;
  // Readers that go through text would turn bytes that are not UTF-8 into other names.
  if (QString::fromUtf8(decoded).toUtf8() != decoded) return std::nullopt;
  return decoded.toStdString();
}

}  // namespace

std::optional<fs::path> PageFileOf(const fs::path& folder, const QUrl& url) {
  if (!url.isValid() || url.scheme().compare("file", Qt::CaseInsensitive) != 0) return std::nullopt;
  if (!url.host().isEmpty() && url.host().compare("localhost", Qt::CaseInsensitive) != 0) return std::nullopt;
  const std::optional<std::string> asGiven = LocalPathOf(url);
  const std::optional<std::string> tidied = LocalPathOf(url.adjusted(QUrl::NormalizePathSegments));
  if (!asGiven || !tidied) return std::nullopt;

  std::error_code ec;
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return std::nullopt;
  const fs::path target = fs::canonical(fs::path(*asGiven), ec);
  if (ec) return std::nullopt;
  const fs::path tidiedTarget = fs::canonical(fs::path(*tidied), ec);
  if (ec || tidiedTarget != target) return std::nullopt;
  if (!fs::is_regular_file(target, ec)) return std::nullopt;
  if (std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first != root.end()) return std::nullopt;
  return target;
}

}  // namespace krvg
