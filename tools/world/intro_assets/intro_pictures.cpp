/*
 * Draws the introduction, login and about-box pictures with QPainter and saves each as a PNG under
 * "Images". Pictures() is the single list of name, pixel size and drawing function, holding eight
 * fixed pictures and sixteen cards built from one shared frame and a numbered pattern.
 * IntroPictureNames and AuthorIntroPictures both read that list, so the names reported always
 * match the files written. Each drawing function works only from the size it is given, so the same
 * function can be drawn at another size, as AboutBanner does with Emblem.
 */
#include "intro_pictures.h"

#include "drawing.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace krvg::assets {

namespace {

const QColor kNavy(0x10, 0x24, 0x5C);
const QColor kBlue(0x1F, 0x4E, 0xA8);
const QColor kGold(0xE2, 0xAA, 0x22);
const QColor kPaleGold(0xF6, 0xDC, 0x8C);

QFont Serif(double pixels) { return PictureFont("Liberation Serif", pixels); }

QFont Sans(double pixels, bool bold = true) { return PictureFont("Liberation Sans", pixels, bold); }

// ---- the introduction ------------------------------------------------------------------------

void Title(QPainter& p, const QSizeF& s) {
  // The lower part stays empty: the banner's box stands over it while the banner shows.
  const double w = s.width(), h = s.height();
  // Two cubic curves out and back between the same end points enclose a thin crescent-like band
  // under the title.
  QPainterPath swoosh;
  swoosh.moveTo(w * 0.08, h * 0.62);
  swoosh.cubicTo(w * 0.35, h * 0.52, w * 0.65, h * 0.74, w * 0.92, h * 0.58);
  swoosh.cubicTo(w * 0.66, h * 0.80, w * 0.34, h * 0.62, w * 0.08, h * 0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(swoosh);
  // The name, with a soft shadow.
  const QRectF line(0, h * 0.02, w, h * 0.54);
  p.setFont(Serif(h * 0.30));
  p.setPen(QColor(0, 0, 0, 60));
  p.drawText(line.translated(w * 0.005, h * 0.012), Qt::AlignCenter, "The Korvalen Game");
  QLinearGradient ink(0, line.top(), 0, line.bottom());
  ink.setColorAt(0, kBlue);
  ink.setColorAt(1, kNavy);
  p.setPen(QPen(QBrush(ink), 1));
  p.drawText(line, Qt::AlignCenter, "The Korvalen Game");
}

void Strip(QPainter& p, const QSizeF& s) {
  // Inset by 2 so that the 3-pixel pen, which straddles the outline, stays inside the image; a
  // corner radius of half the height makes the ends fully round.
  const QRectF r(2, 2, s.width() - 4, s.height() - 4);
  QLinearGradient g(0, 0, 0, s.height());
  g.setColorAt(0, kBlue);
  g.setColorAt(1, kNavy);
  p.setPen(QPen(kGold, 3));
  p.setBrush(g);
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  p.setFont(Sans(s.height() * 0.38));
  p.setPen(kPaleGold);
  p.drawText(r, Qt::AlignCenter, QString::fromUtf8("PRODUCE \u00B7 SHIP \u00B7 SELL \u00B7 INVEST"));
}

void Emblem(QPainter& p, const QSizeF& s) {
  const QPointF c(s.width() / 2, s.height() / 2);
  // For the 96 × 96 emblem r is 46, leaving a margin for the border pen.
  const double r = std::min(s.width(), s.height()) / 2 - 2;
  ShadedDisc(p, c, r, 1.5, kBlue.lighter(130), kNavy, QPen(kGold, r * 0.08));
  p.setPen(QPen(kPaleGold, r * 0.03));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.82, r * 0.82);
  p.setFont(Serif(r * 1.05));
  p.setPen(kGold);
  // The letter's box starts 0.95 r above the centre, lifting it slightly so the dots fit below.
  p.drawText(QRectF(c.x() - r, c.y() - r * 0.95, 2 * r, 2 * r), Qt::AlignCenter, "K");
  // Three dots for the three corporations.
  const QColor dots[3] = {QColor(0xD0, 0x30, 0x30), QColor(0x30, 0xA0, 0x50), QColor(0xF0, 0xC0, 0x30)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(dots[i]);
    // Dots at -0.32 r, 0 and +0.32 r across, 0.62 r below the centre.
    p.drawEllipse(c + QPointF((i - 1) * r * 0.32, r * 0.62), r * 0.09, r * 0.09);
  }
}

// The back of a ring card: a globe on navy with a gold border.
void RingPicture(QPainter& p, const QSizeF& s) {
  const QRectF card(3, 3, s.width() - 6, s.height() - 6);
  QLinearGradient g(0, 0, s.width(), s.height());
  g.setColorAt(0, kBlue);
  g.setColorAt(1, kNavy);
  p.setPen(QPen(kGold, 5));
  p.setBrush(g);
  p.drawRoundedRect(card, 16, 16);
  const QPointF c(s.width() / 2, s.height() * 0.45);
  const double r = s.width() * 0.32;
  p.setPen(QPen(kPaleGold, 3));
  p.setBrush(QColor(255, 255, 255, 30));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  // Meridians as ellipses of full height and 0.35 r and 0.75 r across, plus the straight central
  // one.
  for (double k : {0.35, 0.75}) p.drawEllipse(c, r * k, r);
  p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
  for (double k : {-0.5, 0.0, 0.5}) {
    const double y = k * r;
    // Each parallel is cut where it meets the circle: at y = 0.5 r the half length is about 0.866
    // r.
    const double half = std::sqrt(r * r - y * y);
    p.drawLine(c + QPointF(-half, y), c + QPointF(half, y));
  }
  p.setFont(Serif(s.height() * 0.09));
  p.setPen(kGold);
  p.drawText(QRectF(0, s.height() * 0.76, s.width(), s.height() * 0.14), Qt::AlignCenter, "KRVG");
}

// A flag-like card: the card, and the pattern drawn into the flag's field.
void Card(QPainter& p, const QSizeF& s, const std::function<void(QPainter&, const QRectF&)>& pattern) {
  const QRectF card(3, 3, s.width() - 6, s.height() - 6);
  p.setPen(QPen(QColor(0x90, 0x98, 0xA8), 3));
  p.setBrush(QColor(0xFA, 0xFA, 0xF6));
  p.drawRoundedRect(card, 16, 16);
  const QRectF field(s.width() * 0.12, s.height() * 0.26, s.width() * 0.76, s.height() * 0.42);
  p.save();
  // The clip keeps a pattern inside the field, and save/restore drops the clip and any pen a
  // pattern set before the border is drawn over the field's edge.
  p.setClipRect(field);
  p.setPen(Qt::NoPen);
  pattern(p, field);
  p.restore();
  p.setPen(QPen(QColor(0x50, 0x50, 0x58), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(field);
  // A gold bar above and below, as on every card of the set.
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawRect(QRectF(s.width() * 0.3, s.height() * 0.12, s.width() * 0.4, s.height() * 0.03));
  p.drawRect(QRectF(s.width() * 0.3, s.height() * 0.83, s.width() * 0.4, s.height() * 0.03));
}

// Splits the field in proportion to the shares: {2, 1, 2} gives 40, 20 and 40 percent. With
// vertical true the bands stand side by side. Each band is drawn one pixel wider so that rounding
// leaves no gap between neighbours. An empty list draws nothing.
void Bands(QPainter& p, const QRectF& f, const std::vector<std::pair<QColor, double>>& bands, bool vertical) {
  double total = 0;
  for (const auto& b : bands) total += b.second;
  double at = 0;
  for (const auto& [colour, share] : bands) {
    p.setBrush(colour);
    if (vertical)
      p.drawRect(QRectF(f.left() + f.width() * at / total, f.top(), f.width() * share / total + 1, f.height()));
    else
      p.drawRect(QRectF(f.left(), f.top() + f.height() * at / total, f.width(), f.height() * share / total + 1));
    at += share;
  }
}

// Pictures() asks for cards 16 to 31, so the default case draws card 31.
void CardPattern(QPainter& p, const QRectF& f, int card) {
  const QColor white(0xFF, 0xFF, 0xFF);
  const QPointF c = f.center();
  switch (card) {
    case 16:
      Bands(p, f, {{QColor(0x10, 0x80, 0x80), 1}, {white, 1}, {QColor(0x10, 0x80, 0x80), 1}}, false);
      p.setBrush(kGold);
      p.drawEllipse(c, f.height() * 0.14, f.height() * 0.14);
      break;
    case 17:  // carmine, a narrow white band, carmine
      Bands(p, f, {{QColor(0x9E, 0x30, 0x39), 2}, {white, 1}, {QColor(0x9E, 0x30, 0x39), 2}}, false);
      break;
    case 18:
      Bands(p, f, {{kNavy, 1}, {kGold, 1}, {kNavy, 1}}, true);
      break;
    case 19: {
      p.setBrush(white);
      p.drawRect(f);
      p.setBrush(QColor(0x20, 0x90, 0x40));
      // The triangle fills the lower-left half, under the diagonal drawn next.
      p.drawPolygon(QPolygonF({f.bottomLeft(), f.topLeft(), f.bottomRight()}));
      p.setPen(QPen(QColor(0xC8, 0x20, 0x20), f.height() * 0.16));
      p.drawLine(f.bottomLeft(), f.topRight());
      break;
    }
    case 20:
      p.setBrush(QColor(0xE8, 0x78, 0x10));
      p.drawRect(f);
      p.setBrush(white);
      p.drawRect(QRectF(f.left() + f.width() * 0.30, f.top(), f.width() * 0.12, f.height()));
      p.drawRect(QRectF(f.left(), f.top() + f.height() * 0.42, f.width(), f.height() * 0.16));
      break;
    case 21:
      Bands(p, f, {{QColor(0x70, 0xB0, 0xE8), 1}, {white, 1}}, false);
      p.setBrush(kNavy);
      p.drawPolygon(QPolygonF({f.topLeft(), QPointF(f.left() + f.width() * 0.4, c.y()), f.bottomLeft()}));
      break;
    case 22:
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
          // A checkerboard of 3 rows by 4 columns; cells where row + col is even, including the
          // top-left one, take the coloured brush.
          p.setBrush((row + col) % 2 ? white : QColor(0xC0, 0x18, 0x18));
          p.drawRect(QRectF(f.left() + f.width() * col / 4, f.top() + f.height() * row / 3, f.width() / 4 + 1,
                            f.height() / 3 + 1));
        }
      break;
    case 23:  // red, white, green
      Bands(p, f, {{QColor(0xCE, 0x29, 0x39), 1}, {white, 1}, {QColor(0x47, 0x70, 0x50), 1}}, false);
      break;
    case 24:
      p.setBrush(QColor(0x60, 0x30, 0x90));
      p.drawRect(f);
      p.setBrush(white);
      p.drawEllipse(c, f.height() * 0.28, f.height() * 0.28);
      break;
    case 25:  // green, white, red, upright
      Bands(p, f, {{QColor(0x00, 0x92, 0x46), 1}, {white, 1}, {QColor(0xCE, 0x2B, 0x37), 1}}, true);
      break;
    case 26:
      Bands(p, f, {{kBlue, 1}, {white, 1}, {kBlue, 1}, {white, 1}, {kBlue, 1}}, false);
      break;
    case 27:
      p.setBrush(QColor(0xF4, 0xD0, 0x20));
      p.drawRect(f);
      p.setPen(QPen(QColor(0x20, 0x20, 0x20), f.height() * 0.22));
      p.drawLine(f.topLeft(), f.bottomRight());
      break;
    case 28:
      Bands(p, f, {{QColor(0x80, 0x18, 0x30), 1}, {white, 1}}, true);
      p.setBrush(white);
      p.drawPolygon(Star(QPointF(f.left() + f.width() * 0.25, c.y()), f.height() * 0.22, f.height() * 0.09));
      break;
    case 29:
      Bands(p, f, {{QColor(0x18, 0x70, 0x38), 2}, {QColor(0xF0, 0xC8, 0x20), 1}, {QColor(0x18, 0x70, 0x38), 2}}, false);
      p.setBrush(white);
      p.drawPolygon(QPolygonF({f.topRight(), QPointF(f.right() - f.width() * 0.3, c.y()), f.bottomRight()}));
      break;
    case 30:
      p.setBrush(kNavy);
      p.drawRect(f);
      p.setBrush(white);
      for (int i = -1; i <= 1; ++i)
        p.drawPolygon(Star(c + QPointF(i * f.width() * 0.28, 0), f.height() * 0.17, f.height() * 0.07));
      break;
    default:
      Bands(p, f, {{QColor(0x20, 0x20, 0x20), 1}, {QColor(0xF0, 0x80, 0x10), 1}, {QColor(0x80, 0xC8, 0xF0), 1}}, false);
      break;
  }
}

void Token(QPainter& p, const QSizeF& s) {
  const QPointF c(s.width() / 2, s.height() / 2);
  const double r = std::min(s.width(), s.height()) / 2 - 2;
  // The gradient's centre is offset up and to the left, so the highlight sits there; for the
  // 64-pixel token r is 30.
  QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.6);
  g.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
  g.setColorAt(0.6, kGold);
  g.setColorAt(1, QColor(0x90, 0x60, 0x08));
  p.setPen(QPen(QColor(0x70, 0x48, 0x00), 2));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(0x90, 0x60, 0x08), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.78, r * 0.78);
  p.setFont(Serif(r * 1.1));
  p.setPen(QColor(0x70, 0x48, 0x00));
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "K");
}

