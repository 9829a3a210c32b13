/*
 * Paints the remaining design pictures and the corporation logos, and writes them as PNG files
 * into a game folder. AllPictures builds one list of Picture entries. Each entry holds a name, a
 * pixel size and a drawing callable. The list holds the fixed pictures, nine window-icon frames
 * and, at the end, every map picture from MapPictures. DesignPictureNames and AuthorDesignPictures
 * both walk this same list, so the names reported match the files written. Each drawing function
 * scales to the size it is given; button-style pictures call ButtonFace first and draw on top of
 * it.
 */
#include "pictures_author.h"

#include "drawing.h"
#include "map_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace krvg::assets {

namespace {

const QColor kNavy(0x1F, 0x3A, 0x6E);
const QColor kInk(0x20, 0x20, 0x28);
const QColor kGold(0xE0, 0xA8, 0x20);
const QColor kPaper(0xFB, 0xF8, 0xEE);

void Arrow(QPainter& p, const QSizeF& s, double angleDegrees) {
  ButtonFace(p, s, QColor(0xF2, 0xF4, 0xF8), QColor(0xB8, 0xC4, 0xD8));
  // save and restore wrap the rotation so it does not carry into later drawing on the same
  // painter.
  p.save();
  p.translate(s.width() / 2, s.height() / 2);
  p.rotate(angleDegrees);  // 0 points right
  QPolygonF arrow;
  // The arrow is laid out in fixed pixels from the tip at x = 11 to the tail at x = -10, sized for
  // the 32 px buttons. Angle 180 points it left, -90 up and 90 down, because screen y points down.
  arrow << QPointF(11, 0) << QPointF(0, -9) << QPointF(0, -4) << QPointF(-10, -4) << QPointF(-10, 4)
        << QPointF(0, 4) << QPointF(0, 9);
  p.setPen(QPen(kNavy.darker(130), 1));
  p.setBrush(kNavy);
  p.drawPolygon(arrow);
  p.restore();
}

void ClockFace(QPainter& p, const QSizeF& s) {
  const QPointF c(s.width() / 2, s.height() / 2);
  // The radius is half the shorter side less one pixel, so the rim stays inside the image: 23 for
  // the 48 px picture.
  const double r = std::min(s.width(), s.height()) / 2 - 1;
  // A dark red rim: the picture also means "leave this window".
  QRadialGradient rim(c, r);
  // With stops at 0.80 and 1.00, everything inside 80% of the radius takes the first red. The
  // darkening happens only at the outer edge.
  rim.setColorAt(0.80, QColor(0xA0, 0x18, 0x18));
  rim.setColorAt(1.00, QColor(0x60, 0x08, 0x08));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  QRadialGradient dial(c - QPointF(r * 0.3, r * 0.3), r);
  dial.setColorAt(0, Qt::white);
  dial.setColorAt(1, QColor(0xE4, 0xE8, 0xEE));
  p.setBrush(dial);
  // The dial covers 82% of the radius, leaving the red ring visible around it.
  const double face = r * 0.82;
  p.drawEllipse(c, face, face);
  for (int h = 0; h < 12; ++h) {
    // x uses sin and y uses -cos, so mark 0 sits at twelve o'clock and the marks run clockwise.
    const double a = h * std::numbers::pi / 6;
    const double outer = face * 0.92;
    // Every third mark (12, 3, 6 and 9 o'clock) is longer and thicker.
    const double inner = face * (h % 3 == 0 ? 0.70 : 0.80);
    p.setPen(QPen(kInk, h % 3 == 0 ? 2.2 : 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
               c + QPointF(std::sin(a) * outer, -std::cos(a) * outer));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(c, 2.0, 2.0);
}

void CloseIcon(QPainter& p, const QSizeF& s) {
  const QPointF c(s.width() / 2, s.height() / 2);
  // For 32 px this gives r = 14.5. The white cross arms reach 0.45r from the centre.
  const double r = std::min(s.width(), s.height()) / 2 - 1.5;
  ShadedDisc(p, c, r, 1.4, QColor(0xF0, 0x60, 0x50), QColor(0xA8, 0x18, 0x10),
             QPen(QColor(0x70, 0x10, 0x08), 1));
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  const double d = r * 0.45;
  p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
  p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

void LogIcon(QPainter& p, const QSizeF& s) {
  // A ledger: a bound book with ruled lines and a tick.
  p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1));
  p.setBrush(QColor(0x8A, 0x4B, 0x1C));
  // The insets are fixed pixels. At 32 px the cover is 24 by 27 and the page is 18 by 23, ending
  // at y = 27.5.
  p.drawRoundedRect(QRectF(4.5, 2.5, s.width() - 8, s.height() - 5), 2, 2);
  p.setBrush(kPaper);
  p.setPen(QPen(QColor(0xA0, 0x98, 0x88), 1));
  const QRectF page(8.5, 4.5, s.width() - 14, s.height() - 9);
  p.drawRect(page);
  p.setPen(QPen(QColor(0x70, 0x88, 0xB0), 1));
  // Rules start 5 px below the page top and repeat every 4 px while more than 2 px above the
  // bottom. At 32 px they fall at y = 9.5, 13.5, 17.5 and 21.5.
  for (double y = page.top() + 5; y < page.bottom() - 2; y += 4) p.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
  p.setPen(QPen(QColor(0x20, 0x90, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  // The tick's three points are offsets from the page's lower right corner, so it stays in that
  // corner at any size.
  tick.moveTo(page.right() - 9, page.bottom() - 8);
  tick.lineTo(page.right() - 6, page.bottom() - 5);
  tick.lineTo(page.right() - 1, page.bottom() - 12);
  p.drawPath(tick);
}

void RefreshIcon(QPainter& p, const QSizeF& s) {
  ButtonFace(p, s, QColor(0xF0, 0xF8, 0xF0), QColor(0xB0, 0xD0, 0xB4));
  const QPointF c(s.width() / 2, s.height() / 2);
  const double r = std::min(s.width(), s.height()) * 0.30;
  const QColor green(0x1E, 0x7A, 0x34);
  p.setPen(QPen(green, 3.2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt's arc angles are in sixteenths of a degree, running counter-clockwise. The arc starts at
  // 60° and sweeps 280°, leaving an 80° gap.
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 280 * 16);
  // Arrow head at the end of the arc (at 60 degrees, pointing along the turn).
  const double a = 60.0 * std::numbers::pi / 180.0;
  // y subtracts the sine because screen y points down while the angle counts counter-clockwise. At
  // 32 px, r = 9.6 and the tip lands near (20.8, 7.7).
  const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  QPolygonF head;
  head << tip + QPointF(-6, -4) << tip + QPointF(4, -3) << tip + QPointF(-1, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  p.drawPolygon(head);
}

void XlIcon(QPainter& p, const QSizeF& s) {
  // A sheet of cells with the letters XL.
  p.setPen(QPen(QColor(0x10, 0x50, 0x20), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 2.5, s.width() - 5, s.height() - 5));
  p.setPen(QPen(QColor(0x9C, 0xC8, 0xA4), 1));
  // Grid columns are 7 px apart and rows 6 px apart, both counted from the 2.5 px border. At 32 px
  // the columns fall at x = 9.5, 16.5 and 23.5.
  for (double x = 2.5 + 7; x < s.width() - 3; x += 7) p.drawLine(QPointF(x, 3), QPointF(x, s.height() - 3));
  for (double y = 2.5 + 6; y < s.height() - 3; y += 6) p.drawLine(QPointF(3, y), QPointF(s.width() - 3, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1D, 0x6F, 0x3A));
  // The green plate is inset 5 px at the sides and 9 px top and bottom. The letters are centred
  // over the whole image, so they land on the plate.
  p.drawRoundedRect(QRectF(5, 9, s.width() - 10, s.height() - 18), 2, 2);
  p.setFont(PictureFont("DejaVu Sans", s.height() * 0.36));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, "XL");
}

void CommentsIcon(QPainter& p, const QSizeF& s) {
  // A speech bubble with the mark of information.
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2.5, 3.5, s.width() - 5, s.height() - 11), 6, 6);
  QPolygonF tail;
  tail << QPointF(8, s.height() - 8.5) << QPointF(6, s.height() - 1.5) << QPointF(15, s.height() - 8.5);
  bubble.addPolygon(tail);
  // simplified merges the rounded box and the tail into one outline, so the stroke does not draw
  // the seam where they overlap.
  bubble = bubble.simplified();
  p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1));
  p.setBrush(QColor(0xFF, 0xE0, 0x70));
  p.drawPath(bubble);
  p.setFont(PictureFont("DejaVu Serif", s.height() * 0.5, true, true));
  p.setPen(kNavy);
  // The text box matches the bubble's body, leaving out the tail, so the mark is centred in the
  // body.
  p.drawText(QRectF(2, 3, s.width() - 4, s.height() - 11), Qt::AlignCenter, "i");
}

// The window icon: a gold coin with a K, and a bright spark that goes round it frame by frame.
void IconFrame(QPainter& p, const QSizeF& s, int frame) {
  const QPointF c(s.width() / 2, s.height() / 2);
  const double r = std::min(s.width(), s.height()) / 2 - 2;
  ShadedDisc(p, c, r, 1.5, QColor(0xFF, 0xE8, 0x90), QColor(0xB8, 0x80, 0x10),
             QPen(QColor(0x80, 0x58, 0x08), 1.2));
  p.setFont(PictureFont("DejaVu Serif", r * 1.2));
  p.setPen(kNavy);
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "K");
  // Each frame moves the spark 2π/9, so the nine frames make one full turn. Subtracting π/2 puts
  // frame 0 at the top: at 32 px, r = 14 and the spark sits at (16, 3).
  const double a = frame * 2 * std::numbers::pi / 9 - std::numbers::pi / 2;
  // The spark runs one pixel inside the coin's edge.
  const QPointF spark = c + QPointF(std::cos(a) * (r - 1), std::sin(a) * (r - 1));
  QRadialGradient glow(spark, 5);
  glow.setColorAt(0, QColor(255, 255, 255, 255));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(spark, 5, 5);
}

void Plant(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(kInk, 1));
  // Chimney with smoke.
  p.setBrush(QColor(0x90, 0x40, 0x30));
  // The chimney is drawn before the hall, so the hall covers its foot. The smoke ellipses drift up
  // and to the right from its top.
  p.drawRect(QRectF(w * 0.68, h * 0.12, w * 0.12, h * 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA0, 0xA0, 0xA8, 200));
  p.drawEllipse(QPointF(w * 0.80, h * 0.10), w * 0.09, h * 0.07);
  p.drawEllipse(QPointF(w * 0.92, h * 0.05), w * 0.07, h * 0.05);
  // Saw-tooth roof hall.
  QPolygonF hall;
  // The hall's outline rises in three sloped teeth between 26% and 66% of the width, then runs
  // flat to the right wall.
  hall << QPointF(w * 0.06, h * 0.92) << QPointF(w * 0.06, h * 0.50) << QPointF(w * 0.26, h * 0.36)
       << QPointF(w * 0.26, h * 0.50) << QPointF(w * 0.46, h * 0.36) << QPointF(w * 0.46, h * 0.50)
       << QPointF(w * 0.66, h * 0.36) << QPointF(w * 0.66, h * 0.50) << QPointF(w * 0.94, h * 0.50)
       << QPointF(w * 0.94, h * 0.92);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xC8, 0x68, 0x40));
  p.drawPolygon(hall);
  p.setBrush(QColor(0xFF, 0xE0, 0x80));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(w * (0.14 + i * 0.25), h * 0.62, w * 0.12, h * 0.12));
}

