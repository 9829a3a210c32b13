// Leaving the game: the question, the stopped clock and the closing sequence.
#include <filesystem>
#include <system_error>

#include "ui/framework/form_services.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/intro.h"
#include "ui/main/quitting.h"

namespace krvg::testing {
namespace {

// Each test starts with the clock running and the main window open. The fixture's WaitWhileModal
// hook replaces the modal wait of the introduction window.
class QuitTest : public WindowTest {
 protected:
  QuitTest() {
    IntroServices services;
    // Records the class name of every window shown modally. While failuresBeforeShowing is above
    // zero it throws a permission-denied filesystem error, so the first N showings fail and the
    // later ones go through.
    services.WaitWhileModal = [this](Form& form) {
      modalWindows.push_back(form.ClassName());
      if (failuresBeforeShowing > 0) {
        --failuresBeforeShowing;
        throw std::filesystem::filesystem_error("the closing picture is locked", failure);
      }
    };
    RegisterIntroWindows(env, services);
    game.SetRandom(&random);
    game.ClockRunning = true;
    for (int i = 0; i < 200; ++i) random.Push(0.0);  // pauses of 2 seconds; the tokens in a corner
    main = Open("KRVGDemo");
  }

  Form* main = nullptr;
  ScriptedRandom random;
  std::vector<std::string> modalWindows;
  int failuresBeforeShowing = 0;
  // This error code is carried by each thrown filesystem error, and the quitting code treats that
  // kind of failure as one to retry.
  std::error_code failure = std::make_error_code(std::errc::permission_denied);
};

TEST_F(QuitTest, AsksWithNoAsTheDefaultAndNoKeepsTheClockRunning) {
  fakes.MessageBox.ScriptAnswer(vbNo);
  EXPECT_EQ(QuitGame(env, main), vbNo);
  ASSERT_EQ(fakes.Sound.Played, std::vector<int>{6});
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  const MessageBoxCall& box = fakes.MessageBox.Last();
  EXPECT_EQ(box.Prompt, "You are now about to leave KRVG.\r\n\r\nIs this your intention?");
  EXPECT_EQ(box.Title, "Closing KRVG");
  EXPECT_EQ(box.Buttons, vbYesNo);
  EXPECT_EQ(box.Icon, vbQuestion);
  // Button 2 of a Yes/No box is No, so pressing Enter straight away declines.
  EXPECT_EQ(box.DefaultButton, 2);
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_FALSE(env.Registry.IsLoaded("Intro"));
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbArrow);
  EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
  // Enter at once answers No as well, and every time it is asked again.
  EXPECT_EQ(QuitGame(env, main), vbNo);
  EXPECT_EQ(fakes.MessageBox.Count(), 2u);
  EXPECT_TRUE(game.ClockRunning);
}

TEST_F(QuitTest, YesStopsTheClockAndShowsTheIntroductionsClosingSequence) {
  fakes.MessageBox.ScriptAnswer(vbYes);
  EXPECT_EQ(QuitGame(env, main), vbYes);
  EXPECT_FALSE(game.ClockRunning);
  Form* intro = env.Registry.Existing("Intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->Tag(), "end");
  EXPECT_EQ(env.Registry.CurrentForm(), intro);
  EXPECT_EQ(modalWindows, std::vector<std::string>{"Intro"});
  EXPECT_TRUE(intro->isModal());
  // The introduction is owned by the desktop window of the main form, not by the main form itself.
  EXPECT_EQ(OwnerOf(intro), DesktopWindowOf(main));
  EXPECT_EQ(dynamic_cast<Intro*>(intro)->Mode, IntroMode::Tokens);
  EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QuitTest, LockedFilesAreTriedAgainAfterAPauseOtherFailuresEndTheProgram) {
  fakes.MessageBox.ScriptAnswer(vbYes);
  failuresBeforeShowing = 2;
  const double before = clock.sleptTotal();
  EXPECT_EQ(QuitGame(env, main), vbYes);
  // Two thrown failures plus the third, successful showing give three recorded modal windows.
  EXPECT_EQ(modalWindows.size(), 3u);
  // Two pauses of two whole seconds on the clock's second hand.
  EXPECT_GE(clock.sleptTotal() - before, 4.0);
  EXPECT_LE(clock.sleptTotal() - before, 6.0);
  EXPECT_FALSE(fakes.Exit.Status);
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbArrow);

  // Anything else ends the program at once.
  fakes.MessageBox.ScriptAnswer(vbYes);
  // The earlier Intro is unloaded and its deferred deletion flushed, so the next QuitGame builds a
  // new one from the failing services.
  env.Registry.Unload("Intro");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  IntroServices failing;
  failing.WaitWhileModal = [](Form&) { throw std::runtime_error("the window system went away"); };
  RegisterIntroWindows(env, failing);
  QuitGame(env, main);
  // A runtime_error is not the retried filesystem kind, so the program exits at once with the
  // error status. The cursor is still back to the arrow.
  EXPECT_EQ(fakes.Exit.Status, kErrorExitStatus);
  EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace krvg::testing
