// The main window as the player meets it: its look, the corporation box, the management menu, the
// scenario panel, the keys and the menus that open, refuse or switch things.
#include <fstream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "data/company_file.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/window_frame.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "support/memo_parties.h"
#include "support/windows/player_input.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/game_activity.h"
#include "ui/main/help_window.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_panels.h"

namespace krvg::testing {
namespace {

class FakePrinterSetup : public IPrinterSetup {
 public:
  void ShowPrinterSetup(QWidget*) override {
    ++Shown;
    if (Fail) throw std::runtime_error("no printer");
  }
  int Shown = 0;
  bool Fail = false;
};

class FakeHelpViewer : public IHelpViewer {
 public:
  void ShowHelpPage(const std::filesystem::path& page, const QRect&) override { Pages.push_back(page); }
  std::vector<std::filesystem::path> Pages;
};

// Notes which inboxes were listed.
class MemoRecordingHooks : public QtUiHooks {
 public:
  using QtUiHooks::QtUiHooks;
  void ListMemoInbox(uint8_t corporation) override { Listed.push_back(corporation); }
  std::vector<int> Listed;
};

class MainWindowTest : public WindowTest {
 protected:
  MainWindowTest() {
    CreateGameFolders(folder.path());
    game.NumberOfCorporations = 3;
    game.BaseYear = 2011;
    game.CorporationNames[0] = FitText("Game Management", 20);
    game.CorporationNames[1] = FitText("Alpha", 20);
    game.CorporationNames[2] = FitText("Beta", 20);
    game.CorporationNames[3] = FitText("Gamma", 20);
    game.OwnCorporation = 1;
    MainWindowServices services;
    services.Printer = &printer;
    services.Help = &help;
    services.WaitWhileModal = [this](Form& form) { modalWindows.push_back(form.ClassName()); };
    RegisterMainWindow(env, services);
  }

  // As the login leaves it: current, shown and activated.
  KRVGDemo* ShowMain() {
    Form* form = env.Registry.Instance("KRVGDemo");
    env.Registry.SetCurrentForm(form);
    env.Registry.Show(form);
    return MainWindowOf(env);
  }

  std::vector<int> Sounds() const { return fakes.Sound.Played; }

  FakePrinterSetup printer;
  FakeHelpViewer help;
  std::vector<std::string> modalWindows;
};

TEST_F(MainWindowTest, LooksAsDesignedWithNothingChosenAndTheManagementMenuHidden) {
  KRVGDemo* main = ShowMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->windowTitle(), "The Korvalen Game * Demo");
  EXPECT_EQ(main->Tag(), "krvg");
  EXPECT_EQ(main->Client->palette().color(QPalette::Window), QColor(0, 0, 0x40));
  ASSERT_EQ(main->ComboBox1->count(), 3);
  EXPECT_EQ(main->ComboBox1->itemText(0), "Alpha");
  EXPECT_EQ(main->ComboBox1->itemText(1), "Beta");
  EXPECT_EQ(main->ComboBox1->itemText(2), "Gamma");
  EXPECT_EQ(main->ComboBox1->currentIndex(), -1);
  EXPECT_FALSE(main->MenuItem("MenuManagement")->isVisible());
  EXPECT_FALSE(main->MsflexGrid3->isVisible());
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  // The login made it current before showing it: no sound of return.
  EXPECT_EQ(Sounds(), std::vector<int>{});
  // Controls that shared code reaches by name.
  for (const char* name : {"MenuClosing_Balance", "MenuClosing_PL", "Image21", "Image1", "Line1", "Line2", "Shape4",
                           "Image11", "Menushortcut"})
    EXPECT_NE(main->Control(name), nullptr) << name;
  EXPECT_NE(main->Control("label1000", 3), nullptr);
  EXPECT_NE(main->Control("menuselection", 28), nullptr);
  EXPECT_FALSE(main->MenuClosing_Balance()->isEnabled());
  EXPECT_TRUE(main->MenuItem("MenuSound")->isChecked());
  // The menu bar, in the order of the design.
  QStringList bar;
  for (QAction* a : main->MenuBar->actions())
    if (a->isVisible()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&New Decisions", "&Reports", "Overviews", "Market &Surveys", "News and &Communication",
                              "Corporate Settings", "&Help", "&Quit"}));
}

