// The window side of the engine's calls at start-up and from the main window's timers, on top of
// the calls every window takes (QtUiHooks): the main window shown and its progress note, the
// pointer, the sounds, the login notice, the logo, the clock panel, the memo icons and the end
// of the program when the game cannot go on.
#pragma once

#include "ui/framework/qt_ui_hooks.h"

namespace krvg {

class KRVGDemo;

class MainWindowHooks : public QtUiHooks {
 public:
  explicit MainWindowHooks(WindowEnvironment& env) : QtUiHooks(env), env_(env) {}

  // The introduction and the login (intro.h); where they are not registered (window tests), the
  // player logs in at once as Alpha with LoginSpeedOption.
  int RunIntroductionAndLogin() override;
  void ShowMainWindow() override;
  void SelectScreenUpdateOption(int index) override;
  void SetBusyPointer(bool busy) override;
  void ShowStartupMessage(const std::string& text) override;
  void ShowGazetteIcon() override;
  void ListMemoInbox(uint8_t corporation) override;
  void PlaySoundEffect(uint8_t sound) override;
  void AnnounceLogin(const std::string& message, const std::string& title) override;
  void LoadCorporationLogo(const std::string& file) override;
  void RefreshClockPanel() override;
  void RefreshLogoAndMemoIcons() override;
  void EndProgram(const std::string& message, int exitStatus) override;

  // The quarter length the stand-in login answers with.
  int LoginSpeedOption = 2;

 private:
  KRVGDemo* Main();
  WindowEnvironment& env_;
};

}  // namespace krvg
