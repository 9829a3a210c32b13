/*
 * Tests the Gazette window. It builds a quotations grid from the game's securities, regions and
 * prime rate. It loads an issue of links, text boxes and pictures from Gazette.krvg in the KRVG
 * Files folder, and it survives damaged files. It also opens the browser from its links. The
 * fixture fills the game state and writes pages and pictures into a temporary folder before any
 * window opens. OpenWithPage goes through the registry, so the load that builds the issue runs.
 * Counters reads the window's element counts, and Members reads its control arrays' sizes minus
 * one, so the two agree when each element made has its control.
 */
#include "ui/communication/gazette_window.h"

#include <fstream>

#include <QComboBox>
#include <QLineEdit>

#include "data/dates.h"
#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/communication/browser_window.h"
#include "ui/communication/fake_page_view.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/heartbeat_window.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class GazetteWindowTest : public testing::WindowTest {
 protected:
  GazetteWindowTest() {
    // Five securities and four regions, as the quotations grid's example has them.
    game.LiveCompany.NumberOfSecurities = 5;
    game.NumberOfRegions = 4;
    const char* securities[] = {"Harbour Bond", "Ostvale Rail", "Meridan Mining", "Tarn Works", "Lumo Trust"};
    // There are nine quotes: first the five securities, then the four regions, in the order the
    // grid lists them. The first build shows 5 as "0.50" and 235 as "23.50".
    const int16_t quotes[] = {5, 235, 1000, 1000, 1000, 350, 360, 370, 380};
    // The names are padded with trailing blanks, yet the grid is expected to show "Harbour Bond"
    // without them.
    for (size_t i = 0; i < 5; ++i) game.SecurityNames[i] = std::string(securities[i]) + "        ";
    const char* regions[] = {"Ostvale", "Marrowick", "Sundra Coast", "Heldmoor"};
    for (size_t r = 0; r < 4; ++r) game.RegionNames[r] = regions[r];
    for (size_t i = 0; i < 9; ++i) game.ExchangeQuotes[i] = quotes[i];
    game.PriceTableIndex = 3;
    // With this table entry set to 9 at PriceTableIndex 3, the prime rate row is expected to read
    // "9.00".
    game.PriceIndexTable[3][1] = 9;
    fs::create_directories(KrvgFiles());
    // The fake page views factory is passed so that the browser a link opens records its
    // navigations instead of loading pages.
    ui_communication::RegisterWindows(env, {views.Factory()});
  }

  fs::path KrvgFiles() const { return folder.path() / "KRVG Files"; }
  // Every test writes its issue to the same file name, so each page replaces the last.
  void WritePage(const GazettePage& page) { ASSERT_TRUE(SaveGazettePage(page, KrvgFiles() / "Gazette.krvg")); }
  void WritePicture(const char* name) {
    QPixmap picture(8, 6);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((KrvgFiles() / name).string()), "PNG"));
  }
  // The Gazette as every opening brings it up: current and shown, its load building the issue.
  Gazette* OpenWithPage() { return dynamic_cast<Gazette*>(Open(kGazetteClass)); }
  static std::vector<int> Counters(const Gazette* g) {
    return {g->nLinks, g->nTextBoxes, g->nImages, g->nVerticalLines, g->nHorisontalLines, g->nshapes};
  }
  // Subtracting one reflects the tests expecting size 1 for an empty array, so a count of n
  // matches n built controls.
  static std::vector<int> Members(const Gazette* g) {
    return {int(g->Link.size()) - 1, int(g->Label1.size()) - 1, int(g->Image1.size()) - 1,
            int(g->Label4.size()) - 1, int(g->Label6.size()) - 1, int(g->Shape1.size()) - 1};
  }
  static QString Cell(Gazette* g, int row, int col) { return g->MsflexGrid1->TextMatrix(row, col); }

  testing::FakePageViews views;
};

