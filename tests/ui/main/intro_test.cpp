// The introduction and the corporation login as the player meets them: the banner, the ring, the
// tokens, the keys, the closing sequence; the resolution warning, the widening, the refused login
// kinds, the speed panel, the debug key, OK and Exit Game.
#include <filesystem>
#include <fstream>
#include <functional>

#include <QLineEdit>
#include <QPushButton>

#include "data/company_file.h"
#include "data/files.h"
#include "engine/startup.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "support/windows/left_in_a_box.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"

namespace krvg::testing {
namespace {

// A game folder with the windows of the introduction registered; modal windows are noted and
// return at once.
class IntroTest : public WindowTest {
 protected:
  IntroTest() {
    CreateGameFolders(folder.path());
    IntroServices services;
    services.WaitWhileModal = [this](Form& form) { modalWindows.push_back(form.ClassName()); };
    RegisterIntroWindows(env, services);
    game.SetRandom(&random);
  }

  // Start-up shows the introduction modally.
  Intro* StartIntro() {
    EXPECT_EQ(RunIntroduction(env), -1);  // the stand-in returns before anyone logged in
    return dynamic_cast<Intro*>(env.Registry.Existing("Intro"));
  }
  // The timer's ticks, as Timer1 would give them.
  void Tick(Intro* intro, int n = 1) {
    for (int i = 0; i < n; ++i) intro->Timer1_Timer();
  }
  CompanyLogin* Login() { return dynamic_cast<CompanyLogin*>(env.Registry.Existing("CompanyLogin")); }
  int Count(int sound) const { return static_cast<int>(std::count(fakes.Sound.Played.begin(), fakes.Sound.Played.end(), sound)); }

