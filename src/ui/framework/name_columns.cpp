#include "ui/framework/name_columns.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QHash>

#include "platform/flex_grid.h"

namespace krvg {

namespace {

// The pixels a line of text needs across in a font.
int LineWidth(const QFontMetrics& metrics, const QString& line) {
  return metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, line.trimmed()).width();
}

// The pixels a text needs across, each of its lines on one line, with the cell's margins
// (2 pixels each side) and its grid line; 0 for an empty text.
int NeededPixels(FlexGrid& grid, const QString& text, const QFontMetrics& metrics) {
  if (text.trimmed().isEmpty()) return 0;
  int widest = 0;
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
    for (const QString& line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
      widest = std::max(widest, LineWidth(metrics, line));
  } else {
    widest = LineWidth(metrics, text);
  }
  return widest + 4 + grid.GridLineWidth() + 1;
}

int NeededPixels(FlexGrid& grid, int row, int col) {
  return NeededPixels(grid, grid.TextMatrix(row, col), QFontMetrics(grid.FontFor(row, col)));
}

}  // namespace

void FitColumnToTexts(FlexGrid& grid, int col) {
  if (col < 0 || col >= grid.Cols()) return;
  // A column of names repeats the same few names in the same font down a long list: each text
  // is measured once per font (the windows fit their lists again on every refresh).
  struct Measured {
    QString Name;
    double Size;
    bool Bold;
    bool Italic;
    QFontMetrics Metrics;
    QHash<QString, int> Needed;
  };
  std::vector<Measured> fonts;
  int needed = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    const FlexCellRange span = grid.MergedRangeAt(r, col);
    if (span.Col1 != span.Col2) continue;
    const QString text = grid.TextMatrix(r, col);
    if (text.isEmpty()) continue;
    const QString name = grid.PaintFontName(r, col);
    const double size = grid.PaintFontSize(r, col);
    const bool bold = grid.PaintFontBold(r, col), italic = grid.PaintFontItalic(r, col);
    auto it = std::find_if(fonts.begin(), fonts.end(), [&](const Measured& m) {
      return m.Size == size && m.Bold == bold && m.Italic == italic && m.Name == name;
    });
    if (it == fonts.end())
      it = fonts.insert(fonts.end(), Measured{name, size, bold, italic, QFontMetrics(grid.FontFor(r, col)), {}});
    auto known = it->Needed.constFind(text);
    if (known == it->Needed.cend()) known = it->Needed.insert(text, NeededPixels(grid, text, it->Metrics));
    needed = std::max(needed, *known);
  }
  const int twips = needed * FlexGridModel::kTwipsPerPixel;
  if (twips > grid.ColWidth(col)) grid.SetColWidth(col, twips);
}

void FitColumnsToHeadings(FlexGrid& grid) {
  for (int r = 0; r < std::min(grid.FixedRows(), grid.Rows()); ++r)
    for (int c = 0; c < grid.Cols(); ++c) {
      const FlexCellRange span = grid.MergedRangeAt(r, c);
      if (span.Row1 != r || span.Col1 != c) continue;  // a merged heading is measured once
      const int needed = NeededPixels(grid, r, c) * FlexGridModel::kTwipsPerPixel;
      int have = 0;
      for (int k = span.Col1; k <= span.Col2; ++k) have += grid.ColWidth(k);
      if (needed <= have) continue;
      const int columns = span.Col2 - span.Col1 + 1;
      const int more = (needed - have + columns - 1) / columns;
      for (int k = span.Col1; k <= span.Col2; ++k) grid.SetColWidth(k, grid.ColWidth(k) + more);
    }
}

}  // namespace krvg
