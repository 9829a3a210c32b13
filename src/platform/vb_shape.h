// Shapes and lines drawn on a window: backgrounds of the badge, frames of the banner, the
// quarter's circle, the clock hands. Neither takes the mouse: clicks go to what lies beneath.
#pragma once

#include <QWidget>

#include "platform/screen_metrics.h"
#include "platform/vb_colors.h"

namespace krvg {

class VbShape : public QWidget {
  Q_OBJECT
 public:
  enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

  explicit VbShape(QWidget* parent = nullptr);

  // Shape kind, as the layouts number it. Square and circle kinds use the largest square that
  // fits, centred in the control.
  void SetShape(int kind);
  int Shape() const { return kind_; }

  // Border: colour, width in pixels, style (0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot,
  // 5 dash-dot-dot, 6 solid inside the bounds).
  void SetBorderColor(VbColor c);
  void SetBorderWidth(int pixels);
  void SetBorderStyle(int style);
  VbColor BorderColor() const { return borderColor_; }
  int BorderWidth() const { return borderWidth_; }

  // Fill: style 0 solid, 1 transparent (default), 2 to 7 hatched; drawn over the back colour,
  // which shows only with BackStyle 1 (opaque; 0 transparent is the default).
  void SetFillColor(VbColor c);
  void SetFillStyle(int style);
  void SetBackColor(VbColor c);
  void SetBackStyle(int style);
  VbColor FillColor() const { return fillColor_; }
  VbColor BackColor() const { return backColor_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int kind_ = Rectangle;
  VbColor borderColor_ = kVbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  VbColor fillColor_ = kVbBlack;
  int fillStyle_ = 1;
  VbColor backColor_ = kVbWindowBackground;
  int backStyle_ = 0;
};

// A line from (X1, Y1) to (X2, Y2) in twips of its container. The widget covers just the line's
// bounding box and moves with the end points.
class VbLine : public QWidget {
  Q_OBJECT
 public:
  explicit VbLine(QWidget* parent = nullptr, ScreenMetrics metrics = ScreenMetrics());

  void SetCoordinates(double x1, double y1, double x2, double y2);
  void SetX1(double v) { SetCoordinates(v, y1_, x2_, y2_); }
  void SetY1(double v) { SetCoordinates(x1_, v, x2_, y2_); }
  void SetX2(double v) { SetCoordinates(x1_, y1_, v, y2_); }
  void SetY2(double v) { SetCoordinates(x1_, y1_, x2_, v); }
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }

  void SetBorderColor(VbColor c);
  void SetBorderWidth(int pixels);
  void SetBorderStyle(int style);  // as VbShape
  VbColor BorderColor() const { return color_; }
  int BorderWidth() const { return width_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Relayout();
  ScreenMetrics metrics_;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  VbColor color_ = kVbWindowText;
  int width_ = 1;
  int style_ = 1;
  QPoint p1_, p2_;  // end points inside the widget
};

}  // namespace krvg
