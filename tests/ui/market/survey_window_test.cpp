/*
 * Exercises the survey ordering window: its catalogue tree, option frame, quote labels and
 * selection grid of picks with a total row. The fixture seeds the market world, supplies a cancel
 * picture and registers the window. Pick sets the current tree item by key, which updates the
 * labels and the option frame, and Command3 adds the current pick to the grid. Deleting a pick
 * goes through a cell click and a scripted question, and the order lists follow the grid rows.
 */
#include "ui/market/survey_window.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "support/market_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

class SurveyWindowTest : public testing::WindowTest {
 protected:
  SurveyWindowTest() {
    testing::SetUpMarketWorld(game, folder.path());
    // Gives the window a non-null cancel picture, which each selection row's last cell is checked
    // to hold.
    env.Pictures.CancelOrder = QPixmap(24, 16);
    env.Pictures.CancelOrder.fill(Qt::red);
    RegisterSurveyWindow(env);
  }

  // Null when the form is not an OrdSurv.
  OrdSurv* OpenWindow() { return dynamic_cast<OrdSurv*>(Open(kSurveyClass)); }
  // Setting the current item is what drives the window's update; a key with no node fails the test
  // at once.
  static void Pick(OrdSurv* w, const std::string& key) {
    QTreeWidgetItem* node = w->NodeOfKey(key);
    ASSERT_NE(node, nullptr) << key;
    w->TreeView1->setCurrentItem(node);
  }
  static std::string Label(OrdSurv* w, int i) { return w->Label5Shown[size_t(i)]->Caption(); }
  static QString FrameCaption(OrdSurv* w) { return qobject_cast<QGroupBox*>(w->Frame1)->title(); }
  static std::string Cell(OrdSurv* w, int row, int col) { return w->MsflexGrid1->TextMatrix(row, col).toStdString(); }
  static void ClickCell(OrdSurv* w, int row, int col) {
    w->MsflexGrid1->SetRow(row);
    w->MsflexGrid1->SetCol(col);
    w->MsflexGrid1_Click();
  }
  static uint32_t Back(FlexGrid* grid, int row, int col) { return testing::CellBack(grid, row, col); }
  static uint32_t Fore(FlexGrid* grid, int row, int col) { return testing::CellFore(grid, row, col); }
  // Counts how often one sound played, not just which came last.
  int SoundsOf(int sound) const {
    return static_cast<int>(std::count(fakes.Sound.Played.begin(), fakes.Sound.Played.end(), sound));
  }
};

