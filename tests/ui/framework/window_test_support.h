// What a window test needs: one QApplication for the whole test binary (made on first use), a
// fresh game in a temporary program folder on a fake clock, the recording desktop services and
// a window environment with every window class standing in as a RecordingForm. Header only, so the
// test binaries of the other window groups can use it too.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "engine/game_context.h"
#include "platform/flex_grid.h"
#include "support/desktop/fake_services.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/windows/recording_form.h"
#include "ui/framework/qt_ui_hooks.h"
#include "ui/framework/window_environment.h"

namespace krvg::testing {

inline void EnsureTestApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "krvg_window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Makes the application before any member that needs it.
struct TestApplicationGuard {
  TestApplicationGuard() { EnsureTestApplication(); }
};

// While it stands, no timer of the program moves anything by itself: the ticks of every QTimer reach
// nobody, so what a window moves on its own clock (the login widening as it opens, the calendar's
// page turning, the ships and the aircraft of the transport scene, the main window's clocks) stays
// as it stood until the test runs a step of it itself. A test that turns the event loop and then
// looks at a window sees the same on a busy machine as on an idle one; without it, what a look
// after a few turns of the loop finds depends on how much time those turns took.
class TimersHeld : public QObject {
 public:
  TimersHeld() { QCoreApplication::instance()->installEventFilter(this); }
  ~TimersHeld() override { QCoreApplication::instance()->removeEventFilter(this); }
  TimersHeld(const TimersHeld&) = delete;
  TimersHeld& operator=(const TimersHeld&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr;
  }
};

// The desktop's window of a game window (the scroll area that holds it where it scrolls), and the
// window the desktop is told it is shown over, which it keeps it above; nullptr for none. The
// desktop reads an owner only from a window of the dialog kind.
inline QWindow* DesktopWindowOf(const QWidget* window) { return window->window()->windowHandle(); }
inline QWindow* OwnerOf(const QWidget* window) {
  const QWindow* own = DesktopWindowOf(window);
  return own && own->type() == Qt::Dialog ? own->transientParent() : nullptr;
}

// The back and text colours of a grid cell (the cell becomes the current one).
inline uint32_t CellBack(FlexGrid* grid, int row, int col) {
  grid->SetRow(row);
  grid->SetCol(col);
  return grid->CellBackColor();
}
inline uint32_t CellFore(FlexGrid* grid, int row, int col) {
  grid->SetRow(row);
  grid->SetCol(col);
  return grid->CellForeColor();
}

// The middle of a grid cell in the pixels of the grid's view, where the player points at it.
inline QPoint CellMiddle(const FlexGrid* grid, int row, int col) {
  return QPoint(grid->ColLeftPixels(col) + grid->ColWidthPixels(col) / 2,
                grid->RowTopPixels(row) + grid->RowHeightPixels(row) / 2);
}

// A real mouse press (or release) on a grid cell, at its middle as the player's pointer gives it;
// the cell must show.
inline void MouseOnCell(FlexGrid* grid, int row, int col, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at(CellMiddle(grid, row, col));
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &event);
}

// A real left click on a control, at its middle.
inline void ClickOn(QWidget* control) {
  const QPointF at(control->width() / 2, control->height() / 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  }
}

// Design pictures (Images/<name>.png) of distinct content, each a small square of its own colour,
// so that a test can tell which picture a control shows. A folder without them gives every
// control the same empty picture.
inline void PaintDesignPictures(const std::filesystem::path& appFolder, std::initializer_list<const char*> names) {
  std::filesystem::create_directories(appFolder / "Images");
  int hue = 0;
  for (const char* name : names) {
    QImage square(8, 8, QImage::Format_RGB32);
    square.fill(QColor::fromHsv(hue, 255, 255));
    hue = (hue + 47) % 360;
    square.save(QString::fromStdString((appFolder / "Images" / (std::string(name) + ".png")).string()));
  }
}

// A fresh game in a temporary program folder, its windows on fake platform services with a screen
// of the given size; game 40909 (1 January 2012) at 14:30:10 on the fake clock unless a test sets
// another.
struct FreshGameWindows {
  FreshGameWindows() { SetUpGame(); }
  explicit FreshGameWindows(ScreenMetrics screen) : fakes(screen) { SetUpGame(); }
  ~FreshGameWindows() {
    game.SetHooks(nullptr);
    // Windows unloaded during the test are destroyed once control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  FreshGameWindows(const FreshGameWindows&) = delete;
  FreshGameWindows& operator=(const FreshGameWindows&) = delete;

  TestApplicationGuard application;
  TempFolder folder;
  FakeClock clock{40909.0 + (14 * 3600 + 30 * 60 + 10) / 86400.0};
  GameContext game;
  FakePlatformServices fakes;
  WindowEnvironment env{game, fakes.Services()};
  QtUiHooks hooks{env};

 private:
  void SetUpGame() {
    game.AppFolder = folder.path();
    game.SetClock(&clock);
    game.SetHooks(&hooks);
  }
};

// The framework's windows with stand-ins for the others.
class WindowTest : public ::testing::Test, protected FreshGameWindows {
 protected:
  WindowTest() {
    env.PopupMenu = [this](QMenu&) { ++menusPoppedUp; };
    RegisterStandInWindows(env, journal);
  }

  // The window of a class as a stub (nullptr when it is another kind or not there).
  RecordingForm* Stub(const char* className) { return dynamic_cast<RecordingForm*>(env.Registry.Existing(className)); }
  // Shows a window and makes it current, as a menu would.
  Form* Open(const char* className) {
    Form* form = env.Registry.Instance(className);
    env.Registry.SetCurrentForm(form);
    env.Registry.Show(form);
    return form;
  }

  std::shared_ptr<CallJournal> journal = std::make_shared<CallJournal>();
  int menusPoppedUp = 0;
};

}  // namespace krvg::testing