void Warehouse(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  QPolygonF body;
  body << QPointF(w * 0.06, h * 0.92) << QPointF(w * 0.06, h * 0.42) << QPointF(w * 0.5, h * 0.14)
       << QPointF(w * 0.94, h * 0.42) << QPointF(w * 0.94, h * 0.92);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0x6C, 0x8E, 0xB0));
  p.drawPolygon(body);
  // Big roller door with its slats.
  const QRectF door(w * 0.24, h * 0.50, w * 0.52, h * 0.42);
  p.setBrush(QColor(0xD8, 0xDC, 0xE0));
  p.drawRect(door);
  p.setPen(QPen(QColor(0x70, 0x78, 0x80), 1));
  // Slats repeat every 3 px, from 3 px below the door's top down to its bottom.
  for (double y = door.top() + 3; y < door.bottom(); y += 3) p.drawLine(QPointF(door.left() + 1, y), QPointF(door.right() - 1, y));
  // A crate in front.
  p.setPen(QPen(QColor(0x60, 0x40, 0x10), 1));
  p.setBrush(QColor(0xC8, 0x98, 0x50));
  p.drawRect(QRectF(w * 0.78, h * 0.74, w * 0.16, h * 0.18));
}

void Office(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0x88, 0x98, 0xA8));
  // The low wing is drawn before the tall tower, so the tower overlaps it.
  p.drawRect(QRectF(w * 0.54, h * 0.30, w * 0.34, h * 0.62));
  p.setBrush(QColor(0x40, 0x58, 0x78));
  p.drawRect(QRectF(w * 0.16, h * 0.08, w * 0.42, h * 0.84));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB8, 0xE0, 0xFF));
  // The tower has a 6 by 3 grid of windows. The wing gets four long strips.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 3; ++col)
      p.drawRect(QRectF(w * (0.21 + col * 0.12), h * (0.14 + row * 0.12), w * 0.07, h * 0.07));
  p.setBrush(QColor(0xFF, 0xF0, 0xB0));
  for (int row = 0; row < 4; ++row) p.drawRect(QRectF(w * 0.62, h * (0.36 + row * 0.13), w * 0.18, h * 0.06));
}