TEST_F(MainWindowTest, ScenarioPanelShowsWhileTheButtonIsHeld) {
  KRVGDemo* main = ShowMain();
  EXPECT_FALSE(main->Picture2->isVisible());
  main->Label7_MouseDown(0);  // the other labels do nothing on pressing
  EXPECT_FALSE(main->Picture2->isVisible());
  main->Label7_MouseDown(2);
  EXPECT_TRUE(main->Picture2->isVisible());
  const std::string text = main->Label7[5]->Caption();
  EXPECT_EQ(text.rfind("There are three Corporations operating: Alpha, Beta and Gamma.", 0), 0u);
  EXPECT_NE(text.find("Their Ordinary Share Capital is \u20AC43,000,000."), std::string::npos);
  // Centred on the screen, in the window's coordinates.
  const ScreenMetrics& m = env.Platform.Screen;
  EXPECT_NEAR(m.ToTwips(main->Picture2->x()), m.Width() / 2.0 - 6015 / 2.0, 15);
  main->Label7_MouseUp(2);
  EXPECT_FALSE(main->Picture2->isVisible());
}

TEST_F(MainWindowTest, ManagementMenuFollowsTheButtonAndTheHidingKey) {
  KRVGDemo* main = ShowMain();
  // The hiding key with the menu hidden changes nothing.
  main->Form_KeyDown(36, 3);
  EXPECT_FALSE(env.ManagementMenuShown);
  main->Command3_Click();
  EXPECT_TRUE(env.ManagementMenuShown);
  EXPECT_TRUE(main->MenuItem("MenuManagement")->isVisible());
  EXPECT_TRUE(main->MsflexGrid3->isVisible());
  EXPECT_TRUE(main->Image10->isVisible());
  EXPECT_EQ(main->Command3->toolTip(), "Hide Game Management Menu");
  main->Form_KeyDown(36, 1);  // Shift alone is not the key
  EXPECT_TRUE(env.ManagementMenuShown);
  main->Form_KeyDown(36, 3);
  EXPECT_FALSE(env.ManagementMenuShown);
  EXPECT_FALSE(main->MenuItem("MenuManagement")->isVisible());
  EXPECT_FALSE(main->MsflexGrid3->isVisible());
  EXPECT_FALSE(main->Image10->isVisible());
  EXPECT_EQ(main->Command3->toolTip(), "Display Part of Game Management Menu");
  main->Command3_Click();
  EXPECT_TRUE(env.ManagementMenuShown);
}

TEST_F(MainWindowTest, DebugKeySwitchesTheDebugControls) {
  KRVGDemo* main = ShowMain();
  main->Form_KeyUp(123, 3);
  EXPECT_TRUE(env.DebugMode);
  EXPECT_TRUE(main->stopbutton->isVisible());
  EXPECT_TRUE(main->Command1->isVisible());
  EXPECT_EQ(main->Label2->Caption(), "Internet Version 3.0 Revision: 1");
  main->Form_KeyUp(65, 0);  // any other key leaves the mode
  EXPECT_TRUE(env.DebugMode);
  EXPECT_TRUE(main->Label2->isVisible());
  main->Form_KeyUp(123, 3);
  EXPECT_FALSE(env.DebugMode);
  EXPECT_FALSE(main->stopbutton->isVisible());
  EXPECT_FALSE(main->Label2->isVisible());
}

TEST_F(MainWindowTest, EscapeAndTheQuitItemAskBeforeTheClosingSequence) {
  KRVGDemo* main = ShowMain();
  game.ClockRunning = true;
  main->Form_KeyPress(27);  // answered with the default button, No
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Closing KRVG");
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  fakes.MessageBox.ScriptAnswer(vbYes);
  main->ClickMenu("MenuQuit");
  EXPECT_FALSE(game.ClockRunning);
  EXPECT_EQ(env.Registry.CurrentFormTag(), "end");
}