// ---- the login and the about box ---------------------------------------------------------------

void LoginPicture(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  // A padlock: shackle and body.
  p.setPen(QPen(QColor(0x60, 0x68, 0x78), w * 0.09, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of the
  // ellipse, ending at 0.34 h where the straight legs continue into the body at 0.44 h.
  p.drawArc(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.52), 0, 180 * 16);
  p.drawLine(QPointF(w * 0.28, h * 0.34), QPointF(w * 0.28, h * 0.46));
  p.drawLine(QPointF(w * 0.72, h * 0.34), QPointF(w * 0.72, h * 0.46));
  QLinearGradient g(0, h * 0.44, 0, h * 0.95);
  g.setColorAt(0, kPaleGold);
  g.setColorAt(1, kGold.darker(130));
  p.setPen(QPen(QColor(0x80, 0x58, 0x08), 2));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(w * 0.16, h * 0.44, w * 0.68, h * 0.50), w * 0.08, w * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  // The keyhole: a round head and a slot below it.
  p.drawEllipse(QPointF(w * 0.5, h * 0.63), w * 0.07, w * 0.07);
  p.drawRect(QRectF(w * 0.47, h * 0.65, w * 0.06, h * 0.16));
}

void AboutBanner(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  const QRectF band(2, 2, w - 4, h - 4);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, kNavy);
  g.setColorAt(0.5, kBlue);
  g.setColorAt(1, kNavy);
  p.setPen(QPen(kGold, 4));
  p.setBrush(g);
  p.drawRoundedRect(band, 14, 14);
  // The emblem at the left, the name beside it.
  p.save();
  // The emblem square of side 0.76 h starts 0.12 h from the top, so it is vertically centred (0.12
  // + 0.76 + 0.12 = 1); restore undoes the translation before the text.
  p.translate(h * 0.12, h * 0.12);
  Emblem(p, QSizeF(h * 0.76, h * 0.76));
  p.restore();
  p.setFont(Serif(h * 0.40));
  p.setPen(kPaleGold);
  // The text starts one banner height from the left, clear of the emblem, and stops 0.1 h short of
  // the right edge.
  p.drawText(QRectF(h, h * 0.06, w - h * 1.1, h * 0.58), Qt::AlignCenter, "The Korvalen Game");
  p.setFont(Sans(h * 0.12, false));
  p.setPen(Qt::white);
  p.drawText(QRectF(h, h * 0.62, w - h * 1.1, h * 0.28), Qt::AlignCenter,
             "a business game of production, distribution and finance");
}

