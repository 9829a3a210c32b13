// The content and geometry of a FlexGrid, apart from any painting: rows and columns with their
// fixed part, sizes in twips, cell texts and formats, content-driven merging, the current cell
// and the scroll position. FlexGrid (flex_grid.h) paints it; tests drive it directly.
//
// Properties keep the names the windows use (Rows, ColWidth, CellBackColor, ...): getters by the
// name, setters with "Set" in front. Cell formats belong to the current cell (Row, Col), as in
// the windows' code, which sets Row and Col and then the cell's text, colours and fonts.
//
// Colours are the game's raw values (&H00BBGGRR&, or a system colour with the high bit set) and
// read back unchanged. A cell colour of 0 means "no colour of its own": the cell then paints in
// the grid's colours (BackColor/ForeColor, or BackColorFixed/ForeColorFixed in the fixed part),
// and a cell that was never coloured reads 0. That is why the windows write &H00000001& where
// they want black text: 0 would fall back to the grid's colour.
//
// Alignment codes (CellAlignment, ColAlignment, CellPictureAlignment):
//   0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top, 4 centre-centre, 5 centre-bottom,
//   6 right-top, 7 right-centre, 8 right-bottom, 9 general.
// A cell's alignment 9 (its state after Clear) follows its column's ColAlignment; a column's 9
// shows texts that read as a number right-centred and other texts left-centred. For pictures
// 9 stretches the picture over the cell.
//
// Merging (MergeCells, MergeRow, MergeCol). Merging depends only on the texts and the flags and is
// worked out again after every change, so a refill merges afresh. The rule, one for all modes:
//   - Two side-by-side cells of a row join when the mode is not 0, the row is flagged
//     (MergeRow), and both texts are equal and not empty. The comparison is exact: "North "
//     and "North" stay apart (the windows add a blank to keep equal neighbours separate, and
//     write " " into cells that should join into one blank stretch).
//   - Two cells one above the other join likewise when their column is flagged (MergeCol).
//   - Mode 1 (free) takes these joins as they are. Mode 2 (restrict rows) keeps a join in row r
//     only where the row above joins the same two columns (row 0 is free), so horizontal
//     merges nest under the ones above; vertical merges stay free. Mode 3 (restrict columns)
//     keeps a join in column c only where the column to its left joins the same two rows
//     (column 0 is free), so vertical merges nest beside the ones on their left and rows merge
//     freely: a grid that flags only rows merges just within those rows, and flagged label
//     columns still merge down the header rows ("Market" over three header rows, then
//     "Region" beside it). Mode 4 restricts both ways.
//   - Joined cells form rectangles: first the runs of joined cells in each row; then a run joins
//     the run above it when both cover the same columns and every one of those columns joins
//     vertically between the two rows. Horizontal merging thus wins where the two would overlap.
//   - The fixed and the scrolling cells merge alike, also with each other; a merged cell that
//     reaches into the scrolled part shows over the columns or rows still on view.
//
// Geometry: ColWidth and RowHeight are in twips (15 twips a pixel); a column covers exactly its
// width, its grid line is drawn on its own right edge, and a row likewise. Twips edges become
// pixels by rounding to the nearest pixel (halves up), so sizes never drift however many columns
// are added up. CellLeft, CellTop, CellWidth and CellHeight give the current cell in twips within
// the grid's client area (inside the border), after the scrolling of TopRow and LeftCol.
//
// Out-of-range indexes never touch memory outside the grid: debug builds assert, release builds
// ignore the write and read an empty value (0, "" or false).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

class QPixmap;

namespace krvg {

// A rectangle of cells, both ends included.
struct FlexCellRange {
  int Row1 = 0;
  int Col1 = 0;
  int Row2 = 0;
  int Col2 = 0;
  bool operator==(const FlexCellRange&) const = default;
};

class FlexGridModel {
 public:
  static constexpr int kTwipsPerPixel = 15;
  static constexpr int kDefaultColWidth = 960;
  static constexpr int kDefaultRowHeight = 240;
  static constexpr int kAlignGeneral = 9;

  // What a change touches, so that the painter knows what to redo.
  enum class Change { Content, Geometry, Look };

  FlexGridModel();
  virtual ~FlexGridModel();
  FlexGridModel(const FlexGridModel&) = delete;
  FlexGridModel& operator=(const FlexGridModel&) = delete;

  // --- Shape. Growing adds empty cells; shrinking drops the cut cells; the cells that stay keep
  // their texts and formats. FixedRows/FixedCols never exceed Rows/Cols (cutting Rows below
  // FixedRows cuts FixedRows too).
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetRows(int rows);
  void SetCols(int cols);
  void SetFixedRows(int fixedRows);
  void SetFixedCols(int fixedCols);

  // --- Sizes in twips. A negative width or height gives the column or row the default again.
  int ColWidth(int col) const;
  int RowHeight(int row) const;
  void SetColWidth(int col, int twips);
  void SetRowHeight(int row, int twips);