// A real Esc, as the player presses it on whatever has the focus: one question each time; No
// keeps the game running, Yes starts the closing sequence. Under a window manager the focus comes
// back to the window only after the question has closed; the box here leaves it nowhere too.
TEST_F(MainWindowTest, EscapeAsksOnceAndNoKeepsTheGameRunning) {
  KRVGDemo* main = ShowMain();
  game.ClockRunning = true;
  fakes.MessageBox.WhileOpen = [](const auto&) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  };
  auto pressEscape = [&] {
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == main
                          ? QApplication::focusWidget()
                          : static_cast<QWidget*>(main);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(target, &release);
  };
  for (QWidget* focus : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(main->ComboBox1)}) {
    if (focus) focus->setFocus();
    const size_t before = fakes.MessageBox.Count();
    fakes.MessageBox.ScriptAnswer(vbNo);
    pressEscape();
    EXPECT_EQ(fakes.MessageBox.Count(), before + 1);
    EXPECT_TRUE(game.ClockRunning);
  }
  fakes.MessageBox.ScriptAnswer(vbYes);
  pressEscape();
  EXPECT_FALSE(game.ClockRunning);
  EXPECT_EQ(env.Registry.CurrentFormTag(), "end");
}

// Neither window leaves its frame to the window manager, which may draw minimise and maximise
// boxes whatever the hints say: each draws its own title bar with a close box only, and is of one
// size only.
TEST_F(MainWindowTest, TheMainWindowAndTheLoginCarryFixedBordersWithoutMinimiseOrMaximise) {
  KRVGDemo* main = ShowMain();
  RegisterIntroWindows(env, IntroServices{});
  auto* login = dynamic_cast<CompanyLogin*>(env.Registry.Instance("CompanyLogin"));
  ASSERT_NE(login, nullptr);
  login->Timer1_Timer();  // the first step of its widening
  for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(login)}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    auto* caption = window->findChild<CaptionBar*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->findChildren<QAbstractButton*>(), QList<QAbstractButton*>{caption->CloseBox()});
    EXPECT_EQ(caption->pos(), QPoint(0, 0));
    EXPECT_EQ(caption->height(), CaptionBar::kHeight);
    EXPECT_EQ(window->contentsMargins().top(), CaptionBar::kHeight);  // the contents lie below it
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
  }
  EXPECT_EQ(main->maximumSize(), QGuiApplication::primaryScreen()->availableGeometry().size());
  EXPECT_EQ(main->findChild<CaptionBar*>()->width(), main->width());
  EXPECT_FALSE(main->findChild<CaptionBar*>()->Movable());
  EXPECT_TRUE(login->findChild<CaptionBar*>()->Movable());

  // The main window's close box asks before leaving, as its other ways out do.
  game.ClockRunning = true;
  const size_t before = fakes.MessageBox.Count();
  fakes.MessageBox.ScriptAnswer(vbNo);
  main->findChild<CaptionBar*>()->CloseBox()->click();
  EXPECT_EQ(fakes.MessageBox.Count(), before + 1);
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, ReportsAreRefusedUntilTheyExist) {
  KRVGDemo* main = ShowMain();
  game.CurrentQuarter = 1;
  main->ClickMenu("MenuBank");
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Quarterly Bank Statement");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt,
            "You have to wait until April 1, 2012 in order to read your Quarterly Bank Statement.");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbExclamation);
  game.CurrentQuarter = 0;
  main->ClickMenu("MenuQuarterlyBalanceSheets");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Balance Sheet");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt,
            "You have to wait until January 1, 2012 in order to read your Quarterly Balance Sheet.");
  game.NumberOfCorporations = 1;
  game.CurrentQuarter = 9;
  main->ClickMenu("MenuCompetitorsProfitandLossAccounts");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Competitor's Profit and Loss Account");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "Your Company has no competitor.");
  // A refusal opens nothing and plays nothing.
  EXPECT_EQ(Sounds(), std::vector<int>{});
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_FALSE(env.Registry.IsLoaded("Bank"));
  EXPECT_FALSE(env.Registry.IsLoaded("BS"));
}

