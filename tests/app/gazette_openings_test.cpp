// The Gazette is one issue however the player opens it: the main window's menu item, or the entry
// "KRVG Gazette" of the menu a right click opens on a decision or a report window. The windows are
// the program's own, and the right click reaches them through the top-level window on the screen.
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

#include "app/program_on_screen.h"
#include "pages/gazette_page.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "support/market_world.h"
#include "support/windows/player_input.h"
#include "ui/communication/gazette_window.h"

namespace krvg::testing {
namespace {

namespace fs = std::filesystem;

std::string Box(const QWidget* w) {
  const QRect g = w->geometry();
  return std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
         std::to_string(g.height()) + (w->isVisible() ? "" : " hidden");
}
std::string FontOf(const QWidget* w) {
  const QFont f = w->font();
  return f.family().toStdString() + " " + std::to_string(f.pointSizeF()) + (f.bold() ? " bold" : "") +
         (f.italic() ? " italic" : "") + (f.underline() ? " underlined" : "");
}

// What the player sees of the issue on the page: every story, picture, rule, shape and link with
// its place, text, font and colours, the page's colour and where the quotations stand.
std::vector<std::string> IssueOn(const Gazette& g) {
  std::vector<std::string> seen = {"page " + std::to_string(g.palette().color(g.backgroundRole()).rgb()),
                                   "quotations " + Box(g.MsflexGrid1)};
  for (size_t i = 1; i < g.Link.size(); ++i)
    seen.push_back("link " + Box(g.Link[i]) + " " + g.Link[i]->text().toStdString());
  for (size_t i = 1; i < g.Label1.size(); ++i)
    seen.push_back("story " + Box(g.Label1[i]) + " " + FontOf(g.Label1[i]) + " colour " +
                   std::to_string(g.Label1[i]->ForeColor()) + " " + g.Label1[i]->Caption());
  for (size_t i = 1; i < g.Image1.size(); ++i) {
    const QImage picture = g.Image1[i]->Picture().toImage();
    seen.push_back("picture " + Box(g.Image1[i]) + " of " + std::to_string(picture.width()) + "x" +
                   std::to_string(picture.height()) + " " + (picture.isNull() ? "" : std::to_string(picture.pixel(0, 0))));
  }
  for (const auto* rules : {&g.Label4, &g.Label6})
    for (size_t i = 1; i < rules->size(); ++i)
      seen.push_back("rule " + Box((*rules)[i]) + " colour " + std::to_string((*rules)[i]->BackColor()));
  for (size_t i = 1; i < g.Shape1.size(); ++i)
    seen.push_back("shape " + Box(g.Shape1[i]) + " kind " + std::to_string(g.Shape1[i]->Shape()) + " colours " +
                   std::to_string(g.Shape1[i]->BorderColor()) + "/" + std::to_string(g.Shape1[i]->FillColor()));
  return seen;
}

class GazetteOpeningsTest : public ::testing::Test, protected ProgramOnScreen {
 protected:
  GazetteOpeningsTest() : ProgramOnScreen(ScreenMetrics(1366, 768)) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
    WriteIssue();
    // The right click's menu: the player chooses the Gazette on it.
    env.PopupMenu = [this](QMenu& menu) {
      ++menusPoppedUp;
      for (QAction* item : menu.actions())
        if (item->text() == "KRVG Gazette" && item->isVisible() && item->isEnabled()) item->trigger();
    };
  }

