#include "ui/framework/name_columns.h"

#include <algorithm>

#include <QFontMetrics>
#include <QRegularExpression>

#include "platform/flex_grid.h"
#include "platform/fonts.h"

namespace krvg {

void FitColumnToTexts(FlexGrid& grid, int col) {
  if (col < 0 || col >= grid.Cols()) return;
  int widest = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    const QString text = grid.TextMatrix(r, col);
    if (text.trimmed().isEmpty()) continue;
    const FlexCellRange span = grid.MergedRangeAt(r, col);
    if (span.Col1 != span.Col2) continue;
    const QFontMetrics metrics(MakeLayoutFont(grid.PaintFontName(r, col), grid.PaintFontSize(r, col),
                                              grid.PaintFontBold(r, col), grid.PaintFontItalic(r, col)));
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
      widest = std::max(widest, metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, line.trimmed()).width());
  }
  // The text's box leaves 2 pixels each side and the grid line.
  const int pixels = widest + 4 + grid.GridLineWidth() + 1;
  const int twips = pixels * FlexGridModel::kTwipsPerPixel;
  if (widest > 0 && twips > grid.ColWidth(col)) grid.SetColWidth(col, twips);
}

}  // namespace krvg
