#include "platform/flex_grid.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

#include "platform/fonts.h"
#include "platform/vb_colors.h"
#include "platform/vb_mouse.h"

namespace krvg {

namespace {

Qt::Alignment AlignmentFlags(int code) {
  static constexpr Qt::AlignmentFlag kHorizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                      Qt::AlignRight};
  static constexpr Qt::AlignmentFlag kVertical[3] = {Qt::AlignTop, Qt::AlignVCenter,
                                                    Qt::AlignBottom};
  code = std::clamp(code, 0, 8);
  return kHorizontal[code / 3] | kVertical[code % 3];
}

float ToTwips(qreal pixels) { return float(pixels * FlexGridModel::kTwipsPerPixel); }

// A cell's text as it is painted: a carriage return, alone or before a line feed, breaks the line.
QString ShownText(QString text) {
  if (text.contains(u'\r')) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
  }
  return text;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  scrollBarExtent_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!syncing_ && FixedRows() + value < Rows()) SetTopRow(FixedRows() + value);
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!syncing_ && FixedCols() + value < Cols()) SetLeftCol(FixedCols() + value);
  });
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::SetRedraw(bool redraw) {
  redraw_ = redraw;
  if (redraw_) viewport()->update();
}

void FlexGrid::SetBorderStyle(int style) {
  borderStyle_ = style == 0 ? 0 : 1;
  setFrameStyle(borderStyle_ == 0 ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));
  ScheduleScrollBarSync();
}

FlexGridModel::ClientArea FlexGrid::CurrentClientArea() const {
  const int frame = 2 * frameWidth();
  return {std::max(width() - frame, 0), std::max(height() - frame, 0), scrollBarExtent_};
}

void FlexGrid::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::StyleChange) {
    scrollBarExtent_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    ScheduleScrollBarSync();
  }
}

void FlexGrid::Changed(Change change) {
  if (change == Change::Geometry) ScheduleScrollBarSync();
  if (redraw_) viewport()->update();
}

void FlexGrid::ScheduleScrollBarSync() {
  if (syncQueued_) return;
  syncQueued_ = true;
  QMetaObject::invokeMethod(this, &FlexGrid::SyncScrollBars, Qt::QueuedConnection);
}

// Shows the scroll bars the cells need and sets their ranges: one step is one row or column.
void FlexGrid::SyncScrollBars() {
  syncQueued_ = false;
  if (syncing_) return;
  syncing_ = true;
  setHorizontalScrollBarPolicy(HorizontalBarShown() ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(VerticalBarShown() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, std::max(MaxTopRow() - FixedRows(), 0));
  v->setPageStep(std::max((ViewHeightPixels() - FixedHeightPixels()) / 16, 1));
  v->setValue(std::max(TopRow() - FixedRows(), 0));
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(MaxLeftCol() - FixedCols(), 0));
  h->setPageStep(std::max((ViewWidthPixels() - FixedWidthPixels()) / 64, 1));
  h->setValue(std::max(LeftCol() - FixedCols(), 0));
  syncing_ = false;
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncScrollBars();
}

void FlexGrid::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  SyncScrollBars();
}

void FlexGrid::scrollContentsBy(int, int) {
  // Scrolling moves whole rows and columns through TopRow and LeftCol; the repaint follows
  // from there.
}

// ---------------------------------------------------------------------------------------------
// Mouse

// Remembers the cell under the mouse; true when the point lies on a cell, not beyond the grid.
bool FlexGrid::NoteMouse(const QPointF& pos) {
  int row = 0;
  int col = 0;
  bool onCell = false;
  CellAtPixel(int(pos.x()), int(pos.y()), &row, &col, &onCell);
  mouseRow_ = std::max(row, 0);
  mouseCol_ = std::max(col, 0);
  return onCell;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  // A new click: a double click whose release never reached the grid (the player took it to
  // another window) leaves this one's Click alone.
  afterDoubleClick_ = false;
  if (NoteMouse(event->position()) && !IsFixedCell(mouseRow_, mouseCol_)) {
    SetRow(mouseRow_);
    SetCol(mouseCol_);
  }
  detail::ReportMousePress(this, event, ToTwips, ToTwips);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  NoteMouse(event->position());
  detail::ReportMouseRelease(this, event, ToTwips, ToTwips, afterDoubleClick_);
}

