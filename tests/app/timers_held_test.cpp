// While TimersHeld stands, what a window moves on its own timer stays where it stood however long
// the event loop turns; once it goes, the same turns move it again. A test that looks at a window
// after a few turns of the loop relies on the first; the second shows that each row watches a timer
// that runs and a span in which it ticks.
#include <memory>
#include <ostream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QThread>
#include <QTimer>

#include "app/program_on_screen.h"
#include "platform/vb_image.h"
#include "support/transport_world.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"
#include "ui/transport/transport_window.h"

namespace krvg::testing {
namespace {

// A window whose own timer moves something of it, opened as the game opens it.
struct OwnTimer {
  const char* Window;
  Form* (*Open)(WindowEnvironment& env);
  QTimer* (*TimerOf)(Form& window);
  // Where what the timer moves stands now.
  QRect (*Moving)(Form& window);
};
void PrintTo(const OwnTimer& row, std::ostream* out) { *out << row.Window; }

const OwnTimer kOwnTimers[] = {
    // The aircraft of the scene behind the transport map flies on at every tick.
    {"Transp",
     [](WindowEnvironment& env) -> Form* {
       env.Registry.Show("KRVGDemo");
       Form* transport = env.Registry.Instance(kTransportClass);
       env.Registry.SetCurrentForm(transport);
       env.Registry.Show(transport);
       return transport;
     },
     [](Form& w) { return dynamic_cast<TransportWindow&>(w).Timer1; },
     [](Form& w) { return dynamic_cast<TransportWindow&>(w).Image6->geometry(); }},
    // The login widens a step at every tick as it opens.
    {"CompanyLogin",
     [](WindowEnvironment& env) -> Form* {
       RunIntroduction(env);
       auto* intro = dynamic_cast<Intro*>(env.Registry.Existing(kIntroClass));
       if (!intro) return nullptr;
       intro->Timer1_Timer();
       intro->ProceedFromIntro();
       return env.Registry.Existing("CompanyLogin");
     },
     [](Form& w) { return &dynamic_cast<CompanyLogin&>(w).Timer1; },
     [](Form& w) { return w.geometry(); }},
};

// The event loop turned, as a test that waits turns it, until well past the timer's next tick.
void TurnTheLoopPast(int intervalMs) {
  QElapsedTimer watch;
  watch.start();
  while (watch.elapsed() < 3 * intervalMs + 20) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  QCoreApplication::processEvents();
}

class TimersHeldTest : public ::testing::TestWithParam<OwnTimer>, protected ProgramOnScreen {
 protected:
  TimersHeldTest() : ProgramOnScreen(ScreenMetrics(1366, 768)) {
    SetUpProgramWindows(env, services);
    SetUpTransportWorld(game, folder.path());
  }
};

TEST_P(TimersHeldTest, NothingTheWindowsOwnTimerMovesMovesWhileTheTimersAreHeld) {
  const OwnTimer& row = GetParam();
  auto held = std::make_unique<TimersHeld>();
  QPointer<Form> window = row.Open(env);
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  QTimer* timer = row.TimerOf(*window);
  ASSERT_TRUE(timer && timer->isActive());
  const int interval = timer->interval();
  const QRect before = row.Moving(*window);
  TurnTheLoopPast(interval);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(row.Moving(*window), before) << "moved while the timers were held";

  held.reset();
  TurnTheLoopPast(interval);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(row.Moving(*window), before) << "the window's own timer moved nothing in the span";
}

INSTANTIATE_TEST_SUITE_P(Windows, TimersHeldTest, ::testing::ValuesIn(kOwnTimers),
                         [](const ::testing::TestParamInfo<OwnTimer>& info) { return std::string(info.param.Window); });

}  // namespace
}  // namespace krvg::testing
