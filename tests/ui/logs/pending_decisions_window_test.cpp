#include "ui/logs/pending_decisions_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/vb_label.h"
#include "support/largest_decisions.h"
#include "support/largest_world.h"
#include "support/windows/left_in_a_box.h"
#include "support/windows/player_input.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/heartbeat_window.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/logs/pending_decisions_logic.h"
#include "ui/logs/pending_world.h"

namespace krvg {
namespace {

using testing::Jan;
const std::string kEuro(1, char(128));
constexpr int kShift = 1, kCtrl = 2;

class PendingDecisionsWindowTest : public testing::WindowTest {
 protected:
  PendingDecisionsWindowTest() {
    testing::SetUpPendingWorld(game);
    RegisterPendingDecisionsWindow(env);
  }

  PendingDecisions* OpenWindow() { return dynamic_cast<PendingDecisions*>(Open(kPendingDecisionsClass)); }

  static uint32_t Back(FlexGrid* grid, int row, int col) { return testing::CellBack(grid, row, col); }
  static uint32_t Fore(FlexGrid* grid, int row, int col) { return testing::CellFore(grid, row, col); }
  static std::string Text(FlexGrid* grid, int row, int col) {
    return grid->TextMatrix(row, col).toStdString();
  }
  // A press or release of a mouse button over a cell of the grid.
  static void Mouse(FlexGrid* grid, QEvent::Type type, Qt::MouseButton button, int row, int col) {
    const QPointF at(grid->ColLeftPixels(col) + 4, grid->RowTopPixels(row) + 4);
    QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &event);
  }
  int SoundsOf(int sound) const {
    return static_cast<int>(std::count(fakes.Sound.Played.begin(), fakes.Sound.Played.end(), sound));
  }
};

TEST_F(PendingDecisionsWindowTest, OpensOnTheWeekOfTheGameDayWithTheListAndTheCalendar) {
  PendingDecisions* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(env.Registry.CurrentForm(), w);
  EXPECT_EQ(SoundsOf(9), 1);
  EXPECT_EQ(w->windowTitle(), "Pending Decisions * Demo");
  EXPECT_FALSE(w->CommentsButton()->isVisible());
  EXPECT_FALSE(w->ControlAs<QPushButton>("stopbutton")->isVisible());

  // The calendar of the week from Monday 9 January; Wednesday tinted.
  FlexGrid* calendar = w->MsflexGrid2;
  EXPECT_EQ(w->WeekStart, 40917);
  EXPECT_EQ(calendar->Rows(), kCalendarRows);
  EXPECT_EQ(calendar->Cols(), 8);
  EXPECT_EQ(Text(calendar, 0, 1), "2012");
  EXPECT_TRUE(calendar->PaintFontBold(0, 1));
  EXPECT_EQ(calendar->MergedRangeAt(0, 4), (FlexCellRange{0, 1, 0, 7}));
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(Text(calendar, 1, c), "January " + std::to_string(8 + c));
    EXPECT_EQ(calendar->ColWidth(c), 1900);
  }
  EXPECT_EQ(Text(calendar, 2, 1), "Monday");
  EXPECT_EQ(Text(calendar, 2, 7), "Sunday");
  for (int r : {1, 2}) {
    EXPECT_EQ(Fore(calendar, r, 7), kPendingRed);
    EXPECT_EQ(Back(calendar, r, 3), 0x00C0FFC0u);
    EXPECT_EQ(Back(calendar, r, 2), 0x00FFFFFFu);
  }
  // A line row is as tall as its longest text needs, two lines at least.
  for (int r = 4; r < kCalendarRows; ++r) {
    EXPECT_GE(calendar->RowHeight(r), 480);
    for (int c = 1; c <= 7; ++c) EXPECT_GE(calendar->RowHeight(r), calendar->TextHeightTwips(r, c)) << r << " " << c;
  }
  EXPECT_EQ(calendar->RowHeight(kCalendarRows - 1), 480);
  EXPECT_EQ(Text(calendar, 4, 3), "Price at level \u20ac1,250 decided for Gear in North");
  EXPECT_EQ(Fore(calendar, 4, 3), kPendingBlue);
  EXPECT_EQ(Text(calendar, 5, 3), "Material of 120 tons ordered for Plant 2 (South) from Vendor");
  EXPECT_EQ(Fore(calendar, 6, 3), kPendingRed);
  EXPECT_EQ(Text(calendar, 4, 5), "Price at level \u20ac1,250 effective for Gear in North");
  EXPECT_EQ(Fore(calendar, 4, 5), kPendingGreen);
  EXPECT_EQ(Text(calendar, 4, 6),
            "Spring amounting to 300 items shipped from Unit 1 shipped to Unit 2 in Express Mode due");
  EXPECT_EQ(Text(calendar, 7, 3), "");  // Beta's price is not Alpha's
  EXPECT_EQ(calendar->LeftCol(), 0);