void Management(QPainter& p, const QSizeF& s) {
  // A shield with a star: the game management.
  const double w = s.width(), h = s.height();
  QPainterPath shield;
  shield.moveTo(w * 0.5, h * 0.04);
  shield.lineTo(w * 0.90, h * 0.18);
  shield.cubicTo(w * 0.90, h * 0.60, w * 0.70, h * 0.82, w * 0.5, h * 0.96);
  shield.cubicTo(w * 0.30, h * 0.82, w * 0.10, h * 0.60, w * 0.10, h * 0.18);
  shield.closeSubpath();
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(0x3A, 0x62, 0xB0));
  g.setColorAt(1, QColor(0x14, 0x28, 0x58));
  p.setPen(QPen(kGold, 1.5));
  p.setBrush(g);
  p.drawPath(shield);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  // Star returns the polygon that is filled in gold at the shield's centre.
  p.drawPolygon(Star(QPointF(w * 0.5, h * 0.46), w * 0.26, w * 0.11));
}

void Gazette(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0xE8, 0xE4, 0xD8));
  // The back sheet is offset right and down from the front one, so the paper looks stacked.
  p.drawRect(QRectF(w * 0.16, h * 0.12, w * 0.74, h * 0.78));
  p.setBrush(kPaper);
  p.drawRect(QRectF(w * 0.08, h * 0.06, w * 0.74, h * 0.80));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(w * 0.14, h * 0.12, w * 0.62, h * 0.12));  // masthead
  p.setBrush(QColor(0x90, 0x90, 0x90));
  // Two columns of five grey text bars sit under the masthead.
  for (int i = 0; i < 5; ++i) {
    p.drawRect(QRectF(w * 0.14, h * (0.32 + i * 0.1), w * 0.28, h * 0.04));
    p.drawRect(QRectF(w * 0.48, h * (0.32 + i * 0.1), w * 0.28, h * 0.04));
  }
}

// fresh adds the dot at the top right, and bright chooses its stronger red. memo_new0 and
// memo_new1 differ only in that shade.
void Envelope(QPainter& p, const QSizeF& s, bool fresh, bool bright) {
  const double w = s.width(), h = s.height();
  const QRectF body(w * 0.06, h * 0.22, w * 0.88, h * 0.60);
  p.setPen(QPen(QColor(0x60, 0x58, 0x40), 1));
  p.setBrush(QColor(0xFA, 0xF2, 0xD8));
  p.drawRect(body);
  QPolygonF flap;
  flap << body.topLeft() << QPointF(w * 0.5, h * 0.58) << body.topRight();
  p.setBrush(QColor(0xEC, 0xDC, 0xB0));
  p.drawPolygon(flap);
  if (fresh) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(bright ? QColor(0xE8, 0x20, 0x20) : QColor(0x90, 0x20, 0x20));
    p.drawEllipse(QPointF(w * 0.80, h * 0.24), w * 0.16, h * 0.16);
  }
}

