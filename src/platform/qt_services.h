// The desktop's own message boxes, sound, music, mouse pointer and program end.
#pragma once

#include <filesystem>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/platform_services.h"
#include "platform/xlsx_writer.h"

class QSoundEffect;
class QMediaPlayer;
class QAudioOutput;

namespace krvg {

// When a box closes, the window it was asked over gets the keys back, at its key catcher.
class QtMessageBox : public IMessageBox {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;

 private:
  // The window of the last box, for a box asked before the desktop has made it active again.
  QPointer<QWidget> lastOwner_;
};

class QtSoundPlayer : public ISoundPlayer {
 public:
  explicit QtSoundPlayer(std::filesystem::path appFolder);
  ~QtSoundPlayer() override;
  void PlaySound(int sound) override;

 private:
  std::filesystem::path appFolder_;
  std::unique_ptr<QSoundEffect> effect_;
};

class QtMusicPlayer : public IMusicPlayer {
 public:
  QtMusicPlayer();
  ~QtMusicPlayer() override;
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Close() override;
  int Mode() const override;

 private:
  bool Ensure();
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  bool opened_ = false;
};

class QtCursor : public ICursor {
 public:
  void SetMousePointer(int pointer) override;
  int MousePointer() const override { return pointer_; }

 private:
  int pointer_ = vbDefault;
};

class QtProgramExit : public IProgramExit {
 public:
  [[noreturn]] void EndProgram(int status) override;
};

// The real services of the running program, owned in one place.
class QtPlatformServices {
 public:
  explicit QtPlatformServices(const std::filesystem::path& appFolder);
  PlatformServices Services();

  QtMessageBox MessageBox;
  QtSoundPlayer Sound;
  QtMusicPlayer Music;
  QtCursor Cursor;
  QtProgramExit Exit;
  QtDesktopOpener Desktop;
};

}  // namespace krvg
