// Recording stand-ins for the desktop services, for tests of windows and of anything else that
// shows a message, plays a sound or ends the program. They never block and never touch a device.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_services.h"
#include "platform/xlsx_writer.h"

namespace krvg {

struct MessageBoxCall {
  std::string Title;
  std::string Prompt;
  int Style = 0;
  int Buttons = 0;        // vbOKOnly, vbYesNo, ...
  int Icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
  int DefaultButton = 1;  // 1, 2 or 3
  int Answer = 0;         // what the box returned
};

// Answers with the scripted answers in order; once they are used up, with the box's default
// button (as a player pressing Enter would).
class FakeMessageBox : public IMessageBox {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;

  void ScriptAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxCall>& Calls() const { return calls_; }
  const MessageBoxCall& Last() const { return calls_.back(); }
  size_t Count() const { return calls_.size(); }
  void Clear() { calls_.clear(); answers_.clear(); }

  // Runs while the box is "open", before it answers: the game goes on meanwhile (timers fire),
  // and a test can make that happen here.
  std::function<void(const MessageBoxCall&)> WhileOpen;
  // The box stands on the screen while it is open, a modal window as the desktop's box is: the
  // game's windows take no click meanwhile, and a release the player gives then is the box's.
  bool OnScreen = false;

 private:
  std::deque<int> answers_;
  std::vector<MessageBoxCall> calls_;
};

class FakeSoundPlayer : public ISoundPlayer {
 public:
  void PlaySound(int sound) override { Played.push_back(sound); }
  std::vector<int> Played;
};

// Plays "until told otherwise": Open and Play make the mode 526 (playing) when the opened file
// exists, FinishMusic makes it 525 (stopped), as does Close.
class FakeMusicPlayer : public IMusicPlayer {
 public:
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Close() override;
  int Mode() const override { return mode_; }

  void FinishMusic() { mode_ = kMciModeStop; }
  std::vector<std::string> Commands;  // "Open <file>", "Play", "Close"

 private:
  bool playable_ = false;
  int mode_ = kMciModeStop;
};

// Records the files it was asked to open and answers with Answer; opens nothing.
class FakeDesktopOpener final : public IDesktopOpener {
 public:
  bool OpenWithDefaultApplication(const std::filesystem::path& file) override {
    Opened.push_back(file);
    return Answer;
  }
  std::vector<std::filesystem::path> Opened;
  bool Answer = true;
};

class FakeCursor : public ICursor {
 public:
  void SetMousePointer(int pointer) override {
    pointer_ = pointer;
    History.push_back(pointer);
  }
  int MousePointer() const override { return pointer_; }
  std::vector<int> History;

 private:
  int pointer_ = vbDefault;
};

// Records the request to end; the caller goes on (a test checks what it did before).
class FakeProgramExit : public IProgramExit {
 public:
  void EndProgram(int status) override {
    if (!Status) Status = status;
    ++Calls;
  }
  std::optional<int> Status;  // the status of the first request
  int Calls = 0;
};

// All fakes together, on a 1366 x 768 screen at 96 dpi unless a test gives another.
class FakePlatformServices {
 public:
  explicit FakePlatformServices(ScreenMetrics screen = ScreenMetrics(1366, 768)) : Screen(screen) {}
  PlatformServices Services() { return PlatformServices{MessageBox, Sound, Music, Cursor, Exit, Screen, &Desktop}; }

  FakeMessageBox MessageBox;
  FakeSoundPlayer Sound;
  FakeMusicPlayer Music;
  FakeCursor Cursor;
  FakeProgramExit Exit;
  ScreenMetrics Screen;
  FakeDesktopOpener Desktop;
};

}  // namespace krvg
