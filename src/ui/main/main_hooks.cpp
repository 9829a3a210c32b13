/*
 * Carries the engine's start-up and timer calls over to the main window found in the window
 * registry, or to the environment's services. Every call aimed at the window looks the window up
 * again and does nothing when there is none. The pointer, memos, sounds, logo and program end go
 * straight to the environment.
 */
#include "ui/main/main_hooks.h"

#include "platform/pictures.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"
#include "ui/main/intro.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

KRVGDemo* MainWindowHooks::Main() {
  // The dynamic_cast yields null unless the registered instance really is a KRVGDemo, so callers
  // test the pointer before use.
  return dynamic_cast<KRVGDemo*>(env_.Registry.Instance(kMainWindowClass));
}

// Both tests are needed: the class must be registered and its instance must be an Intro. Otherwise
// no login runs, and the fixed LoginSpeedOption is returned as the answer.
int MainWindowHooks::RunIntroductionAndLogin() {
  // The introduction with the login inside it, when the program has them.
  if (env_.Registry.IsRegistered(kIntroClass) && dynamic_cast<Intro*>(env_.Registry.Instance(kIntroClass)))
    return RunIntroduction(env_);
  return LoginSpeedOption;
}

void MainWindowHooks::ShowMainWindow() {
  KRVGDemo* main = Main();
  if (!main) return;
  // The window becomes the current form before it is shown.
  env_.Registry.SetCurrentForm(main);
  env_.Registry.Show(main);
}

void MainWindowHooks::SelectScreenUpdateOption(int index) {
  if (KRVGDemo* main = MainWindowOf(env_)) main->SelectScreenUpdateOption(index);
}

void MainWindowHooks::SetBusyPointer(bool busy) {
  env_.Platform.Cursor.SetMousePointer(busy ? vbHourglass : vbArrow);
}

void MainWindowHooks::ShowStartupMessage(const std::string& text) {
  if (KRVGDemo* main = Main()) main->ShowStartupMessage(text);
}

void MainWindowHooks::ShowGazetteIcon() {
  if (KRVGDemo* main = Main()) main->ShowGazetteIcon();
}

void MainWindowHooks::ListMemoInbox(uint8_t corporation) { env_.Memos.ListMemoInbox(corporation); }

void MainWindowHooks::PlaySoundEffect(uint8_t sound) { krvg::PlaySoundEffect(env_, sound); }

void MainWindowHooks::AnnounceLogin(const std::string& message, const std::string& title) {
  // The message box comes first, so the logo appears only after the player has dismissed the
  // notice.
  env_.Platform.MessageBox.MsgBox(message, vbOKOnly | vbMsgBoxSetForeground, title);
  if (KRVGDemo* main = MainWindowOf(env_)) main->ShowLogo();
}

void MainWindowHooks::LoadCorporationLogo(const std::string& file) {
  // A missing or damaged logo shows no picture; the game goes on.
  env_.Pictures.Logo = LoadPictureFile(file);
}

void MainWindowHooks::RefreshClockPanel() {
  if (KRVGDemo* main = MainWindowOf(env_)) main->RefreshClockPanel();
}

void MainWindowHooks::RefreshLogoAndMemoIcons() {
  if (KRVGDemo* main = MainWindowOf(env_)) main->RefreshLogoAndMemoIcons();
}

void MainWindowHooks::EndProgram(const std::string& message, int exitStatus) {
  // The fault is reported first, because EndProgram exits with the given status.
  TellGameFault(env_, message);
  env_.Platform.Exit.EndProgram(exitStatus);
}

}  // namespace krvg