TEST_F(MainWindowTest, MenusOpenTheirWindowsWithViewAndSound) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuMarket");
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "market");
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  // The main window stays loaded under the window opened.
  EXPECT_TRUE(env.Registry.IsLoaded("KRVGDemo"));
  main->ClickMenu("MenuLiquidity");
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "BS");
  EXPECT_EQ(env.ViewOf("BS"), 20);
  game.CurrentQuarter = 5;
  main->ClickMenu("MenuAnnualProfitandLossAccounts");
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "PL");
  EXPECT_EQ(env.ViewOf("PL"), 11);
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2}));
  // The transport and Gazette items bring their windows without a sound of their own; the
  // Gazette item hides the main window's Gazette icon.
  main->ShowGazetteIcon();
  main->ClickMenu("MenuTransportation");
  main->ClickMenu("MenuGazette");
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "Gazette");
  EXPECT_FALSE(main->GazetteImage->isVisible());
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2}));
  // The memo window gets its Tag before the sound.
  main->MenuMemo_Click();
  EXPECT_EQ(env.Registry.CurrentForm()->Tag(), "memorandum");
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(MainWindowTest, SoundOffSilencesEverythingAfter) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuMarket");
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  main->ClickMenu("MenuSound");
  EXPECT_TRUE(env.SoundOff);
  EXPECT_FALSE(main->MenuItem("MenuSound")->isChecked());
  main->ClickMenu("MenuFinance");
  main->ClickMenu("MenuChat");
  main->ClickMenu("MenuPrinter");
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  EXPECT_EQ(printer.Shown, 1);
  main->ClickMenu("MenuSound");
  EXPECT_TRUE(main->MenuItem("MenuSound")->isChecked());
  main->ClickMenu("MenuInvestment");
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2}));
}

TEST_F(MainWindowTest, BalanceTypeSwitchesAndNamesTheNextLayout) {
  KRVGDemo* main = ShowMain();
  game.BalanceType = 0;
  main->ClickMenu("Menu_BalanceType");
  EXPECT_EQ(game.BalanceType, 1);
  EXPECT_EQ(main->MenuItem("Menu_BalanceType")->text(), "Traditional Balance Type");
  main->ClickMenu("Menu_BalanceType");
  EXPECT_EQ(game.BalanceType, 0);
  EXPECT_EQ(main->MenuItem("Menu_BalanceType")->text(), "EU Balance Type");
}

TEST_F(MainWindowTest, NoticesPrintFlashHelpAndAbout) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuTime_devel");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not available in the Demo Version of KRVG.");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
  EXPECT_EQ(Sounds(), std::vector<int>{});
  main->ClickMenu("MenuEditVar");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not yet available in the Demo Version of KRVG.");
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  // A failing printer dialog is ignored.
  printer.Fail = true;
  main->ClickMenu("MenuPrinter");
  EXPECT_EQ(printer.Shown, 1);
  // The flash window is prepared and shown modally over the main window, then sound 2.
  main->ClickMenu("MenuFlash");
  EXPECT_EQ(modalWindows, std::vector<std::string>{"Flash"});
  Form* flash = env.Registry.Existing("Flash");
  EXPECT_EQ(flash->windowTitle(), "Send Flash Message from Game Management");
  EXPECT_TRUE(flash->isModal());
  EXPECT_EQ(OwnerOf(flash), DesktopWindowOf(main));
  flash->window()->close();
  // Help opens our pages at the context the item names.
  main->Menu_HelpSelection_Click(1);
  main->Menu_HelpSelection_Click(2);
  main->Menu_HelpSelection_Click(3);
  main->Menu_HelpSelection_Click(4);
  ASSERT_EQ(help.Pages.size(), 3u);
  EXPECT_EQ(help.Pages[0], folder.path() / "Help" / "contents.html");
  EXPECT_EQ(help.Pages[1], folder.path() / "Help" / "standard_buttons.html");
  EXPECT_EQ(help.Pages[2], folder.path() / "Help" / "using_help.html");
  main->Menu_HelpSelection_Click(5);
  EXPECT_EQ(modalWindows, (std::vector<std::string>{"Flash", "AboutBox"}));
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "AboutBox");
  EXPECT_TRUE(env.Registry.CurrentForm()->isModal());
  EXPECT_EQ(OwnerOf(env.Registry.CurrentForm()), DesktopWindowOf(main));
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(MainWindowTest, PickingACorporationShowsItsDataAndClosesTheWindowsOfTheOneBefore) {
  // Gamma's live state and logo on disk.
  game.LiveCompany.CashBalance = 4242.5;
  WriteCompanyFile(game, 0, kLivePeriod, 3);
  game.LiveCompany.CashBalance = 0;
  QImage logo(40, 30, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString((folder.path() / "Files" / "Initial Files" / "CorplogoD.krvg").string()),
                        "PNG"));
  MemoRecordingHooks memoHooks(env);
  game.SetHooks(&memoHooks);
  KRVGDemo* main = ShowMain();
  for (const char* window : {"market", "BS", "Bank", "PendingDecisions"}) env.Registry.Load(window);
  main->ComboBox1_Click(2);
  EXPECT_EQ(memoHooks.Listed, std::vector<int>{3});
  EXPECT_EQ(game.OwnCorporation, 3);
  EXPECT_DOUBLE_EQ(game.LiveCompany.CashBalance, 4242.5);
  EXPECT_EQ(env.Pictures.Logo.size(), QSize(40, 30));
  EXPECT_EQ(main->Image11->Picture().size(), QSize(40, 30));
  for (const char* window : {"market", "BS", "Bank"}) EXPECT_FALSE(env.Registry.IsLoaded(window)) << window;
  EXPECT_TRUE(env.Registry.IsLoaded("PendingDecisions"));
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  // A corporation without a logo file shows none; the rest goes on.
  main->ComboBox1_Click(1);
  EXPECT_EQ(game.OwnCorporation, 2);
  EXPECT_TRUE(env.Pictures.Logo.isNull());
  game.SetHooks(&hooks);
}

