/*
 * Maps the font names that layouts ask for to families that can show here, and builds the QFont a
 * layout describes. A name is checked against the fixed substitution table first, then against the
 * installed families, and failing both falls to one fallback family; availability uses the same
 * two checks without the fallback.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace krvg {

namespace {

struct Substitution {
  const char* layoutName;
  const char* standIn;
};

constexpr Substitution kSubstitutions[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

constexpr const char* kFallbackFamily = "DejaVu Sans";

const char* TableStandIn(const QString& name) {
  const QString trimmed = name.trimmed();
  for (const auto& s : kSubstitutions) {
    // Names are trimmed and matched without regard to case, so " arial " finds the Arial entry.
    if (trimmed.compare(QLatin1String(s.layoutName), Qt::CaseInsensitive) == 0) return s.standIn;
  }
  return nullptr;
}

bool IsInstalled(const QString& family) {
  const QString trimmed = family.trimmed();
  if (trimmed.isEmpty()) return false;
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families) {
    if (f.compare(trimmed, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace

QString SubstituteFontFamily(const QString& layoutName) {
  // The table wins even when the named font is installed, so "Arial" always gives Liberation Sans.
  if (const char* standIn = TableStandIn(layoutName)) return QString::fromLatin1(standIn);
  if (IsInstalled(layoutName)) return layoutName.trimmed();
  return QString::fromLatin1(kFallbackFamily);
}

bool IsFontAvailable(const QString& name) {
  if (TableStandIn(name) != nullptr) return true;
  return IsInstalled(name);
}

bool IsFontAvailable(const std::string& name) {
  return IsFontAvailable(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
}

QFont MakeLayoutFont(const QString& layoutName, double pointSize, bool bold, bool italic,
                     bool underline) {
  QFont font(SubstituteFontFamily(layoutName));
  // A size of zero or below leaves the QFont's default size.
  if (pointSize > 0) font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace krvg
