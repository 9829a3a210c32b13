/*
 * Drives the price development window, PriceDev, through the test window environment and checks it
 * against the chart logic. It covers opening from the main menu and leaving with Esc, the notice
 * for chart kinds the edition lacks, the value panel while a button is held, debug controls and
 * right-button menus, the redraw on a new game day, and legend placement measured in pixels with
 * the chart's font. The fixture copies a FixtureP's date, quote history and names into the game
 * before registering the window. Later changes come before OpenChart, or are followed by
 * hooks.NewGameDay while the window is open.
 */
#include "ui/overviews/price_dev_window.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"
#include "ui/overviews/price_dev_layout.h"
#include "ui/overviews/price_history_fixture.h"

namespace krvg {
namespace {

class PriceDevWindowTest : public testing::WindowTest {
 protected:
  // Two securities and one region make the securities chart draw two curves and the materials
  // chart one; all 21 name slots are copied so that later tests can raise the counts.
  PriceDevWindowTest() {
    game.BaseYear = 2011;
    game.GameDate = p.gameDate;
    game.QuoteHistory = p.prices.History;
    game.QuoteHistoryLength = p.prices.Length;
    game.LiveCompany.NumberOfSecurities = 2;
    game.NumberOfRegions = 1;
    for (size_t i = 0; i < 21; ++i) {
      game.SecurityNames[i] = p.securities[i];
      game.RegionNames[i] = p.regions[i];
    }
    RegisterPriceDevWindow(env);
  }

  // Returns nullptr when the form that opened is not a PriceDev.
  PriceDev* OpenChart() { return dynamic_cast<PriceDev*>(Open(kPriceDevClass)); }
  // The chart unit x at the picture's pixel column nearest to it.
  static float PressX(PriceDev* w, double x) {
    // Rounds a chart x to the picture's nearest pixel column and back, so a simulated press lands
    // where a real mouse could.
    return float(w->Picture1->FromPixelX(std::round(w->Picture1->ToPixelX(x))));
  }
  static QStringList GridRow(FlexGrid* grid, int row) { return {grid->TextMatrix(row, 0), grid->TextMatrix(row, 1)}; }