  // A front page: a headline and a story, two pictures, a rule each way, a framed note and a link.
  void WriteIssue() {
    const fs::path files = folder.path() / "KRVG Files";
    fs::create_directories(files);
    GazettePage page;
    page.BackColor = 0x00E8F4F8;
    page.GridLeft = 16200;
    page.GridTop = 2400;
    page.GridWidth = 3600;
    page.GridHeight = 7800;
    GazetteTextBox headline;
    headline.Left = 600;
    headline.Top = 1800;
    headline.Width = 9000;
    headline.Height = 900;
    headline.FontSize = 24;
    headline.FontName = "Times New Roman";
    headline.TextColor = 0x00000080;
    headline.Caption = "Gear Prices Climb in North";
    GazetteTextBox story = headline;
    story.Top = 2800;
    story.Height = 2400;
    story.Bold = false;
    story.FontSize = 10;
    story.TextColor = 0;
    story.Caption = "Alpha opens its market in East.\r\nValve makers wait for the spring.";
    page.TextBoxes = {headline, story};
    page.VerticalRules = {{5400, 9840, 1800, 0x00000000, 1}};
    page.HorizontalRules = {{15000, 600, 1700, 0x00800000, 1}};
    GazetteShape note;
    note.Left = 10200;
    note.Top = 6000;
    note.Width = 4800;
    note.Height = 2400;
    note.BorderColor = 0x00800000;
    note.FillColor = 0x00C0FFFF;
    note.Kind = 4;
    note.BorderStyle = 1;
    note.BorderWidth = 2;
    note.FillStyle = 1;
    page.Shapes = {note};
    page.Images = {{2400, 10200, 2000, 4800, true}, {2400, 600, 5400, 4800, true}};
    page.Links = {{10400, 8700, 2200, "Web/index.html"}};
    ASSERT_TRUE(SaveGazettePage(page, files / "Gazette.krvg"));
    for (const auto& [name, colour] : {std::pair{"Pictureaaa.krvg", Qt::darkBlue}, std::pair{"Picturebaa.krvg", Qt::red}}) {
      QPixmap picture(16, 10);
      picture.fill(colour);
      ASSERT_TRUE(picture.save(QString::fromStdString((files / name).string()), "PNG"));
    }
  }

  // The Gazette on show: the current window, with the issue the player reads.
  std::vector<std::string> GazetteOnShow() {
    auto* g = dynamic_cast<Gazette*>(env.Registry.CurrentForm());
    EXPECT_NE(g, nullptr) << "the Gazette is not the window on show";
    if (!g) return {};
    EXPECT_TRUE(g->isVisible());
    return IssueOn(*g);
  }
  // A click on the page folds the paper: the player is back on the main window.
  void FoldTheGazette() {
    auto* g = dynamic_cast<Gazette*>(env.Registry.CurrentForm());
    ASSERT_NE(g, nullptr);
    emit g->Label3->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(env.Registry.Existing(kGazetteClass), nullptr);
  }
  // A press and release of the right button on the window's own surface, where no control lies,
  // given to the top-level window on the screen as the player's mouse gives it.
  void RightClickOn(Form& form) {
    ASSERT_NO_FATAL_FAILURE(SendRightClickOnTheSurface(form));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  int menusPoppedUp = 0;
};

TEST_F(GazetteOpeningsTest, ADecisionOrReportWindowsRightClickMenuShowsTheIssueTheMainMenuShows) {
  ChooseOnTheMainWindow(env, "&KRVG Gazette");
  const std::vector<std::string> fromTheMenu = GazetteOnShow();
  // The issue as written: two stories, two pictures, two rules, the note and the link.
  ASSERT_EQ(fromTheMenu.size(), 2u + 8u);
  FoldTheGazette();

  struct Opening {
    const char* menuItem;
    const char* window;
  };
  for (const Opening& o : {Opening{"&Market Decisions ...", "market"}, Opening{"Sales Reports", "Sales_report"}}) {
    SCOPED_TRACE(o.window);
    ChooseOnTheMainWindow(env, o.menuItem);
    Form* window = env.Registry.CurrentForm();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ClassName(), o.window);
    const int menusBefore = menusPoppedUp;
    RightClickOn(*window);
    EXPECT_EQ(menusPoppedUp, menusBefore + 1);
    EXPECT_EQ(GazetteOnShow(), fromTheMenu);
    EXPECT_EQ(env.Registry.Existing(o.window), nullptr) << "the window left stays loaded";
    FoldTheGazette();
  }
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg::testing