  // The list: the header and one tall row per category, Alpha's decisions in theirs.
  FlexGrid* list = w->MsflexGrid1;
  ASSERT_EQ(list->Rows(), 10);
  EXPECT_EQ(list->Cols(), 10);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(list->RowHeight(r), 480) << r;
  EXPECT_EQ(Text(list, 0, 2), "Decision Date");
  EXPECT_EQ(Text(list, 1, 0), "Strategic Decisions");
  EXPECT_EQ(Text(list, 9, 0), "Liquidity Management Decisions");
  const char* price[] = {"Market Decisions", "Price", "11.01.2012", "13.01.2012", "North", "Market 1", "Gear", "",
                         "1250", ""};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(Text(list, 2, c), price[c]) << c;
  EXPECT_EQ(Back(list, 2, 7), 0x00FFFF00u);
  EXPECT_EQ(Text(list, 4, 9), "From Vendor");
  EXPECT_EQ(Back(list, 4, 1), 0x000040C0u);
  EXPECT_EQ(Fore(list, 4, 1), 0x00FFFFFFu);
  EXPECT_EQ(Text(list, 5, 9), "To Unit 2 Express Mode");
  EXPECT_EQ(Back(list, 5, 0), 0x00FF0000u);
  EXPECT_EQ(Fore(list, 5, 0), 0x00FFFFFFu);
  EXPECT_EQ(list->LeftCol(), 0);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(PendingDecisionsWindowTest, TurningTheCalendarAndTheHeartbeatsNewDay) {
  PendingDecisions* w = OpenWindow();
  FlexGrid* calendar = w->MsflexGrid2;
  w->rightarrow[1]->click();
  EXPECT_EQ(Text(calendar, 1, 1), "February 6");
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Text(calendar, 4, c), "") << c;
  EXPECT_EQ(SoundsOf(3), 1);

  // The Left key a week back, with the page-turn picture for 100 ms.
  w->Timer1_Timer();
  w->Text1->KeyDown(37, kShift | kCtrl);
  EXPECT_EQ(Text(calendar, 1, 1), "January 30");
  EXPECT_EQ(SoundsOf(3), 2);
  EXPECT_TRUE(w->Picture2->isVisibleTo(w));
  EXPECT_TRUE(w->Timer1.isActive());
  EXPECT_EQ(w->Timer1.interval(), 100);
  w->Timer1_Timer();
  EXPECT_FALSE(w->Picture2->isVisibleTo(w));
  EXPECT_FALSE(w->Timer1.isActive());

  w->doublearrow->click();
  EXPECT_EQ(w->WeekStart, 40917);
  EXPECT_EQ(SoundsOf(3), 3);

  // Thursday: the tint moves on, the lines stay as drawn.
  game.Decisions.PriceDecisions[testing::kPendingAlpha].clear();
  game.GameDate += 1;
  hooks.NewGameDay();
  EXPECT_EQ(Back(calendar, 1, 4), 0x00C0FFC0u);
  EXPECT_EQ(Back(calendar, 2, 3), 0x00FFFFFFu);
  EXPECT_EQ(Text(calendar, 4, 3), "Price at level \u20ac1,250 decided for Gear in North");

  // A turn beyond the last week the calendar can name does nothing.
  w->WeekStart = WeekStartOf(DateSerial(9999, 12, 27));
  w->ShowWeekCalendar();
  const int sounds = SoundsOf(3);
  w->rightarrow[2]->click();
  EXPECT_EQ(SoundsOf(3), sounds);
  EXPECT_EQ(w->WeekStart, WeekStartOf(DateSerial(9999, 12, 27)));
}

// The page turn goes with the window: left from inside a box's loop while the page-turn picture
// shows, the window stands until the box has closed, and its clock puts nothing away meanwhile.
TEST_F(PendingDecisionsWindowTest, ThePageTurnOfAWindowThatIsGoneRunsNothing) {
  testing::ExpectItsClockRunsNothingOnceLeftInABox(
      {"the page turn, the page-turn picture on show",
       [this]() -> Form* {
         PendingDecisions* w = OpenWindow();
         testing::ClickWhereItShows(w->window(), w->rightarrow[0]);
         return w;
       },
       [](Form& w) -> QTimer& { return dynamic_cast<PendingDecisions&>(w).Timer1; },
       [this](Form& w) { env.Registry.Unload(&w); }});
}

