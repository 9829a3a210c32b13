/*
 * Paints the transport map's pictures with QPainter. Each function takes a painter and a target
 * size and draws everything as fractions of that width and height, so a picture scales with the
 * size it is given. MapPictures collects them into a list of Picture entries, each holding a name,
 * a pixel width and height, and a callable that draws it. Wrapper lambdas fix each variant's
 * flags, and a loop appends the four lighthouse frames. Tower is shared by Hill and Lighthouse,
 * and the colour constants keep outlines, hulls, cabins and lamps alike across pictures.
 */
#include "map_pictures.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace krvg::assets {

namespace {

const QColor kInk(0x20, 0x20, 0x28);
const QColor kHull(0x30, 0x34, 0x48);
const QColor kCabin(0xF4, 0xF2, 0xEA);
const QColor kLamp(0xFF, 0xE0, 0x60);

void Background(QPainter& p, const QSizeF& s) {
  // The horizon sits at 47% of the height; for the 683 by 384 background that is about y = 180.5.
  // The sky fills above it and the sea below.
  const double w = s.width(), h = s.height(), horizon = h * 0.47;
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, QColor(0x5E, 0x9C, 0xD8));
  sky.setColorAt(1, QColor(0xD8, 0xEC, 0xF8));
  p.fillRect(QRectF(0, 0, w, horizon), sky);
  QLinearGradient sea(0, horizon, 0, h);
  sea.setColorAt(0, QColor(0x4A, 0x8E, 0xB8));
  sea.setColorAt(1, QColor(0x16, 0x3E, 0x6A));
  p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
  // Light crests on the water, fewer and longer towards the horizon.
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 70), 1.2));
  for (int row = 0; row < 14; ++row) {
    // Row spacing grows quadratically. Row 0 lies 6 below the horizon, row 1 at 13.1 and row 2 at
    // 22.4. The loop stops at the first row that falls below the image.
    const double y = horizon + 6 + row * row * 1.1 + row * 6;
    if (y >= h) break;
    for (int k = 0; k < 9; ++k) {
      // fmod staggers the nine crests of each row across the width. For w = 683 and row 0, k = 8
      // gives 776, which wraps to 93.
      const double x = std::fmod(k * 97.0 + row * 53.0, w);
      // Crests lengthen by 2 per row, from 18 at the horizon downwards.
      const double len = 18 + row * 2;
      p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
  }
  // A few clouds.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 150));
  for (int k = 0; k < 4; ++k) {
    // Cloud centres step across at 12%, 36%, 60% and 84% of the width, alternating between 8% and
    // 13% of the height.
    const QPointF c(w * (0.12 + 0.24 * k), h * (0.08 + 0.05 * (k % 2)));
    p.drawEllipse(c, w * 0.05, h * 0.025);
    // A second, smaller ellipse offset right and up gives each cloud a lumpy top.
    p.drawEllipse(c + QPointF(w * 0.035, -h * 0.012), w * 0.035, h * 0.025);
  }
}

// base is the y of the foot, and height is measured upwards from it. width is the foot's width,
// and the top narrows to 0.64 of it.
void Tower(QPainter& p, double cx, double base, double height, double width) {
  // A white tower with red bands and a dark lantern room on top.
  QPolygonF tower;
  tower << QPointF(cx - width / 2, base) << QPointF(cx - width * 0.32, base - height)
        << QPointF(cx + width * 0.32, base - height) << QPointF(cx + width / 2, base);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kCabin);
  p.drawPolygon(tower);
  p.setBrush(QColor(0xC8, 0x28, 0x20));
  for (int band = 0; band < 2; ++band) {
    // The two bands cover 25-40% and 60-75% of the height from the foot.
    const double y0 = base - height * (0.25 + 0.35 * band), y1 = y0 - height * 0.15;
    const double t0 = (base - y0) / height, t1 = (base - y1) / height;
    // Each band's half-widths are interpolated linearly between the foot (width/2) and the top
    // (0.32·width), so the bands follow the taper. At t = 0.25 the half-width is 0.455·width.
    const double w0 = width / 2 - (width / 2 - width * 0.32) * t0, w1 = width / 2 - (width / 2 - width * 0.32) * t1;
    QPolygonF b;
    b << QPointF(cx - w0, y0) << QPointF(cx - w1, y1) << QPointF(cx + w1, y1) << QPointF(cx + w0, y0);
    p.drawPolygon(b);
  }
  p.setBrush(kInk);
  // The lantern room sits directly on the top edge, 0.72 of the foot's width wide and 0.45 of it
  // tall.
  p.drawRect(QRectF(cx - width * 0.36, base - height - width * 0.45, width * 0.72, width * 0.45));
}

