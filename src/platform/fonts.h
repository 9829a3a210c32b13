// The fonts the layouts were drawn for, and what stands in for them here.
//
// One substitution table: "MS Sans Serif" and "Arial" show in Liberation Sans, "Times New Roman"
// in Liberation Serif (metric twins, so texts keep the widths the layouts expect); any other
// name is used as it is when that font is installed, otherwise DejaVu Sans.
#pragma once

#include <string>

#include <QFont>
#include <QString>

namespace krvg {

// The family that a layout's font name really shows in.
QString SubstituteFontFamily(const QString& layoutName);

// True when text set in the named font shows in that font or its stand-in of the table: the
// table's names, and every installed family (letter case ignored). An empty name is not a font.
bool IsFontAvailable(const QString& name);
bool IsFontAvailable(const std::string& name);

// A font as a layout gives it: name, size in points (8.25, 13.5, ...) and style.
QFont MakeLayoutFont(const QString& layoutName, double pointSize, bool bold = false,
                     bool italic = false, bool underline = false);

}  // namespace krvg
