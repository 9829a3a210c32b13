#include "app/program.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <QApplication>

#include "app/program_windows.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "engine/startup.h"
#include "platform/qt_services.h"
#include "platform/web/web_page_view.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"
#include "ui/communication/browser_window.h"
#include "ui/communication/comments_window.h"
#include "ui/main/help_window.h"
#include "ui/main/main_hooks.h"
#include "ui/main/main_services.h"
#include "ui/main/regional_settings.h"

namespace krvg {

std::optional<std::filesystem::path> ProgramFolder(std::string& fault) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (!error) return folder;
  fault = "The game cannot start: the folder it was started in cannot be read (" + error.message() +
          "). It may have been removed or moved away while the game started. Start the game again from its "
          "program folder.";
  return std::nullopt;
}

int RunProgram(QApplication& application) {
  application.setApplicationName("The Korvalen Game");
  application.setQuitOnLastWindowClosed(false);

  GameContext game;
  std::string fault;
  const std::optional<std::filesystem::path> folder = ProgramFolder(fault);
  if (!folder) {
    std::cerr << fault << std::endl;
    QtMessageBox().MsgBox(fault, vbCritical, "The Korvalen Game");
    return kFileErrorExitStatus;
  }
  game.AppFolder = *folder;
  QtPlatformServices platform(game.AppFolder);
  WindowEnvironment env(game, platform.Services());
  // The picture store is loaded first, and with it the check of the number symbols.
  LoadSharedPictures(env);
  if (!CheckRegionalSettings(env)) return 1;

  QtPrinterSetup printer;
  HelpWindow help;
  ProgramWindowServices services;
  services.Main.Printer = &printer;
  services.Main.Help = &help;
  // A web address in a help page opens in the game's browser, beside the game, through its check.
  help.OpenWebAddress = [&env](const QUrl& url) { OpenBrowserAt(env, url.toString(QUrl::FullyEncoded), false); };
  services.Communication.PageViews = MakeWebPageView;
  QtCommentsPrinter commentsPrinter;
  services.Communication.Printer = &commentsPrinter;
  SetUpProgramWindows(env, services);

  MainWindowHooks hooks(env);
  game.SetHooks(&hooks);
  if (!Main(game)) return game.ExitStatus;
  const int status = RunProgramLoop(env.Registry);
  // The game's own ways out end the program without coming back here; whatever else ends the event
  // loop leaves the files as they do.
  const int closed = CloseGameFiles(env);
  game.SetHooks(nullptr);
  return closed != 0 ? closed : status;
}

}  // namespace krvg
