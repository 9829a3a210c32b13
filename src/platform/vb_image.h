// A picture control. Without Stretch the control takes the size of its picture; with Stretch
// the picture fills the control's box. No picture shows nothing (the window shows through).
#pragma once

#include <filesystem>

#include <QPixmap>
#include <QWidget>

#include "platform/screen_metrics.h"

namespace krvg {

class VbImage : public QWidget {
  Q_OBJECT
 public:
  explicit VbImage(QWidget* parent = nullptr, ScreenMetrics metrics = ScreenMetrics());

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  // Loads a picture file; a missing or damaged file leaves the control empty and gives false.
  bool LoadPicture(const std::filesystem::path& file);

  void SetStretch(bool on);
  bool Stretch() const { return stretch_; }
  void SetBorderStyle(int style);  // 0 none, 1 single line

  void Place(double left, double top, double width, double height);

 signals:
  void Click();
  void DblClick();
  void MouseDown(int Button, int Shift, float X, float Y);  // X, Y in twips
  void MouseUp(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void FitToPicture();
  ScreenMetrics metrics_;
  bool afterDoubleClick_ = false;
  QPixmap picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

}  // namespace krvg