// The second press of a double click reports DblClick alone, and its release clicks no second
// time, so a click handler that toggles a cell does not undo itself.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  NoteMouse(event->position());
  afterDoubleClick_ = true;
  emit DblClick();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  NoteMouse(event->position());
  detail::ReportMouseMove(this, event, ToTwips, ToTwips);
}

// ---------------------------------------------------------------------------------------------
// Painting

const QFont& FlexGrid::FontFor(int row, int col) {
  const QString name = PaintFontName(row, col);
  const double size = PaintFontSize(row, col);
  const bool bold = PaintFontBold(row, col);
  const bool italic = PaintFontItalic(row, col);
  const QString key = name + QLatin1Char('|') + QString::number(size) +
                      QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    QFont font(SubstituteFontFamily(name));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    it = fonts_.insert(key, font);
  }
  return *it;
}

QRect FlexGrid::ContentBox(const QRect& cell, bool fixed) const {
  const int lines = fixed ? GridLinesFixed() : GridLines();
  const int lw = lines == 0 ? 0 : GridLineWidth();
  QRect content = cell.adjusted(0, 0, -lw, -lw);
  if (lines >= 2) content.adjust(1, 1, 0, 0);
  return content;
}

QRect FlexGrid::TextBox(const QRect& content) { return content.adjusted(2, 0, -2, 0); }

int FlexGrid::TextHeightTwips(int row, int col) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return 0;
  const QString text = ShownText(TextMatrix(row, col));
  if (text.isEmpty()) return 0;
  // The cell as tall as it could be: only its width limits the text.
  const QRect cell(0, 0, ColWidthPixels(col), 1 << 20);
  const QRect content = ContentBox(cell, IsFixedCell(row, col));
  const int flags = Qt::AlignLeft | Qt::AlignTop | (WordWrap() ? int(Qt::TextWordWrap) : 0);
  const QFontMetrics metrics(FontFor(row, col));
  const int textHeight = metrics.boundingRect(TextBox(content), flags, text).height();
  return (textHeight + cell.height() - content.height()) * kTwipsPerPixel;
}

void FlexGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect view = viewport()->rect();
  painter.fillRect(view, VbColorToQColor(BackColorBkg()));
  if (Rows() == 0 || Cols() == 0) return;

  // The rows and columns on view: the fixed ones, then the scrolling ones from TopRow/LeftCol.
  std::vector<int> rows;
  std::vector<int> cols;
  for (int r = 0; r < FixedRows() && RowTopPixels(r) < view.height(); ++r) rows.push_back(r);
  for (int r = TopRow(); r < Rows() && RowTopPixels(r) < view.height(); ++r) rows.push_back(r);
  for (int c = 0; c < FixedCols() && ColLeftPixels(c) < view.width(); ++c) cols.push_back(c);
  for (int c = LeftCol(); c < Cols() && ColLeftPixels(c) < view.width(); ++c) cols.push_back(c);

  const std::vector<FlexCellRange>& ranges = MergeRanges();
  std::vector<uint8_t> painted(ranges.size(), 0);
  for (int r : rows) {
    for (int c : cols) {
      const int index = MergeRangeIndex(r, c);
      if (painted[size_t(index)]) continue;
      painted[size_t(index)] = 1;
      PaintRange(painter, ranges[size_t(index)], view);
    }
  }
}