// The memo lists' small pictures: a sealed envelope with its red dot for an unread memo, an
// opened one with its flap up for a memo that was read.
void OpenedEnvelope(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  const QRectF body(w * 0.06, h * 0.36, w * 0.88, h * 0.56);
  p.setPen(QPen(QColor(0x60, 0x58, 0x40), 1));
  QPolygonF flap;
  // The flap rises above the body and is drawn first, so the body covers its base. The fold line
  // then draws the V of the opened back.
  flap << body.topLeft() << QPointF(w * 0.5, h * 0.06) << body.topRight();
  p.setBrush(QColor(0xD8, 0xD0, 0xB8));
  p.drawPolygon(flap);
  p.setBrush(QColor(0xF4, 0xF0, 0xE4));
  p.drawRect(body);
  QPolygonF fold;
  fold << body.topLeft() << QPointF(w * 0.5, h * 0.68) << body.topRight();
  p.drawPolyline(fold);
}

void GameClosed(QPainter& p, const QSizeF& s) {
  // A chequered finishing flag.
  const double w = s.width(), h = s.height();
  p.setPen(QPen(QColor(0x50, 0x38, 0x20), 2));
  p.drawLine(QPointF(w * 0.18, h * 0.06), QPointF(w * 0.18, h * 0.96));
  const QRectF flag(w * 0.20, h * 0.08, w * 0.70, h * 0.48);
  const int cols = 5, rows = 3;
  p.setPen(Qt::NoPen);
  // (r + c) % 2 alternates dark and white cells across the 5 by 3 grid.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      p.setBrush((r + c) % 2 == 0 ? kInk : Qt::white);
      // Each cell is half a pixel oversized, so neighbouring cells overlap and no background shows
      // between them.
      p.drawRect(QRectF(flag.left() + c * flag.width() / cols, flag.top() + r * flag.height() / rows,
                        flag.width() / cols + 0.5, flag.height() / rows + 0.5));
    }
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  // The outline is drawn last, over the cells' edges.
  p.drawRect(flag);
}

// The main window's decoration: a skyline of the world's industry under a rising sun.
void MainPicture(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0x10, 0x20, 0x60));
  sky.setColorAt(0.7, QColor(0xE0, 0x80, 0x40));
  sky.setColorAt(1, QColor(0xF8, 0xC8, 0x70));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  // The sky is clipped to rounded corners whose radius is 4% of the width.
  p.drawRoundedRect(QRectF(0, 0, w, h), w * 0.04, w * 0.04);
  // The sun's centre lies at 0.72h, so the ground drawn later at 0.86h hides its lower part.
  QRadialGradient sun(QPointF(w * 0.62, h * 0.72), w * 0.22);
  sun.setColorAt(0, QColor(0xFF, 0xF4, 0xC0));
  sun.setColorAt(0.5, QColor(0xFF, 0xC0, 0x40, 220));
  sun.setColorAt(1, QColor(0xFF, 0xA0, 0x40, 0));
  p.setBrush(sun);
  p.drawEllipse(QPointF(w * 0.62, h * 0.72), w * 0.22, w * 0.22);
  // Skyline.
  p.setBrush(QColor(0x14, 0x18, 0x30));
  const double base = h * 0.86;
  // Each row holds {left, width, height} as fractions of the picture, with the height measured up
  // from base. The blocks leave 0.54w to 0.80w free for the factory drawn next.
  const double blocks[][3] = {{0.02, 0.10, 0.30}, {0.11, 0.08, 0.45}, {0.19, 0.12, 0.25}, {0.31, 0.06, 0.55},
                              {0.37, 0.10, 0.35}, {0.47, 0.07, 0.20}, {0.80, 0.08, 0.40}, {0.88, 0.10, 0.28}};
  // One extra pixel of width and height closes any gaps between touching blocks and the ground.
  for (const auto& b : blocks) p.drawRect(QRectF(w * b[0], base - h * b[2], w * b[1] + 1, h * b[2] + 1));
  p.drawRect(QRectF(w * 0.58, base - h * 0.32, w * 0.03, h * 0.32));  // chimneys
  p.drawRect(QRectF(w * 0.66, base - h * 0.26, w * 0.03, h * 0.26));
  p.drawRect(QRectF(w * 0.54, base - h * 0.14, w * 0.26, h * 0.14));
  p.setBrush(QColor(0x20, 0x28, 0x20));
  p.drawRect(QRectF(0, base, w, h - base));
  // Windows lit in the towers.
  p.setBrush(QColor(0xFF, 0xE0, 0x90));
  // These windows run up the middle of the blocks at 0.11w and 0.31w. They start 0.40h and 0.50h
  // above the base and step down 0.06h, staying below those blocks' tops.
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(w * 0.125, base - h * (0.40 - i * 0.06), w * 0.015, h * 0.025));
  for (int i = 0; i < 7; ++i) p.drawRect(QRectF(w * 0.325, base - h * (0.50 - i * 0.06), w * 0.015, h * 0.025));
}

