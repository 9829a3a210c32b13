/*
 * Registers the communication group's windows with the environment's registry, giving each window
 * only the services it uses. The browser's factory captures one shared BrowserValues, so every
 * browser the registry creates works on the same values.
 */
#include "ui/communication/register_windows.h"

#include <memory>

#include "ui/communication/browser_window.h"
#include "ui/communication/comments_window.h"
#include "ui/communication/flash_window.h"
#include "ui/communication/gazette_window.h"
#include "ui/communication/memo_window.h"
#include "ui/framework/window_environment.h"

namespace krvg::ui_communication {

void RegisterWindows(WindowEnvironment& env, CommunicationServices services) {
  RegisterMemoWindows(env);
  RegisterGazetteWindow(env);
  RegisterCommentsWindow(env, services.Printer);
  RegisterFlashWindow(env);
  // The browser's public values live as long as the game, across the window's openings.
  auto values = std::make_shared<BrowserValues>();
  // The page view factory is moved into the lambda, so services.PageViews is empty afterwards. The
  // factory is copied into each frmBrowser built.
  env.Registry.RegisterClass(kBrowserClass, [values, views = std::move(services.PageViews)](WindowEnvironment& e) {
    return std::make_unique<frmBrowser>(e, values, views);
  });
}

}  // namespace krvg::ui_communication
