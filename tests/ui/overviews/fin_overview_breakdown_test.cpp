// The figure breakdowns of the financial overviews: a button held on a corporation's figure shows
// what it is made of beside the pointer, the release hides it. Beta (column 2) of the overviews'
// world in quarter 3, its last completed quarter 2.
#include <QComboBox>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>

#include "data/company_file.h"
#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/vb_option.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/window_test_support.h"
#include "ui/overviews/fin_overview_logic.h"
#include "ui/overviews/fin_overview_window.h"
#include "ui/overviews/overview_fixture.h"

namespace krvg {
namespace {

constexpr int kBeta = 2;

class FinOverviewBreakdownTest : public testing::WindowTest {
 protected:
  FinOverviewBreakdownTest() {
    testing::LayOutOverviewWorld(game, folder.path());
    RegisterFinOverviewWindow(env);
    w = dynamic_cast<FinOverviewWindow*>(Open(kFinOverviewClass));
  }

  void ChooseView(int view) {
    const int list = *OverviewListOfView(view);
    w->Option1[size_t(list)]->SetValue(true);
    w->Combo1[size_t(list)]->setCurrentIndex(OverviewItemOfView(view));
    w->Combo1_Click(list);
    ASSERT_EQ(w->OverviewView, view);
  }
  // A press or release of a mouse button over a cell of the overview grid.
  void Mouse(QEvent::Type type, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    FlexGrid* grid = w->MsflexGrid1;
    const QPointF at(grid->ColLeftPixels(col) + 4, grid->RowTopPixels(row) + 4);
    QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &event);
  }
  void Press(int row, int col = kBeta, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, row, col, button);
  }
  void Release(int row, int col = kBeta, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonRelease, row, col, button);
  }

  FlexGrid* Popup() const { return w->MSFlexGrid200(); }
  bool Shown() const { return !Popup()->isHidden(); }
  FigurePopupSlide& Slide() { return FigurePopupSlide::Of(*Popup(), clock, env.Platform.Screen); }
  std::string Text(int row, int col) const { return Popup()->TextMatrix(row, col).toStdString(); }
  std::vector<std::string> PopupColumn(int col) const {
    std::vector<std::string> texts;
    for (int r = 0; r < Popup()->Rows(); ++r) texts.push_back(Text(r, col));
    return texts;
  }

  FinOverviewWindow* w = nullptr;
};

TEST_F(FinOverviewBreakdownTest, OnlyAFigureOfACorporationInTheStatementOnShowOpensOne) {
  struct Case {
    int view, row, col;
    const char* what;
  };
  for (const Case k : {Case{14, 1, 0, "caption column"}, Case{14, 1, 4, "Average column"},
                       Case{0, 2, kBeta, "Current Assets"}, Case{0, 17, kBeta, "TOTAL"},
                       Case{7, 2, kBeta, "Miscellaneous Income"}, Case{7, 8, kBeta, "Operating Profits"}}) {
    SCOPED_TRACE(k.what);
    ChooseView(k.view);
    Press(k.row, k.col);
    EXPECT_FALSE(Shown());
    Release(k.row, k.col);
  }
  // The sales report explains nothing.
  w->Option1[3]->SetValue(true);
  Press(1, 2);
  EXPECT_FALSE(Shown());

  // The accounts chosen but no view yet: the rows are the accounts', the figures the last view's.
  ChooseView(14);
  w->Option1[1]->SetValue(true);
  Press(1);
  EXPECT_FALSE(Shown());

  // Gamma's quarter 1 gone since the fill: nothing to explain, and no file is made for it.
  ChooseView(14);
  const auto gone = CompanyFilePath(game, 1, 3);
  std::filesystem::remove(gone);
  game.Files().Forget();
  Press(1, 3);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(std::filesystem::exists(gone));

  // The right button opens a breakdown as the left one does.
  Press(1, kBeta, Qt::RightButton);
  EXPECT_TRUE(Shown());
  Release(1, kBeta, Qt::RightButton);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(FinOverviewBreakdownTest, ItemsOfTheStoredStatementsOpenTheirBreakdowns) {
  ChooseView(3);
  Press(14);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Popup()->Rows(), 4);
  EXPECT_EQ(Popup()->Cols(), 4);
  EXPECT_DOUBLE_EQ(Slide().Width(), 6860.0);
  EXPECT_DOUBLE_EQ(Slide().Height(), 1020.0);
  EXPECT_EQ(Text(0, 0), "Buildings and Machinery");
  EXPECT_EQ(Text(1, 0), "Unit 1 North");
  EXPECT_EQ(Text(1, 2), " 100,000");
  EXPECT_EQ(Text(2, 1), " 200,000");
  EXPECT_EQ(Text(3, 0), "Total");
  EXPECT_EQ(Text(3, 1), "1,200,000");
  EXPECT_EQ(Text(3, 2), "100,000");
  EXPECT_EQ(Text(3, 3), "1,100,000");
  Release(14);

  ChooseView(10);
  Press(16);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Popup()->Rows(), 7);
  EXPECT_EQ(Popup()->Cols(), 2);
  EXPECT_EQ(PopupColumn(1), (std::vector<std::string>{"Amount", "99,000", "-4,500", "94,500", "0", "94,500", "30,350"}));
  EXPECT_DOUBLE_EQ(Slide().Width(), 6030.0);
  EXPECT_DOUBLE_EQ(Slide().Height(), 1785.0);
  Release(16);

  Press(15);
  ASSERT_TRUE(Shown());
  const std::vector<std::string> captions = PopupColumn(0), amounts = PopupColumn(1);
  for (const auto& [caption, amount] : {std::pair{"Opening Provision", "9,000"}, {"Closing Provision", "13,500"},
                                        {"Change in Provision", "4,500"}}) {
    const auto at = std::find(captions.begin() + 1, captions.end(), caption);
    ASSERT_NE(at, captions.end()) << caption;
    EXPECT_EQ(amounts[size_t(at - captions.begin())], amount) << caption;
  }
}

