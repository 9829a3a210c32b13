// The frame of the game's fixed windows: a title bar with the window's icon, its caption and a
// close box, and nothing else — no minimise, no maximise, no other size.
//
// Window managers do not agree on what a window without minimise and maximise hints gets: some
// draw all three boxes on any titled window whatever its hints say, and a minimised main window
// has no way back where there is no task bar. So these windows carry no manager frame and draw
// their own title bar as their top strip, which shows the same under every manager.
#pragma once

#include <Qt>
#include <QWidget>

class QAbstractButton;

namespace krvg {

class CaptionBar : public QWidget {
  Q_OBJECT
 public:
  // Height of the title bar in pixels.
  static constexpr int kHeight = 20;

  CaptionBar(QWidget& window, bool movable);

  bool Movable() const { return movable_; }
  // The close box; pressing it closes the window as its manager's close box would.
  QAbstractButton* CloseBox() const { return closeBox_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QWidget& window_;
  bool movable_;
  QAbstractButton* closeBox_ = nullptr;
  QWidget* outline_ = nullptr;
};

// Gives `window` (a top-level of kind Qt::Window or Qt::Dialog) a fixed single border: no manager
// frame, and its own title bar across its top, CaptionBar::kHeight pixels high, kept as wide as
// the window. The window's contents margins keep its layout below it. A movable window moves by dragging its title
// bar. Call before the window is first shown; its size is fixed by the caller.
CaptionBar* UseFixedSingleFrame(QWidget& window, Qt::WindowType kind, bool movable);

}  // namespace krvg
