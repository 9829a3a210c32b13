/*
 * Gives a frameless top-level window a title bar and outline of its own. UseFixedSingleFrame drops
 * the manager frame, reserves kHeight pixels of contents margin and makes a CaptionBar. The bar
 * makes the close box and the outline as children of the window, then filters the window's events
 * to keep both as wide as the window, stacked above its other children, and repainted when title,
 * icon or activation change. A press on a movable bar hands the move to the window system.
 */
#include "platform/window_frame.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "platform/fonts.h"

namespace krvg {

namespace {

constexpr int kIconSize = 16;
// The icon inside is 4 pixels smaller each way, 12 by 10.
constexpr int kCloseBoxWidth = 16;
constexpr int kCloseBoxHeight = 14;

// The single line around a fixed window, drawn over its edge; it takes no mouse presses.
class FrameOutline : public QWidget {
 public:
  explicit FrameOutline(QWidget& window) : QWidget(&window) {
    setObjectName("FrameOutline");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Later sizes come from CaptionBar's event filter, which resizes the outline on every Resize
    // of the window.
    setGeometry(window.rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // Shrunk by one so the right and bottom lines fall inside: a 100 by 50 outline draws from 0,0
    // to 99,49.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

CaptionBar::CaptionBar(QWidget& window, bool movable) : QWidget(&window), window_(window), movable_(movable) {
  setObjectName("CaptionBar");
  setFixedHeight(kHeight);
  auto* close = new QToolButton(this);
  close->setObjectName("CaptionCloseBox");
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
  close->setIconSize(QSize(kCloseBoxWidth - 4, kCloseBoxHeight - 4));
  close->setFixedSize(kCloseBoxWidth, kCloseBoxHeight);
  close->setFocusPolicy(Qt::NoFocus);
  close->setToolTip("Close");
  connect(close, &QToolButton::clicked, &window_, &QWidget::close);
  closeBox_ = close;
  // A child of the window rather than the bar, so it can cover the whole window.
  outline_ = new FrameOutline(window_);
  setGeometry(0, 0, window_.width(), kHeight);
  // Installed last: the filter uses closeBox_ and outline_, which must exist first.
  window_.installEventFilter(this);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Resize:
        setGeometry(0, 0, window_.width(), kHeight);
        // For a 400-pixel-wide bar the box stands at x 382 (400 - 16 - 2) and y 3 ((20 - 14) / 2).
        closeBox_->move(width() - kCloseBoxWidth - 2, (kHeight - kCloseBoxHeight) / 2);
        outline_->setGeometry(window_.rect());
        // Bar first, outline last, so the outline lies over everything, the bar included, and
        // children added later do not cover either.
        raise();
        outline_->raise();
        break;
      case QEvent::Show:
        raise();
        outline_->raise();
        break;
      case QEvent::WindowTitleChange:
      case QEvent::WindowIconChange:
      case QEvent::ActivationChange:
        update();
        break;
      default:
        break;
    }
  }
  // Never consumes an event; the window still handles all of them itself.
  return false;
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window_.isActiveWindow();
  QLinearGradient shade(0, 0, width(), 0);
  shade.setColorAt(0, active ? QColor(0x0a, 0x24, 0x6a) : QColor(0x80, 0x80, 0x80));
  shade.setColorAt(1, active ? QColor(0xa6, 0xca, 0xf0) : QColor(0xc0, 0xc0, 0xc0));
  painter.fillRect(rect(), shade);
  int textLeft = 4;
  const QIcon icon = window_.windowIcon();
  if (!icon.isNull()) {
    icon.paint(&painter, QRect(2, (kHeight - kIconSize) / 2, kIconSize, kIconSize));
    textLeft = kIconSize + 5;
  }
  painter.setFont(MakeLayoutFont("MS Sans Serif", 8.25, true));
  painter.setPen(active ? Qt::white : QColor(0xd4, 0xd0, 0xc8));
  // Ends 4 pixels before the close box: with the box at 382 and an icon, the text is 357 wide (382
  // - 21 - 4).
  const QRect textBox(textLeft, 0, closeBox_->x() - textLeft - 4, kHeight);
  painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                   painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, textBox.width()));
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  // Before the window has a native handle a press falls through to ordinary handling.
  if (movable_ && event->button() == Qt::LeftButton && window_.windowHandle()) {
    window_.windowHandle()->startSystemMove();
    return;
  }
  QWidget::mousePressEvent(event);
}

CaptionBar* UseFixedSingleFrame(QWidget& window, Qt::WindowType kind, bool movable) {
  // Replaces every earlier flag of the window with just the kind and the frameless hint.
  window.setWindowFlags(kind | Qt::FramelessWindowHint);
  // A layout on the window (and the menu bar it carries) then starts below the title bar.
  window.setContentsMargins(0, CaptionBar::kHeight, 0, 0);
  return new CaptionBar(window, movable);
}

}  // namespace krvg
