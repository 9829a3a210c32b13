// A label as the layouts use it: caption at the top of its box, left/right/centre aligned, an
// opaque or transparent back, an optional single border, and AutoSize, which fits the box to
// the caption after every change of caption or font (with WordWrap the width stays and the
// height grows; without it both follow the caption's lines).
#pragma once

#include <string>

#include <QLabel>

#include "platform/screen_metrics.h"
#include "platform/vb_colors.h"

namespace krvg {

class VbLabel : public QLabel {
  Q_OBJECT
 public:
  explicit VbLabel(QWidget* parent = nullptr, ScreenMetrics metrics = ScreenMetrics());

  // The caption as the game writes it (code page 1252 or UTF-8; line breaks "\r\n" or "\n").
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }
  void SetWordWrap(bool on);
  bool WordWrap() const { return wordWrap_; }
  // 0 left, 1 right, 2 centre.
  void SetAlignment(int alignment);
  int Alignment() const { return alignment_; }
  // 0 transparent, 1 opaque (the default).
  void SetBackStyle(int style);
  // 0 none (the default), 1 single line.
  void SetBorderStyle(int style);
  void SetBackColor(VbColor c);
  void SetForeColor(VbColor c);
  VbColor BackColor() const { return backColor_; }
  VbColor ForeColor() const { return foreColor_; }
  void SetLayoutFont(const QFont& font);

  // Position and size in twips of the container, as the windows keep them.
  void Place(double left, double top, double width, double height);
  double WidthTwips() const { return metrics_.ToTwips(width()); }
  double HeightTwips() const { return metrics_.ToTwips(height()); }

 signals:
  void Click();
  void DblClick();
  void MouseDown(int Button, int Shift, float X, float Y);  // X, Y in twips
  void MouseUp(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void ApplyAlignment();
  void FitToCaption();
  ScreenMetrics metrics_;
  bool afterDoubleClick_ = false;
  std::string caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int alignment_ = 0;
  int backStyle_ = 1;
  VbColor backColor_ = kVbButtonFace;
  VbColor foreColor_ = kVbButtonText;
};

}  // namespace krvg
