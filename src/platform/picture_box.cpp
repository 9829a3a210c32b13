/*
 * Draws into an off-screen image the size of the widget's inner area and repaints the widget from
 * it, so drawings last until cleared. Each drawing call runs EnsureImage first, converts scale
 * units to pixels through ToPixelX/ToPixelY (which depend on the scale and the inner size), moves
 * CurrentX/CurrentY and asks for a repaint. Mouse events go the other way, from widget pixels
 * minus the border through FromPixelX/FromPixelY.
 */
#include "platform/picture_box.h"

#include <cmath>

#include <QFontMetricsF>
#include <vector>

#include <QPainter>

#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/vb_mouse.h"

namespace krvg {

VbPictureBox::VbPictureBox(QWidget* parent, ScreenMetrics metrics)
    : QWidget(parent), metrics_(metrics), font_(MakeLayoutFont("MS Sans Serif", 8.25)) {
  // paintEvent covers every pixel with the border and the image, so Qt need not erase the widget
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---- look ----------------------------------------------------------------------------------

void VbPictureBox::SetBackColor(VbColor c) {
  // A new back colour erases what was drawn, as the windows expect of a picture box.
  backColor_ = c;
  EnsureImage();
  FillBackground(image_);
  update();
}

void VbPictureBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  EnsureImage();
  update();
}

void VbPictureBox::SetFontSize(double points) {
  if (points > 0) font_.setPointSizeF(points);
}

void VbPictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // Cls shows the new picture but also erases the drawings and moves CurrentX and CurrentY back to
  // the scale origin.
  Cls();
}

// ---- scale ---------------------------------------------------------------------------------

QSize VbPictureBox::InnerSize() const {
  const int b = Border();
  // The border takes 2 pixels on each side: a 100 x 50 widget has a 96 x 46 inner area; a smaller
  // widget gives 0, not a negative size.
  return QSize(std::max(width() - 2 * b, 0), std::max(height() - 2 * b, 0));
}

