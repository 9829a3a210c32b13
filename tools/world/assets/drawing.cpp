/*
 * Qt painting helpers for the game's pictures. Render gives a caller's drawing function a smoothed
 * painter on a transparent, premultiplied ARGB image of the asked size and returns the image,
 * which SavePng writes as PNG. The font, star, shaded disc and button face helpers draw on
 * whatever painter they are given.
 */
#include "drawing.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QRadialGradient>

namespace krvg::assets {

QImage Render(int w, int h, const Draw& draw) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  draw(p, QSizeF(w, h));
  return image;
}

bool SavePng(const QImage& image, const std::filesystem::path& file) {
  return image.save(QString::fromStdString(file.string()), "PNG");
}

QFont PictureFont(const QString& family, double pixels, bool bold, bool italic) {
  QFont f(family);
  f.setPixelSize(static_cast<int>(pixels));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QPolygonF Star(QPointF c, double outer, double inner) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up, with even ones on the outer radius and
    // odd ones on the inner, give five tips and five notches.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? outer : inner;
    star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  return star;
}

void ShadedDisc(QPainter& p, const QPointF& c, double r, double spread, const QColor& light, const QColor& dark,
                const QPen& outline) {
  // The gradient centre sits a third of the radius up and to the left of the disc's centre, so the
  // light falls there.
  QRadialGradient g(c - QPointF(r / 3, r / 3), r * spread);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setPen(outline);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void ButtonFace(QPainter& p, const QSizeF& s, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, s.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(bottom.darker(160), 1));
  p.setBrush(g);
  // The half-pixel inset keeps the one-pixel outline on pixel centres and inside the image.
  p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 5, 5);
}

}  // namespace krvg::assets
