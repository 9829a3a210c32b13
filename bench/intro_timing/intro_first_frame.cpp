// How long the player waits for the introduction: the program starts as main() starts it, and the
// first paint of the introduction window ends the run with the time since the process began
// (the loading of the libraries included) and since main() was entered.
//
//   cd build/game && ../bench/krvg_intro_first_frame [runs]
//
// With a number of runs it starts itself that many times and prints the median. Run it on the
// display the game uses (an X server with a window manager, or QT_QPA_PLATFORM=offscreen).
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "app/program.h"
#include "ui/main/intro.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kMainEntered = Clock::now();

// Seconds from the process's start to now, from the kernel's record of the start (field 22 of
// /proc/self/stat, in clock ticks since boot).
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double boot = now.tv_sec + now.tv_nsec / 1e9;
  return boot - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && dynamic_cast<krvg::Intro*>(widget->window())) {
        const double sinceMain = std::chrono::duration<double>(Clock::now() - kMainEntered).count();
        std::printf("first frame of the introduction: %.0f ms after launch, %.0f ms after main()\n",
                    SecondsSinceProcessStart() * 1000.0, sinceMain * 1000.0);
        std::fflush(stdout);
        std::_Exit(0);
      }
    }
    return false;
  }
};

int Repeat(const char* self, int runs) {
  std::vector<double> launch;
  for (int i = 0; i < runs; ++i) {
    FILE* child = popen(self, "r");
    if (!child) return 1;
    char line[256] = {};
    double ms = 0.0;
    while (std::fgets(line, sizeof line, child))
      if (std::sscanf(line, "first frame of the introduction: %lf", &ms) == 1) launch.push_back(ms);
    pclose(child);
  }
  if (launch.empty()) return 1;
  std::sort(launch.begin(), launch.end());
  std::printf("first frame of the introduction, %zu runs: median %.0f ms after launch (min %.0f, max %.0f)\n",
              launch.size(), launch[launch.size() / 2], launch.front(), launch.back());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return Repeat(argv[0], std::max(1, std::atoi(argv[1])));
  QApplication application(argc, argv);
  FirstFrame probe;
  application.installEventFilter(&probe);
  return krvg::RunProgram(application);
}