void MainEmblem(QPainter& p, const QSizeF& s) {
  // The game's emblem: a rising bar chart on a globe.
  const double w = s.width(), h = s.height();
  const QPointF c(w * 0.5, h * 0.5);
  const double r = std::min(w, h) * 0.46;
  ShadedDisc(p, c, r, 1.4, QColor(0x70, 0xB0, 0xF0), QColor(0x10, 0x38, 0x80),
             QPen(QColor(0x08, 0x20, 0x50), 1.5));
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.setBrush(Qt::NoBrush);
  // The meridians are ellipses with the full height and 35% and 70% of the width.
  for (double k : {0.35, 0.7}) p.drawEllipse(c, r * k, r);
  // The parallels at -0.5r, 0 and 0.5r have half-length r·sqrt(1 - k²), so they end on the rim. At
  // k = 0.5 that is 0.866r.
  for (double k : {-0.5, 0.0, 0.5}) p.drawLine(QPointF(c.x() - r * std::sqrt(1 - k * k), c.y() + r * k),
                                               QPointF(c.x() + r * std::sqrt(1 - k * k), c.y() + r * k));
  const double bw = r * 0.22;
  const double heights[] = {0.35, 0.55, 0.80, 1.10};
  p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1));
  p.setBrush(kGold);
  for (int i = 0; i < 4; ++i) {
    // The bars are 0.22r wide and set 1.15 bar widths apart. The first starts 2.3 bar widths left
    // of centre, so the group of four sits roughly centred.
    const double x = c.x() - 2 * bw * 1.15 + i * bw * 1.15;
    // All bars stand on a baseline 0.5r below the centre. The tallest, 1.10r, reaches 0.6r above
    // it.
    p.drawRect(QRectF(x, c.y() + r * 0.5 - r * heights[i], bw, r * heights[i]));
  }
}

void PageTurn(QPainter& p, const QSizeF& s) {
  // A calendar leaf lifting at its lower right corner as it turns over.
  const double w = s.width(), h = s.height();
  p.fillRect(QRectF(0, 0, w, h), QColor(0xC0, 0xFF, 0xC0));
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 2));
  p.setBrush(Qt::white);
  QPolygonF leaf;
  // The leaf's lower right corner is cut off. The grey triangle drawn next fills that cut as the
  // lifted part.
  leaf << QPointF(w * 0.04, h * 0.06) << QPointF(w * 0.96, h * 0.06) << QPointF(w * 0.96, h * 0.52)
       << QPointF(w * 0.56, h * 0.94) << QPointF(w * 0.04, h * 0.94);
  p.drawPolygon(leaf);
  QPolygonF corner;
  corner << QPointF(w * 0.96, h * 0.52) << QPointF(w * 0.56, h * 0.94) << QPointF(w * 0.66, h * 0.62);
  p.setBrush(QColor(0xD8, 0xD8, 0xE0));
  p.drawPolygon(corner);
  p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 3));
  p.drawLine(QPointF(w * 0.04, h * 0.18), QPointF(w * 0.96, h * 0.18));
  p.setPen(QPen(QColor(0xB0, 0xB0, 0xC0), 2));
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(w * 0.10, h * (0.30 + i * 0.09)), QPointF(w * 0.60, h * (0.30 + i * 0.09)));
}

void CalendarStrip(QPainter& p, const QSizeF& s) {
  // The binding along the calendar's top: a dark band with rings.
  const double w = s.width(), h = s.height();
  p.fillRect(QRectF(0, 0, w, h), QColor(0x30, 0x50, 0x30));
  p.setPen(QPen(QColor(0x90, 0x90, 0x98), 2));
  p.setBrush(QColor(0xD0, 0xD0, 0xD8));
  // Rings are spaced 2.2 strip heights apart, from x = h until half a height from the end. For 480
  // by 16 that gives 13 rings.
  for (double x = h; x < w - h / 2; x += h * 2.2) p.drawEllipse(QPointF(x, h / 2), h * 0.32, h * 0.32);
}

void CalendarEdge(QPainter& p, const QSizeF& s) {
  // The stacked leaves at the calendar's side.
  const double w = s.width(), h = s.height();
  p.fillRect(QRectF(0, 0, w, h), QColor(0xF4, 0xF4, 0xEC));
  p.setPen(QPen(QColor(0xA0, 0xA0, 0x98), 1));
  // Leaf edges are drawn every 4 px from x = 2. The 24 px picture gets 6 lines.
  for (double x = 2; x < w; x += 4) p.drawLine(QPointF(x, 0), QPointF(x, h));
}

void DoubleArrow(QPainter& p, const QSizeF& s) {
  // Back to the week of the game date: two arrows meeting in the middle.
  ButtonFace(p, s, QColor(0xF2, 0xF4, 0xF8), QColor(0xB8, 0xC4, 0xD8));
  p.setPen(QPen(kNavy.darker(130), 1));
  p.setBrush(kNavy);
  const double w = s.width(), h = s.height();
  QPolygonF right, left;
  // Both triangles point towards the middle, with tips at 46% and 54% of the width.
  right << QPointF(w * 0.46, h * 0.5) << QPointF(w * 0.18, h * 0.24) << QPointF(w * 0.18, h * 0.76);
  left << QPointF(w * 0.54, h * 0.5) << QPointF(w * 0.82, h * 0.24) << QPointF(w * 0.82, h * 0.76);
  p.drawPolygon(right);
  p.drawPolygon(left);
}