  testing::FixtureP p;
};

TEST_F(PriceDevWindowTest, OpensFromItsMenuItemAndLeavesWithEsc) {
  // Each control name fault is reported as a failure of its own before the window contract is
  // checked.
  for (const std::string& fault : ControlNameFaults(PriceDevControlTable())) ADD_FAILURE() << fault;
  testing::CheckWindowContract(env, hooks, {kPriceDevClass});
  game.QuoteHistoryLength = p.prices.Length;

  MainWindowServices services;
  RegisterMainWindow(env, services);
  Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  // The sound log is cleared after the main window opens, so only the sounds of the menu click are
  // compared.
  fakes.Sound.Played.clear();
  main->ClickMenu("MenuStock");
  auto* w = dynamic_cast<PriceDev*>(env.Registry.CurrentForm());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Development of Prices, Indices and Prime Rate * Demo");
  EXPECT_EQ(fakes.Sound.Played, (std::vector<int>{9, 2}));
  EXPECT_FALSE(w->menuselection(19)->isVisible());
  EXPECT_EQ(w->Label1->Caption(), "Security Price Development");
  EXPECT_TRUE(w->Option1[0]->Value());
  // Without debug mode Text1 stays hidden.
  EXPECT_FALSE(w->Text1->isVisible());
  // Today's marker stands at 3 January.
  EXPECT_TRUE(w->Line3->isVisible());
  EXPECT_EQ(w->Label6->Caption(), "03.01.2012");
  // The window draws what DrawPriceChart draws from the game state, judged by the number of lines.
  EXPECT_EQ(w->Drawing().Lines.size(), DrawPriceChart(PriceChartDataOf(game), kSecurityPrices).Lines.size());

  w->Option1[1]->SetValue(true);
  EXPECT_EQ(w->ChartKind, kMaterialsPrices);
  EXPECT_EQ(w->Label1->Caption(), "Materials Price Development");

  // Esc unloads the window and makes the main window the current form again.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QCoreApplication::sendEvent(w, &esc);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_EQ(env.Registry.Existing(kPriceDevClass), nullptr);
}

TEST_F(PriceDevWindowTest, SeriesThisEditionLacksShowTheNoticeAndKeepTheChart) {
  PriceDev* w = OpenChart();
  // Each kind from 3 up raises one information box and falls back to the securities chart with its
  // option checked.
  for (int k = 3; k < kChartKinds; ++k) {
    SCOPED_TRACE(k);
    const size_t boxes = fakes.MessageBox.Count();
    w->Option1[size_t(k)]->SetValue(true);
    ASSERT_EQ(fakes.MessageBox.Count(), boxes + 1);
    EXPECT_EQ(fakes.MessageBox.Last().Prompt, kEditionNoticeText);
    EXPECT_EQ(fakes.MessageBox.Last().Title, kEditionNoticeTitle);
    EXPECT_EQ(fakes.MessageBox.Last().Style, vbInformation);
    EXPECT_EQ(w->ChartKind, kSecurityPrices);
    EXPECT_TRUE(w->Option1[0]->Value());
    EXPECT_FALSE(w->Option1[size_t(k)]->Value());
    EXPECT_EQ(w->Label1->Caption(), "Security Price Development");
  }
}

TEST_F(PriceDevWindowTest, HoldingTheButtonOnTheChartShowsTheValuesOfThatDay) {
  PriceDev* w = OpenChart();
  // Button 1 held at x 115 points at 2 January.
  w->Picture1_MouseDown(1, PressX(w, 115));
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_EQ(w->Frame5->title(), "Security Prices 02.01.2012");
  // On the chart's right half: the pointer is on the left.
  EXPECT_GT(w->Frame5->x(), w->Picture1->width() / 2);
  ASSERT_EQ(w->MsflexGrid1->Rows(), 2);
  EXPECT_EQ(GridRow(w->MsflexGrid1, 0), (QStringList{"Harbour Bond", " 150"}));
  EXPECT_EQ(GridRow(w->MsflexGrid1, 1), (QStringList{"Ostvale Rail", " 70"}));
  w->MsflexGrid1->SetRow(1);
  w->MsflexGrid1->SetCol(1);
  EXPECT_EQ(w->MsflexGrid1->CellAlignment(), 7);

  // Releasing the button hides the panel again.
  w->Picture1_MouseUp();
  EXPECT_FALSE(w->Frame5->isVisible());

  w->Option1[1]->SetValue(true);
  w->Picture1_MouseDown(1, PressX(w, 115));
  EXPECT_EQ(w->Frame5->title(), "Materials Prices 02.01.2012");
  ASSERT_EQ(w->MsflexGrid1->Rows(), 1);
  EXPECT_EQ(GridRow(w->MsflexGrid1, 0), (QStringList{"Ostvale", "52.0"}));
  w->Picture1_MouseUp();

  // Right of today's marker and left of the plot box nothing shows.
  for (double x : {130.0, 90.0}) {
    w->Picture1_MouseDown(1, PressX(w, x));
    EXPECT_FALSE(w->Frame5->isVisible()) << x;
  }
}

TEST_F(PriceDevWindowTest, DebugTextCommentsButtonAndTheRightButtonOfTheShell) {
  env.DebugMode = true;
  // Debug mode and CommentsFlags[1] are set before opening, since the window is checked for Text1
  // and the comments button as it comes up.
  env.CommentsFlags[1] = 16;
  PriceDev* w = OpenChart();
  EXPECT_TRUE(w->Text1->isVisibleTo(w));
  EXPECT_TRUE(w->CommentsButton()->isVisibleTo(w));

  // The right button pressed and released on the window, the choice frame, the value panel or its
  // grid.
  const auto release = [](QWidget* to) {
    const QPointF at(3, 3);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The press reports the right button as held and the release reports none.
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
      QMouseEvent event(type, at, to->mapToGlobal(at), Qt::RightButton, held, Qt::NoModifier);
      QApplication::sendEvent(to, &event);
    }
  };
  // The window, the choice frame, the value panel and the grid's viewport must each pop up exactly
  // one menu.
  QWidget* sources[] = {w, w->Frame1, w->Frame5, w->MsflexGrid1->viewport()};
  for (size_t i = 0; i < std::size(sources); ++i) {
    const int before = menusPoppedUp;
    release(sources[i]);
    EXPECT_EQ(menusPoppedUp, before + 1) << "source " << i;
  }
}

TEST_F(PriceDevWindowTest, ANewGameDayRedrawsTheChartWhileItIsOnShow) {
  PriceDev* w = OpenChart();
  const size_t before = w->Drawing().Lines.size();
  // A record for day 3 and one more game day; NewGameDay redraws the open window with two lines
  // more, one for each security.
  p.prices.Add(3, 2, {1300, 950, 530});
  game.QuoteHistory = p.prices.History;
  game.QuoteHistoryLength = p.prices.Length;
  game.GameDate += 1;
  hooks.NewGameDay();
  EXPECT_EQ(w->Label6->Caption(), "04.01.2012");
  EXPECT_EQ(w->Drawing().Lines.size(), before + 2);
}

// On the last day of a quarter the names stand at the right edge of the plot box: "Meridan
// Mining", a twenty-character name and twenty-one regions that end low all keep inside the chart's
// frame, measured with the chart's font.
TEST_F(PriceDevWindowTest, TheLegendKeepsInsideTheChartFrame) {
  // On the last day of the first quarter the curves, and so the names, end at the right edge of
  // the plot box.
  game.GameDate = DateSerial(2012, 3, 31) + 0.5;
  game.SecurityNames[0] = FitText("Meridan Mining", 20);
  game.SecurityNames[1] = FitText("Ostvale Consolidated", 20);
  std::vector<std::string> names = {"Meridan Mining", "Ostvale Consolidated"};
  testing::PriceHistory prices;
  std::vector<int16_t> quotes = {1200, 800};
  game.NumberOfRegions = 21;
  for (int r = 0; r < 21; ++r) {
    game.RegionNames[size_t(r)] = FitText("Ostvale Lowlands " + std::to_string(100 + r), 20);
    // Labels are compared with the trimmed names.
    names.push_back(Trim(game.RegionNames[size_t(r)]));
    quotes.push_back(int16_t(r == 0 ? 600 : 5 + r));
  }
  prices.Add(0, 2, quotes);
  prices.History[2] = 1200;
  prices.History[4] = 600;
  game.QuoteHistory = prices.History;
  game.QuoteHistoryLength = prices.Length;
  // The two screen widths give the picture different pixel scales, and the window is opened afresh
  // for each.
  for (const ScreenMetrics& screen : {ScreenMetrics(1024, 768), ScreenMetrics(1366, 768)}) {
    env.Platform.Screen = screen;
    PriceDev* w = OpenChart();
    for (int kind : {kSecurityPrices, kMaterialsPrices}) {
      SCOPED_TRACE(std::to_string(screen.Width()) + " " + std::to_string(kind));
      w->Option1[size_t(kind)]->SetValue(true);
      VbPictureBox& chart = *w->Picture1;
      // The frame is the chart's whole scale area in pixels, from (0, 0) to (kChartScaleWidth,
      // kChartScaleHeight).
      const QRect frame(QPoint(int(chart.ToPixelX(0)), int(chart.ToPixelY(0))),
                        QPoint(int(chart.ToPixelX(kChartScaleWidth)), int(chart.ToPixelY(kChartScaleHeight))));
      // Labels are measured with the picture's layout font at kChartLabelPoints.
      QFont font = chart.LayoutFont();
      font.setPointSizeF(kChartLabelPoints);
      const QFontMetrics metrics(font);
      int legend = 0;
      for (const ChartText& t : w->Drawing().Texts) {
        if (std::find(names.begin(), names.end(), t.Text) == names.end()) continue;
        ++legend;
        const QString text = QString::fromStdString(t.Text);
        const QRect box(int(chart.ToPixelX(t.X)), int(chart.ToPixelY(t.Y)), metrics.horizontalAdvance(text),
                        metrics.height());
        EXPECT_TRUE(frame.contains(box)) << t.Text << " at " << box.x() << "," << box.y() << " right "
                                         << box.right() << " bottom " << box.bottom();
      }
      // Both security names, or all twenty-one region names, must be found.
      EXPECT_EQ(legend, kind == kSecurityPrices ? 2 : 21);
    }
    // Unloading queues a deferred delete; sending the posted DeferredDelete events destroys the
    // window before the next screen opens a new one.
    env.Registry.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The legend stands over the chart's lines as labels over a drawing: late in January the line of
// 1 February runs where the names stand, and the yellow line of 100 where Harbour Bond's name
// stands at 99; no pixel of any line shows within a name.
TEST_F(PriceDevWindowTest, NoLineRunsThroughTheLegendsNames) {
  game.GameDate = DateSerial(2012, 1, 25) + 0.5;
  game.SecurityNames[0] = FitText("Meridan Mining", 20);
  game.SecurityNames[1] = FitText("Harbour Bond", 20);
  testing::PriceHistory prices;
  // Records on days 0 and 2, with the date at 25 January, put the line of 1 February where the
  // names stand.
  prices.Add(0, 2, {1200, 800, 500});
  prices.Add(2, 2, {1500, 990, 510});
  game.QuoteHistory = prices.History;
  game.QuoteHistoryLength = prices.Length;
  PriceDev* w = OpenChart();
  const VbPictureBox& chart = *w->Picture1;
  // Converting to RGB32 makes pixel() return QRgb values that compare directly with the line
  // colours.
  const QImage picture = chart.Drawing().convertToFormat(QImage::Format_RGB32);
  QFont font = chart.LayoutFont();
  font.setPointSizeF(kChartLabelPoints);
  const QFontMetrics metrics(font);
  int names = 0;
  for (const ChartText& t : w->Drawing().Texts) {
    if (t.Text != "Meridan Mining" && t.Text != "Harbour Bond") continue;
    ++names;
    std::set<QRgb> lineColours;
    // A pixel in the name's own colour inside its box may be its text, so only the colours of
    // other lines are collected.
    for (const ChartLine& l : w->Drawing().Lines)
      if (l.Color != t.Color) lineColours.insert(VbColorToQColor(static_cast<VbColor>(l.Color)).rgb());
    const QRect box(int(chart.ToPixelX(t.X)), int(chart.ToPixelY(t.Y)),
                    metrics.horizontalAdvance(QString::fromStdString(t.Text)), metrics.height());
    int crossed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) crossed += int(lineColours.count(picture.pixel(x, y)));
    EXPECT_EQ(crossed, 0) << t.Text;
  }
  EXPECT_EQ(names, 2);
}

}  // namespace
}  // namespace krvg