void Hill(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  QPainterPath hill;
  hill.moveTo(0, h);
  // The outline rises from the bottom-left corner to a summit near (0.26w, 0.42h), then falls to
  // 0.78h at the right edge.
  hill.cubicTo(w * 0.08, h * 0.5, w * 0.16, h * 0.4, w * 0.26, h * 0.42);
  hill.cubicTo(w * 0.5, h * 0.46, w * 0.8, h * 0.66, w, h * 0.78);
  hill.lineTo(w, h);
  hill.closeSubpath();
  QLinearGradient grass(0, h * 0.4, 0, h);
  grass.setColorAt(0, QColor(0x6C, 0xA8, 0x48));
  grass.setColorAt(1, QColor(0x2E, 0x5C, 0x28));
  p.setPen(QPen(QColor(0x24, 0x40, 0x1C), 1.5));
  p.setBrush(grass);
  p.drawPath(hill);
  // Rocks at the foot, where the sea breaks.
  p.setBrush(QColor(0x80, 0x78, 0x70));
  // Five rocks are placed at 10%, 30%, 50%, 70% and 90% of the width along the bottom.
  for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(w * (0.1 + 0.2 * k), h * 0.96), w * 0.05, h * 0.04);
  // The tower stands on the summit, left of the badge that the windows show at the top right.
  Tower(p, w * 0.24, h * 0.44, h * 0.3, w * 0.07);
}

// frame runs from 0 to 3. Frame 0 casts the beam right and frame 2 casts it left. Frames 1 and 3
// draw no beam but a wider glow.
void Lighthouse(QPainter& p, const QSizeF& s, int frame) {
  const double w = s.width(), h = s.height();
  const QPointF lamp(w * 0.5, h * 0.3);
  if (frame == 0 || frame == 2) {
    const double dir = frame == 0 ? 1 : -1;
    // The gradient fades to fully transparent over half the width, so the beam dies out towards
    // its far end.
    QLinearGradient beam(lamp, lamp + QPointF(dir * w * 0.5, 0));
    beam.setColorAt(0, QColor(0xFF, 0xF0, 0x90, 230));
    beam.setColorAt(1, QColor(0xFF, 0xF0, 0x90, 0));
    QPolygonF cone;
    // The cone opens from the lamp to ±0.16h at its far end.
    cone << lamp << lamp + QPointF(dir * w * 0.5, -h * 0.16) << lamp + QPointF(dir * w * 0.5, h * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(cone);
  }
  // The tower is drawn after the beam so that it covers the beam's root. The glow is drawn last,
  // over the lantern.
  Tower(p, w * 0.5, h * 0.95, h * 0.58, w * 0.3);
  // The gradient radius is 0.3w on odd frames and 0.14w on even ones, while the ellipse is always
  // 0.3w. On even frames the area past 0.14w takes the transparent end colour, so only a small
  // glow shows.
  QRadialGradient glow(lamp, w * (frame % 2 == 1 ? 0.3 : 0.14));
  glow.setColorAt(0, kLamp);
  glow.setColorAt(1, QColor(0xFF, 0xE0, 0x60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(lamp, w * 0.3, w * 0.3);
}

void Buoy(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xD0, 0x30, 0x20));
  QPolygonF body;
  // The red body is a trapezoid, wide at the water and narrow at the top. The white band and the
  // lamp follow on top of it.
  body << QPointF(w * 0.3, h * 0.8) << QPointF(w * 0.42, h * 0.3) << QPointF(w * 0.58, h * 0.3) << QPointF(w * 0.7, h * 0.8);
  p.drawPolygon(body);
  p.setBrush(kCabin);
  p.drawRect(QRectF(w * 0.38, h * 0.48, w * 0.24, h * 0.1));
  p.setBrush(kLamp);
  p.drawEllipse(QPointF(w * 0.5, h * 0.24), w * 0.07, w * 0.07);
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 180), 1.2));
  // The waterline crosses just below the body's foot.
  p.drawLine(QPointF(w * 0.15, h * 0.84), QPointF(w * 0.85, h * 0.84));
}

