// krvg_headless --folder DIR --seed N (--days D | --quarters Q) [--speed K]
// Plays a game without windows and prints one line: game days, quarters, heartbeats, wall time
// and heartbeat latency. Exit status 0 when the game played to the end asked for.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "headless_runner.h"

int main(int argc, char** argv) {
  using namespace krvg::headless;
  // As the program does: a write past the file-size limit fails and is reported, naming the file.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options;
  const std::string fault = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!fault.empty()) {
    std::fprintf(stderr, "krvg_headless: %s\n%s\n", fault.c_str(), kUsage);
    return 2;
  }
  const Summary summary = RunGame(options);
  std::printf("%s\n", FormatSummary(summary).c_str());
  if (summary.ExitStatus != 0) std::fprintf(stderr, "krvg_headless: %s\n", summary.Failure.c_str());
  return summary.ExitStatus;
}