TEST_F(GazetteWindowTest, TheQuotationsGridShowsEverySecurityMaterialAndThePrimeRate) {
  auto* g = dynamic_cast<Gazette*>(env.Registry.Load(kGazetteClass));
  ASSERT_NE(g, nullptr);
  FlexGrid& grid = *g->MsflexGrid1;
  // The width of 3600 twips is set in pixels, and grid_size divides it as 1800, 900 and 900. That
  // is half for the names and a quarter for each of the other two columns.
  grid.resize(env.Platform.Screen.ToPixels(3600), grid.height());
  g->grid_size();
  // The 27 rows are: a heading, the securities title, five securities, a rule, the materials
  // title, four regions, a rule, the prime rate, a rule, and blank rows 16 to 26.
  ASSERT_EQ(grid.Rows(), 27);
  EXPECT_EQ(std::vector<int>({grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)}), std::vector<int>({1800, 900, 900}));
  const QString heading = "Market\r\nQuotations";
  EXPECT_EQ(Cell(g, 0, 0), heading);
  EXPECT_EQ(Cell(g, 0, 1), heading);
  EXPECT_EQ(grid.RowHeight(0), 1100);
  grid.SetRow(0);
  grid.SetCol(1);
  EXPECT_EQ(grid.CellFontName(), "Times New Roman");  // "Marriage" is not to be had here
  EXPECT_EQ(grid.CellFontSize(), 17);
  EXPECT_FALSE(grid.CellFontBold());
  EXPECT_EQ(grid.CellAlignment(), 4);
  const std::vector<std::tuple<int, int, QString>> cells = {
      {1, 0, "- Securities -"}, {2, 0, "Harbour Bond"}, {2, 1, "0.50"}, {3, 1, "23.50"}, {7, 0, QString(36, '_')},
      {8, 0, "- Materials -"}, {9, 0, "Ostvale"}, {9, 1, "35.00"}, {12, 1, "38.00"}, {13, 1, QString(36, '_')},
      {14, 0, "Prime Rate"}, {14, 1, "9.00"}, {15, 0, QString(36, '_')}, {16, 0, ""}};
  for (const auto& [row, col, text] : cells) EXPECT_EQ(Cell(g, row, col), text) << row << "," << col;
  // The blank rows hold two spaces in the price column rather than nothing.
  for (int row = 16; row <= 26; ++row) EXPECT_EQ(Cell(g, row, 1), "  ") << row;
  // Only the heading, title and rule rows merge their cells. A quote row such as row 2 does not.
  for (int row : {0, 1, 7, 8, 13, 15}) EXPECT_TRUE(grid.MergeRow(row)) << row;
  EXPECT_FALSE(grid.MergeRow(2));
  grid.SetRow(9);
  grid.SetCol(1);
  EXPECT_EQ(grid.CellAlignment(), 7);

  // UpDateBourse rewrites the quotes in place. Row 2 now reads ".50" without the leading zero the
  // first build gave. The other values and the row count stay the same.
  g->UpDateBourse();
  EXPECT_EQ(Cell(g, 2, 1), ".50");
  EXPECT_EQ(Cell(g, 3, 1), "23.50");
  EXPECT_EQ(Cell(g, 14, 1), "9.00");
  EXPECT_EQ(grid.Rows(), 27);
}

TEST_F(GazetteWindowTest, AnEmptyIssuePlacesTheGridOnThePagesColour) {
  GazettePage page;
  page.BackColor = 0x00E8F4F8;
  page.GridHeight = 7800;
  page.GridLeft = 11400;
  page.GridTop = 2700;
  page.GridWidth = 3600;
  WritePage(page);
  Gazette* g = OpenWithPage();
  // A page with no elements leaves every counter at zero and every control array at its single
  // base entry.
  EXPECT_EQ(Counters(g), std::vector<int>(6, 0));
  EXPECT_EQ(Members(g), std::vector<int>(6, 0));
  const ScreenMetrics& m = env.Platform.Screen;
  // The grid's place comes from the page's twips, converted through the screen metrics.
  EXPECT_EQ(g->MsflexGrid1->geometry(), QRect(m.ToPixels(11400), m.ToPixels(2700), m.ToPixels(3600), m.ToPixels(7800)));
  EXPECT_EQ(g->palette().color(g->backgroundRole()), VbColorToQColor(0x00E8F4F8));
  EXPECT_TRUE(g->MsflexGrid1->isVisible());
}