// At open the tree has one root, three expanded classes and 16 collapsed types. The option frame
// shows the first option set, Select is off until a pick, and the grid has only its two heading
// rows. The order list stays hidden outside debug mode.
TEST_F(SurveyWindowTest, OpensOnTheCatalogueWithAnEmptySelection) {
  OrdSurv* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Ordering Market Surveys * Demo");
  QTreeWidget* tree = w->TreeView1;
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  EXPECT_EQ(root->text(0), "Market Surveys");
  ASSERT_EQ(root->childCount(), 3);
  int types = 0;
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(root->child(c)->isExpanded());
    for (int t = 0; t < root->child(c)->childCount(); ++t, ++types)
      EXPECT_FALSE(root->child(c)->child(t)->isExpanded());
  }
  EXPECT_EQ(types, 16);
  EXPECT_EQ(FrameCaption(w), "Forecast Horizon");
  EXPECT_TRUE(w->Option1[0]->Value());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(w->execute->isEnabled());
  EXPECT_EQ(w->MsflexGrid1->Rows(), 2);
  EXPECT_EQ(Cell(w, 0, 3), "Market Surveys Selected");
  EXPECT_EQ(Cell(w, 1, 6), "Charge");
  EXPECT_FALSE(w->List1->isVisibleTo(w));
  EXPECT_EQ(Label(w, 1), "");

  // A type, then its option frame and price; the option chosen stays chosen for the next type.
  Pick(w, "MScaadaa");
  EXPECT_EQ(Label(w, 0), "Products, Markets & Corporate Units");
  EXPECT_EQ(FrameCaption(w), "Data Requested");
  EXPECT_TRUE(w->Command3->isEnabled());
  const std::pair<const char*, const char*> frames[] = {
      {"MScaaeaa", "Period Measured"}, {"MSdaabaa", "Forecast Horizon"}, {"MScaahaa", "Period Measured"}};
  for (const auto& [key, caption] : frames) {
    Pick(w, key);
    EXPECT_EQ(FrameCaption(w), caption) << key;
  }
  Pick(w, "MSbaabaa");
  // Option 2 on the business-cycle survey quotes 120000 against the 60000 of option 0, with a
  // later available day.
  w->Option1[2]->SetValue(true);
  EXPECT_EQ(Label(w, 1), " 120000");
  EXPECT_EQ(Label(w, 2), "04.02.2012");
  Pick(w, "MSbaaeaa");
  EXPECT_TRUE(w->Option1[2]->Value());
  EXPECT_EQ(w->Option1[2]->Caption(), "last year");
  EXPECT_EQ(Label(w, 1), " 1440000");

  // A class: the survey and charge go, the date and Select stay.
  Pick(w, "MSbaa");
  EXPECT_EQ(Label(w, 0), "");
  EXPECT_EQ(Label(w, 1), "");
  EXPECT_EQ(Label(w, 2), "04.02.2012");
  EXPECT_TRUE(w->Command3->isEnabled());
  // Select on a class adds no row.
  w->Command3->click();
  EXPECT_EQ(w->MsflexGrid1->Rows(), 2);
}

// In debug mode the order lists are shown. Each Select inserts a row above the total and adds an
// entry to both lists, with the charge in column 6 and the cancel picture in column 7.
TEST_F(SurveyWindowTest, PicksAddUpAndGoAgainAfterTheQuestion) {
  env.DebugMode = true;
  OrdSurv* w = OpenWindow();
  EXPECT_TRUE(w->List1->isVisibleTo(w));
  Pick(w, "MSdaabaa");
  w->Command3->click();
  FlexGrid* grid = w->MsflexGrid1;
  ASSERT_EQ(grid->Rows(), 4);
  const char* row[] = {"Investment Related", "Prime Rate Forecast", "", "", "", "three month forecast", " 20000"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(w, 2, c), row[c]) << c;
  grid->SetRow(2);
  grid->SetCol(7);
  EXPECT_FALSE(grid->CellPicture().isNull());
  EXPECT_EQ(Back(grid, 2, 0), 0x00FFFFFFu);
  EXPECT_EQ(Fore(grid, 2, 0), 0x00000001u);
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(Cell(w, 3, c), "Total");
  // The total label is merged across columns 0 to 5, leaving the charge alone in column 6.
  EXPECT_EQ(grid->MergedRangeAt(3, 2), (FlexCellRange{3, 0, 3, 5}));
  EXPECT_EQ(Cell(w, 3, 6), " 20000");
  EXPECT_EQ(Back(grid, 3, 6), 0x00008000u);
  EXPECT_EQ(Fore(grid, 3, 6), 0x00FFFFFFu);
  EXPECT_TRUE(grid->PaintFontBold(3, 6));
  EXPECT_EQ(w->List1->item(0)->text(), "daabaaaaaaaaaaaaaa");
  EXPECT_EQ(w->List2->item(0)->text(), " 3 1 0 0 0 0");

  // The same pick again, then a corporation node of Company Sales.
  w->Command3->click();
  Pick(w, "MSbaaeaabaadaadaa");
  w->Command3->click();
  ASSERT_EQ(grid->Rows(), 6);
  EXPECT_EQ(Cell(w, 3, 1), "Prime Rate Forecast");
  const char* sales[] = {"Market Related", "Company Sales", "Cog", "East", "Gamma", "last three months", " 20000"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(w, 4, c), sales[c]) << c;
  // Three picks of 20000 each give 60000.
  EXPECT_EQ(Cell(w, 5, 6), " 60000");

  // The charge cell removes nothing; No keeps the row and puts its colours back.
  ClickCell(w, 3, 6);
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);
  fakes.MessageBox.ScriptAnswer(vbNo);
  // Column 7 holds the cancel picture; a click there asks with sound 6, and No keeps all three
  // picks and the total.
  ClickCell(w, 3, 7);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "Are you really sure?");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Delete Survey from List");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbQuestion);
  EXPECT_EQ(SoundsOf(6), 1);
  EXPECT_EQ(grid->Rows(), 6);
  EXPECT_EQ(Back(grid, 3, 2), 0x00FFFFFFu);
  EXPECT_EQ(Fore(grid, 3, 2), 0x00000001u);
  EXPECT_EQ(Cell(w, 5, 6), " 60000");

  // Yes removes the middle pick; the lists follow the rows.
  fakes.MessageBox.ScriptAnswer(vbYes);
  // Yes on row 3 removes the second pick: the total drops to 40000, and list entry 1 is now the
  // sales order.
  ClickCell(w, 3, 7);
  ASSERT_EQ(grid->Rows(), 5);
  EXPECT_EQ(Cell(w, 3, 1), "Company Sales");
  EXPECT_EQ(Cell(w, 4, 6), " 40000");
  ASSERT_EQ(w->List1->count(), 2);
  EXPECT_EQ(w->List1->item(1)->text(), "baaeaabaadaadaaaaa");
  EXPECT_EQ(w->List2->item(1)->text(), " 1 4 1 3 3 0");

  // Two more deletions on row 2 empty the selection, leaving the total row at row 2 with 0.
  for (int i = 0; i < 2; ++i) {
    fakes.MessageBox.ScriptAnswer(vbYes);
    ClickCell(w, 2, 7);
  }
  ASSERT_EQ(grid->Rows(), 3);
  EXPECT_EQ(Cell(w, 2, 0), "Total");
  EXPECT_EQ(Cell(w, 2, 6), " 0");
  EXPECT_EQ(w->List1->count(), 0);
  // The total row itself removes nothing.
  const size_t boxes = fakes.MessageBox.Count();
  ClickCell(w, 2, 7);
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
}

