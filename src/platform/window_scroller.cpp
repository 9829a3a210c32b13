#include "platform/window_scroller.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVariant>

#include "platform/screen_metrics.h"
#include "platform/window_frame.h"

namespace krvg {

namespace {

constexpr const char* kScrollerProperty = "krvgWindowScroller";

// The size from the window's top-left corner to the far corner of its extent.
QSize ExtentSize(const QRect& extent) {
  if (extent.isEmpty()) return QSize(0, 0);
  return QSize(std::max(extent.right() + 1, 0), std::max(extent.bottom() + 1, 0));
}

}  // namespace

WindowScroller::WindowScroller(QWidget& window, Extent extent) : window_(&window), extent_(std::move(extent)) {
  setObjectName(window.objectName() + QStringLiteral("Scroller"));
  setWindowFlags(window.windowFlags());
  setWindowTitle(window.windowTitle());
  setWindowIcon(window.windowIcon());
  setFrameShape(QFrame::NoFrame);
  // The keys belong to the window's own controls (arrows step its reports), never to the scrolling.
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The window fills the view where the view is larger than its design, and keeps its design's
  // size where the view is smaller: then the bars scroll it.
  setWidgetResizable(true);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.setProperty(kScrollerProperty, QVariant::fromValue<QObject*>(this));
  setWidget(&window);
  UpdateExtent();
  Watch(&window);
  connect(&window, &QObject::destroyed, this, &QObject::deleteLater);
}

WindowScroller::~WindowScroller() {
  // The window goes its own way (its owner destroys it); it never goes with its scroll area.
  if (window_) {
    window_->removeEventFilter(this);
    window_->setProperty(kScrollerProperty, QVariant());
    takeWidget();
  }
}

WindowScroller* WindowScroller::Of(const QWidget* window) {
  if (!window) return nullptr;
  return qobject_cast<WindowScroller*>(window->property(kScrollerProperty).value<QObject*>());
}

void WindowScroller::UpdateExtent() {
  updatePending_ = false;
  if (!window_ || !extent_) return;
  const QSize least = ExtentSize(extent_());
  if (window_->minimumSize() != least) window_->setMinimumSize(least);
}

void WindowScroller::UpdateSoon() {
  if (updatePending_) return;
  updatePending_ = true;
  QMetaObject::invokeMethod(this, &WindowScroller::UpdateExtent, Qt::QueuedConnection);
}

void WindowScroller::Watch(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool WindowScroller::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_) {
    switch (type) {
      case QEvent::ShowToParent:
        // The window is shown by the game: its scroll area shows it.
        UpdateExtent();
        if (!isVisible()) showMaximized();
        break;
      case QEvent::HideToParent:
        hide();
        break;
      case QEvent::WindowTitleChange:
        setWindowTitle(window_->windowTitle());
        break;
      case QEvent::WindowIconChange:
        setWindowIcon(window_->windowIcon());
        break;
      default:
        break;
    }
  }
  switch (type) {
    case QEvent::ChildAdded:
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) Watch(child);
      UpdateSoon();
      break;
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (watched != window_ || type != QEvent::Resize) UpdateSoon();
      break;
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

void WindowScroller::closeEvent(QCloseEvent* event) {
  // The desktop's close box closes the game's window, which decides what closing means; when it
  // goes, its scroll area goes with it.
  event->ignore();
  if (window_) window_->close();
}

void WindowScroller::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  // The game's window learns that it became active or inactive, as it would standing by itself.
  if (event->type() == QEvent::ActivationChange && window_) {
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window_, &change);
  }
}

QSize MaximisedRoom(const ScreenMetrics& screen, const QWidget& window) {
  const QSize work = screen.WorkAreaPixels();
  const bool framed = window.isWindow() && !(window.windowFlags() & Qt::FramelessWindowHint);
  return QSize(work.width(), work.height() - (framed ? CaptionBar::kHeight : 0));
}

void ShowMaximisedWhole(QWidget& window, QSize room, const WindowScroller::Extent& extent) {
  WindowScroller* host = WindowScroller::Of(&window);
  if (!host && window.isWindow() && extent) {
    const QSize need = ExtentSize(extent());
    if (need.width() <= room.width() && need.height() <= room.height()) {
      window.showMaximized();
      return;
    }
    // A window on show already (what its activation showed no longer fits) moves into its scroll
    // area with its keys: the scroll area is active in its place and the focus stays where it was.
    const bool wasActive = window.isVisible() && window.isActiveWindow();
    const QPointer<QWidget> focus = window.isVisible() ? window.focusWidget() : nullptr;
    host = new WindowScroller(window, extent);
    window.show();
    host->showMaximized();
    if (wasActive) host->activateWindow();
    if (focus) focus->setFocus();
    return;
  }
  if (!host) {
    window.showMaximized();
    return;
  }
  host->UpdateExtent();
  window.show();
  host->showMaximized();
}

QWidget* TopLevelOf(QWidget* window) {
  if (WindowScroller* host = WindowScroller::Of(window)) return host;
  return window;
}

QWidget* HostedWindow(QWidget* top) {
  if (auto* host = qobject_cast<WindowScroller*>(top); host && host->Hosted()) return host->Hosted();
  return top;
}

QRect ShownPart(const QWidget& window) {
  const WindowScroller* host = WindowScroller::Of(&window);
  if (!host) return window.rect();
  return QRect(-window.pos(), host->viewport()->size()) & window.rect();
}

QPoint KeptOnScrollingWindow(const QWidget& widget, QPoint place) {
  for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
    if (!WindowScroller::Of(w)) continue;
    const QRect window(widget.parentWidget()->mapFrom(w, QPoint(0, 0)), w->size());
    const int x = std::max(std::min(place.x(), window.right() + 1 - widget.width()), window.left());
    const int y = std::max(std::min(place.y(), window.bottom() + 1 - widget.height()), window.top());
    return QPoint(x, y);
  }
  return place;
}

QPoint ScrollOffset(const QWidget& widget) {
  for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
    if (WindowScroller::Of(w)) return ShownPart(*w).topLeft();
  return QPoint(0, 0);
}

}  // namespace krvg