TEST_F(MainWindowTest, DamagedLiveFileIsNamedAndTheDisplayStays) {
  game.LiveCompany.CashBalance = 77;
  // A live file of Beta that is far too short for its counts.
  const std::filesystem::path file = CompanyFilePath(game, kLivePeriod, 2);
  BinaryImage image;
  image.PutU8(0, 200);
  image.Save(file);
  KRVGDemo* main = ShowMain();
  main->ComboBox1_Click(1);
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  // The message names the file.
  EXPECT_NE(fakes.MessageBox.Last().Prompt.find(file.filename().string()), std::string::npos);
  EXPECT_EQ(game.OwnCorporation, 1);
  EXPECT_DOUBLE_EQ(game.LiveCompany.CashBalance, 77);
}

TEST_F(MainWindowTest, ComingBackWithoutBeingMadeCurrentPlaysTheReturnSound) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuMarket");
  fakes.Sound.Played.clear();
  env.Registry.Hide(main);
  env.Registry.Show(main);
  EXPECT_EQ(Sounds(), std::vector<int>{11});
  EXPECT_EQ(env.Registry.CurrentForm(), main);
}

// The window manager gives the main window the focus (a click on it, the window above it iconified):
// the main window is activated and current again, with the return sound, so the clock writes its
// badge. Not while the desktop has yet to give its focus to a window just opened from the menu: the
// main window's focus then is the desktop's order catching up, and changes nothing.
TEST_F(MainWindowTest, TheDesktopsFocusMakesTheMainWindowCurrentButNotWhileAWindowJustOpenedAwaitsIt) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuMarket");
  Form* market = env.Registry.CurrentForm();
  ASSERT_EQ(market->ClassName(), "market");
  fakes.Sound.Played.clear();
  TheDesktopCatchesUpWith(main);
  EXPECT_EQ(env.Registry.CurrentForm(), market);
  // Back in the market window, which runs its activation again once the desktop's event is over.
  ActivateAsTheDesktopDoes(market);
  EXPECT_EQ(env.Registry.CurrentForm(), market);
  fakes.Sound.Played.clear();

  market->window()->showMinimized();
  ActivateAsTheDesktopDoes(main);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_EQ(Sounds(), std::vector<int>{11});
  hooks.HeartbeatTick();
  EXPECT_EQ(main->label1000[3]->Caption(), "14:30:10");
}

TEST_F(MainWindowTest, RightClickOnTheBackgroundOrThePicturesOpensTheShortcutMenu) {
  KRVGDemo* main = ShowMain();
  // A right click: the press, then the release that opens the menu.
  auto release = [](QWidget* target, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
      QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::RightButton, held, Qt::NoModifier);
      QApplication::sendEvent(target, &event);
    }
  };
  release(main->Client, QPoint(2, main->Client->height() - 2));  // bare background
  EXPECT_EQ(menusPoppedUp, 1);
  release(main->Frame2, QPoint(3, 3));  // the clock panel keeps it to itself
  release(main->Label7[0], QPoint(3, 3));
  EXPECT_EQ(menusPoppedUp, 1);
  release(main->Image2[3], QPoint(3, 3));
  EXPECT_EQ(menusPoppedUp, 2);
  // The report entries wait for the second quarter.
  EXPECT_FALSE(main->menuselection(15)->isEnabled());
}

