/*
 * Shows a pixmap and reports mouse events in twips through the shared vb_mouse helpers. Each
 * setter that can change the size calls FitToPicture, which resizes the control to the picture
 * plus its border unless Stretch is on. afterDoubleClick_ is set by a double click and cleared by
 * the next release.
 */
#include "platform/vb_image.h"

#include <QPainter>

#include "platform/pictures.h"
#include "platform/vb_mouse.h"

namespace krvg {

VbImage::VbImage(QWidget* parent, ScreenMetrics metrics) : QWidget(parent), metrics_(metrics) {}

void VbImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  FitToPicture();
  update();
}

bool VbImage::LoadPicture(const std::filesystem::path& file) {
  const QPixmap p = LoadPictureFile(file);
  // The pixmap is set even when loading fails, which clears any earlier picture; FitToPicture then
  // keeps the current box size.
  SetPicture(p);
  return !p.isNull();
}

void VbImage::SetStretch(bool on) {
  stretch_ = on;
  FitToPicture();
  update();
}

void VbImage::SetBorderStyle(int style) {
  borderStyle_ = style;
  FitToPicture();
  update();
}

void VbImage::Place(double left, double top, double width, double height) {
  PlaceTwips(this, metrics_, left, top, width, height);
  // Without Stretch, the size given here is replaced by the picture's size, and only the position
  // is kept.
  FitToPicture();
}

void VbImage::FitToPicture() {
  if (stretch_ || picture_.isNull()) return;
  // A single border adds one pixel on each side, so a 32x32 picture makes a 34x34 control.
  const int frame = borderStyle_ == 1 ? 2 : 0;
  resize(picture_.width() + frame, picture_.height() + frame);
}

void VbImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int frame = borderStyle_ == 1 ? 1 : 0;
  const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
  if (!picture_.isNull()) {
    if (stretch_) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(inner, picture_);
    } else {
      painter.drawPixmap(inner.topLeft(), picture_);
    }
  }
  if (borderStyle_ == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void VbImage::mousePressEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMousePress(this, e, tw, tw);
}

void VbImage::mouseReleaseEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMouseRelease(this, e, tw, tw, afterDoubleClick_);
}

void VbImage::mouseMoveEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMouseMove(this, e, tw, tw);
}

// The base handler is not called, so the second press of a double click reports no MouseDown.
void VbImage::mouseDoubleClickEvent(QMouseEvent*) {
  afterDoubleClick_ = true;
  emit DblClick();
}

}  // namespace krvg
