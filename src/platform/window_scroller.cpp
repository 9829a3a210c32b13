#include "platform/window_scroller.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVariant>
#include <QWindow>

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

// Maximises `top` in `room`. A window that is not maximised where the player sees it yet is first
// moved to the room's corner: a window is maximised on the screen it stands on, and one never
// placed stands at the desktop's corner, which may belong to another screen than the game's.
void MaximiseIn(QWidget& top, const QRect& room) {
  if (room.isValid() && !(top.isVisible() && top.isMaximized())) top.move(room.topLeft());
  top.showMaximized();
}

}  // namespace

WindowScroller::WindowScroller(QWidget& window, Extent extent, const QRect& room)
    : window_(&window), extent_(std::move(extent)), room_(room) {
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
  // The player moving the view takes over from whatever the game brought into it.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this, &WindowScroller::ForgetSight);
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
        if (!isVisible()) MaximiseIn(*this, room_);
        break;
      case QEvent::HideToParent:
        ForgetSight();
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
  if (watched == windowHandle()) {
    // The window system has shown the view: once the window knows it is mapped, the view has its
    // size and what waits to be seen can be brought into it.
    if (type == QEvent::Expose && sightPending_)
      QMetaObject::invokeMethod(this, &WindowScroller::KeepInSight, Qt::QueuedConnection);
    return QScrollArea::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress) ForgetSight();
  if (type == QEvent::KeyPress && !tabbing_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // The focus moves while the key is delivered, right after this filter; the mark goes once
      // the delivery is over.
      tabbing_ = true;
      QMetaObject::invokeMethod(this, [this] { tabbing_ = false; }, Qt::QueuedConnection);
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

bool WindowScroller::focusNextPrevChild(bool next) {
  // The plain focus chain, without the scroll area's own following of every focus change.
  if (!QWidget::focusNextPrevChild(next)) return false;
  if (tabbing_)
    if (QWidget* focus = focusWidget()) ensureWidgetVisible(focus);
  return true;
}

void WindowScroller::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  KeepInSight();
}

void WindowScroller::BringIntoView(const std::vector<QWidget*>& things, QWidget* focus) {
  sightThings_.assign(things.begin(), things.end());
  sightFocus_ = focus;
  sightOrigin_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
  sightPending_ = true;
  if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
  KeepInSight();
}

void WindowScroller::ForgetSight() {
  sightPending_ = false;
  sightThings_.clear();
  sightFocus_ = nullptr;
}

void WindowScroller::KeepInSight() {
  if (!sightPending_ || !window_ || !HasView()) return;
  // What was shown may have widened what the window scrolls over.
  UpdateExtent();
  const auto placeOf = [this](const QWidget* w) {
    return w && w->isVisibleTo(window_) ? QRect(w->mapTo(window_, QPoint(0, 0)), w->size()) : QRect();
  };
  QRect wanted;
  for (const QPointer<QWidget>& thing : sightThings_) wanted |= placeOf(thing);
  const QRect focus = placeOf(sightFocus_);
  if (wanted.isEmpty()) wanted = focus;
  if (wanted.isEmpty()) return;
  const QSize view = viewport()->size();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  across->setValue(
      LeastViewStart(sightOrigin_.x(), view.width(), {wanted.x(), wanted.width()}, {focus.x(), focus.width()}));
  down->setValue(
      LeastViewStart(sightOrigin_.y(), view.height(), {wanted.y(), wanted.height()}, {focus.y(), focus.height()}));
}

QRect MaximisedRoom(const ScreenMetrics& screen, const QWidget& window) {
  const QRect work = screen.WorkAreaPixels();
  const bool framed = window.isWindow() && !(window.windowFlags() & Qt::FramelessWindowHint);
  return QRect(work.topLeft(), QSize(work.width(), work.height() - (framed ? CaptionBar::kHeight : 0)));
}

void ShowMaximisedWhole(QWidget& window, const QRect& room, const WindowScroller::Extent& extent) {
  WindowScroller* host = WindowScroller::Of(&window);
  if (!host && window.isWindow() && extent) {
    const QSize need = ExtentSize(extent());
    if (need.width() <= room.width() && need.height() <= room.height()) {
      MaximiseIn(window, room);
      return;
    }
    // A window on show already (what its activation showed no longer fits) moves into its scroll
    // area with its keys: the scroll area is active in its place and the focus stays where it was.
    const bool wasActive = window.isVisible() && window.isActiveWindow();
    const QPointer<QWidget> focus = window.isVisible() ? window.focusWidget() : nullptr;
    host = new WindowScroller(window, extent, room);
    window.show();
    MaximiseIn(*host, room);
    if (wasActive) host->activateWindow();
    if (focus) focus->setFocus();
    return;
  }
  if (!host) {
    MaximiseIn(window, room);
    return;
  }
  host->SetRoom(room);
  host->UpdateExtent();
  window.show();
  MaximiseIn(*host, room);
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
  if (!host || !host->HasView()) return window.rect();
  return QRect(-window.pos(), host->viewport()->size()) & window.rect();
}

int LeastViewStart(int viewStart, int viewLength, Span wanted, Span focus) {
  // The least move that takes in `span`; one longer than the view starts it.
  const auto takeIn = [viewLength](int start, Span span) {
    if (span.Length > viewLength || span.Start < start) return span.Start;
    if (span.Start + span.Length > start + viewLength) return span.Start + span.Length - viewLength;
    return start;
  };
  int start = wanted.Length > 0 ? takeIn(viewStart, wanted) : viewStart;
  if (focus.Length > 0) start = takeIn(start, focus);
  return start;
}

void BringIntoView(QWidget& window, const std::vector<QWidget*>& things, QWidget* focus) {
  if (WindowScroller* host = WindowScroller::Of(&window)) host->BringIntoView(things, focus);
}

namespace {

// The game's window that holds `thing`: the one in a scroll area, else the top-level window.
const QWidget* HoldingWindow(const QWidget& thing) {
  for (const QWidget* w = thing.parentWidget(); w; w = w->parentWidget())
    if (WindowScroller::Of(w) || w->isWindow()) return w;
  return nullptr;
}

// `r` moved as little as needed to lie inside `area`; its left and top edges win when larger.
QPoint KeptInside(const QRect& r, const QRect& area) {
  const int x = std::max(std::min(r.x(), area.x() + area.width() - r.width()), area.x());
  const int y = std::max(std::min(r.y(), area.y() + area.height() - r.height()), area.y());
  return QPoint(x, y);
}

}  // namespace

QRect SeenArea(const QWidget& thing, const QRect& screenRoom) {
  const QWidget* window = thing.isWindow() ? nullptr : HoldingWindow(thing);
  if (!window) return screenRoom;
  const QRect shown = ShownPart(*window);
  const QWidget* container = thing.parentWidget();
  const QPoint corner = container == window ? shown.topLeft() : container->mapFrom(window, shown.topLeft());
  return QRect(corner, shown.size());
}

QRect PlaceFloatingIn(QWidget& thing, QRect wanted, Reckoning reckoning, const QRect& screenRoom) {
  const QWidget* window = thing.isWindow() ? nullptr : HoldingWindow(thing);
  // The screen's corner lies at the corner of the part of the window that shows.
  if (window && reckoning != Reckoning::OnWindow) {
    const QPoint corner = ShownPart(*window).topLeft();
    wanted.translate(corner.x(), reckoning == Reckoning::FromScreen ? corner.y() : 0);
  }
  const WindowScroller* host = window ? WindowScroller::Of(window) : nullptr;
  if (!window || (host && host->HasView())) wanted.moveTopLeft(KeptInside(wanted, SeenArea(thing, screenRoom)));
  if (window)
    thing.setGeometry(wanted);
  else
    thing.move(wanted.topLeft());
  return wanted;
}

}  // namespace krvg
