// The program: the real desktop services, the windows and the one game, started in the program
// folder (the current folder). Start-up runs first; then the game lives in the window and timer
// events until the player quits.
#include <filesystem>

#include <QApplication>

#include "engine/game_context.h"
#include "engine/startup.h"
#include "platform/pictures.h"
#include "platform/qt_services.h"
#include "stand_in_window.h"
#include "ui/framework/window_environment.h"
#include "ui/main/help_window.h"
#include "ui/main/main_hooks.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace {

// The pictures every window takes from the hidden picture store.
void LoadPictureStore(krvg::WindowEnvironment& env) {
  const std::filesystem::path& app = env.Game.AppFolder;
  krvg::SharedPictures& p = env.Pictures;
  p.ManagementIcon = krvg::LoadDesignPicture(app, "management");
  for (size_t i = 0; i < p.IconFrames.size(); ++i)
    p.IconFrames[i] = krvg::LoadDesignPicture(app, "icon_frame" + std::to_string(i));
  for (size_t i = 0; i < p.UnitPictures.size(); ++i)
    p.UnitPictures[i] = krvg::LoadDesignPicture(app, "unit_type" + std::to_string(i));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("The Korvalen Game");
  application.setQuitOnLastWindowClosed(false);

  krvg::GameContext game;
  game.AppFolder = std::filesystem::current_path();
  krvg::QtPlatformServices platform(game.AppFolder);
  krvg::WindowEnvironment env(game, platform.Services());
  LoadPictureStore(env);

  krvg::QtPrinterSetup printer;
  krvg::HelpWindow help;
  krvg::MainWindowServices services;
  services.Printer = &printer;
  services.Help = &help;
  krvg::RegisterStandInWindowsForPlay(env);
  krvg::RegisterMainWindow(env, services);

  krvg::MainWindowHooks hooks(env);
  game.SetHooks(&hooks);
  if (!krvg::Main(game)) return game.ExitStatus;
  const int status = application.exec();
  game.SetHooks(nullptr);
  return status;
}