void FlexGrid::PaintRange(QPainter& painter, const FlexCellRange& range, const QRect& view) {
  const int fixedW = FixedWidthPixels();
  const int fixedH = FixedHeightPixels();
  int left = ColLeftPixels(range.Col1);
  int right = ColRightPixels(range.Col2);
  int top = RowTopPixels(range.Row1);
  int bottom = RowBottomPixels(range.Row2);
  // A merged cell reaching from the fixed part into the scrolling part keeps at least its
  // fixed part when the rest is scrolled away.
  if (range.Col1 < FixedCols() && range.Col2 >= FixedCols()) right = std::max(right, fixedW);
  if (range.Row1 < FixedRows() && range.Row2 >= FixedRows()) bottom = std::max(bottom, fixedH);
  const QRect cell(left, top, right - left, bottom - top);
  // Scrolling cells never paint over the fixed part.
  QRect clip = view;
  if (range.Col1 >= FixedCols()) clip.setLeft(std::max(clip.left(), fixedW));
  if (range.Row1 >= FixedRows()) clip.setTop(std::max(clip.top(), fixedH));
  clip &= cell;
  if (clip.isEmpty()) return;
  painter.setClipRect(clip);

  const int r = range.Row1;
  const int c = range.Col1;
  const bool fixed = IsFixedCell(r, c);
  painter.fillRect(cell, VbColorToQColor(PaintBackColor(r, c)));

  // Grid lines on the cell's right and bottom edges.
  const int lines = fixed ? GridLinesFixed() : GridLines();
  const int lw = lines == 0 ? 0 : GridLineWidth();
  const QRect content = ContentBox(cell, fixed);
  if (lines == 1) {
    const QColor color = VbColorToQColor(fixed ? GridColorFixed() : GridColor());
    painter.fillRect(QRect(cell.right() - lw + 1, cell.top(), lw, cell.height()), color);
    painter.fillRect(QRect(cell.left(), cell.bottom() - lw + 1, cell.width(), lw), color);
  } else if (lines >= 2) {
    // Button-like edges: light on the top and left, shaded on the right and bottom.
    const QColor light = VbColorToQColor(0x80000014u);
    const QColor shade = VbColorToQColor(0x80000010u);
    const QColor& topLeft = lines == 2 ? shade : light;
    const QColor& bottomRight = lines == 2 ? light : shade;
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width() - lw, 1), topLeft);
    painter.fillRect(QRect(cell.left(), cell.top(), 1, cell.height() - lw), topLeft);
    painter.fillRect(QRect(cell.right() - lw + 1, cell.top(), lw, cell.height()), bottomRight);
    painter.fillRect(QRect(cell.left(), cell.bottom() - lw + 1, cell.width(), lw), bottomRight);
  }

  if (const QPixmap* picture = PaintPicture(r, c)) {
    const int align = PaintPictureAlignment(r, c);
    if (align == 9) {
      painter.drawPixmap(content, *picture);
    } else {
      const QSize size = picture->deviceIndependentSize().toSize();
      painter.drawPixmap(
          QStyle::alignedRect(Qt::LeftToRight, AlignmentFlags(align), size, content), *picture);
    }
  }

  const QString text = ShownText(TextMatrix(r, c));
  if (text.isEmpty()) return;
  painter.setFont(FontFor(r, c));
  painter.setPen(VbColorToQColor(PaintForeColor(r, c)));
  const QRect box = TextBox(content);
  int flags = int(AlignmentFlags(PaintAlignment(r, c)));
  if (WordWrap()) flags |= Qt::TextWordWrap;
  // Lines that do not fit the cell's height start at its top, so that a long sentence shows
  // its beginning rather than a middle part.
  if ((flags & Qt::AlignTop) == 0 && (WordWrap() || text.contains(u'\n')) &&
      painter.boundingRect(box, flags, text).height() > box.height()) {
    flags = (flags & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop;
  }
  painter.drawText(box, flags, text);
}

}  // namespace krvg
