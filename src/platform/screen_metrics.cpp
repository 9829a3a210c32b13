/*
 * Converts twips to pixels and back for one screen, and tracks where that screen and its work area
 * stand on the desktop. The constructor clamps negative sizes to zero and derives the twips per
 * pixel. SetOriginPixels moves the work area along with the corner, while SetWorkAreaPixels clips
 * against the current screen rectangle. The origin must therefore be set before the work area, as
 * FromPrimaryScreen does.
 */
#include "platform/screen_metrics.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace krvg {

ScreenMetrics::ScreenMetrics(int widthPixels, int heightPixels, int dpi)
    : widthPixels_(widthPixels > 0 ? widthPixels : 0),
      heightPixels_(heightPixels > 0 ? heightPixels : 0),
      twipsPerPixel_(dpi > 0 ? static_cast<int>(std::lround(1440.0 / dpi)) : 15) {
  // Above 2880 dpi, 1440 / dpi rounds to 0; for example, 3000 dpi gives 0.48, which rounds to 0,
  // and ToPixels would then divide by zero.
  if (twipsPerPixel_ < 1) twipsPerPixel_ = 1;
  workArea_ = QRect(0, 0, widthPixels_, heightPixels_);
}

void ScreenMetrics::SetOriginPixels(QPoint origin) {
  // Translating by the change keeps the work area's offset: moving the corner from (0, 0) to
  // (-1366, 0) moves the work area 1366 pixels left too.
  workArea_.translate(origin - origin_);
  origin_ = origin;
}

void ScreenMetrics::SetWorkAreaPixels(QRect workArea) {
  const QRect screen = ScreenRectPixels();
  const QRect kept = workArea.normalized() & screen;
  // A work area wholly off the screen collapses to a zero-size rectangle at the screen's corner.
  workArea_ = kept.isEmpty() ? QRect(screen.topLeft(), QSize(0, 0)) : kept;
}

ScreenMetrics ScreenMetrics::FromPrimaryScreen() {
  if (QGuiApplication::instance() == nullptr) return ScreenMetrics();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return ScreenMetrics();
  const QSize size = screen->size();
  const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  // A logical dpi that rounds to zero falls back to 96.
  ScreenMetrics metrics(size.width(), size.height(), dpi > 0 ? dpi : kDefaultDpi);
  // The window system gives both rectangles on the desktop, as windows are moved.
  metrics.SetOriginPixels(screen->geometry().topLeft());
  if (const QRect work = screen->availableGeometry(); !work.isEmpty()) metrics.SetWorkAreaPixels(work);
  return metrics;
}

int ScreenMetrics::ToPixels(double twips) const {
  // Halves go up, including for negatives: at 15 twips per pixel, 7.5 twips gives 1 and -7.5 twips
  // gives 0.
  return static_cast<int>(std::floor(twips / twipsPerPixel_ + 0.5));
}

QRect ScreenMetrics::ToPixelRect(double left, double top, double width, double height) const {
  const int x = ToPixels(left);
  const int y = ToPixels(top);
  const int right = ToPixels(left + width);
  const int bottom = ToPixels(top + height);
  // Edges are rounded separately, so a negative width or height yields a size of 0, not a negative
  // one.
  return QRect(x, y, right > x ? right - x : 0, bottom > y ? bottom - y : 0);
}

void PlaceTwips(QWidget* widget, const ScreenMetrics& metrics, double left, double top,
                double width, double height) {
  if (widget == nullptr) return;
  widget->setGeometry(metrics.ToPixelRect(left, top, width, height));
}

TwipsRect GeometryInTwips(const QWidget* widget, const ScreenMetrics& metrics) {
  if (widget == nullptr) return {};
  const QRect g = widget->geometry();
  // This is an exact multiplication; a rectangle placed by PlaceTwips need not come back to the
  // same twips.
  return {metrics.ToTwips(g.x()), metrics.ToTwips(g.y()), metrics.ToTwips(g.width()),
          metrics.ToTwips(g.height())};
}

}  // namespace krvg
