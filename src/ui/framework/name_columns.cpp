#include "ui/framework/name_columns.h"

#include <algorithm>
#include <map>

#include <QFontMetrics>

#include "platform/flex_grid.h"
#include "platform/fonts.h"

namespace krvg {

namespace {

// The metrics of the fonts a grid's cells use, made once for a whole measurement.
class CellFonts {
 public:
  const QFontMetrics& Of(const FlexGrid& grid, int row, int col) {
    const QString name = grid.PaintFontName(row, col);
    const double size = grid.PaintFontSize(row, col);
    const bool bold = grid.PaintFontBold(row, col), italic = grid.PaintFontItalic(row, col);
    const QString key = name + QLatin1Char('|') + QString::number(size) + QLatin1Char(bold ? 'b' : '-') +
                        QLatin1Char(italic ? 'i' : '-');
    auto it = metrics_.find(key);
    if (it == metrics_.end()) it = metrics_.emplace(key, QFontMetrics(MakeLayoutFont(name, size, bold, italic))).first;
    return it->second;
  }

 private:
  std::map<QString, QFontMetrics> metrics_;
};

// The pixels a cell's text needs across, each of its lines on one line, with the cell's margins
// (2 pixels each side) and its grid line; 0 for an empty cell.
int NeededPixels(const FlexGrid& grid, int row, int col, CellFonts& fonts) {
  const QString text = grid.TextMatrix(row, col);
  if (text.trimmed().isEmpty()) return 0;
  const QFontMetrics& metrics = fonts.Of(grid, row, col);
  int widest = 0;
  for (const QString& line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, line.trimmed()).width());
  return widest + 4 + grid.GridLineWidth() + 1;
}

}  // namespace

void FitColumnToTexts(FlexGrid& grid, int col) {
  if (col < 0 || col >= grid.Cols()) return;
  CellFonts fonts;
  int needed = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    const FlexCellRange span = grid.MergedRangeAt(r, col);
    if (span.Col1 == span.Col2) needed = std::max(needed, NeededPixels(grid, r, col, fonts));
  }
  const int twips = needed * FlexGridModel::kTwipsPerPixel;
  if (twips > grid.ColWidth(col)) grid.SetColWidth(col, twips);
}

void FitColumnsToHeadings(FlexGrid& grid) {
  CellFonts fonts;
  for (int r = 0; r < std::min(grid.FixedRows(), grid.Rows()); ++r)
    for (int c = 0; c < grid.Cols(); ++c) {
      const FlexCellRange span = grid.MergedRangeAt(r, c);
      if (span.Row1 != r || span.Col1 != c) continue;  // a merged heading is measured once
      const int needed = NeededPixels(grid, r, c, fonts) * FlexGridModel::kTwipsPerPixel;
      int have = 0;
      for (int k = span.Col1; k <= span.Col2; ++k) have += grid.ColWidth(k);
      if (needed <= have) continue;
      const int columns = span.Col2 - span.Col1 + 1;
      const int more = (needed - have + columns - 1) / columns;
      for (int k = span.Col1; k <= span.Col2; ++k) grid.SetColWidth(k, grid.ColWidth(k) + more);
    }
}

}  // namespace krvg
