/*
 * Runs the leave-game dialogue. It asks the quit question under a wait pointer; on Yes it runs
 * four closing steps in order: stop the clock, make the introduction current, tag it, show it. A
 * step failing with a permission or file-access error is retried after a random pause. Any other
 * failure ends the program at once.
 */
#include "ui/main/quitting.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include <QWidget>

#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"
#include "ui/main/intro.h"
#include "ui/main/intro_logic.h"
#include "ui/main/quitting_logic.h"

namespace krvg {

namespace {

// The error number a failed closing step stands for: a denied permission (70), a path or file
// that cannot be reached (75), or 0 for anything else.
int ErrorNumberOf(const std::exception& e) {
  const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e);
  const auto* sys = dynamic_cast<const std::system_error*>(&e);
  // Exceptions outside the system-error family come out as 0, which ClassifyQuitFailure turns into
  // an immediate end.
  if (!fs && !sys) return 0;
  const std::error_code code = fs ? fs->code() : sys->code();
  if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) return kErrPermissionDenied;
  // Any system error code other than a denied permission counts as a path or file access failure,
  // so the step is retried.
  return kErrPathFileAccess;
}

void SetWindowPointer(QWidget* window, Qt::CursorShape shape) {
  if (window) window->setCursor(shape);
}

}  // namespace

int QuitGame(WindowEnvironment& env, QWidget* mainWindow) {
  SetWindowPointer(mainWindow, Qt::WaitCursor);
  PlaySoundEffect(env, 6);
  const int answer = env.Platform.MessageBox.MsgBox(QuitQuestion(), kQuitStyle, kQuitTitle);
  if (answer != kQuitAnswerYes) {
    env.Platform.Cursor.SetMousePointer(vbArrow);
    SetWindowPointer(mainWindow, Qt::ArrowCursor);
    return answer;
  }

  FormRegistry& registry = env.Registry;
  Form* intro = nullptr;
  // The order matters: intro is set by the second step and used by the last two, and the Tag must
  // be in place before the window shows.
  const std::function<void()> steps[] = {
      [&] { env.Game.ClockRunning = false; },
      [&] {
        intro = registry.Instance(kIntroClass);
        registry.SetCurrentForm(intro);
      },
      [&] { intro->SetTag(kIntroTagEnd); },
      [&] {
        if (auto* closing = dynamic_cast<Intro*>(intro))
          closing->ShowModally();
        else
          registry.Show(intro);
      },
  };
  for (const auto& step : steps) {
    // A failing step runs again from its start until it succeeds or fails in a way that ends the
    // program.
    for (;;) {
      try {
        step();
        break;
      } catch (const std::exception& e) {
        if (ClassifyQuitFailure(ErrorNumberOf(e)) == QuitFailure::End) {
          EndProgram(env, e.what(), "Quit");
          SetWindowPointer(mainWindow, Qt::ArrowCursor);
          return answer;
        }
        env.Platform.Cursor.SetMousePointer(vbHourglass);
        WaitSeconds(env, QuitRetryPauseSeconds(env.Game.Random().Next()));
        env.Platform.Cursor.SetMousePointer(vbArrow);
      }
    }
  }
  env.Platform.Cursor.SetMousePointer(vbArrow);
  SetWindowPointer(mainWindow, Qt::ArrowCursor);
  return answer;
}

}  // namespace krvg
