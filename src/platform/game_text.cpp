/*
 * Converts texts between the game's byte strings and Qt strings: bytes that form valid UTF-8 are
 * decoded as UTF-8, any others go through code page 1252 first, and the way back produces code
 * page 1252.
 */
#include "platform/game_text.h"

#include "data/files.h"

namespace krvg {

namespace {

bool IsValidUtf8(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    // A lead byte whose continuation bytes would run past the end fails; e.g. C3 A9 at the start
    // of a two-byte text has i + 1 = 1 < 2 and passes.
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

QString GameTextToQString(const std::string& text) {
  if (IsValidUtf8(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const std::string utf8 = Cp1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToGameText(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace krvg
