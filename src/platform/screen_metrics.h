// Twips geometry. Windows keep every control's Left, Top, Width and Height in twips, as their
// layouts are drawn; they turn into pixels only when a control is placed or painted.
//
// Rounding rule (one rule everywhere): a twips coordinate becomes the nearest pixel, halves
// going up (floor(twips / TwipsPerPixel + 0.5)). A control's left and top edges are placed that
// way, and so are its right and bottom edges (Left + Width, Top + Height); its pixel width and
// height are the differences. Controls that touch in twips therefore touch on the screen, with
// neither gap nor overlap, whatever their positions. At 15 twips a pixel the main window's clock
// panel (11400, 240, 3495, 3135) lands at (760, 16, 233, 209).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace krvg {

class ScreenMetrics {
 public:
  static constexpr int kDefaultDpi = 96;

  // A screen of the given size in pixels; dpi decides the twips per pixel (1440 / dpi, 15 at
  // 96 dpi).
  explicit ScreenMetrics(int widthPixels = 1366, int heightPixels = 768, int dpi = kDefaultDpi);

  // The primary screen of the running program, where it stands on the desktop (1366 x 768 at
  // 96 dpi at the desktop's corner when there is none).
  static ScreenMetrics FromPrimaryScreen();

  int TwipsPerPixelX() const { return twipsPerPixel_; }
  int TwipsPerPixelY() const { return twipsPerPixel_; }

  // Screen.Width and Screen.Height: the screen's size in twips.
  int Width() const { return widthPixels_ * twipsPerPixel_; }
  int Height() const { return heightPixels_ * twipsPerPixel_; }
  int WidthPixels() const { return widthPixels_; }
  int HeightPixels() const { return heightPixels_; }
  // Windows of their own (the main window and every maximised window, the login, the About box,
  // the browser, the memo dialog, the flash message, the cash-flow and help windows) are placed in
  // desktop coordinates, the pixels of the desktop that spans every screen, as the window system
  // moves them. The game's screen is the
  // primary screen, which need not stand at the desktop's corner: a second screen may lie to its
  // left or above it. Every place of a window of its own is reckoned from the rectangles below,
  // never from (0, 0).
  //
  // The screen on the desktop: its corner (0, 0 unless given) and its size.
  QRect ScreenRectPixels() const { return QRect(origin_, QSize(widthPixels_, heightPixels_)); }
  // Puts the screen's corner at `origin` on the desktop; its work area moves with it.
  void SetOriginPixels(QPoint origin);
  // The work area on the desktop: the screen less the desktop's own panels, which windows do not
  // cover when maximised. A panel at the top or the left moves its corner off the screen's. The
  // whole screen unless given; a work area given (on the desktop) is kept on the screen.
  QRect WorkAreaPixels() const { return workArea_; }
  void SetWorkAreaPixels(QRect workArea);

  // One coordinate or length in twips to pixels, by the rounding rule above, and back.
  int ToPixels(double twips) const;
  double ToTwips(double pixels) const { return pixels * twipsPerPixel_; }

  // The pixel rectangle of a control placed at (left, top) with (width, height) in twips:
  // edges rounded, sizes the differences of the edges.
  QRect ToPixelRect(double left, double top, double width, double height) const;

 private:
  int widthPixels_;
  int heightPixels_;
  int twipsPerPixel_;
  QPoint origin_;
  QRect workArea_;
};

// Places a widget (relative to its parent) at a rectangle given in twips.
void PlaceTwips(QWidget* widget, const ScreenMetrics& metrics, double left, double top,
                double width, double height);

// A widget's geometry back in twips (pixels times twips per pixel).
struct TwipsRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};
TwipsRect GeometryInTwips(const QWidget* widget, const ScreenMetrics& metrics);

}  // namespace krvg