  // --- Current cell and texts. Code may make any cell current, fixed cells included.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);
  QString Text() const { return TextMatrix(row_, col_); }
  void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);

  // --- Formats of the current cell (see the file comment for colours and alignment codes).
  uint32_t CellBackColor() const;
  uint32_t CellForeColor() const;
  void SetCellBackColor(uint32_t color);
  void SetCellForeColor(uint32_t color);
  // Font reads give what the cell shows: its own setting or the grid's.
  bool CellFontBold() const;
  bool CellFontItalic() const;
  QString CellFontName() const;
  double CellFontSize() const;
  void SetCellFontBold(bool bold);
  void SetCellFontItalic(bool italic);
  void SetCellFontName(const QString& name);
  void SetCellFontSize(double points);
  int CellAlignment() const;
  void SetCellAlignment(int alignment);
  // A null pixmap removes the picture.
  QPixmap CellPicture() const;
  void SetCellPicture(const QPixmap& picture);
  int CellPictureAlignment() const;
  void SetCellPictureAlignment(int alignment);

  // --- Whole columns.
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);

  // --- Merging.
  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int mode);  // 0 never, 1 free, 2 restrict rows, 3 restrict columns, 4 both
  bool MergeRow(int row) const;
  bool MergeCol(int col) const;
  void SetMergeRow(int row, bool merge);
  void SetMergeCol(int col, bool merge);
  // The cell (row, col) shows as part of this rectangle (just itself when unmerged).
  FlexCellRange MergedRangeAt(int row, int col) const;

  // --- Grid-wide look.
  uint32_t BackColor() const { return backColor_; }
  uint32_t ForeColor() const { return foreColor_; }
  uint32_t BackColorFixed() const { return backColorFixed_; }
  uint32_t ForeColorFixed() const { return foreColorFixed_; }
  uint32_t BackColorBkg() const { return backColorBkg_; }
  uint32_t GridColor() const { return gridColor_; }
  uint32_t GridColorFixed() const { return gridColorFixed_; }
  void SetBackColor(uint32_t color);
  void SetForeColor(uint32_t color);
  void SetBackColorFixed(uint32_t color);
  void SetForeColorFixed(uint32_t color);
  void SetBackColorBkg(uint32_t color);  // the area beyond the last row and column
  void SetGridColor(uint32_t color);
  void SetGridColorFixed(uint32_t color);
  // 0 no lines, 1 flat lines of the grid colour; 2 (inset) and 3 (raised) give the cells a
  // light and a shaded edge, like buttons.
  int GridLines() const { return gridLines_; }
  int GridLinesFixed() const { return gridLinesFixed_; }
  int GridLineWidth() const { return gridLineWidth_; }  // pixels, 1 to 10
  void SetGridLines(int style);
  void SetGridLinesFixed(int style);
  void SetGridLineWidth(int pixels);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  // The grid's font by the layout's name; painting substitutes an installed family.
  QString FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  bool FontBold() const { return fontBold_; }
  bool FontItalic() const { return fontItalic_; }
  void SetFontName(const QString& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);
  // 0 none, 1 horizontal, 2 vertical, 3 both (shown only when the cells do not fit).
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int which);

  // Empties every cell: texts, colours, fonts, alignments and pictures go; rows, columns, sizes,
  // column alignments and merge flags stay.
  void Clear();

  // --- Scrolling. TopRow is the first scrolling row on view, LeftCol the first scrolling column.
  // They never point at a fixed row or column, and never scroll further than needed to bring
  // the last row or column into view.
  int TopRow() const;
  int LeftCol() const;
  void SetTopRow(int row);
  void SetLeftCol(int col);

  // The client area (inside the border) in pixels and the thickness of a scroll bar. The area
  // left for the cells depends on which scroll bars the cells need. A model that was never given
  // an area (0 x 0) lets every row and column scroll to the top or left. FlexGrid reports its
  // own size instead (CurrentClientArea), so that a hidden grid scrolls by its size too.
  struct ClientArea {
    int Width = 0;
    int Height = 0;
    int ScrollBarExtent = 0;
    bool operator==(const ClientArea&) const = default;
  };
  void SetClientArea(int widthPixels, int heightPixels, int scrollBarExtent);
  virtual ClientArea CurrentClientArea() const { return clientArea_; }
  // The furthest TopRow and LeftCol the view allows.
  int MaxTopRow() const;
  int MaxLeftCol() const;
  bool HorizontalBarShown() const;
  bool VerticalBarShown() const;
  int ViewWidthPixels() const;   // client area less a vertical scroll bar
  int ViewHeightPixels() const;  // client area less a horizontal scroll bar

  // --- The current cell's place in twips within the client area, after scrolling. A cell
  // scrolled out of view gives the place it would have (left of or above the scrolling area).
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

  // --- Pixel geometry for painting and hit tests (client area coordinates).
  static int TwipsToPixels(int64_t twips);
  // Left and right pixel edges of a column as it shows after scrolling.
  int ColLeftPixels(int col) const;
  int ColRightPixels(int col) const;
  int RowTopPixels(int row) const;
  int RowBottomPixels(int row) const;
  int FixedWidthPixels() const;   // the fixed columns
  int FixedHeightPixels() const;  // the fixed rows
  int RowHeightPixels(int row) const { return RowBottomPixels(row) - RowTopPixels(row); }
  int ColWidthPixels(int col) const { return ColRightPixels(col) - ColLeftPixels(col); }
  // The cell under a client-area point. A point beyond the last row or column gives the last
  // one, with *onCell false; a grid without rows or columns gives -1.
  void CellAtPixel(int x, int y, int* row, int* col, bool* onCell) const;

  // --- What painting needs of a cell (after merging, take the range's first cell).
  bool IsFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  uint32_t PaintBackColor(int row, int col) const;  // resolved to the grid's colour when 0
  uint32_t PaintForeColor(int row, int col) const;
  int PaintAlignment(int row, int col) const;  // 0..8, general resolved
  QString PaintFontName(int row, int col) const;
  double PaintFontSize(int row, int col) const;
  bool PaintFontBold(int row, int col) const;
  bool PaintFontItalic(int row, int col) const;
  const QPixmap* PaintPicture(int row, int col) const;  // nullptr when none
  int PaintPictureAlignment(int row, int col) const;

  // The merge layout of the whole grid: the rectangles, and for every cell the index of its
  // rectangle (row-major). Worked out when first asked for after a change.
  const std::vector<FlexCellRange>& MergeRanges() const;
  int MergeRangeIndex(int row, int col) const;

  // Called after every change; FlexGrid repaints from here.
  virtual void Changed(Change change) {}

 private:
  struct Cell {
    QString text;
    uint32_t backColor = 0;
    uint32_t foreColor = 0;
    QString fontName;      // empty: the grid's
    float fontSize = 0;    // 0: the grid's
    int8_t bold = -1;      // -1: the grid's
    int8_t italic = -1;
    uint8_t alignment = kAlignGeneral;
    uint8_t pictureAlignment = 0;
    std::shared_ptr<const QPixmap> picture;
  };

  bool ValidCell(int row, int col) const;
  Cell* CurrentCell();
  const Cell* CurrentCell() const;
  const Cell& CellAt(int row, int col) const { return cells_[size_t(row) * size_t(cols_) + size_t(col)]; }
  void Reshape(int rows, int cols);
  void ClampCurrentCell();
  void ContentChanged();
  void GeometryChanged();
  void LookChanged() { Changed(Change::Look); }
  void EnsureGeometry() const;
  void EnsureMerges() const;
  int64_t ColStartTwips(int col) const { return colStart_[size_t(col)]; }
  int64_t RowStartTwips(int row) const { return rowStart_[size_t(row)]; }
  int64_t ScreenColTwips(int col) const;  // left edge after scrolling
  int64_t ScreenRowTwips(int row) const;

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  std::vector<Cell> cells_;
  std::vector<int> colWidths_;   // -1: default
  std::vector<int> rowHeights_;  // -1: default
  std::vector<uint8_t> colAlignments_;
  std::vector<uint8_t> mergeRows_;
  std::vector<uint8_t> mergeCols_;
  int row_ = 1;
  int col_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  int mergeCells_ = 0;

  uint32_t backColor_ = 0x80000005u;       // window background
  uint32_t foreColor_ = 0x80000008u;       // window text
  uint32_t backColorFixed_ = 0x8000000Fu;  // button face
  uint32_t foreColorFixed_ = 0x80000012u;  // button text
  uint32_t backColorBkg_ = 0x8000000Cu;    // application workspace
  uint32_t gridColor_ = 0x00C0C0C0u;
  uint32_t gridColorFixed_ = 0x00000000u;
  int gridLines_ = 1;
  int gridLinesFixed_ = 2;
  int gridLineWidth_ = 1;
  bool wordWrap_ = false;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  int scrollBars_ = 3;

  ClientArea clientArea_;

  // Caches, rebuilt on demand.
  mutable bool geometryDirty_ = true;
  mutable ClientArea usedArea_;  // the area the cached geometry was worked out for
  mutable std::vector<int64_t> colStart_;  // Cols + 1 prefix sums of the widths in twips
  mutable std::vector<int64_t> rowStart_;
  mutable bool hBar_ = false;
  mutable bool vBar_ = false;
  mutable int viewWidth_ = 0;
  mutable int viewHeight_ = 0;
  mutable int maxTopRow_ = 0;
  mutable int maxLeftCol_ = 0;
  mutable bool mergesDirty_ = true;
  mutable std::vector<FlexCellRange> mergeRanges_;
  mutable std::vector<int> mergeIndex_;
};

}  // namespace krvg
