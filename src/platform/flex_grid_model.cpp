/*
 * Keeps a grid's cells in one row-major vector, where cell (r, c) sits at r * cols + c, beside
 * per-row and per-column sizes, alignments and merge flags. From these it works out the merged
 * ranges and the on-screen geometry that a painting widget asks for. Setters change state and then
 * call Changed with Content or Geometry, marking the merge or geometry cache dirty. EnsureMerges
 * and EnsureGeometry rebuild those caches on the next read, and geometry is also rebuilt when
 * CurrentClientArea reports a new size. Per-cell formats are read and written through the current
 * cell chosen by SetRow and SetCol, while the Paint* readers take any cell and fall back to
 * grid-wide values.
 */
#include "platform/flex_grid_model.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <QPixmap>

namespace krvg {

namespace {

// An index the caller got wrong: debug builds stop here, release builds go on with the write
// ignored or an empty value read.
bool Check(bool ok) {
  assert(ok && "FlexGrid index or value out of range");
  return ok;
}

bool ValidAlignment(int alignment) { return alignment >= 0 && alignment <= 9; }

// Whether the general alignment shows a text as a number: an optional sign, digits with or
// without grouping commas, an optional decimal part; blanks around it are allowed.
bool LooksNumeric(const QString& text) {
  // A lone sign, or text of only commas and a point, has no digit and is not numeric. Commas pass
  // only before the point, so "1,234.5" is numeric while "1.2,3" and "1.2.3" are not.
  const QString t = text.trimmed();
  int i = 0;
  const int n = int(t.size());
  if (i < n && (t[i] == u'-' || t[i] == u'+')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < n; ++i) {
    const QChar ch = t[i];
    if (ch.isDigit()) {
      digits = true;
    } else if (ch == u',' && !point) {
      continue;
    } else if (ch == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

// With cells_ still empty, Reshape takes its copying branch with nothing to copy, sizing every
// vector to the member defaults of rows_ and cols_.
FlexGridModel::FlexGridModel() { Reshape(rows_, cols_); }

FlexGridModel::~FlexGridModel() = default;

// ---------------------------------------------------------------------------------------------
// Shape

void FlexGridModel::Reshape(int rows, int cols) {
  // With the column count unchanged, the kept rows keep their indexes, so a resize trims rows at
  // the end or appends blank ones. Otherwise each kept cell moves: cell (1, 2) sits at 1 * 5 + 2 =
  // 7 in 5 columns and moves to 1 * 4 + 2 = 6 in 4.
  if (cols == cols_ && !cells_.empty()) {
    cells_.resize(size_t(rows) * size_t(cols));
  } else {
    std::vector<Cell> cells(size_t(rows) * size_t(cols));
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows && !cells_.empty(); ++r) {
      for (int c = 0; c < keepCols; ++c) {
        cells[size_t(r) * size_t(cols) + size_t(c)] =
            std::move(cells_[size_t(r) * size_t(cols_) + size_t(c)]);
      }
    }
    cells_ = std::move(cells);
  }
  rows_ = rows;
  cols_ = cols;
  // Existing widths, heights, alignments and merge flags stay. New columns and rows get -1
  // (default size), general alignment and no merging.
  colWidths_.resize(size_t(cols), -1);
  colAlignments_.resize(size_t(cols), kAlignGeneral);
  mergeCols_.resize(size_t(cols), 0);
  rowHeights_.resize(size_t(rows), -1);
  mergeRows_.resize(size_t(rows), 0);
  // Fixed counts and the current cell are pulled inside the new shape, and both caches are rebuilt
  // on their next read.
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  ClampCurrentCell();
  mergesDirty_ = true;
  geometryDirty_ = true;
}

void FlexGridModel::ClampCurrentCell() {
  // On an empty grid the current cell stays at 0, which ValidCell rejects, so current-cell reads
  // and writes fail Check.
  row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
  col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

void FlexGridModel::SetRows(int rows) {
  // A negative count is refused, and an unchanged count returns without reshaping or calling
  // Changed.
  if (!Check(rows >= 0) || rows == rows_) return;
  Reshape(rows, cols_);
  Changed(Change::Geometry);
}

void FlexGridModel::SetCols(int cols) {
  if (!Check(cols >= 0) || cols == cols_) return;
  Reshape(rows_, cols);
  Changed(Change::Geometry);
}

void FlexGridModel::SetFixedRows(int fixedRows) {
  if (!Check(fixedRows >= 0 && fixedRows <= rows_) || fixedRows == fixedRows_) return;
  // A grid not scrolled down keeps showing its first scrollable row: with fewer fixed rows that
  // row comes earlier, and left where it was it would hide the rows that stopped being fixed.
  if (topRow_ <= fixedRows_) topRow_ = fixedRows;
  fixedRows_ = fixedRows;
  GeometryChanged();
}

void FlexGridModel::SetFixedCols(int fixedCols) {
  if (!Check(fixedCols >= 0 && fixedCols <= cols_) || fixedCols == fixedCols_) return;
  // As for the rows: an unscrolled grid shows its first scrollable column.
  if (leftCol_ <= fixedCols_) leftCol_ = fixedCols;
  fixedCols_ = fixedCols;
  GeometryChanged();
}

// ---------------------------------------------------------------------------------------------
// Sizes

int FlexGridModel::ColWidth(int col) const {
  if (!Check(col >= 0 && col < cols_)) return 0;
  const int w = colWidths_[size_t(col)];
  // A negative stored width means the default, so SetColWidth(c, -5) gives kDefaultColWidth, while
  // 0 keeps a column of no width; heights work the same way.
  return w < 0 ? kDefaultColWidth : w;
}

int FlexGridModel::RowHeight(int row) const {
  if (!Check(row >= 0 && row < rows_)) return 0;
  const int h = rowHeights_[size_t(row)];
  return h < 0 ? kDefaultRowHeight : h;
}

void FlexGridModel::SetColWidth(int col, int twips) {
  if (!Check(col >= 0 && col < cols_)) return;
  colWidths_[size_t(col)] = twips < 0 ? -1 : twips;
  GeometryChanged();
}

void FlexGridModel::SetRowHeight(int row, int twips) {
  if (!Check(row >= 0 && row < rows_)) return;
  rowHeights_[size_t(row)] = twips < 0 ? -1 : twips;
  GeometryChanged();
}

// ---------------------------------------------------------------------------------------------
// Current cell and texts

bool FlexGridModel::ValidCell(int row, int col) const {
  return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

void FlexGridModel::SetRow(int row) {
  if (!Check(row >= 0 && row < rows_)) return;
  row_ = row;
}

void FlexGridModel::SetCol(int col) {
  if (!Check(col >= 0 && col < cols_)) return;
  col_ = col;
}

QString FlexGridModel::TextMatrix(int row, int col) const {
  if (!Check(ValidCell(row, col))) return {};
  return CellAt(row, col).text;
}

void FlexGridModel::SetTextMatrix(int row, int col, const QString& text) {
  if (!Check(ValidCell(row, col))) return;
  // Writing the text a cell already holds returns before ContentChanged, so a refill of unchanged
  // cells neither marks merges dirty nor calls Changed.
  Cell& cell = cells_[size_t(row) * size_t(cols_) + size_t(col)];
  if (cell.text == text) return;
  cell.text = text;
  ContentChanged();
}

FlexGridModel::Cell* FlexGridModel::CurrentCell() {
  // Null when the current cell lies outside the grid, which Reshape's clamping leaves possible
  // only on an empty grid; every Cell* setter below then does nothing.
  if (!Check(ValidCell(row_, col_))) return nullptr;
  return &cells_[size_t(row_) * size_t(cols_) + size_t(col_)];
}

const FlexGridModel::Cell* FlexGridModel::CurrentCell() const {
  if (!Check(ValidCell(row_, col_))) return nullptr;
  return &CellAt(row_, col_);
}

// ---------------------------------------------------------------------------------------------
// Formats of the current cell

uint32_t FlexGridModel::CellBackColor() const {
  const Cell* cell = CurrentCell();
  return cell ? cell->backColor : 0;
}

uint32_t FlexGridModel::CellForeColor() const {
  const Cell* cell = CurrentCell();
  return cell ? cell->foreColor : 0;
}

void FlexGridModel::SetCellBackColor(uint32_t color) {
  if (Cell* cell = CurrentCell()) {
    cell->backColor = color;
    LookChanged();
  }
}

void FlexGridModel::SetCellForeColor(uint32_t color) {
  if (Cell* cell = CurrentCell()) {
    cell->foreColor = color;
    LookChanged();
  }
}

bool FlexGridModel::CellFontBold() const {
  const Cell* cell = CurrentCell();
  if (!cell) return false;
  // A negative value follows the grid-wide flag. Setters store only 0 or 1, so once set, a cell no
  // longer follows later SetFontBold or SetFontItalic calls.
  return cell->bold < 0 ? fontBold_ : cell->bold != 0;
}

bool FlexGridModel::CellFontItalic() const {
  const Cell* cell = CurrentCell();
  if (!cell) return false;
  return cell->italic < 0 ? fontItalic_ : cell->italic != 0;
}

QString FlexGridModel::CellFontName() const {
  const Cell* cell = CurrentCell();
  if (!cell) return {};
  // An empty font name, or a size of 0 or less, falls back to the grid-wide font in the same way.
  return cell->fontName.isEmpty() ? fontName_ : cell->fontName;
}

double FlexGridModel::CellFontSize() const {
  const Cell* cell = CurrentCell();
  if (!cell) return 0;
  return cell->fontSize > 0 ? double(cell->fontSize) : fontSize_;
}

void FlexGridModel::SetCellFontBold(bool bold) {
  if (Cell* cell = CurrentCell()) {
    cell->bold = bold ? 1 : 0;
    LookChanged();
  }
}

void FlexGridModel::SetCellFontItalic(bool italic) {
  if (Cell* cell = CurrentCell()) {
    cell->italic = italic ? 1 : 0;
    LookChanged();
  }
}

void FlexGridModel::SetCellFontName(const QString& name) {
  if (Cell* cell = CurrentCell()) {
    cell->fontName = name;
    LookChanged();
  }
}

void FlexGridModel::SetCellFontSize(double points) {
  // Sizes outside the open range 0 to 1000 points are refused before the current cell is touched;
  // an accepted size is stored as float.
  if (!Check(points > 0 && points < 1000)) return;
  if (Cell* cell = CurrentCell()) {
    cell->fontSize = float(points);
    LookChanged();
  }
}

int FlexGridModel::CellAlignment() const {
  const Cell* cell = CurrentCell();
  return cell ? cell->alignment : kAlignGeneral;
}

void FlexGridModel::SetCellAlignment(int alignment) {
  if (!Check(ValidAlignment(alignment))) return;
  if (Cell* cell = CurrentCell()) {
    cell->alignment = uint8_t(alignment);
    LookChanged();
  }
}

QPixmap FlexGridModel::CellPicture() const {
  const Cell* cell = CurrentCell();
  if (!cell || !cell->picture) return QPixmap();
  return *cell->picture;
}

void FlexGridModel::SetCellPicture(const QPixmap& picture) {
  if (Cell* cell = CurrentCell()) {
    // A null pixmap removes the picture. Any other is copied once into a shared, read-only pixmap,
    // which copies of the Cell then share.
    if (picture.isNull()) {
      cell->picture.reset();
    } else {
      cell->picture = std::make_shared<const QPixmap>(picture);
    }
    LookChanged();
  }
}

int FlexGridModel::CellPictureAlignment() const {
  const Cell* cell = CurrentCell();
  return cell ? cell->pictureAlignment : 0;
}

void FlexGridModel::SetCellPictureAlignment(int alignment) {
  if (!Check(ValidAlignment(alignment))) return;
  if (Cell* cell = CurrentCell()) {
    cell->pictureAlignment = uint8_t(alignment);
    LookChanged();
  }
}

int FlexGridModel::ColAlignment(int col) const {
  if (!Check(col >= 0 && col < cols_)) return kAlignGeneral;
  return colAlignments_[size_t(col)];
}

void FlexGridModel::SetColAlignment(int col, int alignment) {
  if (!Check(col >= 0 && col < cols_ && ValidAlignment(alignment))) return;
  colAlignments_[size_t(col)] = uint8_t(alignment);
  LookChanged();
}

// ---------------------------------------------------------------------------------------------
// Merging

void FlexGridModel::SetMergeCells(int mode) {
  // Mode 0 joins nothing. Modes 2 and 4 tie row merging to the row above, and modes 3 and 4 tie
  // column merging to the column to the left, as EnsureMerges shows.
  if (!Check(mode >= 0 && mode <= 4) || mode == mergeCells_) return;
  mergeCells_ = mode;
  ContentChanged();
}

bool FlexGridModel::MergeRow(int row) const {
  if (!Check(row >= 0 && row < rows_)) return false;
  return mergeRows_[size_t(row)] != 0;
}

bool FlexGridModel::MergeCol(int col) const {
  if (!Check(col >= 0 && col < cols_)) return false;
  return mergeCols_[size_t(col)] != 0;
}

void FlexGridModel::SetMergeRow(int row, bool merge) {
  if (!Check(row >= 0 && row < rows_)) return;
  mergeRows_[size_t(row)] = merge ? 1 : 0;
  ContentChanged();
}

void FlexGridModel::SetMergeCol(int col, bool merge) {
  if (!Check(col >= 0 && col < cols_)) return;
  mergeCols_[size_t(col)] = merge ? 1 : 0;
  ContentChanged();
}

FlexCellRange FlexGridModel::MergedRangeAt(int row, int col) const {
  // Outside the grid the cell stands alone as a one-cell range.
  if (!Check(ValidCell(row, col))) return {row, col, row, col};
  return MergeRanges()[size_t(MergeRangeIndex(row, col))];
}

const std::vector<FlexCellRange>& FlexGridModel::MergeRanges() const {
  EnsureMerges();
  return mergeRanges_;
}

int FlexGridModel::MergeRangeIndex(int row, int col) const {
  if (!Check(ValidCell(row, col))) return -1;
  EnsureMerges();
  return mergeIndex_[size_t(row) * size_t(cols_) + size_t(col)];
}

void FlexGridModel::EnsureMerges() const {
  if (!mergesDirty_) return;
  mergesDirty_ = false;
  // Works in two passes. joinLeft and joinUp first mark neighbours that share a non-empty text in
  // rows and columns flagged for merging. Each row is then cut into horizontal runs, and a run
  // extends the range above it only when that range spans exactly the same columns, ends on the
  // row above and every cell of the run joins up.
  const int R = rows_;
  const int C = cols_;
  const size_t n = size_t(R) * size_t(C);
  mergeRanges_.clear();
  mergeIndex_.assign(n, -1);
  auto at = [C](int r, int c) { return size_t(r) * size_t(C) + size_t(c); };

  // joinLeft[r, c]: cell (r, c) joins (r, c - 1); joinUp[r, c]: cell (r, c) joins (r - 1, c).
  std::vector<uint8_t> joinLeft(n, 0);
  std::vector<uint8_t> joinUp(n, 0);
  const int mode = mergeCells_;
  if (mode != 0) {
    const bool restrictRows = mode == 2 || mode == 4;
    const bool restrictCols = mode == 3 || mode == 4;
    for (int r = 0; r < R; ++r) {
      if (!mergeRows_[size_t(r)]) continue;
      for (int c = 1; c < C; ++c) {
        const QString& t = CellAt(r, c).text;
        bool join = !t.isEmpty() && t == CellAt(r, c - 1).text;
        // In the restricted row modes a cell joins its left neighbour only if the cell above
        // joined its own: "A A" under "B C" stays two cells although its texts match.
        if (join && restrictRows && r > 0) join = joinLeft[at(r - 1, c)] != 0;
        joinLeft[at(r, c)] = join ? 1 : 0;
      }
    }
    for (int r = 1; r < R; ++r) {
      for (int c = 0; c < C; ++c) {
        if (!mergeCols_[size_t(c)]) continue;
        const QString& t = CellAt(r, c).text;
        bool join = !t.isEmpty() && t == CellAt(r - 1, c).text;
        // The restricted column modes likewise let a cell join upward only when its left neighbour
        // joined upward.
        if (join && restrictCols && c > 0) join = joinUp[at(r, c - 1)] != 0;
        joinUp[at(r, c)] = join ? 1 : 0;
      }
    }
  }

  for (int r = 0; r < R; ++r) {
    int c = 0;
    while (c < C) {
      const int c1 = c;
      while (c + 1 < C && joinLeft[at(r, c + 1)]) ++c;
      const int c2 = c;
      int index = -1;
      if (r > 0) {
        // Rows are indexed top to bottom, so every cell of row r - 1 already has a range index
        // here.
        const int above = mergeIndex_[at(r - 1, c1)];
        FlexCellRange& range = mergeRanges_[size_t(above)];
        // Example: with both rows and columns merging, "X X" over "X X" gives range 0 for columns
        // 0 to 1 on row 0. Row 1's run has the same columns, and both of its cells join up, so
        // range 0 grows to rows 0 to 1 and no second range is made.
        if (range.Col1 == c1 && range.Col2 == c2 && range.Row2 == r - 1) {
          bool all = true;
          for (int k = c1; k <= c2 && all; ++k) all = joinUp[at(r, k)] != 0;
          if (all) {
            range.Row2 = r;
            index = above;
          }
        }
      }
      if (index < 0) {
        index = int(mergeRanges_.size());
        mergeRanges_.push_back({r, c1, r, c2});
      }
      for (int k = c1; k <= c2; ++k) mergeIndex_[at(r, k)] = index;
      // Steps past the run's last cell to the next run's first.
      ++c;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Grid-wide look

void FlexGridModel::SetBackColor(uint32_t color) { backColor_ = color; LookChanged(); }
void FlexGridModel::SetForeColor(uint32_t color) { foreColor_ = color; LookChanged(); }
void FlexGridModel::SetBackColorFixed(uint32_t color) { backColorFixed_ = color; LookChanged(); }
void FlexGridModel::SetForeColorFixed(uint32_t color) { foreColorFixed_ = color; LookChanged(); }
void FlexGridModel::SetBackColorBkg(uint32_t color) { backColorBkg_ = color; LookChanged(); }
void FlexGridModel::SetGridColor(uint32_t color) { gridColor_ = color; LookChanged(); }
void FlexGridModel::SetGridColorFixed(uint32_t color) { gridColorFixed_ = color; LookChanged(); }

void FlexGridModel::SetGridLines(int style) {
  // Styles 0 to 3 are accepted, and any other value keeps the old style.
  if (!Check(style >= 0 && style <= 3)) return;
  gridLines_ = style;
  LookChanged();
}

void FlexGridModel::SetGridLinesFixed(int style) {
  if (!Check(style >= 0 && style <= 3)) return;
  gridLinesFixed_ = style;
  LookChanged();
}

void FlexGridModel::SetGridLineWidth(int pixels) {
  if (!Check(pixels >= 1 && pixels <= 10)) return;
  gridLineWidth_ = pixels;
  LookChanged();
}

void FlexGridModel::SetWordWrap(bool wrap) { wordWrap_ = wrap; LookChanged(); }
void FlexGridModel::SetFontName(const QString& name) { fontName_ = name; LookChanged(); }

void FlexGridModel::SetFontSize(double points) {
  if (!Check(points > 0 && points < 1000)) return;
  fontSize_ = points;
  LookChanged();
}

void FlexGridModel::SetFontBold(bool bold) { fontBold_ = bold; LookChanged(); }
void FlexGridModel::SetFontItalic(bool italic) { fontItalic_ = italic; LookChanged(); }

void FlexGridModel::SetScrollBars(int which) {
  // A bit set tested by EnsureGeometry: 1 allows the horizontal bar, 2 the vertical one, 3 both.
  if (!Check(which >= 0 && which <= 3)) return;
  scrollBars_ = which;
  GeometryChanged();
}

void FlexGridModel::Clear() {
  // Resets every cell's text and formats but keeps sizes, merge flags and grid-wide settings, and
  // it reports Content, not Geometry.
  std::fill(cells_.begin(), cells_.end(), Cell{});
  mergesDirty_ = true;
  Changed(Change::Content);
}

// Content changes invalidate only the merges, and GeometryChanged only the size caches.
void FlexGridModel::ContentChanged() {
  mergesDirty_ = true;
  Changed(Change::Content);
}

void FlexGridModel::GeometryChanged() {
  geometryDirty_ = true;
  Changed(Change::Geometry);
}

// ---------------------------------------------------------------------------------------------
// Geometry and scrolling

int FlexGridModel::TwipsToPixels(int64_t twips) {
  // Rounds to the nearest pixel with halves going up, so 1.5 pixels become 2 and -1.5 become -1.
  return int(std::floor(double(twips) / kTwipsPerPixel + 0.5));
}

void FlexGridModel::EnsureGeometry() const {
  const ClientArea area = CurrentClientArea();
  // A client area of a new size invalidates the geometry even when no setter ran, so a resize
  // needs no call of its own.
  if (!(area == usedArea_)) {
    usedArea_ = area;
    geometryDirty_ = true;
  }
  if (!geometryDirty_) return;
  geometryDirty_ = false;
  // colStart_[c] holds the twips from the grid's left edge to column c's start, with an extra last
  // entry holding the total width; rowStart_ does the same for rows.
  colStart_.assign(size_t(cols_) + 1, 0);
  for (int c = 0; c < cols_; ++c) colStart_[size_t(c) + 1] = colStart_[size_t(c)] + ColWidth(c);
  rowStart_.assign(size_t(rows_) + 1, 0);
  for (int r = 0; r < rows_; ++r) rowStart_[size_t(r) + 1] = rowStart_[size_t(r)] + RowHeight(r);

  // With no known size neither bar shows and every scrollable row or column may come first.
  const bool known = area.Width > 0 && area.Height > 0;
  hBar_ = vBar_ = false;
  if (known) {
    const int contentW = TwipsToPixels(colStart_.back());
    const int contentH = TwipsToPixels(rowStart_.back());
    const int ext = area.ScrollBarExtent;
    // Each bar takes room the other may need, so the checks run twice. Example: content 310 by 290
    // pixels in a 300 by 300 area with 16-pixel bars. There is no vertical bar at first, a
    // horizontal one since 310 > 300, then a vertical one since 290 > 300 - 16, and the horizontal
    // check runs again at that width.
    bool v = (scrollBars_ & 2) && contentH > area.Height;
    bool h = (scrollBars_ & 1) && contentW > area.Width - (v ? ext : 0);
    v = (scrollBars_ & 2) && contentH > area.Height - (h ? ext : 0);
    h = (scrollBars_ & 1) && contentW > area.Width - (v ? ext : 0);
    hBar_ = h;
    vBar_ = v;
  }
  viewWidth_ = std::max(area.Width - (vBar_ ? area.ScrollBarExtent : 0), 0);
  viewHeight_ = std::max(area.Height - (hBar_ ? area.ScrollBarExtent : 0), 0);

  // The furthest scroll that still fills the view: the smallest first row (column) from which
  // the rest of the grid fits below (beside) the fixed part.
  auto furthest = [known](const std::vector<int64_t>& start, int count, int fixed, int view) {
    // Walks back from the last item while the items from first - 1 to the end, placed after the
    // fixed part, still fit. With one fixed row and rows 1 to 4 all of height h, a view of 3h
    // gives h + 5h - 3h = 3h, which fits, then 4h, which does not, so first is 3. A count no
    // greater than the fixed count returns fixed, since nothing scrolls.
    if (count <= fixed) return fixed;
    if (!known) return count - 1;
    int first = count - 1;
    while (first - 1 >= fixed &&
           TwipsToPixels(start[size_t(fixed)] + start[size_t(count)] - start[size_t(first - 1)]) <=
               view) {
      --first;
    }
    return first;
  };
  maxTopRow_ = furthest(rowStart_, rows_, fixedRows_, viewHeight_);
  maxLeftCol_ = furthest(colStart_, cols_, fixedCols_, viewWidth_);
}

void FlexGridModel::SetClientArea(int widthPixels, int heightPixels, int scrollBarExtent) {
  clientArea_ = {std::max(widthPixels, 0), std::max(heightPixels, 0), std::max(scrollBarExtent, 0)};
}

bool FlexGridModel::HorizontalBarShown() const {
  EnsureGeometry();
  return hBar_;
}

bool FlexGridModel::VerticalBarShown() const {
  EnsureGeometry();
  return vBar_;
}

int FlexGridModel::ViewWidthPixels() const {
  EnsureGeometry();
  return viewWidth_;
}

int FlexGridModel::ViewHeightPixels() const {
  EnsureGeometry();
  return viewHeight_;
}

int FlexGridModel::MaxTopRow() const {
  EnsureGeometry();
  return maxTopRow_;
}

int FlexGridModel::MaxLeftCol() const {
  EnsureGeometry();
  return maxLeftCol_;
}

// The stored scroll is kept as given and clamped on each read, so a larger view or a change in the
// fixed counts moves the visible top with no setter.
int FlexGridModel::TopRow() const { return std::clamp(topRow_, fixedRows_, MaxTopRow()); }
int FlexGridModel::LeftCol() const { return std::clamp(leftCol_, fixedCols_, MaxLeftCol()); }

void FlexGridModel::SetTopRow(int row) {
  if (!Check(row >= 0 && row < rows_)) return;
  const int before = TopRow();
  // Changed fires only when the clamped top moved, so a scroll pressed against the end is silent.
  topRow_ = std::clamp(row, fixedRows_, MaxTopRow());
  if (TopRow() != before) Changed(Change::Geometry);
}

void FlexGridModel::SetLeftCol(int col) {
  if (!Check(col >= 0 && col < cols_)) return;
  const int before = LeftCol();
  leftCol_ = std::clamp(col, fixedCols_, MaxLeftCol());
  if (LeftCol() != before) Changed(Change::Geometry);
}

int64_t FlexGridModel::ScreenColTwips(int col) const {
  EnsureGeometry();
  if (col < fixedCols_) return ColStartTwips(col);
  // A scrolling column is placed after the fixed part, offset by the columns scrolled past. With
  // fixed width F and LeftCol 3, column 5 starts at F + start(5) - start(3), and a column before
  // LeftCol lands left of F.
  return ColStartTwips(fixedCols_) + ColStartTwips(col) - ColStartTwips(LeftCol());
}

int64_t FlexGridModel::ScreenRowTwips(int row) const {
  EnsureGeometry();
  if (row < fixedRows_) return RowStartTwips(row);
  return RowStartTwips(fixedRows_) + RowStartTwips(row) - RowStartTwips(TopRow());
}

int FlexGridModel::CellLeft() const {
  if (!Check(ValidCell(row_, col_))) return 0;
  return int(ScreenColTwips(col_));
}

int FlexGridModel::CellTop() const {
  if (!Check(ValidCell(row_, col_))) return 0;
  return int(ScreenRowTwips(row_));
}

int FlexGridModel::CellWidth() const {
  if (!Check(ValidCell(row_, col_))) return 0;
  return ColWidth(col_);
}

int FlexGridModel::CellHeight() const {
  if (!Check(ValidCell(row_, col_))) return 0;
  return RowHeight(row_);
}

int FlexGridModel::ColLeftPixels(int col) const {
  if (!Check(col >= 0 && col < cols_)) return 0;
  return TwipsToPixels(ScreenColTwips(col));
}

int FlexGridModel::ColRightPixels(int col) const {
  if (!Check(col >= 0 && col < cols_)) return 0;
  // Right and bottom edges are rounded from their own twips and not from a left edge plus a
  // rounded width. Adjacent scrolling cells therefore share the same edge pixel, with no gap or
  // overlap.
  return TwipsToPixels(ScreenColTwips(col) + ColWidth(col));
}

int FlexGridModel::RowTopPixels(int row) const {
  if (!Check(row >= 0 && row < rows_)) return 0;
  return TwipsToPixels(ScreenRowTwips(row));
}

int FlexGridModel::RowBottomPixels(int row) const {
  if (!Check(row >= 0 && row < rows_)) return 0;
  return TwipsToPixels(ScreenRowTwips(row) + RowHeight(row));
}

int FlexGridModel::FixedWidthPixels() const {
  EnsureGeometry();
  return TwipsToPixels(ColStartTwips(fixedCols_));
}

int FlexGridModel::FixedHeightPixels() const {
  EnsureGeometry();
  return TwipsToPixels(RowStartTwips(fixedRows_));
}

void FlexGridModel::CellAtPixel(int x, int y, int* row, int* col, bool* onCell) const {
  // One axis: the fixed part from 0, then the scrolling part from its first item on view.
  auto find = [](int p, int count, int fixed, int first, int fixedEnd, auto lo, auto hi,
                 bool* inside) {
    if (count == 0) {
      *inside = false;
      return -1;
    }
    // A point in the fixed part searches only the fixed items. A point after it searches from the
    // first item on view and takes the first whose far edge lies beyond the point. A point before
    // 0 or past every item reports the first or last item with inside cleared, and an empty axis
    // gives -1.
    if (p >= 0 && p < fixedEnd) {
      for (int i = 0; i < fixed; ++i) {
        if (p >= lo(i) && p < hi(i)) return i;
      }
    } else if (p >= fixedEnd) {
      for (int i = first; i < count; ++i) {
        if (p < hi(i)) return i;
      }
    }
    *inside = false;
    return p < 0 ? 0 : count - 1;
  };
  bool inside = true;
  // Both axes share inside, so a point off either axis is off the grid.
  const int c = find(
      x, cols_, fixedCols_, LeftCol(), FixedWidthPixels(),
      [this](int i) { return ColLeftPixels(i); }, [this](int i) { return ColRightPixels(i); },
      &inside);
  const int r = find(
      y, rows_, fixedRows_, TopRow(), FixedHeightPixels(),
      [this](int i) { return RowTopPixels(i); }, [this](int i) { return RowBottomPixels(i); },
      &inside);
  *row = r;
  *col = c;
  *onCell = inside && r >= 0 && c >= 0;
}

// ---------------------------------------------------------------------------------------------
// What painting needs

uint32_t FlexGridModel::PaintBackColor(int row, int col) const {
  // A stored colour of 0 counts as unset, and the cell takes the fixed-part or body colour
  // instead.
  const uint32_t own = CellAt(row, col).backColor;
  if (own != 0) return own;
  return IsFixedCell(row, col) ? backColorFixed_ : backColor_;
}

uint32_t FlexGridModel::PaintForeColor(int row, int col) const {
  const uint32_t own = CellAt(row, col).foreColor;
  if (own != 0) return own;
  return IsFixedCell(row, col) ? foreColorFixed_ : foreColor_;
}

int FlexGridModel::PaintAlignment(int row, int col) const {
  // General alignment falls back to the column's, then to the text itself: "1,200" gets 7 and
  // "abc" gets 1.
  int a = CellAt(row, col).alignment;
  if (a == kAlignGeneral) a = colAlignments_[size_t(col)];
  if (a == kAlignGeneral) a = LooksNumeric(CellAt(row, col).text) ? 7 : 1;
  return a;
}

QString FlexGridModel::PaintFontName(int row, int col) const {
  const Cell& cell = CellAt(row, col);
  return cell.fontName.isEmpty() ? fontName_ : cell.fontName;
}

double FlexGridModel::PaintFontSize(int row, int col) const {
  const Cell& cell = CellAt(row, col);
  return cell.fontSize > 0 ? double(cell.fontSize) : fontSize_;
}

bool FlexGridModel::PaintFontBold(int row, int col) const {
  const Cell& cell = CellAt(row, col);
  return cell.bold < 0 ? fontBold_ : cell.bold != 0;
}

bool FlexGridModel::PaintFontItalic(int row, int col) const {
  const Cell& cell = CellAt(row, col);
  return cell.italic < 0 ? fontItalic_ : cell.italic != 0;
}

const QPixmap* FlexGridModel::PaintPicture(int row, int col) const {
  // The pointer belongs to the cell's shared pixmap and stays valid until that cell's picture is
  // changed.
  return CellAt(row, col).picture.get();
}

int FlexGridModel::PaintPictureAlignment(int row, int col) const {
  return CellAt(row, col).pictureAlignment;
}

}  // namespace krvg