void AcknowledgementsButton(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  QLinearGradient face(0, 0, 0, h);
  face.setColorAt(0, QColor(0xF6, 0xF4, 0xEE));
  face.setColorAt(1, QColor(0xC8, 0xCE, 0xDC));
  p.setPen(QPen(QColor(0x70, 0x78, 0x90), 2));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
  // A scroll with lines of writing.
  const QRectF sheet(w * 0.22, h * 0.16, w * 0.56, h * 0.68);
  p.setPen(QPen(QColor(0x80, 0x60, 0x30), 2));
  p.setBrush(QColor(0xFB, 0xF0, 0xD0));
  p.drawRect(sheet);
  p.setBrush(QColor(0xE8, 0xD0, 0x98));
  // The scroll's rolled ends overhang the sheet by 0.05 w on each side.
  p.drawEllipse(QRectF(sheet.left() - w * 0.05, sheet.top() - h * 0.06, w * 0.66, h * 0.12));
  p.drawEllipse(QRectF(sheet.left() - w * 0.05, sheet.bottom() - h * 0.06, w * 0.66, h * 0.12));
  p.setPen(QPen(kNavy, 2));
  for (int i = 1; i <= 4; ++i) {
    const double y = sheet.top() + sheet.height() * i / 5.5;
    // Lines at 1/5.5 to 4/5.5 of the sheet's height; the fourth ends earlier, like the last line
    // of a paragraph.
    p.drawLine(QPointF(sheet.left() + w * 0.06, y), QPointF(sheet.right() - w * (i == 4 ? 0.2 : 0.06), y));
  }
}