void VbPictureBox::Scale(double x1, double y1, double x2, double y2) {
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  // Corners may come in any order; Scale(0, 1200, 1250, 0) gives a height of -1200, so y grows
  // upward and y = 1200 lands on the top pixel row.
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void VbPictureBox::ScaleToTwips() {
  userScale_ = false;
  scaleLeft_ = 0;
  scaleTop_ = 0;
}

void VbPictureBox::SetScaleWidth(double w) {
  if (!userScale_) {
    // On the switch from twips the other axis keeps its current extent in twips, so only this axis
    // changes.
    scaleHeight_ = ScaleHeight();
    userScale_ = true;
  }
  scaleWidth_ = w;
}

void VbPictureBox::SetScaleHeight(double h) {
  if (!userScale_) {
    scaleWidth_ = ScaleWidth();
    userScale_ = true;
  }
  scaleHeight_ = h;
}

double VbPictureBox::ScaleWidth() const {
  return userScale_ ? scaleWidth_ : metrics_.ToTwips(InnerSize().width());
}

double VbPictureBox::ScaleHeight() const {
  return userScale_ ? scaleHeight_ : metrics_.ToTwips(InnerSize().height());
}

double VbPictureBox::PixelsPerUnitX() const {
  if (!userScale_) return 1.0 / metrics_.TwipsPerPixelX();
  // E.g. a 96-pixel inner width over a scale width of 1250 gives 0.0768 pixels per unit; a zero
  // width gives 0, which the converters check before dividing.
  return scaleWidth_ != 0 ? InnerSize().width() / scaleWidth_ : 0.0;
}

double VbPictureBox::PixelsPerUnitY() const {
  if (!userScale_) return 1.0 / metrics_.TwipsPerPixelY();
  return scaleHeight_ != 0 ? InnerSize().height() / scaleHeight_ : 0.0;
}

double VbPictureBox::ToPixelX(double x) const { return (x - scaleLeft_) * PixelsPerUnitX(); }
double VbPictureBox::ToPixelY(double y) const { return (y - scaleTop_) * PixelsPerUnitY(); }

double VbPictureBox::FromPixelX(double px) const {
  const double k = PixelsPerUnitX();
  return k != 0 ? px / k + scaleLeft_ : scaleLeft_;
}

double VbPictureBox::FromPixelY(double py) const {
  const double k = PixelsPerUnitY();
  return k != 0 ? py / k + scaleTop_ : scaleTop_;
}

void VbPictureBox::PlaceChild(QWidget* child, double left, double top, double width, double height) const {
  if (child == nullptr) return;
  const int b = Border();
  const int x = static_cast<int>(std::floor(ToPixelX(left) + 0.5));
  const int y = static_cast<int>(std::floor(ToPixelY(top) + 0.5));
  // Each edge is rounded on its own and the size is the difference, so two children sharing an
  // edge meet without a gap or an overlap.
  const int r = static_cast<int>(std::floor(ToPixelX(left + width) + 0.5));
  const int bt = static_cast<int>(std::floor(ToPixelY(top + height) + 0.5));
  child->setGeometry(x + b, y + b, std::max(r - x, 0), std::max(bt - y, 0));
}

// ---- drawing -------------------------------------------------------------------------------

void VbPictureBox::FillBackground(QImage& image) const {
  image.fill(VbColorToQColor(backColor_));
  if (!picture_.isNull()) {
    QPainter p(&image);
    p.drawPixmap(0, 0, picture_);
  }
}

void VbPictureBox::EnsureImage() {
  // At least 1 x 1, so a zero-sized widget still gets a one-pixel image to paint on.
  const QSize size = InnerSize().expandedTo(QSize(1, 1));
  if (image_.size() == size) return;
  QImage grown(size, QImage::Format_ARGB32_Premultiplied);
  FillBackground(grown);
  if (!image_.isNull()) {
    QPainter p(&grown);
    // On a resize the old drawing is copied to the top left of a fresh background; a shrink crops
    // it.
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void VbPictureBox::Cls() {
  EnsureImage();
  FillBackground(image_);
  CurrentX = scaleLeft_;
  CurrentY = scaleTop_;
  update();
}

void VbPictureBox::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void VbPictureBox::Line(double x1, double y1, double x2, double y2, VbColor color) {
  EnsureImage();
  QPainter p(&image_);
  QPen pen(VbColorToQColor(color), drawWidth_);
  pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  p.setPen(pen);
  p.drawLine(QPointF(ToPixelX(x1), ToPixelY(y1)), QPointF(ToPixelX(x2), ToPixelY(y2)));
  CurrentX = x2;
  CurrentY = y2;
  update();
}

void VbPictureBox::Lines(std::span<const PictureLine> lines) {
  if (lines.empty()) return;
  EnsureImage();
  {
    QPainter p(&image_);
    // Lines of one colour and width in a row go out together, with one pen.
    std::vector<QLineF> run;
    for (size_t i = 0; i < lines.size();) {
      const PictureLine& first = lines[i];
      const int width = first.Width < 1 ? 1 : first.Width;
      run.clear();
      // Runs are grouped by the raw Width, so widths 0 and 1 form separate runs though both draw
      // one pixel wide; colours A, A, B, A make three runs.
      for (; i < lines.size() && lines[i].Color == first.Color && lines[i].Width == first.Width; ++i)
        run.emplace_back(QPointF(ToPixelX(lines[i].X1), ToPixelY(lines[i].Y1)),
                         QPointF(ToPixelX(lines[i].X2), ToPixelY(lines[i].Y2)));
      QPen pen(VbColorToQColor(first.Color), width);
      pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
      p.setPen(pen);
      p.drawLines(run.data(), int(run.size()));
    }
  }
  // The position ends at the last segment's end point, as a series of Line calls would leave it.
  CurrentX = lines.back().X2;
  CurrentY = lines.back().Y2;
  update();
}

void VbPictureBox::LineBox(double x1, double y1, double x2, double y2, VbColor color, bool filled) {
  EnsureImage();
  QPainter p(&image_);
  const QRectF r = QRectF(QPointF(ToPixelX(x1), ToPixelY(y1)), QPointF(ToPixelX(x2), ToPixelY(y2))).normalized();
  if (filled) {
    p.fillRect(r, VbColorToQColor(color));
  } else {
    p.setPen(QPen(VbColorToQColor(color), drawWidth_));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
  CurrentX = x2;
  CurrentY = y2;
  update();
}

void VbPictureBox::PSet(double x, double y, VbColor color) {
  EnsureImage();
  QPainter p(&image_);
  p.setPen(QPen(VbColorToQColor(color), drawWidth_));
  p.drawPoint(QPointF(ToPixelX(x), ToPixelY(y)));
  CurrentX = x;
  CurrentY = y;
  update();
}

double VbPictureBox::TextWidth(const std::string& text) const {
  const QFontMetricsF fm(font_, &image_);
  const double k = PixelsPerUnitX();
  // The width is measured in pixels with the font on the image's device and divided by pixels per
  // unit; a zero factor gives 0.
  return k != 0 ? fm.horizontalAdvance(GameTextToQString(text)) / k : 0.0;
}

double VbPictureBox::TextHeight(const std::string&) const {
  const QFontMetricsF fm(font_, &image_);
  const double k = PixelsPerUnitY();
  // Only the font's line height is used, so every text, "" included, measures one line.
  return k != 0 ? fm.height() / k : 0.0;
}

void VbPictureBox::Print(const std::string& text, bool newLine) {
  EnsureImage();
  const QString s = GameTextToQString(text);
  {
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(VbColorToQColor(foreColor_));
    const QFontMetricsF fm(font_, &image_);
    // drawText places the baseline at the given point, so the ascent is added to make CurrentY the
    // top of the text.
    p.drawText(QPointF(ToPixelX(CurrentX), ToPixelY(CurrentY) + fm.ascent()), s);
  }
  if (newLine) {
    CurrentX = scaleLeft_;
    CurrentY += TextHeight(text);
  } else {
    CurrentX += TextWidth(text);
  }
  update();
}

// ---- widget --------------------------------------------------------------------------------

void VbPictureBox::resizeEvent(QResizeEvent*) { EnsureImage(); }

void VbPictureBox::paintEvent(QPaintEvent*) {
  EnsureImage();
  QPainter p(this);
  const int b = Border();
  if (b > 0) {
    // Sunken edge: grey and dark above and left, white below and right.
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(QRect(0, 0, width() - 1, height() - 1), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(1, 1, width() - 2, height() - 2), QColor(0x40, 0x40, 0x40));
  }
  p.drawImage(b, b, image_);
}

void VbPictureBox::mousePressEvent(QMouseEvent* e) {
  const int b = Border();
  // The border is taken off first, so X and Y in the signals are scale units of the inner area.
  detail::ReportMousePress(
      this, e, [&](double px) { return static_cast<float>(FromPixelX(px - b)); },
      [&](double py) { return static_cast<float>(FromPixelY(py - b)); });
}

void VbPictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const int b = Border();
  detail::ReportMouseRelease(
      this, e, [&](double px) { return static_cast<float>(FromPixelX(px - b)); },
      [&](double py) { return static_cast<float>(FromPixelY(py - b)); }, afterDoubleClick_);
}

void VbPictureBox::mouseMoveEvent(QMouseEvent* e) {
  const int b = Border();
  detail::ReportMouseMove(
      this, e, [&](double px) { return static_cast<float>(FromPixelX(px - b)); },
      [&](double py) { return static_cast<float>(FromPixelY(py - b)); });
}

void VbPictureBox::mouseDoubleClickEvent(QMouseEvent*) {
  // The flag is handed to the release report; the double click itself only emits DblClick.
  afterDoubleClick_ = true;
  emit DblClick();
}

}  // namespace krvg