// A cargo ship seen from the side, heading right unless mirrored.
void Ship(QPainter& p, const QSizeF& s, bool left) {
  const double w = s.width(), h = s.height();
  // Translating by the width and flipping x lets the same coordinates draw the ship facing left.
  if (left) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(kInk, 1));
  QPolygonF hull;
  hull << QPointF(w * 0.04, h * 0.55) << QPointF(w * 0.96, h * 0.55) << QPointF(w * 0.82, h * 0.78)
       << QPointF(w * 0.12, h * 0.78);
  p.setBrush(kHull);
  p.drawPolygon(hull);
  p.setBrush(QColor(0xC0, 0x30, 0x28));
  // A red stripe runs along the lower hull.
  p.drawRect(QRectF(w * 0.1, h * 0.72, w * 0.74, h * 0.06));
  // Containers forward, the bridge aft, a funnel.
  const QColor boxes[] = {QColor(0xE0, 0x90, 0x20), QColor(0x30, 0x80, 0xC0), QColor(0x40, 0xA0, 0x50)};
  for (int k = 0; k < 3; ++k) {
    p.setBrush(boxes[k]);
    // The containers start at 40%, 55% and 70% of the width. Each is 14% wide, leaving a 1% gap
    // between them.
    p.drawRect(QRectF(w * (0.4 + 0.15 * k), h * 0.43, w * 0.14, h * 0.12));
  }
  p.setBrush(kCabin);
  // Bridge, its window band and the funnel above it, all on the aft part of the hull.
  p.drawRect(QRectF(w * 0.14, h * 0.32, w * 0.2, h * 0.23));
  p.setBrush(QColor(0x60, 0x90, 0xC0));
  p.drawRect(QRectF(w * 0.17, h * 0.36, w * 0.14, h * 0.05));
  p.setBrush(QColor(0xC0, 0x30, 0x28));
  p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.07, h * 0.12));
}

// An aircraft seen from above, nose along the course: right or left, climbing or descending.
void Aircraft(QPainter& p, const QSizeF& s, bool right, bool down) {
  const double w = s.width(), h = s.height();
  // Moving the origin to the centre makes the rotation turn the aircraft about the middle of the
  // picture.
  p.translate(w / 2, h / 2);
  // Screen y points down, so a positive angle turns clockwise and points the nose down and right.
  double angle = down ? 25 : -25;
  // A leftward course mirrors the angle across the vertical: 25 becomes 155 and -25 becomes 205.
  if (!right) angle = 180 - angle;
  p.rotate(angle);
  // L is half the aircraft's length, with the nose at +L and the tail at -L along the rotated x
  // axis.
  const double L = w * 0.44;
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xF0, 0xF2, 0xF6));
  QPainterPath body;
  body.moveTo(L, 0);
  body.cubicTo(L * 0.8, -L * 0.12, -L * 0.7, -L * 0.1, -L, -L * 0.06);
  body.lineTo(-L, L * 0.06);
  body.cubicTo(-L * 0.7, L * 0.1, L * 0.8, L * 0.12, L, 0);
  QPolygonF wings;
  wings << QPointF(L * 0.15, 0) << QPointF(-L * 0.2, -L * 0.85) << QPointF(-L * 0.38, -L * 0.85)
        << QPointF(-L * 0.2, 0) << QPointF(-L * 0.38, L * 0.85) << QPointF(-L * 0.2, L * 0.85);
  QPolygonF tail;
  tail << QPointF(-L * 0.75, 0) << QPointF(-L * 0.95, -L * 0.35) << QPointF(-L, -L * 0.35) << QPointF(-L * 0.92, 0)
       << QPointF(-L, L * 0.35) << QPointF(-L * 0.95, L * 0.35);
  // Wings and tail are drawn before the fuselage, so the body covers their roots.
  p.setBrush(QColor(0xC8, 0x30, 0x28));
  p.drawPolygon(wings);
  p.drawPolygon(tail);
  p.setBrush(QColor(0xF0, 0xF2, 0xF6));
  p.drawPath(body);
}