  SeededRandom random{7};
  std::vector<std::string> modalWindows;
};

TEST_F(IntroTest, LoadsWithTheBannerMusicAndOneTokenPerCorporation) {
  game.NumberOfCorporations = 7;
  env.SoundOff = true;
  Intro* intro = StartIntro();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(modalWindows, std::vector<std::string>{"Intro"});
  EXPECT_EQ(env.Registry.CurrentForm(), intro);
  EXPECT_EQ(intro->Tag(), "intro");
  EXPECT_EQ(game.NumberOfCorporations, 3);
  EXPECT_FALSE(env.SoundOff);
  EXPECT_EQ(intro->IMAGE3.size(), 3u);
  EXPECT_EQ(intro->Tokens.size(), 3u);
  EXPECT_EQ(fakes.Music.Commands.size(), 2u);
  EXPECT_EQ(fakes.Music.Commands.back(), "Play");
  EXPECT_EQ(intro->Timer1.interval(), 5000);
  EXPECT_EQ(intro->MSFlexGrid100[0]->TextMatrix(0, 0), "The Korvalen Game");
  EXPECT_FALSE(intro->MSFlexGrid100[2]->TextMatrix(0, 0).isEmpty());
  EXPECT_TRUE(intro->Picture1->isVisibleTo(intro));
  EXPECT_FALSE(intro->MsflexGrid1->isVisibleTo(intro));
  EXPECT_EQ(intro->Image4[17]->toolTip(), "Latvia");
  // The tokens stand in the field, hidden until they move.
  for (const IntroToken& t : intro->Tokens) {
    EXPECT_GE(t.Left, 450);
    EXPECT_LE(t.Left, 9550);
    EXPECT_GE(t.Top, 900);
    EXPECT_LE(t.Top, 9100);
  }
  EXPECT_FALSE(intro->IMAGE3[0]->isVisibleTo(intro));
}

TEST_F(IntroTest, ClicksWaitForTheBannerThenOpenTheLogin) {
  Intro* intro = StartIntro();
  intro->ProceedFromIntro();
  intro->Form_KeyPress(13);
  intro->Form_KeyPress(27);  // Esc during the banner does nothing either
  EXPECT_EQ(modalWindows, std::vector<std::string>{"Intro"});
  EXPECT_EQ(intro->Tag(), "intro");
  EXPECT_FALSE(fakes.Exit.Status);

  Tick(intro);  // five seconds later
  EXPECT_EQ(intro->Tag(), "run");
  EXPECT_FALSE(intro->Picture1->isVisibleTo(intro));
  intro->Form_KeyPress(32);
  EXPECT_EQ(modalWindows, (std::vector<std::string>{"Intro", "CompanyLogin"}));
  ASSERT_NE(Login(), nullptr);
  EXPECT_EQ(Login()->iTimer, 0);
  EXPECT_EQ(env.Registry.CurrentForm(), Login());
  // The login stands over the introduction, which stands over no window: every desktop keeps the
  // login on top of it.
  EXPECT_TRUE(Login()->isModal());
  EXPECT_EQ(OwnerOf(Login()), DesktopWindowOf(intro));
  EXPECT_EQ(OwnerOf(intro), nullptr);
}

TEST_F(IntroTest, RingShowsTheCommonPicturesThenTheCardsThenTheTokensMove) {
  // The ring's pictures are read as each comes up, not before the banner shows.
  std::filesystem::create_directories(game.AppFolder / "Images");
  QPixmap ring(8, 8);
  ring.fill(Qt::blue);
  ASSERT_TRUE(SavePictureFile(ring, DesignPicturePath(game.AppFolder, "intro_ring")));
  Intro* intro = StartIntro();
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(intro->Image4[i]->Picture().isNull()) << i;
  Tick(intro);
  EXPECT_EQ(intro->Mode, IntroMode::Ring);
  EXPECT_TRUE(intro->Image4[0]->isVisibleTo(intro));
  EXPECT_FALSE(intro->Image4[0]->Picture().isNull());
  EXPECT_TRUE(intro->Image4[1]->Picture().isNull());
  EXPECT_EQ(intro->Timer1.interval(), 100);
  Tick(intro, 15);  // steps 1 to 15: all sixteen common pictures; the pause follows
  EXPECT_EQ(intro->Timer1.interval(), 500);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(intro->Image4[i]->isVisibleTo(intro)) << i;
  Tick(intro, 16);  // steps 16 to 31: the cards take over
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(intro->Image4[i]->isVisibleTo(intro)) << i;
  for (int i = 16; i < 32; ++i) EXPECT_TRUE(intro->Image4[i]->isVisibleTo(intro)) << i;
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(intro->Image4[i]->Picture().isNull()) << i;
  EXPECT_EQ(Count(3), 32);
  EXPECT_EQ(intro->Mode, IntroMode::Tokens);
  EXPECT_EQ(intro->Timer1.interval(), 50);

  Tick(intro);  // the first token step gives every token its directions and shows it
  for (size_t i = 0; i < intro->Tokens.size(); ++i) {
    EXPECT_NE(intro->Tokens[i].DirX, 0);
    EXPECT_TRUE(intro->IMAGE3[i]->isVisibleTo(intro));
  }
}

TEST_F(IntroTest, TokenMovingLeftStopsAtTheWallWithSoundSeven) {
  Intro* intro = StartIntro();
  Tick(intro, 33);  // banner, ring, first token step
  const TokenHalfSize half = intro->TokenHalf;
  EXPECT_NEAR(half.Width, 240.0 * 10000 / (1366 * 15), 1.0);
  for (IntroToken& t : intro->Tokens) {
    t.DirY = 0;
    t.DirX = 1;
  }
  IntroToken& t = intro->Tokens[0];
  t.Left = 600;
  t.Top = 2000;
  t.DirX = -1;
  intro->Tokens[1].Top = 5000;
  intro->Tokens[2].Top = 8000;
  intro->Tokens[1].Left = intro->Tokens[2].Left = 3000;
  const int before = Count(7);
  Tick(intro);
  EXPECT_DOUBLE_EQ(intro->Tokens[0].Left, 520);
  EXPECT_EQ(intro->Tokens[0].DirX, 1);
  EXPECT_EQ(Count(7), before + 1);
  // The widget follows the token in the window's scale.
  EXPECT_EQ(intro->IMAGE3[0]->x(), static_cast<int>(520 * intro->width() / 10000.0 + 0.5));
}

TEST_F(IntroTest, EscDuringTheAnimationEndsTheProgramWithSoundEleven) {
  Intro* intro = StartIntro();
  Tick(intro, 3);
  intro->Form_KeyPress(27);
  EXPECT_EQ(intro->Tag(), "end");
  EXPECT_EQ(fakes.Exit.Status, 0);
  EXPECT_EQ(fakes.Sound.Played.back(), 11);
  EXPECT_EQ(fakes.Music.Commands.back(), "Close");
  EXPECT_EQ(modalWindows, std::vector<std::string>{"Intro"});  // no login
}

TEST_F(IntroTest, ClosingSequenceRunsUntilItsTimeIsUpAndTheMusicHasStopped) {
  {
    std::ofstream music(folder.path() / "s12.krvg");
    music << "RIFF";
  }
  env.SoundOff = true;  // switched off earlier in the game
  Form* form = env.Registry.Instance("Intro");
  form->SetTag("end");
  env.Registry.SetCurrentForm(form);
  auto* intro = dynamic_cast<Intro*>(form);
  intro->ShowModally();
  EXPECT_FALSE(env.SoundOff);
  EXPECT_EQ(intro->Mode, IntroMode::Tokens);
  EXPECT_EQ(intro->Timer1.interval(), 50);
  EXPECT_EQ(intro->MsflexGrid1->TextMatrix(0, 0), "Game Session Ending");
  EXPECT_TRUE(intro->MsflexGrid1->isVisibleTo(intro));
  EXPECT_TRUE(intro->Shape100[0]->isVisibleTo(intro));
  EXPECT_EQ(fakes.Music.Mode(), kMciModePlay);

  // Clicks do not wait for the banner here: they end at once. First let time pass.
  clock.Advance(18.0);
  fakes.Music.FinishMusic();
  Tick(intro, 3);
  EXPECT_FALSE(fakes.Exit.Status);  // 18 seconds are not enough
  clock.Advance(1.0);
  fakes.Music.Play();  // still playing
  Tick(intro);
  EXPECT_FALSE(fakes.Exit.Status);
  fakes.Music.FinishMusic();
  Tick(intro);
  EXPECT_EQ(fakes.Exit.Status, 0);
  EXPECT_EQ(fakes.Sound.Played.back(), 11);
}

TEST_F(IntroTest, ClickInTheClosingSequenceEndsAtOnceEvenWithoutMusic) {
  Form* form = env.Registry.Instance("Intro");
  form->SetTag("end");
  auto* intro = dynamic_cast<Intro*>(form);
  intro->ShowModally();
  EXPECT_EQ(fakes.Music.Mode(), kMciModeStop);  // no music file: it counts as stopped
  intro->ProceedFromIntro();
  EXPECT_EQ(fakes.Exit.Status, 0);
}

// ---- the login ---------------------------------------------------------------------------------

class LoginTest : public IntroTest {
 protected:
  // The introduction's animation has started and the player clicked.
  CompanyLogin* OpenLogin() {
    Intro* intro = StartIntro();
    Tick(intro);
    intro->ProceedFromIntro();
    return Login();
  }
};

TEST_F(LoginTest, OpensWithTheDefaultsAndWidensInTenSteps) {
  CompanyLogin* login = OpenLogin();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->windowTitle(), "Corporation Login * Demo");
  EXPECT_EQ(login->Tag(), "companylogin");
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);  // 1366 x 768 is large enough
  EXPECT_EQ(login->txtUserName->text(), "Alpha               ");
  EXPECT_EQ(login->txtPassword->text(), "*******");
  EXPECT_TRUE(login->Option1[0]->Value());
  EXPECT_TRUE(login->Option2[2]->Value());
  EXPECT_FALSE(login->Frame1_4->isVisibleTo(login));
  EXPECT_EQ(login->width(), 0);  // 5 twips
  EXPECT_TRUE(login->Timer1.isActive());
  const ScreenMetrics& m = env.Platform.Screen;
  for (int k = 1; k <= 10; ++k) {
    login->Timer1_Timer();
    EXPECT_EQ(login->width(), m.ToPixels(522.0 * k)) << k;
    EXPECT_EQ(login->iTimer, k);
  }
  login->Timer1_Timer();
  EXPECT_FALSE(login->Timer1.isActive());
  EXPECT_EQ(login->width(), m.ToPixels(5220));
  // Centred on the screen.
  EXPECT_EQ(login->x(), m.ToPixels((m.Width() - m.ToTwips(login->width())) / 2));
}

