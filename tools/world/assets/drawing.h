// The drawing helpers that every picture of the game is made with: a picture's name, size and
// drawing, rendering it onto a clear background, saving it as PNG, the fonts, and the few shapes
// that several pictures share.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

namespace krvg::assets {

using Draw = std::function<void(QPainter&, const QSizeF&)>;

struct Picture {
  std::string name;
  int width;
  int height;
  Draw draw;
};

// Draws onto a transparent image of w x h pixels with smooth edges and text.
QImage Render(int w, int h, const Draw& draw);

// Saves the image as PNG; false when the file could not be written.
bool SavePng(const QImage& image, const std::filesystem::path& file);

// A font of the family at the size in pixels.
QFont PictureFont(const QString& family, double pixels, bool bold = true, bool italic = false);

// A five-pointed star with its top point upward.
QPolygonF Star(QPointF c, double outer, double inner);

// A disc lit from its upper left: light there, shading to dark towards the rim (spread times the
// radius away), with an outline.
void ShadedDisc(QPainter& p, const QPointF& c, double r, double spread, const QColor& light, const QColor& dark,
                const QPen& outline);

// A rounded button face that the small icons stand on.
void ButtonFace(QPainter& p, const QSizeF& s, const QColor& top, const QColor& bottom);

}  // namespace krvg::assets
