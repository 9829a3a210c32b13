// The program. Until the windows exist it starts the game core without them: the start-up runs
// in the program folder (the current folder), the login answers at once as Alpha with
// five-minute quarters, the first heartbeat plays the first game day, and the program says what
// it did and ends.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/format.h"
#include "data/services.h"
#include "data/text_helpers.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/startup.h"

namespace {

// The windows' part of start-up, told on the console.
class ConsoleHooks : public krvg::NullUiHooks {
 public:
  int RunIntroductionAndLogin() override {
    std::printf("Login: corporation Alpha, five-minute quarters.\n");
    return 0;
  }
  void ShowStartupMessage(const std::string& text) override {
    if (!text.empty()) std::printf("%s\n", text.c_str());
  }
  void AnnounceLogin(const std::string& message, const std::string& title) override {
    std::printf("%s: %s\n", title.c_str(), message.c_str());
  }
  void EndProgram(const std::string& message, int exitStatus) override {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
};

}  // namespace

int main() {
  krvg::GameContext ctx;
  ctx.AppFolder = std::filesystem::current_path();
  ConsoleHooks hooks;
  ctx.SetHooks(&hooks);

  std::printf("The Korvalen Game: starting in %s\n", ctx.AppFolder.string().c_str());
  if (!krvg::Main(ctx)) return ctx.ExitStatus;

  krvg::Timer3Tick(ctx);
  if (!ctx.ClockRunning) return ctx.ExitStatus != 0 ? ctx.ExitStatus : 1;
  std::printf("The clock is running: quarter %d, game date %s, its slot from %s %s to %s %s.\n",
              ctx.CurrentQuarter,
              krvg::FormatDate(ctx.GameDate, "dd.mm.yyyy").c_str(),
              krvg::FormatDateDMY(krvg::QuarterStartTimes(ctx, 0)).c_str(),
              krvg::FormatTimeHMS(krvg::QuarterStartTimes(ctx, 0)).c_str(),
              krvg::FormatDateDMY(krvg::QuarterEndTimes(ctx, 0)).c_str(),
              krvg::FormatTimeHMS(krvg::QuarterEndTimes(ctx, 0)).c_str());
  std::printf("The windows are not built yet; the program ends here.\n");
  return 0;
}