TEST_F(SurveyWindowTest, OrderButtonsAnswerWithTheNoticeAndTheSelectionCopies) {
  game.LiveCompany.DecisionAreaMask[0] = 1 << 6;  // surveys closed to this station
  OrdSurv* w = OpenWindow();
  // With that bit set, Execute starts disabled, yet a direct call still plays sound 6 and shows an
  // information notice.
  EXPECT_FALSE(w->execute->isEnabled());
  w->execute_Click();
  EXPECT_EQ(fakes.Sound.Played.back(), 6);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not available in the Demo Version of KRVG.");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
  // Command2 plays sound 9 and brings the box count to two, with Frame5 still hidden.
  w->Command2->click();
  EXPECT_EQ(fakes.Sound.Played.back(), 9);
  EXPECT_EQ(fakes.MessageBox.Count(), 2u);
  EXPECT_FALSE(w->Frame5->isVisibleTo(w));

  Pick(w, "MSdaabaa");
  w->Command3->click();
  // XL[0] copies the selection grid to the workbook; its title cell is empty and the grid's
  // heading lands on row 3.
  w->XL[0]->click();
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->back();
  EXPECT_EQ(sheet.Text(1, 1), "");
  EXPECT_EQ(sheet.Text(3, 1), "Market Surveys Selected");
  EXPECT_EQ(sheet.Text(3, 2), "");
  EXPECT_EQ(sheet.Text(5, 2), "Prime Rate Forecast");
  EXPECT_EQ(sheet.Text(6, 7), " 20000");

  // The contract check is given the survey window's class name.
  testing::CheckWindowContract(env, hooks, {kSurveyClass});
}

}  // namespace
}  // namespace krvg