// The shortcut menu is the background's click: a right press on the clock panel is the panel's up to
// its release, wherever the player lets go (over the bare background, off the window), and opens no
// menu. Given to the window on the screen, so that the release goes where the desktop's grab sends
// it and up through the panel's parents.
TEST_F(MainWindowTest, ARightPressOnTheClockPanelOpensNoShortcutMenuWhereverItIsLetGo) {
  KRVGDemo* main = ShowMain();
  LetTheDesktopSettle();
  QWidget* top = main->window();
  const QPoint bare(2, main->Client->height() - 2);
  ASSERT_EQ(main->Client->childAt(bare), nullptr);
  const QPoint background = WhereItShows(top, main->Client, bare);
  const QPoint panel = WhereItShows(top, main->Frame2, QPoint(3, 3));
  ASSERT_EQ(main->Frame2->childAt(3, 3), nullptr);
  const QPoint offTheWindow(top->width() + 40, top->height() / 2);
  struct Case {
    const char* name;
    QPoint press;
    QPoint release;
    int menus;
  };
  const Case cases[] = {
      {"a right click on the background", background, background, 1},
      {"pressed on the panel, let go over the background", panel, background, 0},
      {"pressed on the panel, let go off the window", panel, offTheWindow, 0},
      {"a right click on the panel", panel, panel, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menusPoppedUp = 0;
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, c.press, QEvent::MouseButtonPress, Qt::RightButton));
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, c.release, QEvent::MouseButtonRelease, Qt::RightButton));
    LetTheDesktopSettle();
    EXPECT_EQ(menusPoppedUp, c.menus);
  }
}

TEST_F(MainWindowTest, SettingsItemsOpenTheirPanelsAndAnotherWindowClosesThem) {
  KRVGDemo* main = ShowMain();
  main->ClickMenu("MenuDecisionAuthority");
  EXPECT_TRUE(main->Panels->Frame1[0]->isVisible());
  main->ClickMenu("MenuInterval");
  EXPECT_FALSE(main->Panels->Frame1[0]->isVisible());
  EXPECT_TRUE(main->Panels->Frame1[4]->isVisible());
  main->ClickMenu("MenuMarket");
  EXPECT_FALSE(main->Panels->Frame1[4]->isVisible());
  main->ClickMenu("MenuGameActivity");
  EXPECT_TRUE(main->MenuItem("MenuGameActivity")->isChecked());
  main->ClickMenu("MenuGameActivity");
  EXPECT_FALSE(main->MenuItem("MenuGameActivity")->isChecked());
  // The stored screen-update option sets the interval the decision windows keep.
  main->SelectScreenUpdateOption(4);
  EXPECT_FLOAT_EQ(game.RefreshInterval, static_cast<float>(5.0 / 86400.0));
}

