#include "ui/framework/name_columns.h"

#include <algorithm>

#include <QFontMetrics>

#include "platform/flex_grid.h"

namespace krvg {

namespace {

// The pixels a cell's text needs across, each of its lines on one line, with the cell's margins
// (2 pixels each side) and its grid line; 0 for an empty cell.
int NeededPixels(FlexGrid& grid, int row, int col) {
  const QString text = grid.TextMatrix(row, col);
  if (text.trimmed().isEmpty()) return 0;
  const QFontMetrics metrics(grid.FontFor(row, col));
  int widest = 0;
  for (const QString& line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, line.trimmed()).width());
  return widest + 4 + grid.GridLineWidth() + 1;
}

}  // namespace

void FitColumnToTexts(FlexGrid& grid, int col) {
  if (col < 0 || col >= grid.Cols()) return;
  int needed = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    const FlexCellRange span = grid.MergedRangeAt(r, col);
    if (span.Col1 == span.Col2) needed = std::max(needed, NeededPixels(grid, r, col));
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
