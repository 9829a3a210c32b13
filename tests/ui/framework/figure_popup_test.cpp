// The figure breakdown pop-up: a table painted into the window's MSFlexGrid200, placed beside the
// pressed point, and its slide into the window.
#include "ui/framework/figure_popup.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "data/company_file.h"
#include "platform/flex_grid.h"
#include "support/windows/left_in_a_box.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

class FigurePopupTest : public WindowTest {
 protected:
  FigurePopupTest() {
    form = Open("PL");
    form->showNormal();
    form->resize(1366, 700);  // 20,490 twips wide
    pressed = new QWidget(form);
    PlaceTwips(pressed, env.Platform.Screen, 3600, 3120, 7695, 6615);
  }
  FlexGrid* Popup() const { return form->MSFlexGrid200(); }
  FigurePopupSlide& Slide() { return FigurePopupSlide::Of(*Popup(), game.Clock(), env.Platform.Screen); }

  Form* form;
  QWidget* pressed;
};

TEST_F(FigurePopupTest, TableIsPaintedWithThePopupsLookAndSizedToItsCells) {
  // A breakdown before this one flagged a column whose equal figures then merged.
  FigureTable before(3, 2);
  before.SetMergeCol(1, true);
  before.SetMergeRow(2, true);
  before.Set(1, 1, "0");
  before.Set(2, 1, "0");
  ASSERT_NE(RenderFigureTable(env, before), nullptr);
  ASSERT_EQ(Popup()->MergedRangeAt(1, 1), (FlexCellRange{1, 1, 2, 1}));

  FigureTable t(3, 2);
  t.SetColWidth(0, 2000);
  t.SetColWidth(1, 1500);
  t.Set(0, 0, "Change in Provision", true, true);
  t.Set(0, 1, "Amount", true, true, kAlignRightCentre);
  t.Set(1, 1, "0");
  t.Set(2, 1, "0");
  FlexGrid* grid = RenderFigureTable(env, t);
  ASSERT_EQ(grid, Popup());
  EXPECT_EQ(Slide().Width(), 3530);
  EXPECT_EQ(Slide().Height(), 765);
  const TwipsRect at = GeometryInTwips(grid, env.Platform.Screen);
  EXPECT_NEAR(at.Width, 3530, 15);
  EXPECT_NEAR(at.Height, 765, 15);
  EXPECT_TRUE(grid->isVisibleTo(form));

  EXPECT_FALSE(grid->MergeCol(1));
  EXPECT_FALSE(grid->MergeRow(2));
  EXPECT_EQ(grid->MergedRangeAt(1, 1), (FlexCellRange{1, 1, 1, 1}));
  EXPECT_EQ(grid->MergeCells(), 1);
  EXPECT_EQ(grid->BackColor(), 0x00000000u);
  EXPECT_EQ(grid->ForeColor(), 0x00FFFFFFu);
  EXPECT_EQ(grid->FontName(), "Times New Roman");
  EXPECT_EQ(grid->FixedRows(), 0);
  EXPECT_EQ(grid->TextMatrix(0, 0), "Change in Provision");
  grid->SetRow(0);
  grid->SetCol(1);
  EXPECT_TRUE(grid->CellFontBold());
  EXPECT_TRUE(grid->CellFontItalic());
  EXPECT_EQ(grid->CellAlignment(), kAlignRightCentre);
  grid->SetRow(1);
  EXPECT_FALSE(grid->CellFontBold());
  EXPECT_EQ(grid->RowHeight(2), 240);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(FigurePopupTest, AWindowWithoutThePopupIsAContractBreach) {
  Open("market");
  EXPECT_EQ(RenderFigureTable(env, FigureTable(2, 2)), nullptr);
  EXPECT_EQ(env.Breaches.size(), 1u);
}

// Two columns of 11,090 twips and their grid lines: 22,210 twips, wider than the window.
FigureTable WideTable() {
  FigureTable t(2, 2);
  t.SetColWidth(0, 11090);
  t.SetColWidth(1, 11090);
  return t;
}

TEST_F(FigurePopupTest, AWidePopupWaitsThenSlidesIntoTheWindow) {
  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kAccountPause);
  EXPECT_EQ(Slide().Left(), 100);
  EXPECT_EQ(Slide().Top(), 3120 + 2000 - 2 * 255);
  ASSERT_TRUE(Slide().Active());

  clock.Advance(1.9);
  for (int i = 0; i < 5; ++i) Slide().Tick();
  EXPECT_EQ(Slide().Left(), 100);

  clock.Advance(0.1);
  for (int i = 0; i < 1000 && Slide().Active(); ++i) Slide().Tick();
  EXPECT_FALSE(Slide().Active());
  EXPECT_EQ(Slide().Left(), -1820);
  EXPECT_NEAR(GeometryInTwips(Popup(), env.Platform.Screen).Left, -1820, 15);
  EXPECT_EQ(clock.sleptTotal(), 0.0);  // the wait never held the thread
}

