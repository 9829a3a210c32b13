// The program: the real desktop services, the windows and the one game, started in the program
// folder (the current folder). Start-up runs first; then the game lives in the window and timer
// events until the player quits.
#include <filesystem>

#include <QApplication>

#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "engine/startup.h"
#include "platform/qt_services.h"
#include "app/program_windows.h"
#include "ui/framework/window_environment.h"
#include "ui/main/help_window.h"
#include "ui/main/main_hooks.h"
#include "ui/main/main_services.h"
#include "ui/main/regional_settings.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("The Korvalen Game");
  application.setQuitOnLastWindowClosed(false);

  krvg::GameContext game;
  game.AppFolder = std::filesystem::current_path();
  krvg::QtPlatformServices platform(game.AppFolder);
  krvg::WindowEnvironment env(game, platform.Services());
  // The picture store is loaded first, and with it the check of the number symbols.
  krvg::LoadSharedPictures(env);
  if (!krvg::CheckRegionalSettings(env)) return 1;

  krvg::QtPrinterSetup printer;
  krvg::HelpWindow help;
  krvg::ProgramWindowServices services;
  services.Main.Printer = &printer;
  services.Main.Help = &help;
  krvg::SetUpProgramWindows(env, services);

  krvg::MainWindowHooks hooks(env);
  game.SetHooks(&hooks);
  if (!krvg::Main(game)) return game.ExitStatus;
  const int status = application.exec();
  krvg::ReleaseDataFiles(game);
  game.SetHooks(nullptr);
  return status;
}
