#include "ui/framework/window_shell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRubberBand>

#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/vb_image.h"
#include "support/windows/player_input.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/form.h"
#include "ui/framework/stub_form.h"
#include "ui/framework/window_descriptors.h"
#include "window_test_support.h"

namespace krvg {
namespace {

using testing::ActivateAsTheDesktopDoes;
using testing::WindowTest;

// A market window standing in, with a floating panel, a fixed frame holding a grid, a button and
// the key catcher, all wired into its shell.
class WindowShellTest : public WindowTest {
 protected:
  WindowShellTest() {
    RegisterCashFlowWindow(env);
    window = Open("market");
    window->showNormal();
    window->setGeometry(0, 0, 1300, 700);
    const ScreenMetrics& m = env.Platform.Screen;
    shell = new WindowShell(*window);
    panel = new FloatingPanel(0, "Price Decisions Log", window);
    panel->Place(m, 1500, 1500, 4500, 3000);
    panel->show();
    shell->AddFloatingPanel(panel);
    frame = new QFrame(window);
    PlaceTwips(frame, m, 6000, 600, 6000, 4500);
    frame->show();
    shell->AddDropFrame(frame);
    grid = new FlexGrid(frame);
    PlaceTwips(grid, m, 240, 360, 4500, 3000);
    grid->show();
    shell->AddDropGrid(grid, frame);
    button = new QPushButton("Close", window);
    PlaceTwips(button, m, 150, 150, 900, 375);
    button->show();
    text1 = new KeyCatcher(window);
    shell->WireKeyCatcher(text1);
  }

