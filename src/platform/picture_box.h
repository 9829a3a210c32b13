// A picture box: a surface the windows draw and print on. Drawings stay until Cls (the box
// keeps them in an image of its own and repaints from it). Positions are in the box's scale:
// twips of its inner area unless the window sets a scale of its own (Scale, ScaleWidth,
// ScaleHeight), e.g. 1250 x 1200 chart units. Print writes at (CurrentX, CurrentY), the top
// left of the text, and moves the position on as the game expects:
//   Print(text)          next line: CurrentX back to ScaleLeft, CurrentY one text height lower
//   Print(text, false)   same line: CurrentX moves right by the text's width
// Child controls keep their own geometry; PlaceChild puts one at a rectangle in scale units.
#pragma once

#include <span>
#include <string>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/screen_metrics.h"
#include "platform/vb_colors.h"

namespace krvg {

// One line of a batch: end points in scale units, colour and width in pixels.
struct PictureLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  VbColor Color = 0;
  int Width = 1;
};

class VbPictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit VbPictureBox(QWidget* parent = nullptr, ScreenMetrics metrics = ScreenMetrics());

  // ---- look ----
  void SetBackColor(VbColor c);  // erases the drawings (CurrentX and CurrentY stay)
  VbColor BackColor() const { return backColor_; }
  void SetForeColor(VbColor c) { foreColor_ = c; }
  VbColor ForeColor() const { return foreColor_; }
  void SetBorderStyle(int style);  // 0 none, 1 sunken border of 2 pixels (the default)
  int BorderStyle() const { return borderStyle_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int DrawWidth() const { return drawWidth_; }
  void SetLayoutFont(const QFont& font) { font_ = font; }
  const QFont& LayoutFont() const { return font_; }
  void SetFontSize(double points);
  void SetFontBold(bool on) { font_.setBold(on); }
  void SetFontItalic(bool on) { font_.setItalic(on); }
  // A picture shown under the drawings (Cls reveals it again).
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

  // ---- scale ----
  void Scale(double x1, double y1, double x2, double y2);  // top-left and bottom-right corners
  void ScaleToTwips();                                      // back to twips of the inner area
  void SetScaleWidth(double w);
  void SetScaleHeight(double h);
  void SetScaleLeft(double x) { scaleLeft_ = x; }
  void SetScaleTop(double y) { scaleTop_ = y; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }

  // Scale units to pixels of the inner area and back.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;

  // ---- drawing ----
  void Cls();
  void Line(double x1, double y1, double x2, double y2);  // in ForeColor
  void Line(double x1, double y1, double x2, double y2, VbColor color);
  // Many lines at once, as Line would draw them one by one (a chart of thousands of segments).
  void Lines(std::span<const PictureLine> lines);
  void LineBox(double x1, double y1, double x2, double y2, VbColor color, bool filled);
  void PSet(double x, double y, VbColor color);
  void Print(const std::string& text, bool newLine = true);
  double TextWidth(const std::string& text) const;   // scale units
  double TextHeight(const std::string& text) const;  // scale units; one line for ""

  double CurrentX = 0;
  double CurrentY = 0;

  // What has been drawn so far (the inner area), e.g. to save it.
  const QImage& Drawing() const { return image_; }

  // Places a child control at a rectangle given in scale units.
  void PlaceChild(QWidget* child, double left, double top, double width, double height) const;

 signals:
  void Click();
  void DblClick();
  void MouseDown(int Button, int Shift, float X, float Y);  // X, Y in scale units
  void MouseUp(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int Border() const { return borderStyle_ == 1 ? 2 : 0; }
  QSize InnerSize() const;
  void EnsureImage();
  void FillBackground(QImage& image) const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;

  ScreenMetrics metrics_;
  bool afterDoubleClick_ = false;
  QImage image_;
  QPixmap picture_;
  QFont font_;
  VbColor backColor_ = kVbButtonFace;
  VbColor foreColor_ = kVbButtonText;
  int borderStyle_ = 1;
  int drawWidth_ = 1;
  bool userScale_ = false;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_ = 0;   // user scale only
  double scaleHeight_ = 0;  // user scale only
};

}  // namespace krvg
