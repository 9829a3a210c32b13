#include "platform/vb_scroll_bar.h"

#include <algorithm>

#include <QKeyEvent>

namespace krvg {

VbScrollBar::VbScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setTracking(false);  // a drag changes the value once, when it ends
  setRange(0, 32767);
  setSingleStep(1);
  setPageStep(1);
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) { emit Change(); });
  connect(this, &QAbstractSlider::sliderMoved, this, [this](int) { emit Scroll(); });
}

void VbScrollBar::SetRange(int min, int max) { setRange(std::min(min, max), std::max(min, max)); }

void VbScrollBar::keyPressEvent(QKeyEvent* event) {
  // A scroll bar's own key handling runs Left and Right the other way round on a horizontal bar.
  const bool horizontal = orientation() == Qt::Horizontal;
  if (horizontal && event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

}  // namespace krvg
