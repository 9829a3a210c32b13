#include "platform/vb_scroll_bar.h"

#include <algorithm>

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

}  // namespace krvg
