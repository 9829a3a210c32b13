// A scroll bar used as a spin control beside a grid. Change fires whenever Value has changed:
// an arrow click (SmallChange), a click beside the box (LargeChange), the end of a drag, a key,
// or SetValue from code; a drag reports Scroll while it moves and one Change at its end, so a
// drag counts as one step of the whole distance. Values stay within Min and Max.
#pragma once

#include <QScrollBar>

namespace krvg {

class VbScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit VbScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  // Min above Max is taken as the range from the smaller to the larger.
  void SetRange(int min, int max);
  void SetMin(int v) { SetRange(v, maximum()); }
  void SetMax(int v) { SetRange(minimum(), v); }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetSmallChange(int v) { setSingleStep(v < 1 ? 1 : v); }
  void SetLargeChange(int v) { setPageStep(v < 1 ? 1 : v); }

 signals:
  void Change();
  void Scroll();

 protected:
  // The Right arrow key steps a horizontal bar up by SmallChange and the Left arrow key down, as
  // its arrow buttons do.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace krvg
