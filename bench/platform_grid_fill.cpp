// A report window's refresh: a 200 x 20 grid filled while hidden with texts, colours, fonts and
// merge flags, then painted once. Target: well under 10 ms, so that no refresh is felt.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/flex_grid.h"

namespace {

void EnsureApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "krvg_bench_platform_grid_fill";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  new QApplication(argc, argv);  // lives until the program ends
}

constexpr int kRows = 200;
constexpr int kCols = 20;

// Fills the grid the way the report windows do: one cell at a time through Row and Col.
void Fill(krvg::FlexGrid& grid, int round) {
  grid.SetVisible(false);
  grid.Clear();
  grid.SetRows(kRows);
  grid.SetCols(kCols);
  grid.SetFixedRows(2);
  grid.SetFixedCols(1);
  grid.SetMergeCells(1);
  grid.SetMergeRow(0, true);
  grid.SetMergeRow(1, true);
  grid.SetMergeCol(0, true);
  grid.SetColWidth(0, 2500);
  for (int c = 1; c < kCols; ++c) grid.SetColWidth(c, 1200);
  for (int r = 0; r < kRows; ++r) {
    grid.SetRow(r);
    for (int c = 0; c < kCols; ++c) {
      grid.SetCol(c);
      if (r == 0) {
        grid.SetText(QStringLiteral("Unit %1").arg((c + 1) / 4 + 1));  // joins by four
        grid.SetCellFontBold(true);
      } else if (r == 1) {
        grid.SetText(QStringLiteral("Product %1").arg(c % 4));
      } else if (c == 0) {
        grid.SetText(QStringLiteral("Group %1").arg(r / 5));  // joins down by five
        grid.SetCellBackColor(0x00FFFF00u);
      } else {
        // Amounts with the neighbour blank, so that equal neighbours stay apart.
        const QString blank = ((r + c) & 1) ? QStringLiteral(" ") : QString();
        grid.SetText(blank + QString::number((r * 37 + c * 101 + round) % 90000));
        grid.SetCellAlignment(7);
        grid.SetCellBackColor((r & 1) ? 0x00C0FFC0u : 0x00FFFFFFu);
        grid.SetCellForeColor(c % 7 == 0 ? 0x000000FFu : 0x00000001u);
      }
    }
  }
  grid.SetVisible(true);
}

// The grid on a shown window (offscreen), as in the game: hiding and showing it during a fill
// is the cheap change of a child control.
krvg::FlexGrid& Grid() {
  static krvg::FlexGrid* grid = [] {
    EnsureApp();
    auto* window = new QWidget;
    window->resize(1100, 500);
    auto* g = new krvg::FlexGrid(window);
    g->setGeometry(10, 10, 1009, 417);  // a report window's main grid, 15135 x 6255 twips
    window->show();
    QApplication::processEvents();
    return g;
  }();
  return *grid;
}

void BM_GridFillAndRepaint(benchmark::State& state) {
  krvg::FlexGrid& grid = Grid();
  QImage image(grid.size(), QImage::Format_RGB32);
  int round = 0;
  for (auto _ : state) {
    Fill(grid, ++round);
    grid.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GridFillAndRepaint)->Unit(benchmark::kMillisecond);

// What a refresh repaints: the cells. The scroll bars and the border repaint only when they
// change.
void BM_GridFillAndRepaintCells(benchmark::State& state) {
  krvg::FlexGrid& grid = Grid();
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  int round = 0;
  for (auto _ : state) {
    Fill(grid, ++round);
    grid.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GridFillAndRepaintCells)->Unit(benchmark::kMillisecond);

void BM_GridFillOnly(benchmark::State& state) {
  krvg::FlexGrid& grid = Grid();
  int round = 0;
  for (auto _ : state) {
    Fill(grid, ++round);
    benchmark::DoNotOptimize(grid.MergeRanges().size());
  }
}
BENCHMARK(BM_GridFillOnly)->Unit(benchmark::kMillisecond);

void BM_GridRepaintOnly(benchmark::State& state) {
  krvg::FlexGrid& grid = Grid();
  Fill(grid, 1);
  QImage image(grid.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    grid.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GridRepaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