TEST_F(FinOverviewBreakdownTest, AnAccountPopupWaitsTwoSecondsThenSlidesUntilReleased) {
  ChooseView(10);
  // The nearest a window of whole pixels comes to 5,000 twips.
  w->Resize(5000, 11520);
  ASSERT_DOUBLE_EQ(w->Width(), 4995.0);
  Press(16);
  ASSERT_TRUE(Shown());
  EXPECT_DOUBLE_EQ(Slide().Left(), 100.0);
  clock.Advance(1.9);
  Slide().Tick();
  EXPECT_DOUBLE_EQ(Slide().Left(), 100.0);
  clock.Advance(0.2);
  while (Slide().Active()) Slide().Tick();
  EXPECT_DOUBLE_EQ(Slide().Left(), -1140.0);
  Release(16);

  // Released after a second: hidden at once, and it never moves.
  Press(16);
  clock.Advance(1.0);
  Slide().Tick();
  Release(16);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Slide().Active());
  EXPECT_DOUBLE_EQ(Slide().Left(), 100.0);
}

TEST_F(FinOverviewBreakdownTest, IndicatorsOpenTheirOwnBreakdownsAndNeverSlide) {
  ChooseView(14);
  w->Resize(5000, 11520);
  Press(1);
  ASSERT_TRUE(Shown());
  EXPECT_DOUBLE_EQ(Slide().Width(), 4530.0);
  EXPECT_DOUBLE_EQ(Slide().Height(), 2040.0);
  EXPECT_EQ(Text(0, 0), "Liquidity Ratio");
  EXPECT_EQ(Text(7, 1), "152.8");
  Release(1);

  Press(5);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Popup()->Rows(), 6);
  EXPECT_EQ(Popup()->Cols(), 7);
  EXPECT_DOUBLE_EQ(Slide().Width(), 9605.0);
  EXPECT_EQ(Text(5, 3), "8.3");
  EXPECT_DOUBLE_EQ(Slide().Left(), 100.0);
  EXPECT_FALSE(Slide().Active());
  // The merge flags of the wide table do not carry over to the next one.
  Release(5);
  Press(2);
  EXPECT_EQ(Text(8, 1), "32.1");
  EXPECT_FALSE(Popup()->MergeRow(0) || Popup()->MergeRow(1) || Popup()->MergeCol(0));
  Release(2);
  Press(7);
  EXPECT_EQ(Text(2, 1), " 500");
  // The work totals are the pressed corporation's.
  EXPECT_DOUBLE_EQ(game.BalanceWorkTotals.BankLoans, 300000.0);
}

}  // namespace
}  // namespace krvg