  TwipsRect PanelPlace() const { return panel->PlaceInTwips(env.Platform.Screen); }
  void Grab(float x, float y) { shell->Frame5_DragOver(0, 0, x, y, kDragEnter); }
  bool JournalHas(const std::string& entry) const {
    return std::find(journal->begin(), journal->end(), entry) != journal->end();
  }
  int JournalIndex(const std::string& entry) const {
    return int(std::find(journal->begin(), journal->end(), entry) - journal->begin());
  }
  // A mouse event at a point of a widget, in pixels.
  void Mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF global = to->mapToGlobal(QPointF(at));
    QMouseEvent event(type, QPointF(at), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
  // A press and release of the button at a point of a widget: the window takes the release only
  // after its press.
  void Click(QWidget* to, QPoint at, Qt::MouseButton button) {
    Mouse(to, QEvent::MouseButtonPress, at, button);
    Mouse(to, QEvent::MouseButtonRelease, at, button);
  }

  Form* window = nullptr;
  WindowShell* shell = nullptr;
  FloatingPanel* panel = nullptr;
  QFrame* frame = nullptr;
  FlexGrid* grid = nullptr;
  QPushButton* button = nullptr;
  KeyCatcher* text1 = nullptr;
};

TEST_F(WindowShellTest, APanelLandsWithItsGrabPointUnderThePointerAndNotOnAButton) {
  Grab(300, 200);
  shell->Form_DragDrop(5000, 4000);
  EXPECT_EQ(PanelPlace().Left, 4700);
  EXPECT_EQ(PanelPlace().Top, 3800);

  // On a button: nothing moves, and the grab point is forgotten.
  Grab(300, 200);
  shell->DragDrop(button, 100, 100);
  EXPECT_EQ(PanelPlace().Left, 4700);
  EXPECT_EQ(PanelPlace().Top, 3800);
  EXPECT_EQ(shell->Drag().GrabOffsetX, 0);
  EXPECT_EQ(shell->Drag().GrabOffsetY, 0);

  // On a frame that only pops up the menu (market's strategic frames): nothing moves either.
  auto* strategic = new QFrame(window);
  shell->AddRightButtonSource(strategic);
  Grab(300, 200);
  shell->DragDrop(strategic, 100, 100);
  EXPECT_EQ(PanelPlace().Left, 4700);

  // On a grid inside a fixed frame, and on the panel itself.
  Grab(300, 200);
  shell->DragDrop(grid, 600, 450);
  EXPECT_EQ(PanelPlace().Left, 6000 + 240 + 600 - 300);
  EXPECT_EQ(PanelPlace().Top, 600 + 360 + 450 - 200);
  Grab(300, 200);
  shell->DragDrop(panel, 450, 260);  // the pointer travelled 150 right and 60 down
  EXPECT_EQ(PanelPlace().Left, 6540 + 150);
  EXPECT_EQ(PanelPlace().Top, 1210 + 60);
}

TEST_F(WindowShellTest, TheMouseDragsAPanelByItsSurface) {
  const QPoint grab(20, 10);  // (300, 150) twips inside the panel
  Mouse(panel, QEvent::MouseButtonPress, grab);
  // Over the window's free surface, 200 pixels right and 100 down.
  Mouse(panel, QEvent::MouseMove, grab + QPoint(30, 30));
  EXPECT_EQ(shell->Drag().GrabOffsetX, 300);
  EXPECT_EQ(shell->Drag().GrabOffsetY, 150);
  Mouse(panel, QEvent::MouseMove, grab + QPoint(200, 400));
  Mouse(panel, QEvent::MouseButtonRelease, grab + QPoint(200, 400));
  EXPECT_EQ(PanelPlace().Left, 1500 + 200 * 15);
  EXPECT_EQ(PanelPlace().Top, 1500 + 400 * 15);

  // Released over the button: the panel stays.
  const QPoint overButton = panel->mapFrom(window, button->geometry().center());
  Mouse(panel, QEvent::MouseButtonPress, grab);
  Mouse(panel, QEvent::MouseMove, overButton);
  Mouse(panel, QEvent::MouseButtonRelease, overButton);
  EXPECT_EQ(PanelPlace().Left, 4500);
  EXPECT_EQ(PanelPlace().Top, 7500);

  // A press on a control inside the panel drags nothing.
  auto* label = new QPushButton("Refresh", panel);
  label->setGeometry(40, 40, 60, 20);
  label->show();
  Mouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
  Mouse(label, QEvent::MouseMove, QPoint(300, 300));
  Mouse(label, QEvent::MouseButtonRelease, QPoint(300, 300));
  EXPECT_EQ(PanelPlace().Left, 4500);
}

// The player drags a panel and, before letting go, brings the main window forward: the panel stays
// where it was, its outline goes, and its next drag moves it as ever.
TEST_F(WindowShellTest, APanelDraggedWhileAnotherWindowComesForwardStaysWhereItWas) {
  const QPoint grab(20, 10);
  const TwipsRect before = PanelPlace();
  Mouse(panel, QEvent::MouseButtonPress, grab);
  Mouse(panel, QEvent::MouseMove, grab + QPoint(100, 100));
  Form* main = env.Registry.Load("KRVGDemo");
  main->show();
  ActivateAsTheDesktopDoes(main);
  ASSERT_EQ(env.Registry.CurrentForm(), main);
  Mouse(panel, QEvent::MouseMove, grab + QPoint(200, 300));
  Mouse(panel, QEvent::MouseButtonRelease, grab + QPoint(200, 300));
  EXPECT_EQ(PanelPlace().Left, before.Left);
  EXPECT_EQ(PanelPlace().Top, before.Top);
  for (const QRubberBand* outline : window->findChildren<QRubberBand*>()) EXPECT_FALSE(outline->isVisible());

  ActivateAsTheDesktopDoes(window);
  Mouse(panel, QEvent::MouseButtonPress, grab);
  Mouse(panel, QEvent::MouseMove, grab + QPoint(30, 30));
  Mouse(panel, QEvent::MouseMove, grab + QPoint(200, 400));
  Mouse(panel, QEvent::MouseButtonRelease, grab + QPoint(200, 400));
  EXPECT_EQ(PanelPlace().Left, before.Left + 200 * 15);
  EXPECT_EQ(PanelPlace().Top, before.Top + 400 * 15);
}

TEST_F(WindowShellTest, RightButtonOpensTheShortcutMenuAndTheHintShowsOnlyWhileHeld) {
  FlexGrid* hint = window->MSFlexGrid100();
  ASSERT_NE(hint, nullptr);
  int hintsAsked = 0;
  shell->AddHintGrid(grid, frame, [&](FlexGrid&, QWidget& container, float, float) {
    EXPECT_EQ(&container, frame);
    ++hintsAsked;
    hint->show();
  });

  Click(window, QPoint(600, 500), Qt::RightButton);
  EXPECT_EQ(menusPoppedUp, 1);
  Click(window, QPoint(600, 500), Qt::LeftButton);
  EXPECT_EQ(menusPoppedUp, 1);

  emit grid->MouseDown(1, 0, 100, 100);
  EXPECT_EQ(hintsAsked, 1);
  EXPECT_TRUE(hint->isVisibleTo(window));
  emit grid->MouseUp(2, 0, 100, 100);
  EXPECT_FALSE(hint->isVisibleTo(window));
  EXPECT_EQ(menusPoppedUp, 2);

  // On the hint grid itself: hidden, no menu.
  hint->show();
  emit hint->MouseUp(2, 0, 10, 10);
  EXPECT_FALSE(hint->isVisibleTo(window));
  EXPECT_EQ(menusPoppedUp, 2);

  // A right click on a control inside a frame is the control's: no menu.
  auto* label = new QLabel("Units", frame);
  label->setGeometry(5, 5, 50, 20);
  label->show();
  Click(label, QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(menusPoppedUp, 2);
  Click(frame, QPoint(380, 280), Qt::RightButton);
  EXPECT_EQ(menusPoppedUp, 3);
}

TEST_F(WindowShellTest, MarketsDecisionGridsHideTheHintOnlyAfterTheMenu) {
  FlexGrid* hint = window->MSFlexGrid100();
  bool hintVisibleDuringMenu = false;
  env.PopupMenu = [&](QMenu&) { hintVisibleDuringMenu = hint->isVisibleTo(window); };
  shell->AddHintGrid(grid, frame, [&](FlexGrid&, QWidget&, float, float) { hint->show(); }, true);
  emit grid->MouseDown(2, 0, 100, 100);
  emit grid->MouseUp(2, 0, 100, 100);
  EXPECT_TRUE(hintVisibleDuringMenu);
  EXPECT_FALSE(hint->isVisibleTo(window));
}

TEST_F(WindowShellTest, LeavingThroughTheShortcutMenuWaitsUntilTheRightClickIsHandled) {
  // The transport window as the game has it: with a shell of its own.
  const WindowDescriptor* row = env.Windows.FindClass("Transp");
  ASSERT_NE(row, nullptr);
  env.Registry.RegisterClass("Transp", [this, row](WindowEnvironment& e) {
    auto form = std::make_unique<RecordingForm>(e, "Transp", std::string(row->Tag),
                                                std::set<WindowMethod>(row->Methods.begin(), row->Methods.end()), journal);
    AddContractControls(*form);
    new WindowShell(*form);
    return form;
  });
  QPointer<Form> left = window;
  env.PopupMenu = [&](QMenu&) {
    if (++menusPoppedUp == 1) left->menuselection(2)->trigger();  // Transport Decisions
  };
  Click(frame, QPoint(380, 280), Qt::RightButton);
  // One click, one menu; the window is still the current one while its click is delivered.
  EXPECT_EQ(menusPoppedUp, 1);
  EXPECT_EQ(env.Registry.Existing("market"), window);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(env.Registry.CurrentForm(), nullptr);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "Transp");
  EXPECT_TRUE(left.isNull());
  EXPECT_EQ(menusPoppedUp, 1);
}

TEST_F(WindowShellTest, EscMakesTheMainWindowCurrentBeforeTheWindowLeftIsUnloaded) {
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(window, &esc);
  ASSERT_TRUE(JournalHas("market.Unload"));
  EXPECT_LT(JournalIndex("KRVGDemo.Activate"), JournalIndex("market.Unload"));
  ASSERT_NE(env.Registry.CurrentForm(), nullptr);
  EXPECT_EQ(env.Registry.CurrentFormTag(), "krvg");
  EXPECT_EQ(env.Registry.Existing("market"), nullptr);
}

TEST_F(WindowShellTest, OtherKeysAndTheQuitPicture) {
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(window, &a);
  EXPECT_FALSE(JournalHas("market.Unload"));
  VbImage* quit = window->Image1();
  ASSERT_NE(quit, nullptr);
  shell->WireQuitPicture(quit);
  emit quit->Click();
  EXPECT_TRUE(JournalHas("market.Unload"));
  EXPECT_EQ(env.Registry.CurrentFormTag(), "krvg");
}

TEST_F(WindowShellTest, CtrlShiftCShowsTheCashFlowWindowAndNeverHidesItHere) {
  emit text1->KeyDown(67, 1);  // Shift alone
  EXPECT_EQ(env.Registry.Existing("CashFlow"), nullptr);
  emit text1->KeyDown(67, 3);
  Form* cashFlow = env.Registry.Existing("CashFlow");
  ASSERT_NE(cashFlow, nullptr);
  EXPECT_TRUE(cashFlow->isVisible());
  emit text1->KeyDown(67, 7);  // again, with Alt: still shown
  EXPECT_TRUE(cashFlow->isVisible());
  EXPECT_FALSE(env.CashFlowShown);
  // It never becomes the window on show.
  EXPECT_EQ(env.Registry.CurrentForm(), window);
}

TEST_F(WindowShellTest, TheBankStatementAndTheBalanceSheetSwitchTheCashFlowWindow) {
  for (const char* name : {"Bank", "BS"}) {
    Form* toggler = Open(name);
    auto* toggle = new WindowShell(*toggler);
    auto* catcher = new KeyCatcher(toggler);
    toggle->WireKeyCatcher(catcher);
    emit catcher->KeyDown(67, 3);
    Form* cashFlow = env.Registry.Existing("CashFlow");
    ASSERT_NE(cashFlow, nullptr) << name;
    EXPECT_TRUE(env.CashFlowShown) << name;
    EXPECT_TRUE(cashFlow->isVisible()) << name;
    emit catcher->KeyDown(67, 3);
    EXPECT_FALSE(env.CashFlowShown) << name;
    EXPECT_FALSE(cashFlow->isVisible()) << name;
  }
}

TEST_F(WindowShellTest, SalesReportArrowKeysStepTheYears) {
  std::vector<YearStep> steps;
  shell->WireKeyCatcher(text1, [&](YearStep s) { steps.push_back(s); });
  emit text1->KeyDown(37, 0);
  emit text1->KeyDown(39, 2);
  emit text1->KeyDown(40, 0);
  EXPECT_EQ(steps, (std::vector<YearStep>{YearStep::Previous, YearStep::Next}));
}

TEST_F(WindowShellTest, HousekeepingDebugControlsStopButtonAndComments) {
  auto* stop = new QPushButton("stop", window);
  window->RegisterControl("stopbutton", stop);
  auto* label2 = new QLabel(window);
  window->RegisterControl("Label2", label2);
  stop->show();
  label2->show();
  env.Registry.SetCurrentForm(nullptr);
  ShellFormLoad(env, *window);
  EXPECT_EQ(env.Registry.CurrentForm(), window);
  EXPECT_FALSE(stop->isVisibleTo(window));
  EXPECT_FALSE(label2->isVisibleTo(window));
  env.DebugMode = true;
  ShellFormLoad(env, *window);
  EXPECT_TRUE(stop->isVisibleTo(window));
  EXPECT_TRUE(label2->isVisibleTo(window));
  // The market window sets them at load only.
  env.DebugMode = false;
  ShellFormActivate(env, *window);
  EXPECT_TRUE(stop->isVisibleTo(window));

  // No comments flag is set in this edition: the button stays hidden.
  QPushButton* comments = window->CommentsButton();
  ASSERT_NE(comments, nullptr);
  comments->hide();
  ShellFormActivate(env, *window);
  EXPECT_FALSE(comments->isVisibleTo(window));
  env.CommentsFlags[0] = 0x80;  // market's bit
  ShellFormActivate(env, *window);
  EXPECT_TRUE(comments->isVisibleTo(window));

  shell->WireStopButton(stop);
  stop->click();
  EXPECT_EQ(fakes.Exit.Status, 0);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(WindowShellTest, ProductionsSetsItsStopControlAtEveryActivation) {
  Form* productions = Open("Productions");
  auto* stop = new QPushButton("Stop", productions);
  productions->RegisterControl("stopbutton", stop);
  env.DebugMode = true;
  ShellFormLoad(env, *productions);
  EXPECT_FALSE(stop->isVisibleTo(productions));
  ShellFormActivate(env, *productions);
  EXPECT_TRUE(stop->isVisibleTo(productions));
}

TEST_F(WindowShellTest, PanelGridClicksBringThePanelForwardAndMoveTheFocus) {
  auto* other = new FloatingPanel(1, "Advertising Decisions Log", window);
  other->Place(env.Platform.Screen, 1500, 1500, 4500, 3000);
  other->show();
  shell->AddFloatingPanel(other);
  auto* panelGrid = new FlexGrid(panel);
  auto* close = new QPushButton(panel);
  shell->AddPanelGridClick(panelGrid, 0, close);
  emit panelGrid->Click();
  const auto children = window->children();
  EXPECT_GT(children.indexOf(panel), children.indexOf(other));  // in front
  EXPECT_EQ(window->Control("Frame5", 1), other);
}

}  // namespace
}  // namespace krvg