TEST_F(GazetteWindowTest, AWrittenIssueShowsItsLinksTextsAndPicturesWithTheLinksOnTop) {
  GazettePage page;
  page.GridWidth = 3600;
  page.GridHeight = 7000;
  page.Links = {{300, 9600, 2200, "Web/index.html"}};
  GazetteTextBox headline;
  headline.Width = 9000;
  headline.Height = 900;
  headline.Bold = true;
  headline.FontSize = 24;
  headline.FontName = "Times New Roman";
  headline.Caption = "Ostvale Rail Climbs\r\nHarbour Bond Steady";
  // The story copies the headline's geometry and then takes its own style and caption.
  GazetteTextBox story = headline;
  story.Bold = false;
  story.FontSize = 10;
  story.FontName = "Marriage Script";
  story.Caption = "Alpha opens in Heldmoor.";
  page.TextBoxes = {headline, story};
  page.Images = {{1200, 300, 9000, 2000, true}, {1200, 3000, 9000, 2000, true}};
  WritePage(page);
  // Records are four bytes each. This checks the 4 bytes at byte offset 60, the headline's style
  // record.
  ASSERT_EQ(WriteGazettePage(page).substr((7 + 4 + 4) * 4, 4), "$##;");  // the headline's style record
  // Only this picture file is written, and both images are expected to show its red pixel, so both
  // are drawn from it.
  WritePicture("Picturebaa.krvg");
  Gazette* g = OpenWithPage();

  EXPECT_EQ(Counters(g), std::vector<int>({1, 2, 2, 0, 0, 0}));
  EXPECT_EQ(g->Link[1]->text(), "Web/index.html");
  // The story's script font is expected to resolve to the same family as the serif face, since
  // both go through font substitution.
  const QString serif = SubstituteFontFamily("Times New Roman");
  EXPECT_EQ(g->Label1[1]->Caption(), "Ostvale Rail Climbs\r\nHarbour Bond Steady");
  EXPECT_EQ(g->Label1[1]->font().family(), serif);
  EXPECT_TRUE(g->Label1[1]->font().bold());
  EXPECT_EQ(g->Label1[1]->font().pointSizeF(), 24);
  EXPECT_EQ(g->Label1[2]->Caption(), "Alpha opens in Heldmoor.");
  EXPECT_EQ(g->Label1[2]->font().family(), serif);
  EXPECT_FALSE(g->Label1[2]->font().bold() || g->Label1[2]->font().italic() || g->Label1[2]->font().underline());
  EXPECT_EQ(g->Label1[2]->font().pointSizeF(), 10);
  for (int i : {1, 2}) {
    ASSERT_FALSE(g->Image1[size_t(i)]->Picture().isNull()) << i;
    EXPECT_EQ(g->Image1[size_t(i)]->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
  }
  // The link lies above every element made after it.
  const QObjectList& stack = g->children();
  // The link was made first, yet it ends last among the children, so it is drawn above the texts
  // and pictures.
  EXPECT_EQ(stack.indexOf(g->Link[1]), stack.size() - 1);
}

TEST_F(GazetteWindowTest, ADamagedIssueShowsTheMastheadAndGridWithTheElementsItCouldMake) {
  GazettePage full;
  full.GridWidth = 3600;
  full.GridHeight = 7000;
  full.Links = {{0, 0, 1000, "Web/world.html"}};
  GazetteTextBox box;
  box.FontName = "Arial";
  box.Caption = "Text";
  full.TextBoxes = {box, box};
  full.Images = {GazetteImage{1200, 0, 0, 1200, true}};
  const std::string bytes = WriteGazettePage(full);
  // A hand-built header of seven records, for the case named "220 links without records". No link
  // record follows it.
  std::string header220(7 * 4, '\0');
  header220[0] = static_cast<char>(255);
  header220.replace(1, 3, "###");
  header220.replace(4, 4, "####");
  struct Case {
    const char* what;
    std::string file;  // "" : no file
    std::vector<int> made;
  };
  std::string tooLong = bytes;
  // The file is padded to one record more than kGazetteMaxRecords, and nothing is made from it.
  tooLong.resize(size_t{kGazetteMaxRecords + 1} * 4, ' ');
  const std::vector<Case> cases = {
      {"no file", "", {0, 0, 0, 0, 0, 0}},
      {"cut in its text boxes", bytes.substr(0, (7 + 4 + 7 + 3) * 4), {1, 1, 0, 0, 0, 0}},
      {"220 links without records", header220, {0, 0, 0, 0, 0, 0}},
      {"a picture that is no picture", bytes, {1, 2, 1, 0, 0, 0}},
      {"32,768 records", tooLong, {0, 0, 0, 0, 0, 0}},
  };
  // The picture file holds text. The image control is still made, but its picture stays null.
  std::ofstream(KrvgFiles() / "Picturebaa.krvg") << "no picture here";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(KrvgFiles() / "Gazette.krvg");
    if (!c.file.empty()) std::ofstream(KrvgFiles() / "Gazette.krvg", std::ios::binary) << c.file;
    Gazette* g = OpenWithPage();
    EXPECT_EQ(Counters(g), c.made);
    EXPECT_EQ(Members(g), c.made);
    // The masthead label and the grid show in every case, whatever the file held.
    EXPECT_TRUE(g->Label3->isVisible() && g->MsflexGrid1->isVisible());
    if (c.made[2] > 0) {
      EXPECT_TRUE(g->Image1[1]->Picture().isNull());
    }
    // Unloading between cases makes the next OpenWithPage load the file anew.
    env.Registry.Unload(g);
  }
}

