// FlexGrid: the game's grid control. It paints every cell itself from its FlexGridModel (texts,
// formats, merging, scrolling; the model's comment gives the rules) and reports the mouse as the
// windows expect it: button 1 left, 2 right, 4 middle; shift state bit 0 Shift, bit 1 Ctrl,
// bit 2 Alt; x and y in twips from the top-left corner of the grid's client area.
//
// A press first makes the pressed cell current (never a fixed cell, and nothing changes when
// the press is beyond the last row or column), then MouseDown fires. MouseUp fires on release
// and Click after a left-button release over the grid; a double click gives MouseDown, MouseUp,
// Click, DblClick, MouseUp. MouseRow and MouseCol name the cell under the mouse at
// the last mouse event (the last row or column when the mouse is beyond them).
//
// Every change repaints on the next turn of the event loop, so a fill of many cells paints once.
// SetRedraw(false) holds painting back entirely until SetRedraw(true); a hidden grid does not
// paint at all.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QString>

#include "platform/flex_grid_model.h"

class QPainter;

namespace krvg {

class FlexGrid : public QAbstractScrollArea, public FlexGridModel {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  bool Redraw() const { return redraw_; }
  void SetRedraw(bool redraw);

  // 0 no border, 1 a single line.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  // The grid's own Visible flag (not whether its window is on screen).
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool visible) { setVisible(visible); }

  QString ToolTipText() const { return toolTip(); }
  void SetToolTipText(const QString& text) { setToolTip(text); }

  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  ClientArea CurrentClientArea() const override;

  // The height in twips a row needs for the text of this cell to show whole at its column's width
  // (wrapped when WordWrap is on), painted as the grid paints it; 0 for an empty cell.
  int TextHeightTwips(int row, int col);
  // The font the text of this cell is painted in.
  const QFont& FontFor(int row, int col);

 signals:
  void MouseDown(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void Click();
  void DblClick();

 protected:
  void Changed(Change change) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  void SyncScrollBars();
  void ScheduleScrollBarSync();
  bool NoteMouse(const QPointF& pos);
  void PaintRange(QPainter& painter, const FlexCellRange& range, const QRect& view);
  // Inside a cell's grid lines, and the part of that the text is written in.
  QRect ContentBox(const QRect& cell, bool fixed) const;
  static QRect TextBox(const QRect& content);

  bool redraw_ = true;
  int borderStyle_ = 1;
  int mouseRow_ = 0;
  int mouseCol_ = 0;
  int scrollBarExtent_ = 0;  // the style's, asked once and again when the style changes
  bool afterDoubleClick_ = false;
  bool syncing_ = false;
  bool syncQueued_ = false;
  QHash<QString, QFont> fonts_;
};

}  // namespace krvg