void CalendarPointer(QPainter& p, const QSizeF& s) {
  // A magnifying glass: holding the button on a cell enlarges its text. The hot spot is the
  // lens' centre.
  const double w = s.width(), h = s.height();
  p.setPen(QPen(QColor(0x50, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn before the lens, so the lens covers its inner end. The lens fill is partly
  // transparent.
  p.drawLine(QPointF(w * 0.62, h * 0.62), QPointF(w * 0.92, h * 0.92));
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0xD0, 0xE8, 0xFF, 170));
  p.drawEllipse(QPointF(w * 0.40, h * 0.40), w * 0.30, h * 0.30);
}

// ---- the production window ------------------------------------------------------------------------

void CancelOrder(QPainter& p, const QSizeF& s) {
  // A small red cross in a white cell: cancel this order.
  const QPointF c(s.width() / 2, s.height() / 2);
  // The arm length comes from the shorter side: 4.48 px for the 24 by 16 cell.
  const double d = std::min(s.width(), s.height()) * 0.28;
  p.setPen(QPen(QColor(0xB0, 0x18, 0x10), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
  p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

void MaterialsPile(QPainter& p, const QSizeF& s) {
  // A heap of ore on a cart.
  const double w = s.width(), h = s.height();
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0x70, 0x70, 0x78));
  p.drawRect(QRectF(w * 0.12, h * 0.55, w * 0.76, h * 0.2));
  p.setBrush(QColor(0x9A, 0x60, 0x30));
  QPolygonF heap;
  // The heap's base sits on the cart's top edge at 0.55h. The wheels drawn after it hang below the
  // cart.
  heap << QPointF(w * 0.16, h * 0.56) << QPointF(w * 0.35, h * 0.28) << QPointF(w * 0.52, h * 0.36)
       << QPointF(w * 0.68, h * 0.22) << QPointF(w * 0.84, h * 0.56);
  p.drawPolygon(heap);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(w * 0.28, h * 0.82), w * 0.08, w * 0.08);
  p.drawEllipse(QPointF(w * 0.72, h * 0.82), w * 0.08, w * 0.08);
}

void BatchGear(QPainter& p, const QSizeF& s) {
  // A gear wheel: a production batch.
  const QPointF c(s.width() / 2, s.height() / 2);
  const double r = std::min(s.width(), s.height()) * 0.36;
  p.setPen(QPen(kInk, 1));
  p.setBrush(kGold);
  QPolygonF wheel;
  // The 16 vertices alternate between 1.18r and 0.9r every π/8, making eight teeth. At 32 px, r =
  // 11.52, so tips reach about 13.6 and roots about 10.4.
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    const double rr = (i % 2 == 0) ? r * 1.18 : r * 0.9;
    wheel << c + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  p.drawPolygon(wheel);
  p.setBrush(kPaper);
  p.drawEllipse(c, r * 0.35, r * 0.35);
}

void RepeatIcon(QPainter& p, const QSizeF& s) {
  // Two stacked sheets with a return arrow: the latest decisions again.
  ButtonFace(p, s, QColor(0xF2, 0xF4, 0xF8), QColor(0xB8, 0xC4, 0xD8));
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  // The back sheet comes first. The front sheet, offset left and down, is drawn over it.
  p.drawRect(QRectF(s.width() * 0.34, s.height() * 0.16, s.width() * 0.44, s.height() * 0.56));
  p.drawRect(QRectF(s.width() * 0.24, s.height() * 0.26, s.width() * 0.44, s.height() * 0.56));
  p.setPen(QPen(kNavy, 2.4, Qt::SolidLine, Qt::RoundCap));
  // The shaft and two short strokes from the same point at 0.32w form an arrow head pointing left.
  p.drawLine(QPointF(s.width() * 0.32, s.height() * 0.55), QPointF(s.width() * 0.60, s.height() * 0.55));
  p.drawLine(QPointF(s.width() * 0.32, s.height() * 0.55), QPointF(s.width() * 0.42, s.height() * 0.45));
  p.drawLine(QPointF(s.width() * 0.32, s.height() * 0.55), QPointF(s.width() * 0.42, s.height() * 0.65));
}

void ClearIcon(QPainter& p, const QSizeF& s) {
  // An eraser over a ruled sheet.
  p.setPen(QPen(QColor(0xA0, 0x98, 0x88), 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(3.5, 3.5, s.width() - 7, s.height() - 7));
  // save and restore keep the -35° rotation from carrying into later drawing.
  p.save();
  p.translate(s.width() / 2, s.height() / 2);
  p.rotate(-35);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xE8, 0x70, 0x90));
  // The pink body spans from -0.3w to 0.1w. The blue sleeve starts exactly where the body ends and
  // covers 0.1w to 0.3w.
  p.drawRect(QRectF(-s.width() * 0.3, -s.height() * 0.12, s.width() * 0.4, s.height() * 0.24));
  p.setBrush(QColor(0x50, 0x70, 0xC0));
  p.drawRect(QRectF(s.width() * 0.1, -s.height() * 0.12, s.width() * 0.2, s.height() * 0.24));
  p.restore();
}

