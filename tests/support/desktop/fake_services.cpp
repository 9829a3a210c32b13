/*
 * Each message box call is recorded with its style split into buttons, icon and default button.
 * The WhileOpen hook runs, wrapped by a modal Qt dialog when OnScreen is set. The box then answers
 * with the next scripted answer or the style's default answer. The music player logs every command
 * and reports playing only after Play on a file that existed when it was opened.
 */
#include "support/desktop/fake_services.h"

#include <QDialog>
#include <QString>

namespace krvg {

int FakeMessageBox::MsgBox(const std::string& prompt, int style, const std::string& title) {
  MessageBoxCall call;
  call.Title = title;
  call.Prompt = prompt;
  call.Style = style;
  call.Buttons = MsgBoxButtons(style);
  call.Icon = MsgBoxIcon(style);
  call.DefaultButton = MsgBoxDefaultButton(style);
  if (OnScreen) {
    QDialog box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (WhileOpen) WhileOpen(call);
    box.hide();
  } else if (WhileOpen) {
    WhileOpen(call);
  }
  // Scripted answers are used first and in the order they were given, one per box.
  if (!answers_.empty()) {
    call.Answer = answers_.front();
    answers_.pop_front();
  } else {
    call.Answer = MsgBoxDefaultAnswer(style);
  }
  calls_.push_back(call);
  return call.Answer;
}

void FakeMusicPlayer::Open(const std::filesystem::path& file) {
  Commands.push_back("Open " + file.string());
  std::error_code ec;
  // The error_code overload turns a missing or unreadable path into false instead of throwing.
  playable_ = std::filesystem::is_regular_file(file, ec);
  mode_ = kMciModeStop;
}

void FakeMusicPlayer::Play() {
  Commands.push_back("Play");
  mode_ = playable_ ? kMciModePlay : kMciModeStop;
}

void FakeMusicPlayer::Close() {
  Commands.push_back("Close");
  playable_ = false;
  mode_ = kMciModeStop;
}

}  // namespace krvg
