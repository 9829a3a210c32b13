/*
 * Paints VbShape and VbLine, two widgets that only draw and let the mouse pass through. Two
 * helpers map the layouts' style numbers to Qt pen and brush styles for both. VbShape builds one
 * path for its kind, fills it with the back colour, then the fill pattern, then strokes the
 * border. VbLine keeps its ends in twips and, on each change of ends or width, moves its widget
 * over the line and stores the ends relative to it.
 */
#include "platform/vb_shape.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

namespace krvg {

namespace {

Qt::PenStyle PenStyleFor(int style) {
  switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    // Styles 1 and 6, and any other number, draw solid; paintEvent keeps every border inside the
    // bounds.
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle BrushStyleFor(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    // Fill style 1 and unknown values leave the shape unfilled.
    default: return Qt::NoBrush;
  }
}

}  // namespace

// ---- shape ---------------------------------------------------------------------------------

VbShape::VbShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Out-of-range kinds are clamped, so 9 becomes 5, a rounded square.
void VbShape::SetShape(int kind) { kind_ = std::clamp(kind, 0, 5); update(); }
void VbShape::SetBorderColor(VbColor c) { borderColor_ = c; update(); }
// Widths below 1 become 1.
void VbShape::SetBorderWidth(int pixels) { borderWidth_ = std::max(pixels, 1); update(); }
void VbShape::SetBorderStyle(int style) { borderStyle_ = style; update(); }
void VbShape::SetFillColor(VbColor c) { fillColor_ = c; update(); }
void VbShape::SetFillStyle(int style) { fillStyle_ = style; update(); }
void VbShape::SetBackColor(VbColor c) { backColor_ = c; update(); }
void VbShape::SetBackStyle(int style) { backStyle_ = style; update(); }

void VbShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Rectangles are drawn without smoothing so their edges sit on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle && kind_ != Square);
  QRectF area(rect());
  if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
    const double side = std::min(area.width(), area.height());
    // For example, a 100x60 control draws a 60x60 square from x 20 to 80.
    area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
  }
  // The border lies inside the bounds, so a thick border never gets cut off.
  const double w = borderStyle_ == 0 ? 0.0 : borderWidth_;
  // The pen is centred on the path, so the path is inset by half the width. A width of 4 on a
  // 60-pixel square puts the path from 2 to 58 and the stroke from 0 to 60.
  const QRectF inner = area.adjusted(w / 2, w / 2, -w / 2, -w / 2);
  // The radius is taken from the outer square, not the inset one, so a 60-pixel side gives a
  // radius of 10.
  const double radius = std::min(area.width(), area.height()) / 6.0;

  QPainterPath path;
  switch (kind_) {
    case Oval:
    case Circle: path.addEllipse(inner); break;
    case RoundedRectangle:
    case RoundedSquare: path.addRoundedRect(inner, radius, radius); break;
    default: path.addRect(inner); break;
  }
  painter.setPen(Qt::NoPen);
  if (backStyle_ == 1) painter.fillPath(path, VbColorToQColor(backColor_));
  const Qt::BrushStyle brush = BrushStyleFor(fillStyle_);
  if (brush != Qt::NoBrush) painter.fillPath(path, QBrush(VbColorToQColor(fillColor_), brush));
  if (borderStyle_ != 0) {
    QPen pen(VbColorToQColor(borderColor_), w, PenStyleFor(borderStyle_));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
}

// ---- line ----------------------------------------------------------------------------------

VbLine::VbLine(QWidget* parent, ScreenMetrics metrics) : QWidget(parent), metrics_(metrics) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Gives even the default zero-length line a geometry.
  Relayout();
}

void VbLine::SetCoordinates(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Relayout();
}

void VbLine::SetBorderColor(VbColor c) { color_ = c; update(); }
// Width changes the padding, so the box is laid out again; colour and style only need a repaint.
void VbLine::SetBorderWidth(int pixels) { width_ = std::max(pixels, 1); Relayout(); }
void VbLine::SetBorderStyle(int style) { style_ = style; update(); }

void VbLine::Relayout() {
  const QPoint a(metrics_.ToPixels(x1_), metrics_.ToPixels(y1_));
  const QPoint b(metrics_.ToPixels(x2_), metrics_.ToPixels(y2_));
  // The padding keeps round caps and thick strokes inside the widget. For example, width 3 gives
  // pad 2, and ends (10,10) and (50,10) in pixels give a box from (8,8) to (52,12) with local ends
  // (2,2) and (42,2).
  const int pad = width_ / 2 + 1;
  const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                        .adjusted(-pad, -pad, pad, pad);
  p1_ = a - box.topLeft();
  p2_ = b - box.topLeft();
  setGeometry(box);
  update();
}

void VbLine::paintEvent(QPaintEvent*) {
  // Style 0 draws nothing.
  if (style_ == 0) return;
  QPainter painter(this);
  // A 1-pixel line is drawn without smoothing so it stays crisp.
  painter.setRenderHint(QPainter::Antialiasing, width_ > 1);
  QPen pen(VbColorToQColor(color_), width_, PenStyleFor(style_));
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(p1_, p2_);
}

}  // namespace krvg