std::vector<Picture> Pictures() {
  std::vector<Picture> list = {
      {"intro_title", 1216, 444, Title},
      {"intro_strip", 518, 82, Strip},
      {"intro_emblem", 96, 96, Emblem},
      {"intro_ring", 258, 350, RingPicture},
      {"intro_token", 64, 64, Token},
      {"login_picture", 64, 64, LoginPicture},
      {"about_banner", 656, 142, AboutBanner},
      {"about_acknowledgements", 98, 82, AcknowledgementsButton},
  };
  for (int card = 16; card < 32; ++card) {
    // Both lambdas capture card by value, so each of the sixteen entries draws its own number and
    // not the loop's last value.
    list.push_back({"intro_card" + std::to_string(card), 258, 350, [card](QPainter& p, const QSizeF& s) {
                      Card(p, s, [card](QPainter& q, const QRectF& f) { CardPattern(q, f, card); });
                    }});
  }
  return list;
}

}  // namespace

// Builds the list without rendering anything.
std::vector<std::string> IntroPictureNames() {
  std::vector<std::string> names;
  for (const Picture& picture : Pictures()) names.push_back(picture.name);
  return names;
}

int AuthorIntroPictures(const std::filesystem::path& gameFolder) {
  int written = 0;
  std::error_code ec;
  // A failure here is not reported on its own; it shows as saves that fail and a lower count.
  std::filesystem::create_directories(gameFolder / "Images", ec);
  for (const Picture& picture : Pictures()) {
    const QImage image = Render(picture.width, picture.height, picture.draw);
    if (SavePng(image, gameFolder / "Images" / (picture.name + ".png"))) ++written;
  }
  // The number of PNGs saved, 24 when every picture was written.
  return written;
}

}  // namespace krvg::assets