void ExecuteIcon(QPainter& p, const QSizeF& s) {
  // A green tick: send the decisions.
  ButtonFace(p, s, QColor(0xF0, 0xF8, 0xF0), QColor(0xB0, 0xD0, 0xB4));
  p.setPen(QPen(QColor(0x1E, 0x7A, 0x34), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(s.width() * 0.26, s.height() * 0.52);
  tick.lineTo(s.width() * 0.44, s.height() * 0.70);
  tick.lineTo(s.width() * 0.76, s.height() * 0.30);
  p.drawPath(tick);
}

// The sales report's panel buttons: a bar chart of revenue over a coin for the markets, beside a
// small plant for the corporate units, and an open invoice for the trade debtors.
void RevenueBars(QPainter& p, const QSizeF& s) {
  // RevenueBars is shared by the markets and units buttons. Its bars stand on a baseline at 82% of
  // the height and fill the left half, leaving room on the right for each button's own mark.
  p.setPen(QPen(kInk, 1));
  const double base = s.height() * 0.82;
  const double heights[] = {0.30, 0.48, 0.62};
  const QColor colours[] = {QColor(0x50, 0x90, 0xD0), QColor(0x40, 0xB0, 0x60), QColor(0xE0, 0x80, 0x30)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(colours[i]);
    // Bars start at 10%, 26% and 42% of the width, each 12% wide, with heights of 30%, 48% and 62%
    // of the image.
    const double x = s.width() * (0.10 + 0.16 * i);
    p.drawRect(QRectF(x, base - s.height() * heights[i], s.width() * 0.12, s.height() * heights[i]));
  }
  // The axis line is drawn after the bars, so it lies over their feet.
  p.drawLine(QPointF(s.width() * 0.06, base), QPointF(s.width() * 0.94, base));
}

void RevenueMarkets(QPainter& p, const QSizeF& s) {
  ButtonFace(p, s, QColor(0xF4, 0xF8, 0xFF), QColor(0xB8, 0xC8, 0xE0));
  RevenueBars(p, s);
  p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
  p.setBrush(kGold);
  // The coin radius is 17% of the width, 8.16 px at 48 px. The euro sign, U+20AC, is centred in
  // the coin's bounding box.
  const double r = s.width() * 0.17;
  p.drawEllipse(QPointF(s.width() * 0.74, s.height() * 0.36), r, r);
  p.setFont(PictureFont("DejaVu Sans", s.height() * 0.24, true));
  p.setPen(kInk);
  p.drawText(QRectF(s.width() * 0.74 - r, s.height() * 0.36 - r, 2 * r, 2 * r), Qt::AlignCenter, QString(QChar(0x20AC)));
}

void RevenueUnits(QPainter& p, const QSizeF& s) {
  ButtonFace(p, s, QColor(0xF4, 0xFF, 0xF4), QColor(0xB8, 0xD8, 0xB8));
  RevenueBars(p, s);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xB0, 0x50, 0x40));
  QPolygonF roof;
  // Eight points trace a two-tooth saw roof and a taller chimney at the right, all above the bars'
  // region.
  roof << QPointF(s.width() * 0.58, s.height() * 0.50) << QPointF(s.width() * 0.58, s.height() * 0.30)
       << QPointF(s.width() * 0.70, s.height() * 0.40) << QPointF(s.width() * 0.70, s.height() * 0.30)
       << QPointF(s.width() * 0.84, s.height() * 0.40) << QPointF(s.width() * 0.84, s.height() * 0.14)
       << QPointF(s.width() * 0.92, s.height() * 0.14) << QPointF(s.width() * 0.92, s.height() * 0.50);
  p.drawPolygon(roof);
}

void TradeDebtors(QPainter& p, const QSizeF& s) {
  ButtonFace(p, s, QColor(0xFF, 0xF8, 0xF0), QColor(0xD8, 0xC8, 0xB0));
  p.setPen(QPen(QColor(0xA0, 0x98, 0x88), 1));
  p.setBrush(kPaper);
  const QRectF sheet(s.width() * 0.22, s.height() * 0.12, s.width() * 0.56, s.height() * 0.76);
  p.drawRect(sheet);
  p.setPen(QPen(QColor(0x70, 0x88, 0xB0), 1));
  // Rules start 0.14h below the sheet's top and repeat every 0.1h while above 0.2h from its
  // bottom. At 48 px this gives five lines.
  for (double y = sheet.top() + s.height() * 0.14; y < sheet.bottom() - s.height() * 0.2; y += s.height() * 0.1)
    p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
  p.setFont(PictureFont("DejaVu Sans", s.height() * 0.26, true));
  p.setPen(QColor(0xB0, 0x20, 0x20));
  // The euro sign is centred in a box along the sheet's lower part, under the rules.
  p.drawText(QRectF(sheet.left(), sheet.bottom() - s.height() * 0.32, sheet.width(), s.height() * 0.3),
             Qt::AlignCenter, QString(QChar(0x20AC)));
}

std::vector<Picture> AllPictures() {
  // List order sets the order of DesignPictureNames and of file writing. Each name becomes the
  // file stem under Images.
  std::vector<Picture> list = {
      {"quit", 48, 48, ClockFace},
      {"arrow_left", 32, 32, [](QPainter& p, const QSizeF& s) { Arrow(p, s, 180); }},
      {"arrow_right", 32, 32, [](QPainter& p, const QSizeF& s) { Arrow(p, s, 0); }},
      {"arrow_up", 32, 32, [](QPainter& p, const QSizeF& s) { Arrow(p, s, -90); }},
      {"arrow_down", 32, 32, [](QPainter& p, const QSizeF& s) { Arrow(p, s, 90); }},
      {"close", 32, 32, CloseIcon},
      {"log", 32, 32, LogIcon},
      {"refresh", 32, 32, RefreshIcon},
      {"xl", 32, 32, XlIcon},
      {"comments", 32, 32, CommentsIcon},
      {"unit_type0", 32, 32, Plant},
      {"unit_type1", 32, 32, Warehouse},
      {"unit_type2", 32, 32, Office},
      {"management", 32, 32, Management},
      {"gazette", 32, 32, Gazette},
      {"memo", 32, 32, [](QPainter& p, const QSizeF& s) { Envelope(p, s, false, false); }},
      {"memo_new0", 32, 32, [](QPainter& p, const QSizeF& s) { Envelope(p, s, true, true); }},
      {"memo_new1", 32, 32, [](QPainter& p, const QSizeF& s) { Envelope(p, s, true, false); }},
      {"memo_unread", 16, 16, [](QPainter& p, const QSizeF& s) { Envelope(p, s, true, true); }},
      {"memo_read", 16, 16, OpenedEnvelope},
      {"game_closed", 32, 32, GameClosed},
      {"main_picture", 260, 200, MainPicture},
      {"main_emblem", 180, 130, MainEmblem},
      {"page_turn", 428, 312, PageTurn},
      {"calendar_strip", 480, 16, CalendarStrip},
      {"calendar_edge", 24, 160, CalendarEdge},
      {"arrow_double", 32, 32, DoubleArrow},
      {"calendar_pointer", 32, 32, CalendarPointer},
      {"cancel_order", 24, 16, CancelOrder},
      {"materials", 32, 32, MaterialsPile},
      {"batch", 32, 32, BatchGear},
      {"repeat", 32, 32, RepeatIcon},
      {"clear", 32, 32, ClearIcon},
      {"execute", 32, 32, ExecuteIcon},
      {"revenue_markets", 48, 48, RevenueMarkets},
      {"revenue_units", 48, 48, RevenueUnits},
      {"trade_debtors", 48, 48, TradeDebtors},
  };
  // Adds icon_frame0 to icon_frame8. Each lambda captures its own frame number by value.
  for (int frame = 0; frame < 9; ++frame) {
    list.push_back({"icon_frame" + std::to_string(frame), 32, 32,
                    [frame](QPainter& p, const QSizeF& s) { IconFrame(p, s, frame); }});
  }
  // The map pictures are moved onto the end of this list, so authoring writes them along with the
  // rest.
  for (Picture& picture : MapPictures()) list.push_back(std::move(picture));
  return list;
}

