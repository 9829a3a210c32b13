// What the windows ask of the desktop beyond their own controls: message boxes, sound effects,
// the introduction's music, the mouse pointer, the screen and the end of the program. Each is an
// interface with a Qt implementation (qt_services.h) and a recording fake (tests/support/desktop), so
// window tests script the player's answers and read what was shown and heard instead of
// blocking on a dialog or an audio device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/screen_metrics.h"

namespace krvg {

class IDesktopOpener;  // xlsx_writer.h

// ---- message boxes -------------------------------------------------------------------------
// The style argument adds up one button set, one icon and one default button, as the windows
// write it (vbYesNo + vbQuestion + vbDefaultButton2).
enum VbMsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbMsgBoxSetForeground = 65536,
};

// The answers.
enum VbMsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// The parts of a style value.
inline int MsgBoxButtons(int style) { return style & 0x0F; }
inline int MsgBoxIcon(int style) { return style & 0x70; }
// 1, 2 or 3: which button is the default (counted from the left).
inline int MsgBoxDefaultButton(int style) { return ((style >> 8) & 0x03) + 1; }

// The answers a button set offers, left to right (up to three; unused entries are 0), and the
// answer of its default button. An unknown button set is treated as OK alone.
struct MsgBoxAnswers {
  int count = 0;
  int answers[3] = {0, 0, 0};
};
MsgBoxAnswers MsgBoxButtonAnswers(int style);
int MsgBoxDefaultAnswer(int style);

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Shows a modal box and returns the answer (vbOK, vbCancel, vbYes, vbNo, ...). Texts are the
  // game's (code page 1252 or UTF-8, see game_text.h). An empty title shows the program's name.
  virtual int MsgBox(const std::string& prompt, int style = vbOKOnly,
                     const std::string& title = std::string()) = 0;
};

// ---- sound effects -------------------------------------------------------------------------
// Sound n is the file "s" & n & ".krvg" in the program folder (WAV content). Playing returns at
// once; a new sound cuts off the one still playing. A missing or unreadable file, a missing
// audio device or a machine without sound play nothing and report nothing. Whether the player
// has switched sounds off is the caller's concern (the windows check it before they ask).
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(int sound) = 0;
};

// The file of sound n under the program folder.
std::filesystem::path SoundEffectPath(const std::filesystem::path& appFolder, int sound);

// ---- music ---------------------------------------------------------------------------------
// The introduction's music player, driven like a multimedia control: Open a file, Play it, ask
// its Mode, Close it.
constexpr int kMciModeNotOpen = 524;
constexpr int kMciModeStop = 525;
constexpr int kMciModePlay = 526;

class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;
  virtual void Open(const std::filesystem::path& file) = 0;
  virtual void Play() = 0;
  virtual void Close() = 0;
  // kMciModePlay while the music is heard, kMciModeStop otherwise: after the end, after Close,
  // and whenever the file or the audio device is missing (nothing can be heard then).
  virtual int Mode() const = 0;
};

// ---- mouse pointer -------------------------------------------------------------------------
enum VbMousePointer : int {
  vbDefault = 0,
  vbArrow = 1,
  vbHourglass = 11,
};

// Screen.MousePointer: the pointer over every window of the program.
class ICursor {
 public:
  virtual ~ICursor() = default;
  virtual void SetMousePointer(int pointer) = 0;
  virtual int MousePointer() const = 0;
};

// ---- end of the program --------------------------------------------------------------------
class IProgramExit {
 public:
  virtual ~IProgramExit() = default;
  // Ends the program at once with the exit status (0 for a normal end). Nothing is saved.
  virtual void EndProgram(int status) = 0;
};

// ---- all of them together ------------------------------------------------------------------
// What a window gets: references to the services the program (or a test) owns.
struct PlatformServices {
  IMessageBox& MessageBox;
  ISoundPlayer& Sound;
  IMusicPlayer& Music;
  ICursor& Cursor;
  IProgramExit& Exit;
  ScreenMetrics Screen;
  // Shows a file (a spreadsheet workbook) in the desktop's own application; none in a program
  // that shows nothing.
  IDesktopOpener* Desktop = nullptr;
};

}  // namespace krvg