// Switched on from its menu, the activity grid stands clear of what the player keeps using beside
// it (the clock panel, the corporation box, the management-menu button with its heading and its
// indicator, the scenario button) and lies on the screen, small or large.
TEST_F(MainWindowTest, TheGameActivityGridLeavesTheCorporationBoxAndTheManagementButtonFree) {
  for (const ScreenMetrics& screen : {ScreenMetrics(1024, 768), ScreenMetrics(1366, 768)}) {
    SCOPED_TRACE(screen.Width());
    env.Platform.Screen = screen;
    env.ManagementMenuShown = false;
    KRVGDemo* main = ShowMain();
    main->ClickMenu("MenuGameActivity");
    main->Command3->click();
    FlexGrid* grid = main->GameActivity->Grid();
    ASSERT_TRUE(grid->isVisible());
    ASSERT_TRUE(main->MsflexGrid3->isVisible());
    auto onWindow = [main](const QWidget* w) { return QRect(w->mapTo(main, QPoint(0, 0)), w->size()); };
    const QRect shown = onWindow(grid);
    const std::pair<const char*, QWidget*> neighbours[] = {
        {"Frame2", main->Frame2},           {"ComboBox1", main->ComboBox1}, {"Command3", main->Command3},
        {"Label7(0)", main->Label7[0]},     {"Label7(1)", main->Label7[1]}, {"Label7(2)", main->Label7[2]},
        {"MsflexGrid3", main->MsflexGrid3}};
    for (const auto& [name, widget] : neighbours) EXPECT_FALSE(shown.intersects(onWindow(widget))) << name;
    // Every row shows, and the grid lies on the screen.
    EXPECT_GE(grid->height(), grid->RowBottomPixels(grid->Rows() - 1));
    const QRect client = onWindow(main->Client);
    EXPECT_GE(shown.left(), client.left());
    EXPECT_GE(shown.top(), client.top());
    EXPECT_LE(shown.right(), screen.ToPixels(screen.Width()));
    env.Registry.Unload(main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MainWindowTest, MemoIconsBlinkWhileAMemoIsUnread) {
  KRVGDemo* main = ShowMain();
  // Beta writes to Alpha: Alpha's inbox listed holds an unread memo.
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(2, 1, "Prices", "Up")));
  env.Memos.ListMemoInbox(1);
  main->RefreshLogoAndMemoIcons();
  EXPECT_TRUE(main->Image4->isVisible());
  const bool first = main->Image7[1]->isVisible();
  main->RefreshLogoAndMemoIcons();
  EXPECT_NE(main->Image7[1]->isVisible(), first);
  EXPECT_NE(main->Image7[0]->isVisible(), main->Image7[1]->isVisible());
  env.Memos.MarkMemoRead(1, 0);
  env.Memos.ListMemoInbox(1);
  main->RefreshLogoAndMemoIcons();
  EXPECT_FALSE(main->Image4->isVisible());
  EXPECT_FALSE(main->Image7[0]->isVisible());
  EXPECT_FALSE(main->Image7[1]->isVisible());
}

// The help opens below the main window's menu bar, so that the menus stay in reach; once open it
// stays where the player has put it, and after Close it opens below the menu bar again.
TEST_F(MainWindowTest, HelpOpensBelowTheMenuBar) {
  HelpWindow viewer;
  MainWindowServices services;
  services.Help = &viewer;
  RegisterMainWindow(env, services);
  KRVGDemo* main = ShowMain();
  const int menuBarBottom = main->MenuBar->mapToGlobal(QPoint(0, main->MenuBar->height())).y();
  const QRect window(main->mapToGlobal(QPoint(0, 0)), main->size());
  main->ClickMenu("Menu_HelpSelection", 1);
  ASSERT_TRUE(viewer.isVisible());
  EXPECT_GE(viewer.frameGeometry().top(), menuBarBottom);
  EXPECT_TRUE(window.contains(viewer.frameGeometry())) << viewer.frameGeometry().bottom() << " " << window.bottom();

  viewer.move(viewer.x() + 40, viewer.y() + 30);
  const QPoint moved = viewer.pos();
  main->ClickMenu("Menu_HelpSelection", 2);
  EXPECT_EQ(viewer.pos(), moved);

  viewer.hide();
  main->ClickMenu("Menu_HelpSelection", 3);
  EXPECT_EQ(viewer.frameGeometry().top(), menuBarBottom);
}

TEST(HelpWindow, ShowsOurPageAndNamesAMissingOne) {
  EnsureTestApplication();
  TempFolder folder;
  const std::filesystem::path page = folder.path() / "contents.html";
  {
    std::ofstream out(page);
    out << "<html><body><h1>Contents of the game</h1></body></html>";
  }
  HelpWindow window;
  window.ShowHelpPage(page, QRect());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.Browser()->toPlainText().contains("Contents of the game"));
  EXPECT_EQ(window.CurrentPage(), std::filesystem::canonical(page));
  window.ShowHelpPage(folder.path() / "nowhere.html", QRect());
  EXPECT_TRUE(window.Browser()->toPlainText().contains("nowhere.html"));
  EXPECT_EQ(window.CurrentPage(), std::filesystem::path());
}

}  // namespace
}  // namespace krvg::testing