// The corporations' logos: Alpha a blue peak, Beta a green wave, Gamma an orange hexagon, each
// with its name.
void Logo(QPainter& p, const QSizeF& s, int corporation) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::white);
  // The card is a rounded white frame inset half a pixel, so the 1 px outline falls on whole
  // pixels.
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  // The mark fills the middle half of the width and the top 62% of the height. The name goes in
  // the band below it.
  const QRectF mark(w * 0.25, h * 0.06, w * 0.5, h * 0.62);
  const QPointF c = mark.center();
  QString name;
  QColor color;
  // Case 1 draws Alpha and case 2 draws Beta. Any other value falls to Gamma.
  switch (corporation) {
    case 1: {
      name = "Alpha";
      color = QColor(0x1F, 0x4E, 0xA8);
      QPolygonF peak;
      peak << QPointF(mark.left(), mark.bottom()) << QPointF(c.x() - w * 0.06, mark.top() + h * 0.1)
           << QPointF(c.x(), mark.top() + h * 0.22) << QPointF(c.x() + w * 0.08, mark.top())
           << QPointF(mark.right(), mark.bottom());
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawPolygon(peak);
      p.setBrush(Qt::white);
      QPolygonF snow;
      // The white cap sits on the highest vertex of the peak.
      snow << QPointF(c.x() + w * 0.08, mark.top()) << QPointF(c.x() + w * 0.13, mark.top() + h * 0.12)
           << QPointF(c.x() + w * 0.03, mark.top() + h * 0.12);
      p.drawPolygon(snow);
      break;
    }
    case 2: {
      name = "Beta";
      color = QColor(0x1E, 0x8A, 0x4A);
      const double r = std::min(mark.width(), mark.height()) / 2;
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawEllipse(c, r, r);
      QPainterPath wave;
      wave.moveTo(c.x() - r, c.y() + r * 0.1);
      // The wave crosses the disc from edge to edge. It is stroked in white at 22% of the radius.
      wave.cubicTo(c.x() - r * 0.4, c.y() - r * 0.5, c.x() + r * 0.1, c.y() + r * 0.6, c.x() + r, c.y() - r * 0.1);
      p.setPen(QPen(Qt::white, r * 0.22, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(wave);
      break;
    }
    default: {
      name = "Gamma";
      color = QColor(0xD8, 0x6A, 0x10);
      const double r = std::min(mark.width(), mark.height()) / 2;
      QPolygonF hex;
      for (int i = 0; i < 6; ++i) {
        // The vertices start at angle 0, pointing right, and step 60°, so the hexagon has flat top
        // and bottom edges.
        const double a = i * std::numbers::pi / 3;
        hex << c + QPointF(std::cos(a) * r, std::sin(a) * r);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawPolygon(hex);
      p.setBrush(Qt::white);
      p.drawEllipse(c, r * 0.38, r * 0.38);
      break;
    }
  }
  p.setFont(PictureFont("DejaVu Sans", h * 0.2));
  // The name is drawn in a darker shade of the mark's colour.
  p.setPen(color.darker(120));
  p.drawText(QRectF(0, h * 0.70, w, h * 0.28), Qt::AlignCenter, name);
}

}  // namespace

std::vector<std::string> DesignPictureNames() {
  std::vector<std::string> names;
  // Only the names are taken; building the list does not run any drawing callable.
  for (const Picture& picture : AllPictures()) names.push_back(picture.name);
  return names;
}

int AuthorDesignPictures(const std::filesystem::path& gameFolder) {
  int written = 0;
  for (const Picture& picture : AllPictures()) {
    // Each picture is rendered at its own width and height with its own drawing callable.
    const QImage image = Render(picture.width, picture.height, picture.draw);
    // Only successful saves are counted. A failed file does not stop the remaining ones.
    if (SavePng(image, gameFolder / "Images" / (picture.name + ".png"))) ++written;
  }
  return written;
}

int AuthorCorporationLogos(const std::filesystem::path& gameFolder) {
  int written = 0;
  for (int corporation = 1; corporation <= 3; ++corporation) {
    // All three logos share one 96 by 72 size. Each lambda captures the corporation number by
    // value.
    const QImage image = Render(96, 72, [corporation](QPainter& p, const QSizeF& s) { Logo(p, s, corporation); });
    const std::string file = std::string("Corplogo") + static_cast<char>('A' + corporation) + ".krvg";
    // Logos are written straight into the game folder rather than under Images, and only
    // successful saves count.
    if (SavePng(image, gameFolder / file)) ++written;
  }
  return written;
}

}  // namespace krvg::assets
