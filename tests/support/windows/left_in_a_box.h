// A window left from inside a box's loop, as the player leaves it where a handler of the window has
// a box up (a question it asks, its shortcut menu's choice, the login it opened): the window stands
// until that handler has returned, and nothing of it runs meanwhile. Header only.
#pragma once

#include <functional>

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/framework/form.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {

// The ticks of a clock, counted from the last Restart on, for as long as the count stands.
class TickCount {
 public:
  explicit TickCount(QTimer& clock) {
    QObject::connect(&clock, &QTimer::timeout, &context_, [this] { ++ticks_; });
  }
  void Restart() { ticks_ = 0; }
  int Ticks() const { return ticks_; }

 private:
  QObject context_;
  int ticks_ = 0;
};

// Runs `leave` inside a box's loop (an event loop of its own) opened from a call queued on the
// window, then keeps the box up, its loop turning, until a clock of `spanMs` started then has
// ticked three times: a clock of the window that ticks at least as often ticks meanwhile if it
// runs. `beforeItCloses` runs at the last of those ticks. Returns once the box has closed and the
// call has returned, with whether the window still stood when the box closed; the window is
// destroyed afterwards, when control is back in the test's own loop.
inline bool LeaveInsideABox(Form& window, const std::function<void()>& leave, int spanMs,
                            const std::function<void()>& beforeItCloses = {}) {
  const QPointer<Form> alive = &window;
  bool stood = false;
  bool closed = false;
  QTimer::singleShot(0, &window, [&] {
    QEventLoop box;
    QTimer span;
    int spans = 0;
    QObject::connect(&span, &QTimer::timeout, &box, [&] {
      if (++spans < 3) return;
      if (beforeItCloses) beforeItCloses();
      box.quit();
    });
    QMetaObject::invokeMethod(&box, [&] {
      leave();
      span.start(spanMs);
    }, Qt::QueuedConnection);
    box.exec();
    stood = !alive.isNull();
    closed = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000)) << "the box never closed";
  return stood;
}

// A window whose own clock runs while the player works in it, and the way the player leaves it.
struct WindowWithAClock {
  const char* name;
  std::function<Form*()> open;  // the window as the player meets it, its clock going
  QTimer& (*clockOf)(Form& window);
  std::function<void(Form& window)> leave;
};

// Opens the window (no clock of the program ticking meanwhile), leaves it inside a box's loop with
// its clock going, and expects the window to stand until the box has closed with its clock having
// run nothing since it was left.
inline void ExpectItsClockRunsNothingOnceLeftInABox(const WindowWithAClock& c) {
  SCOPED_TRACE(c.name);
  Form* window = nullptr;
  {
    const TimersHeld held;
    window = c.open();
  }
  ASSERT_NE(window, nullptr);
  QTimer& clock = c.clockOf(*window);
  ASSERT_TRUE(clock.isActive());
  TickCount ticks(clock);
  const bool stood = LeaveInsideABox(*window, [&] {
    c.leave(*window);
    ticks.Restart();
  }, clock.interval());
  EXPECT_TRUE(stood);
  EXPECT_EQ(ticks.Ticks(), 0) << "the clock of the window left went on";
}

}  // namespace krvg::testing