TEST_F(FigurePopupTest, HidingThePopupStopsItsSlide) {
  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kBalanceSheetPause);
  clock.Advance(1.0);
  Slide().Tick();
  Slide().Tick();
  EXPECT_EQ(Slide().Left(), 80);
  HideFigurePopup(env);
  EXPECT_FALSE(Popup()->isVisibleTo(form));
  EXPECT_FALSE(Slide().Active());

  // Hidden by a release elsewhere: the next turn of the timer stops it.
  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kBalanceSheetPause);
  clock.Advance(1.0);
  Popup()->hide();
  Slide().Tick();
  EXPECT_FALSE(Slide().Active());
  EXPECT_EQ(Slide().Left(), 100);
}

TEST_F(FigurePopupTest, TheTimerDrivesTheSlideWhileTheWindowTakesEvents) {
  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kAccountPause);
  clock.Advance(2.0);
  QElapsedTimer waited;
  waited.start();
  while (Slide().Active() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(Slide().Left(), -1820);
}

// The slide goes with the window: left from inside a box's loop while its pop-up slides, the window
// stands until the box has closed, its slide stopped at the unload, and the pop-up moves no step
// meanwhile.
TEST_F(FigurePopupTest, TheSlideOfAWindowThatIsGoneStopsAtItsUnload) {
  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kAccountPause);
  clock.Advance(2.0);  // past the pause: every tick moves it a step
  FigurePopupSlide& slide = Slide();
  ASSERT_TRUE(slide.Active());
  bool stoppedAtTheUnload = false;
  double leftAtTheUnload = 0, leftAtTheEnd = 0;
  const bool stood = LeaveInsideABox(*form, [&] {
    env.Registry.Unload(form);
    stoppedAtTheUnload = !slide.Active();
    leftAtTheUnload = slide.Left();
  }, FigurePopupSlide::kStepMilliseconds, [&] { leftAtTheEnd = slide.Left(); });
  ASSERT_TRUE(stood);
  EXPECT_TRUE(stoppedAtTheUnload);
  EXPECT_EQ(leftAtTheEnd, leftAtTheUnload) << "the pop-up of the window left slid on";
}

TEST_F(FigurePopupTest, PopupsThatFitOrHaveNoPauseStayWherePut) {
  FigureTable narrow(2, 2);
  RenderFigureTable(env, narrow);
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, kAccountPause);
  EXPECT_FALSE(Slide().Active());

  RenderFigureTable(env, WideTable());
  PlaceFigurePopup(env, *pressed, 500, 2000, PopupAnchor::EndingAtPointer, std::nullopt);
  EXPECT_FALSE(Slide().Active());
  EXPECT_EQ(Slide().Left(), 100);
}

TEST_F(FigurePopupTest, ABreakdownLoadsItsPeriodsAndShowsNothingForARowWithoutOne) {
  game.NumberOfCorporations = 3;
  game.CurrentQuarter = 5;
  game.CompareCompany.NumberOfUnits = 7;
  ShowProfitAndLossItemBreakdown(env, 2, 3, 1, AccountKind::StoredQuarter, BreakdownSource::SelfLoaded);
  EXPECT_EQ(game.CompareCompany.NumberOfUnits, 0);  // period 2 read (a missing file is an empty company)
  EXPECT_FALSE(Popup()->isVisibleTo(form));
}

}  // namespace
}  // namespace krvg::testing