TEST_F(GazetteWindowTest, TheMenuBuildsTheIssueAndALinkOpensTheBrowserAboveTheCurrentGazette) {
  GazettePage page;
  page.GridWidth = 3600;
  page.GridHeight = 6000;
  // The second link climbs out of the program folder through a link inside it.
  page.Links = {{300, 9600, 2200, "Web/index.html"}, {300, 9900, 2200, "x/../Web/rootlink/etc/passwd"}};
  WritePage(page);
  fs::create_directories(folder.path() / "Web");
  testing::WriteWholeFile(folder.path() / "Web" / "index.html", "<html>home</html>");
  // Web/rootlink points at the filesystem root. The second link passes through it, and clicking
  // that link is expected to navigate nothing.
  fs::create_directory_symlink("/", folder.path() / "Web" / "rootlink");
  RegisterMainWindow(env, MainWindowServices{});
  Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  // The icon is shown before the menu click so the check that follows can see the click hide it.
  main->ShowGazetteIcon();
  main->MenuGazette_Click();
  auto* g = dynamic_cast<Gazette*>(env.Registry.CurrentForm());
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(Counters(g), std::vector<int>({2, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(main->GazetteImage->isVisible());

  testing::ClickOn(g->Link[1]);
  auto* browser = dynamic_cast<frmBrowser*>(env.Registry.Existing(kBrowserClass));
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(browser->windowModality(), Qt::ApplicationModal);
  // The browser is owned by the gazette's desktop window and is application modal, so it stands
  // above the current gazette.
  EXPECT_EQ(testing::OwnerOf(browser), testing::DesktopWindowOf(g));
  EXPECT_EQ(browser->cboAddress->currentText(), "Web/index.html");
  ASSERT_EQ(views.Last->Navigated.size(), 1u);
  // The temporary folder's path is resolved so that the expected URL compares equal to the one the
  // view received.
  const fs::path home = fs::weakly_canonical(folder.path()) / "Web" / "index.html";
  EXPECT_EQ(views.Last->Navigated[0], QUrl::fromLocalFile(QString::fromStdString(home.string())));
  testing::ClickOn(g->Link[2]);
  // The navigation count is still 1, and the gazette stays current.
  EXPECT_EQ(views.Last->Navigated.size(), 1u);
  EXPECT_EQ(env.Registry.CurrentForm(), g);
  game.GameDate = DateSerial(2012, 2, 14) + 0.5;
  // A heartbeat while the browser is open still updates the gazette's date label from the game
  // date.
  RunHeartbeatOnWindow(env);
  EXPECT_EQ(g->Label5(3)->Caption(), "Tuesday, February 14, 2012");
  browser->tbToolBar_ButtonClick("close");

  // Clicking the masthead leaves the gazette. Its counters return to zero, the main window becomes
  // current, the gazette is unregistered, and no breach is recorded.
  emit g->Label3->Click();
  EXPECT_EQ(Counters(g), std::vector<int>(6, 0));
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(env.Registry.Existing(kGazetteClass), nullptr);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(GazetteWindowTest, TheGazetteAndTheBrowserKeepTheWindowContract) {
  EXPECT_TRUE(ControlNameFaults(GazetteControlTable()).empty());
  EXPECT_TRUE(ControlNameFaults(BrowserControlTable()).empty());
  testing::CheckWindowContract(env, hooks, {kGazetteClass, kBrowserClass});
}

}  // namespace
}  // namespace krvg