TEST(LoginScreenTest, SmallScreensAreWarnedOnceAndOkEndsTheProgram) {
  EnsureTestApplication();
  struct Case {
    int width, height, answer;
    bool warned;
  };
  for (const Case& c : std::vector<Case>{{800, 600, vbOK, true}, {800, 600, vbCancel, true}, {1280, 720, vbCancel, true},
                                         {1024, 768, vbOK, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TempFolder folder;
    GameContext game;
    game.AppFolder = folder.path();
    FakePlatformServices fakes{ScreenMetrics(c.width, c.height)};
    WindowEnvironment env{game, fakes.Services()};
    RegisterStandInWindows(env, std::make_shared<CallJournal>());
    IntroServices services;
    services.WaitWhileModal = [](Form&) {};
    RegisterIntroWindows(env, services);
    fakes.MessageBox.ScriptAnswer(c.answer);
    Form* login = env.Registry.Load("CompanyLogin");
    ASSERT_EQ(fakes.MessageBox.Count(), c.warned ? 1u : 0u);
    if (c.warned) {
      const MessageBoxCall& box = fakes.MessageBox.Last();
      EXPECT_EQ(box.Title, "Screen Resolution");
      EXPECT_EQ(box.Buttons, vbOKCancel);
      EXPECT_EQ(box.Icon, 0);
      const std::string first = "Your display is set at a resolution of " + std::to_string(c.width) + " x " +
                                std::to_string(c.height) + " pixels.\r\n\r\n";
      EXPECT_EQ(box.Prompt.rfind(first, 0), 0u) << box.Prompt;
    }
    const bool ended = c.warned && c.answer == vbOK;
    EXPECT_EQ(fakes.Exit.Status.has_value(), ended);
    if (ended) {
      EXPECT_EQ(*fakes.Exit.Status, 0);
    }
    // Going on: the login is current and widens.
    EXPECT_EQ(env.Registry.CurrentForm() == login, !ended);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(LoginTest, RefusedLoginKindsShowTheEditionNoticeAndGoBack) {
  CompanyLogin* login = OpenLogin();
  login->txtUserName->setText("Someone");
  login->txtPassword->clear();
  for (int kind : {1, 2}) {
    fakes.MessageBox.Clear();
    login->Option1[kind]->SetValue(true);  // the player's choice fires the click
    ASSERT_EQ(fakes.MessageBox.Count(), 1u) << kind;
    EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
    EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not available in the Demo Version of KRVG.");
    EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
    EXPECT_TRUE(login->Option1[0]->Value());
    EXPECT_FALSE(login->Option1[kind]->Value());
    EXPECT_EQ(login->txtUserName->text(), "Alpha               ");
    EXPECT_EQ(login->txtPassword->text(), "*******");
  }
}

TEST_F(LoginTest, SpeedPanelOpensCentredAndClosesAgain) {
  CompanyLogin* login = OpenLogin();
  login->Resize(5220, login->Height());
  login->Speedbutton_Click();
  EXPECT_TRUE(login->Frame1_4->isVisibleTo(login));
  EXPECT_FALSE(login->Speedbutton->isEnabled());
  EXPECT_EQ(login->Frame1_4->x(), (login->width() - login->Frame1_4->width()) / 2);
  EXPECT_EQ(login->Frame1_4->y(), env.Platform.Screen.ToPixels(850));
  login->Option2[3]->SetValue(true);
  login->closebutton_Click(4);
  EXPECT_FALSE(login->Frame1_4->isVisibleTo(login));
  EXPECT_TRUE(login->Speedbutton->isEnabled());
  login->cmdOK_Click();
  EXPECT_EQ(game.GameSpeedOption, 3);
}

TEST_F(LoginTest, DebugKeyGivesTwoMinuteQuartersUntilAnOptionIsPicked) {
  CompanyLogin* login = OpenLogin();
  login->Form_KeyUp(123, 3);
  EXPECT_TRUE(env.DebugMode);
  EXPECT_TRUE(login->Speedbutton->font().bold());
  for (VbOptionButton* option : login->Option2) EXPECT_FALSE(option->Value());
  EXPECT_EQ(game.GameSpeedOption, 4);
  login->Form_KeyUp(123, 3);  // off again: the options stay cleared
  EXPECT_FALSE(env.DebugMode);
  EXPECT_FALSE(login->Speedbutton->font().bold());
  login->Form_KeyUp(65, 0);
  EXPECT_EQ(game.GameSpeedOption, 4);
  login->cmdOK_Click();
  EXPECT_EQ(game.GameSpeedOption, 4);
}

// The initial company file of the start case, so that the corporations' sessions can start.
void WriteInitialCompanyFile(GameContext& game) {
  game.WorkCompany.CashBalance = 50000000.0;
  WriteCompanyFile(game, kWorkSlot, kInitialFilePeriod, game.StartCase);
}

TEST_F(LoginTest, OkLogsInAsAlphaShowsTheMainWindowAndThenEverySessionStarts) {
  WriteInitialCompanyFile(game);
  CompanyLogin* login = OpenLogin();
  // The main window is current and activated before any session starts.
  auto* main = dynamic_cast<RecordingForm*>(env.Registry.Instance("KRVGDemo"));
  ASSERT_NE(main, nullptr);
  std::vector<int> flagsAtActivation;
  main->OnActivate = [&](RecordingForm& form) {
    EXPECT_EQ(env.Registry.CurrentForm(), &form);
    for (int c = 1; c <= 3; ++c) flagsAtActivation.push_back(game.ActivityFlags[static_cast<size_t>(c)]);
  };
  login->cmdOK_Click();

  EXPECT_EQ(game.OwnCorporation, 1);
  EXPECT_EQ(game.CorporationNames[0], "Game Management     ");
  EXPECT_EQ(game.CorporationNames[1], "Alpha               ");
  EXPECT_EQ(game.CorporationNames[2], "Beta                ");
  EXPECT_EQ(game.CorporationNames[3], "Gamma               ");
  EXPECT_EQ(game.GameSpeedOption, 2);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_FALSE(env.Registry.IsLoaded("CompanyLogin"));
  EXPECT_FALSE(env.Registry.IsLoaded("Intro"));
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "KRVGDemo.Activate"), 1);
  EXPECT_EQ(flagsAtActivation, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(fakes.Exit.Status);

  // Start-up goes on from the modal introduction with every corporation's session.
  CompleteLogin(game, game.GameSpeedOption);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(game.ActivityFlags[static_cast<size_t>(c)], 1) << c;
    EXPECT_TRUE(std::filesystem::exists(CompanyFilePath(game, kLivePeriod, c))) << c;
  }
  EXPECT_EQ(env.Registry.CurrentForm(), main);
}

TEST(IntroductionRunTest, StartUpGoesOnWithTheChosenSpeedOnlyAfterALogin) {
  EnsureTestApplication();
  for (bool logIn : {true, false}) {
    TempFolder folder;
    GameContext game;
    game.AppFolder = folder.path();
    CreateGameFolders(folder.path());
    FakePlatformServices fakes;
    WindowEnvironment env{game, fakes.Services()};
    RegisterStandInWindows(env, std::make_shared<CallJournal>());
    IntroServices services;
    // The player waits for the animation, clicks, picks an hour and logs in (or leaves).
    services.WaitWhileModal = [logIn](Form& form) {
      if (auto* intro = dynamic_cast<Intro*>(&form)) {
        intro->Timer1_Timer();
        intro->ProceedFromIntro();
      } else if (auto* login = dynamic_cast<CompanyLogin*>(&form)) {
        login->Option2[3]->SetValue(true);
        if (logIn)
          login->cmdOK_Click();
        else
          login->cmdCancel_Click();
      }
    };
    RegisterIntroWindows(env, services);
    EXPECT_EQ(RunIntroduction(env), logIn ? 3 : -1);
    EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), logIn ? "KRVGDemo" : "CompanyLogin");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The introduction's and the login's clocks go with their windows. The introduction goes as the
// player logs in, inside the login's loop that its own click opened; the login by its close box,
// inside its own. A window left so stands until the loop has closed, and its clock runs nothing
// meanwhile: no ring step of the introduction's (each with its sound), no step of the login's
// widening.
TEST_F(LoginTest, TheClockOfAWindowThatIsGoneRunsNothing) {
  const WindowWithAClock cases[] = {
      {"the introduction's ring, left as the player logs in",
       [this]() -> Form* {
         Intro* intro = StartIntro();
         Tick(intro);  // past the banner
         return intro;
       },
       [](Form& w) -> QTimer& { return dynamic_cast<Intro&>(w).Timer1; },
       [this](Form& w) {
         dynamic_cast<Intro&>(w).ProceedFromIntro();
         Login()->cmdOK_Click();
       }},
      {"the login's widening, left by its close box",
       [this]() -> Form* { return OpenLogin(); },
       [](Form& w) -> QTimer& { return dynamic_cast<CompanyLogin&>(w).Timer1; },
       [](Form& w) { w.window()->close(); }},
  };
  for (const WindowWithAClock& c : cases) ExpectItsClockRunsNothingOnceLeftInABox(c);
}

TEST_F(LoginTest, ExitGameClosesTheMusicAndEndsTheProgram) {
  CompanyLogin* login = OpenLogin();
  login->cmdCancel_Click();
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(fakes.Music.Commands.back(), "Close");
  EXPECT_EQ(fakes.Sound.Played.back(), 11);
  EXPECT_EQ(fakes.Exit.Status, 0);
  EXPECT_EQ(game.GameSpeedOption, 2);
}

}  // namespace
}  // namespace krvg::testing