// A day full of long lines: every line reads whole, the wheel scrolls the lines under the
// headings down to the day's last one, a press on it zooms that line, and Sunday's column shows
// whole beside the scroll bar.
TEST_F(PendingDecisionsWindowTest, AFullDayScrollsToItsLastLineWhichAPressZooms) {
  game.ProductNames[2] = FitText("Spring Steel Coils 2", 20);
  game.UnitNames[0] = FitText("Northern Works Plant", 20);
  game.UnitNames[1] = FitText("Southern Works Plant", 20);
  auto& shipments = game.Decisions.TransportActivities[testing::kPendingAlpha];
  for (int i = 0; i < 24; ++i)
    shipments.push_back({0, 1000.0f + float(i), 1, 1, Jan(15), Jan(20), uint8_t(i % 2)});
  for (const ScreenMetrics& screen : {ScreenMetrics(1024, 768), ScreenMetrics(1366, 768)}) {
    SCOPED_TRACE(screen.Width());
    env.Platform.Screen = screen;
    PendingDecisions* w = OpenWindow();
    FlexGrid* calendar = w->MsflexGrid2;
    QCoreApplication::processEvents();
    const int sunday = 7;
    const int last = kFirstLineRow + 19;
    ASSERT_EQ(Text(calendar, last, sunday).rfind("Spring Steel Coils 2 amounting to 1019 items", 0), 0u);
    EXPECT_TRUE(calendar->verticalScrollBar()->isVisible());
    EXPECT_LE(calendar->ColRightPixels(sunday), calendar->ViewWidthPixels());
    EXPECT_LE(calendar->geometry().right(), screen.ToPixels(screen.Width()));
    for (int r = kFirstLineRow; r <= last; ++r) {
      EXPECT_GT(calendar->RowHeight(r), 480) << r;
      EXPECT_GE(calendar->RowHeight(r), calendar->TextHeightTwips(r, sunday)) << r;
      EXPECT_LE(calendar->RowHeightPixels(r), calendar->ViewHeightPixels() - calendar->FixedHeightPixels()) << r;
    }

    // The wheel, as the player turns it over the calendar, a row a notch, until the lines go no
    // further; a wheel that reports in finer steps moves a row a notch all the same.
    auto turnWheel = [calendar](QWidget* over, int angle) {
      const QPointF at(over->width() / 2.0, over->height() / 2.0);
      QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(over, &wheel);
      return calendar->TopRow();
    };
    EXPECT_EQ(calendar->TopRow(), 3);
    EXPECT_EQ(turnWheel(calendar->viewport(), -60), 3);
    EXPECT_EQ(turnWheel(calendar->viewport(), -60), 4);
    EXPECT_EQ(turnWheel(calendar->verticalScrollBar(), -120), 5);
    EXPECT_EQ(turnWheel(calendar->viewport(), 120), 4);
    for (int turns = 0; turns < 40; ++turns) {
      const int before = calendar->TopRow();
      EXPECT_LE(turnWheel(calendar->viewport(), -120), before + 1);
    }
    EXPECT_EQ(calendar->TopRow(), calendar->MaxTopRow());
    EXPECT_LE(calendar->RowBottomPixels(last), calendar->ViewHeightPixels());
    EXPECT_GE(calendar->RowTopPixels(last), calendar->FixedHeightPixels());

    Mouse(calendar, QEvent::MouseButtonPress, Qt::LeftButton, last, sunday);
    EXPECT_EQ(calendar->Row(), last);
    EXPECT_EQ(calendar->Col(), sunday);
    EXPECT_TRUE(w->Picture1->isVisibleTo(w));
    EXPECT_EQ(w->Picture1->ForeColor(), kPendingRed);  // an express shipment
    Mouse(calendar, QEvent::MouseButtonRelease, Qt::LeftButton, last, sunday);
    EXPECT_FALSE(w->Picture1->isVisibleTo(w));

    // A turn of the calendar starts again at its first line.
    w->rightarrow[0]->click();
    w->leftarrow[0]->click();
    EXPECT_EQ(calendar->TopRow(), 3);
    env.Registry.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The columns of region, market, product and unit names keep their design widths while the names
// fit, and they and the comments that carry names widen so that the longest names of the largest
// world show whole on one line: a row one line high shows no second line.
TEST_F(PendingDecisionsWindowTest, NamesShowWholeOnTheirLines) {
  const int designWidths[] = {850, 750, 900, 750};
  const int nameCols[] = {4, 5, 6, 7, 9};
  PendingDecisions* w = OpenWindow();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->MsflexGrid1->ColWidth(nameCols[i]), designWidths[i]) << nameCols[i];
  env.Registry.Unload(w);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  testing::NameLargestWorld(game);
  testing::OpenLargestCompany(game.LiveCompany);
  game.UnitNames[20] = FitText("Marrowick Works East", 20);
  testing::PendLargestDecisions(game);
  for (const ScreenMetrics& screen : {ScreenMetrics(1024, 768), ScreenMetrics(1366, 768)}) {
    SCOPED_TRACE(screen.Width());
    env.Platform.Screen = screen;
    w = OpenWindow();
    FlexGrid& list = *w->MsflexGrid1;
    ASSERT_GT(list.Rows(), 20);
    int names = 0;
    for (int r = 1; r < list.Rows(); ++r)
      for (int c : nameCols) {
        const QString text = list.TextMatrix(r, c);
        if (text.isEmpty()) continue;
        ++names;
        const int room = list.ColWidthPixels(c) - 4 - list.GridLineWidth();
        EXPECT_LE(QFontMetrics(list.FontFor(r, c)).horizontalAdvance(text), room)
            << r << " " << c << " " << Text(&list, r, c);
      }
    EXPECT_GT(names, 60);
    env.Registry.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PendingDecisionsWindowTest, ZoomWhileAButtonIsHeldAndTheShellsKeys) {
  PendingDecisions* w = OpenWindow();
  FlexGrid* calendar = w->MsflexGrid2;
  Mouse(calendar, QEvent::MouseButtonPress, Qt::RightButton, 4, 3);
  EXPECT_EQ(calendar->Row(), 4);
  EXPECT_EQ(calendar->Col(), 3);
  EXPECT_TRUE(w->Picture1->isVisibleTo(w));
  EXPECT_EQ(w->Picture1->ForeColor(), kPendingBlue);
  EXPECT_FALSE(w->Picture1->Drawing().isNull());
  Mouse(calendar, QEvent::MouseButtonRelease, Qt::RightButton, 4, 3);
  EXPECT_FALSE(w->Picture1->isVisibleTo(w));
  EXPECT_EQ(menusPoppedUp, 1);
  // The left button shows a heading cell just as well, and opens no menu.
  Mouse(calendar, QEvent::MouseButtonPress, Qt::LeftButton, 1, 7);
  EXPECT_EQ(w->Picture1->ForeColor(), kPendingRed);
  Mouse(calendar, QEvent::MouseButtonRelease, Qt::LeftButton, 1, 7);
  EXPECT_EQ(menusPoppedUp, 1);

  // Ctrl+C does nothing; Ctrl+Shift+C shows the cash-flow tool window, and the return from it
  // activates this window again on the week of the game date.
  w->Text1->KeyDown(67, kCtrl);
  EXPECT_EQ(env.Registry.Existing("CashFlow"), nullptr);
  w->Text1->KeyDown(67, kShift | kCtrl);
  Form* cashFlow = env.Registry.Existing("CashFlow");
  ASSERT_NE(cashFlow, nullptr);
  EXPECT_TRUE(cashFlow->isVisible());
  w->rightarrow[0]->click();
  ASSERT_NE(w->WeekStart, 40917);
  // Meanwhile every pending decision is executed: the list comes back without them.
  auto listed = [w] {
    std::string texts;
    for (int r = 1; r < w->MsflexGrid1->Rows(); ++r)
      for (int c = 0; c < w->MsflexGrid1->Cols(); ++c) texts += Text(w->MsflexGrid1, r, c) + "|";
    return texts;
  };
  ASSERT_NE(listed().find("Gear"), std::string::npos) << listed();
  game.Decisions.Clear();
  testing::ActivateAsTheDesktopDoes(cashFlow);
  testing::ActivateAsTheDesktopDoes(w);
  EXPECT_EQ(SoundsOf(9), 2);
  EXPECT_EQ(w->WeekStart, 40917);
  EXPECT_EQ(listed().find("Gear"), std::string::npos) << listed();

  // Esc: back to the main window, this one unloaded.
  w->Shell()->Form_KeyPress(27);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "KRVGDemo");
  EXPECT_FALSE(env.Registry.IsLoaded(kPendingDecisionsClass));
}

TEST_F(PendingDecisionsWindowTest, CopiesTheListUnderItsTitleAndKeepsTheContract) {
  PendingDecisions* w = OpenWindow();
  // The badge as the game's clock writes it.
  RunHeartbeatOnWindow(env);
  w->XL[0]->click();
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->back();
  EXPECT_EQ(sheet.Text(1, 1), "Pending Decisions Alpha Company Date and Time\r\nJanuary 11, 2012\r\n at 10:00:00");
  EXPECT_EQ(sheet.Text(3, 1), "Decision Type");
  EXPECT_EQ(sheet.Text(3, 2), "");  // the repeated heading is written once
  EXPECT_EQ(sheet.Text(5, 2), "Price");
  EXPECT_EQ(sheet.Text(5, 9), "1250");

  testing::CheckWindowContract(env, hooks, {kPendingDecisionsClass});
}

}  // namespace
}  // namespace krvg
