/*
 * Tests the flash message text helpers and the Flash window, which game management uses to send a
 * message and which then shows that message as received. ComposeFlashText joins a time line, a
 * heading and a message with CRLF. SplitFlashText cuts only at the first two line breaks, so a
 * heading that holds a break pushes its remainder into the body. The window test acts from inside
 * the main window's WaitWhileModal hook, because the window is application modal and the test can
 * reach it only while it is shown.
 */
#include "ui/communication/flash_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "data/dates.h"
#include "platform/vb_label.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

TEST(FlashTextTest, TheReceivedMessageIsSplitAtItsFirstTwoLineBreaks) {
  // The game date plus 10.5 hours as a fraction of a day: 37800 / 86400 = 0.4375. The composer
  // renders this as "15.02.2012 at 10:30:00".
  const double date = DateSerial(2012, 2, 15) + (10 * 3600 + 30 * 60) / 86400.0;
  EXPECT_EQ(ComposeFlashText(date, "Prices", "Up"), "15.02.2012 at 10:30:00\r\nPrices\r\nUp");
  struct Case {
    std::string heading, message;
    FlashParts parts;
  };
  const std::vector<Case> cases = {
      {"Prices", "Up", {"15.02.2012 at 10:30:00", "Prices", "Up"}},
      {"Prices\r\nrise", "Up", {"15.02.2012 at 10:30:00", "Prices", "rise\r\nUp"}},
      {"", "", {"15.02.2012 at 10:30:00", "", ""}},
  };
  // Each case composes and then splits. In the second case the heading "Prices\r\nrise" splits
  // into header "Prices" and body "rise\r\nUp", because only the first two breaks divide the text.
  for (const Case& c : cases) {
    const FlashParts parts = SplitFlashText(ComposeFlashText(date, c.heading, c.message));
    EXPECT_EQ(parts.TimeLine, c.parts.TimeLine);
    EXPECT_EQ(parts.Header, c.parts.Header) << c.heading;
    EXPECT_EQ(parts.Body, c.parts.Body) << c.heading;
  }
}

class FlashWindowTest : public testing::WindowTest {
 protected:
  FlashWindowTest() {
    ui_communication::RegisterWindows(env);
    game.GameDate = DateSerial(2012, 2, 15) + (10 * 3600 + 30 * 60) / 86400.0;
  }
};

TEST_F(FlashWindowTest, TheManagementComposesAndTheSameWindowShowsTheMessageReceived) {
  Flash* seen = nullptr;
  int soundsWhileOpen = -1;
  MainWindowServices services;
  // This hook stands in for the modal loop. It checks the compose state, fills and sends the
  // message, checks that the same window has turned into the received view, and then closes it.
  services.WaitWhileModal = [&](Form& form) {
    seen = dynamic_cast<Flash*>(&form);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->windowTitle(), "Send Flash Message from Game Management");
    EXPECT_TRUE(seen->SendButton->isVisible());
    EXPECT_FALSE(seen->TIMELABEL->isVisible());
    EXPECT_EQ(seen->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(seen->focusWidget(), seen->FlashHeader);
    // The header and body are typed with a plain "\n". After sending, the header shows "Prices"
    // and the body starts with "rise", just as the split in the text test gives.
    seen->FlashHeader->setPlainText("Prices\nrise");
    seen->FlashBody->setPlainText("Up");
    seen->SendButton_Click();
    EXPECT_EQ(env.Registry.Existing(kFlashClass), seen);  // the same window
    EXPECT_TRUE(seen->isVisible());
    EXPECT_EQ(seen->windowTitle(), "Flash Message Received from Game Management");
    EXPECT_EQ(seen->TIMELABEL->Caption(), "15.02.2012 at 10:30:00");
    EXPECT_TRUE(seen->TIMELABEL->isVisible());
    EXPECT_FALSE(seen->SendButton->isVisible());
    EXPECT_EQ(seen->FlashHeader->toPlainText(), "Prices");
    EXPECT_EQ(seen->FlashBody->toPlainText().split('\n'), QStringList({"rise", "Up"}));
    // The sounds are counted before the close, to show that none plays while the window is open.
    // The single sound 2 expected afterwards comes from opening the window through the menu.
    soundsWhileOpen = int(fakes.Sound.Played.size());
    seen->closebutton->click();
  };
  RegisterMainWindow(env, services);
  Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  fakes.Sound.Played.clear();
  main->ClickMenu("MenuFlash");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(soundsWhileOpen, 0);
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{2});
  EXPECT_EQ(env.Registry.Existing(kFlashClass), nullptr);
}

}  // namespace
}  // namespace krvg