// shown draws a hull block on the route; otherwise it draws a green plus. In the list,
// activities_show passes false and activities_hide passes true.
void ActivitiesSwitch(QPainter& p, const QSizeF& s, bool shown) {
  ButtonFace(p, s, QColor(0xF2, 0xF4, 0xF8), QColor(0xB8, 0xC4, 0xD8));
  const double w = s.width(), h = s.height();
  // Two unit circles joined by a route; when the activities are shown a ship stands on it.
  p.setPen(QPen(QColor(0x80, 0x10, 0x10), 2, Qt::DashLine));
  // The route is drawn first so the unit circles cover its ends.
  p.drawLine(QPointF(w * 0.24, h * 0.72), QPointF(w * 0.76, h * 0.28));
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(w * 0.24, h * 0.72), w * 0.12, w * 0.12);
  p.drawEllipse(QPointF(w * 0.76, h * 0.28), w * 0.12, w * 0.12);
  if (shown) {
    p.setBrush(kHull);
    p.drawRect(QRectF(w * 0.38, h * 0.44, w * 0.24, h * 0.1));
  } else {
    p.setPen(QPen(QColor(0x20, 0x60, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.5, h * 0.36), QPointF(w * 0.5, h * 0.64));
    p.drawLine(QPointF(w * 0.36, h * 0.5), QPointF(w * 0.64, h * 0.5));
  }
}

void Infeasible(QPainter& p, const QSizeF& s) {
  const double w = s.width(), h = s.height();
  // The pen width scales with the picture: 2.4 px at the listed 24 px.
  p.setPen(QPen(QColor(0xB0, 0x10, 0x10), w * 0.1));
  p.setBrush(QColor(0xFF, 0xF0, 0xF0));
  p.drawEllipse(QPointF(w / 2, h / 2), w * 0.38, h * 0.38);
  p.drawLine(QPointF(w * 0.24, h * 0.24), QPointF(w * 0.76, h * 0.76));
}

void TariffIcon(QPainter& p, const QSizeF& s) {
  ButtonFace(p, s, QColor(0xF2, 0xF4, 0xF8), QColor(0xB8, 0xC4, 0xD8));
  const double w = s.width(), h = s.height();
  // A small table of rates with a coin.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xFB, 0xF8, 0xEE));
  p.drawRect(QRectF(w * 0.16, h * 0.2, w * 0.5, h * 0.6));
  // Three rules divide the table at 35%, 50% and 65% of the height. The vertical line then splits
  // it into two columns.
  for (int k = 1; k < 4; ++k) p.drawLine(QPointF(w * 0.16, h * (0.2 + 0.15 * k)), QPointF(w * 0.66, h * (0.2 + 0.15 * k)));
  p.drawLine(QPointF(w * 0.36, h * 0.2), QPointF(w * 0.36, h * 0.8));
  p.setBrush(QColor(0xE0, 0xA8, 0x20));
  // The coin overlaps the table's right edge, which ends at 0.66w.
  p.drawEllipse(QPointF(w * 0.7, h * 0.66), w * 0.16, w * 0.16);
}

}  // namespace

std::vector<Picture> MapPictures() {
  // Each entry gives a name, a width and a height in pixels, and the drawing callable.
  std::vector<Picture> list = {
      {"map_background", 683, 384, Background},
      {"map_hill", 340, 260, Hill},
      {"map_buoy", 32, 32, Buoy},
      {"ship_left", 48, 48, [](QPainter& p, const QSizeF& s) { Ship(p, s, true); }},
      {"ship_right", 48, 48, [](QPainter& p, const QSizeF& s) { Ship(p, s, false); }},
      {"aircraft_right_down", 48, 48, [](QPainter& p, const QSizeF& s) { Aircraft(p, s, true, true); }},
      {"aircraft_right_up", 48, 48, [](QPainter& p, const QSizeF& s) { Aircraft(p, s, true, false); }},
      {"aircraft_left_down", 48, 48, [](QPainter& p, const QSizeF& s) { Aircraft(p, s, false, true); }},
      {"aircraft_left_up", 48, 48, [](QPainter& p, const QSizeF& s) { Aircraft(p, s, false, false); }},
      {"activities_show", 32, 32, [](QPainter& p, const QSizeF& s) { ActivitiesSwitch(p, s, false); }},
      {"activities_hide", 32, 32, [](QPainter& p, const QSizeF& s) { ActivitiesSwitch(p, s, true); }},
      {"infeasible", 24, 24, Infeasible},
      {"tariff", 32, 32, TariffIcon},
  };
  // Adds lighthouse0 to lighthouse3. frame is captured by value, so each lambda keeps its own
  // index after the loop ends.
  for (int frame = 0; frame < 4; ++frame)
    list.push_back({"lighthouse" + std::to_string(frame), 32, 32,
                    [frame](QPainter& p, const QSizeF& s) { Lighthouse(p, s, frame); }});
  return list;
}

}  // namespace krvg::assets
