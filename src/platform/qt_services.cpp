#include "platform/qt_services.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QSpacerItem>
#include <QUrl>

#include "data/files.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"

namespace krvg {

namespace {

bool HaveAudioOutput() {
  if (QCoreApplication::instance() == nullptr) return false;
  return !QMediaDevices::audioOutputs().isEmpty();
}

QUrl FileUrl(const std::filesystem::path& file) {
  return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

QMessageBox::StandardButton ButtonFor(int answer) {
  switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

}  // namespace

// ---- message box ---------------------------------------------------------------------------

int QtMessageBox::MsgBox(const std::string& prompt, int style, const std::string& title) {
  QWidget* active = QApplication::activeWindow();
  if (active && !qobject_cast<QMessageBox*>(active)) lastOwner_ = active;
  const QPointer<QWidget> owner = lastOwner_ && lastOwner_->isVisible() ? lastOwner_.data() : nullptr;
  QMessageBox box(owner.data());
  box.setWindowTitle(title.empty() ? QStringLiteral("KRVG") : GameTextToQString(title));
  // The game breaks its lines with carriage return and line feed.
  QString text = GameTextToQString(prompt);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Always as plain text: a prompt carries names from the game's files (markets, products,
  // corporations, file paths), and a box left to guess would read one that looks like markup as
  // a page and load the pictures it names from anywhere on the disk.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  switch (MsgBoxIcon(style)) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  const MsgBoxAnswers answers = MsgBoxButtonAnswers(style);
  QMessageBox::StandardButtons buttons;
  for (int i = 0; i < answers.count; ++i) buttons |= ButtonFor(answers.answers[i]);
  box.setStandardButtons(buttons);
  box.setDefaultButton(ButtonFor(MsgBoxDefaultAnswer(style)));
  // Esc answers Cancel where there is a Cancel button, OK where OK is the only one, and No to a
  // Yes/No question (the cautious answer).
  int escape = 0;
  for (int i = 0; i < answers.count; ++i) {
    if (answers.answers[i] == vbCancel) escape = vbCancel;
  }
  if (answers.count == 1) escape = answers.answers[0];
  if (MsgBoxButtons(style) == vbYesNo) escape = vbNo;
  if (escape != 0) box.setEscapeButton(ButtonFor(escape));
  if (style & vbMsgBoxSetForeground) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  // The window manager writes the title in bold between the box's icon and its buttons: a short
  // question under a long title ("Are you really sure?" under "Execute Transport") would leave the
  // box too narrow for it, and the title would be cut short. The box is made wide enough
  // (in its final layout: setting the icon or the buttons lays it out anew).
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  constexpr int kTitleBarRoom = 140;  // the frame's icon and buttons, in pixels
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  const int clicked = box.exec();
  GiveKeysBackTo(owner.data());
  switch (clicked) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return escape != 0 ? escape : MsgBoxDefaultAnswer(style);
  }
}

// ---- sound effects -------------------------------------------------------------------------

QtSoundPlayer::QtSoundPlayer(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlaySound(int sound) {
  // Whatever comes of the new sound, the old one stops: the new request replaces it.
  if (effect_) effect_->stop();
  std::error_code ec;
  const std::filesystem::path file = GamePath(appFolder_, "s" + std::to_string(sound) + ".krvg");
  if (!std::filesystem::is_regular_file(file, ec)) return;
  if (!HaveAudioOutput()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  const QUrl url = FileUrl(file);
  if (effect_->source() != url) effect_->setSource(url);
  effect_->play();  // starts once the file is loaded when it is not yet
}

// ---- music ---------------------------------------------------------------------------------

QtMusicPlayer::QtMusicPlayer() = default;
QtMusicPlayer::~QtMusicPlayer() = default;

bool QtMusicPlayer::Ensure() {
  if (player_) return true;
  if (QCoreApplication::instance() == nullptr) return false;
  output_ = std::make_unique<QAudioOutput>();
  player_ = std::make_unique<QMediaPlayer>();
  player_->setAudioOutput(output_.get());
  return true;
}

void QtMusicPlayer::Open(const std::filesystem::path& file) {
  opened_ = false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  if (!HaveAudioOutput() || !Ensure()) return;
  player_->stop();
  player_->setSource(FileUrl(file));
  opened_ = true;
}

void QtMusicPlayer::Play() {
  if (!opened_ || !player_) return;
  player_->setPosition(0);
  player_->play();
}

void QtMusicPlayer::Close() {
  if (player_) {
    player_->stop();
    player_->setSource(QUrl());
  }
  opened_ = false;
}

int QtMusicPlayer::Mode() const {
  if (!opened_ || !player_) return kMciModeStop;
  if (player_->error() != QMediaPlayer::NoError) return kMciModeStop;
  return player_->playbackState() == QMediaPlayer::PlayingState ? kMciModePlay : kMciModeStop;
}

// ---- mouse pointer -------------------------------------------------------------------------

void QtCursor::SetMousePointer(int pointer) {
  pointer_ = pointer;
  if (QGuiApplication::instance() == nullptr) return;
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  Qt::CursorShape shape;
  switch (pointer) {
    case 1: shape = Qt::ArrowCursor; break;
    case 2: shape = Qt::CrossCursor; break;
    case 3: shape = Qt::IBeamCursor; break;
    case 5: case 15: shape = Qt::SizeAllCursor; break;
    case 6: shape = Qt::SizeBDiagCursor; break;
    case 7: shape = Qt::SizeVerCursor; break;
    case 8: shape = Qt::SizeFDiagCursor; break;
    case 9: shape = Qt::SizeHorCursor; break;
    case 10: shape = Qt::UpArrowCursor; break;
    case 11: shape = Qt::WaitCursor; break;
    case 12: shape = Qt::ForbiddenCursor; break;
    case 13: shape = Qt::BusyCursor; break;
    case 14: shape = Qt::WhatsThisCursor; break;
    default: return;  // 0 and the window's own pointers: each control shows its own
  }
  QGuiApplication::setOverrideCursor(QCursor(shape));
}

// ---- end of the program --------------------------------------------------------------------

void QtProgramExit::EndProgram(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

// ---- together ------------------------------------------------------------------------------

QtPlatformServices::QtPlatformServices(const std::filesystem::path& appFolder) : Sound(appFolder) {}

PlatformServices QtPlatformServices::Services() {
  return PlatformServices{MessageBox, Sound, Music, Cursor, Exit, ScreenMetrics::FromPrimaryScreen(), &Desktop};
}

}  // namespace krvg
