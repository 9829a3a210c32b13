/*
 * Drives the settings panels and the game-activity grid on a real main window through their click
 * handlers, then checks what they show, play, ask and store. Before each test the fixture fills
 * three coloured unit pictures, opens the main window, builds the panels on it and lays out the
 * authority grid. A grid cell counts as ticked or pictured when PaintPicture returns a picture. A
 * panel counts as open when its frame is visible within the main window. The logo tests write PNG
 * bytes to the watched logo file and compare the top-left pixel of each picture that should follow
 * it.
 */
#include "ui/main/settings_panels.h"

#include <fstream>

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_option.h"
#include "ui/framework/form.h"
#include "ui/main/game_activity.h"
#include "ui/main/settings_panels_logic.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

using testing::WindowTest;

// The panels on the main window standing in.
class SettingsPanelsTest : public WindowTest {
 protected:
  SettingsPanelsTest() {
    for (int i = 0; i < 3; ++i) {
      QPixmap unit(16, 16);
      // Hues 120 degrees apart give the three unit pictures distinct colours.
      unit.fill(QColor::fromHsv(120 * i, 200, 200));
      env.Pictures.UnitPictures[size_t(i)] = unit;
    }
    main = Open("KRVGDemo");
    panels = new SettingsPanels(*main, main);
    // The grid is laid out once here, so the tests can read its headings and cells.
    panels->LayoutAuthorityGrid();
  }
  bool Ticked(int row, int col) const { return panels->AuthorityGrid->PaintPicture(row, col) != nullptr; }
  bool Shown(int panel) const { return panels->Frame1[size_t(panel)]->isVisibleTo(main); }
  // Moves the grid's current cell, then fires the click handler. The handler acts on the current
  // row and column, as a user click would.
  void ClickAuthority(int row, int col) {
    panels->AuthorityGrid->SetRow(row);
    panels->AuthorityGrid->SetCol(col);
    panels->MsflexGrid2_Click();
  }
  // Encodes a plain 16x16 image as PNG bytes in memory, so a logo file can be written whole, cut
  // short or replaced with other bytes.
  static QByteArray Png(QColor colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }
  std::filesystem::path LogoFile() { return GamePath(game.AppFolder, "\\KRVG Files\\Corplogo.krvg"); }
  void WriteLogo(const QByteArray& bytes) {
    std::filesystem::create_directories(LogoFile().parent_path());
    // Overwrites the whole file each time. The parent folders are created first so the write does
    // not fail on a missing folder.
    std::ofstream(LogoFile(), std::ios::binary).write(bytes.constData(), bytes.size());
  }
  static QRgb Colour(const QPixmap& picture) { return picture.toImage().pixel(0, 0); }

  Form* main = nullptr;
  SettingsPanels* panels = nullptr;
};

TEST_F(SettingsPanelsTest, DecisionAuthoritiesShowTheMaskClicksToggleAndRegisterOnlyTellsTheEdition) {
  // With both mask words at zero, every cell is ticked except row 9 columns 4 and 8, as
  // AuthorityTicked gives.
  game.LiveCompany.DecisionAreaMask = {0, 0};
  panels->MenuDecisionAuthority_Click();
  EXPECT_TRUE(Shown(kAuthoritiesPanel));
  // Opening the panel plays sound 2; the save below adds sound 6 before its notice.
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{2});
  for (int row = 2; row <= 9; ++row)
    for (int col = 1; col <= 8; ++col)
      EXPECT_EQ(Ticked(row, col), !(row == 9 && (col == 4 || col == 8))) << row << "," << col;
  EXPECT_EQ(panels->AuthorityGrid->TextMatrix(7, 0), "Liquidity Management Decisions");
  EXPECT_EQ(panels->AuthorityGrid->TextMatrix(1, 3), " 2");

  // Each click flips one cell: (3,2) goes from ticked to clear and (9,4) from clear to ticked.
  ClickAuthority(3, 2);
  ClickAuthority(9, 4);
  EXPECT_FALSE(Ticked(3, 2));
  EXPECT_TRUE(Ticked(9, 4));

  // Saving the authorities only shows the demo notice and closes the panel. The mask in
  // game.LiveCompany is left unchanged, as the reopening below shows.
  panels->execute_Click(0);
  EXPECT_EQ(fakes.Sound.Played, (std::vector<int>{2, 6}));
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not available in the Demo Version of KRVG.");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
  EXPECT_FALSE(Shown(kAuthoritiesPanel));

  // The ticks were stored nowhere: the next opening shows the mask again.
  panels->MenuDecisionAuthority_Click();
  EXPECT_TRUE(Ticked(3, 2));
  EXPECT_FALSE(Ticked(9, 4));
}

TEST_F(SettingsPanelsTest, TheIntervalOptionsSetTheRefreshIntervalAndOnePanelIsOpenAtATime) {
  // Opening a second panel hides the first.
  panels->MenuDecisionAuthority_Click();
  panels->MenuInterval_Click();
  EXPECT_FALSE(Shown(kAuthoritiesPanel));
  EXPECT_TRUE(Shown(kIntervalPanel));

  // Option 4 sets 10 half-seconds (10/172800 day), and option 2 sets half of that.
  panels->Option2[4]->click();
  EXPECT_EQ(game.RefreshInterval, static_cast<float>(10 / 172800.0));
  panels->Option2[2]->click();
  EXPECT_EQ(game.RefreshInterval * 2, static_cast<float>(10 / 172800.0));

  // Start-up chooses the stored option, even the one chosen already.
  game.RefreshInterval = 0;
  panels->ChooseScreenUpdateOption(2);
  EXPECT_EQ(game.RefreshInterval, static_cast<float>(5 / 172800.0));
  panels->ChooseScreenUpdateOption(0);
  EXPECT_EQ(game.RefreshInterval, static_cast<float>(1 / 172800.0));
  // An option outside the table leaves the interval as it was, here the 1/172800 set by option 0.
  panels->ChooseScreenUpdateOption(7);
  EXPECT_EQ(game.RefreshInterval, static_cast<float>(1 / 172800.0));

  // A click on the panel's surface brings it forward and leaves it open.
  QFrame* frame = panels->Frame1[kIntervalPanel];
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 30), frame->mapToGlobal(QPointF(3, 30)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &release);
  EXPECT_TRUE(Shown(kIntervalPanel));

  // HideAll closes every panel, whichever one is open.
  panels->HideAll();
  for (int i = 0; i < kSettingsPanelCount; ++i) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(SettingsPanelsTest, TheLogoFollowsItsFileAndAFileThatIsNotYetAPictureKeepsTheOldOne) {
  panels->MenuLogo_Click();
  EXPECT_TRUE(Shown(kLogotypePanel));
  // With the panel open, WatchLogoFile reads the file and hands the picture to the panel's image,
  // to env.Pictures.Logo and to the main window's badge image.
  WriteLogo(Png(Qt::red));
  panels->WatchLogoFile();
  EXPECT_EQ(Colour(panels->Image9->Picture()), QColor(Qt::red).rgb());
  EXPECT_EQ(Colour(env.Pictures.Logo), QColor(Qt::red).rgb());
  VbImage* badge = main->Image11();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(Colour(badge->Picture()), QColor(Qt::red).rgb());

  // Half written: the red logo stays, and the finished file is taken at a later look.
  const QByteArray blue = Png(Qt::blue);
  WriteLogo(blue.left(blue.size() / 2));
  // The file's time is pushed past its previous value before each look. That way each rewrite
  // carries a later stamp than the one already seen, even when two writes fall within one second.
  std::filesystem::last_write_time(LogoFile(), std::filesystem::last_write_time(LogoFile()) + std::chrono::seconds(1));
  // Half a PNG does not load, so the red logo stays. The complete file, with a newer stamp, is
  // taken at the next look.
  panels->WatchLogoFile();
  EXPECT_EQ(Colour(panels->Image9->Picture()), QColor(Qt::red).rgb());
  WriteLogo(blue);
  std::filesystem::last_write_time(LogoFile(), std::filesystem::last_write_time(LogoFile()) + std::chrono::seconds(2));
  panels->WatchLogoFile();
  EXPECT_EQ(Colour(panels->Image9->Picture()), QColor(Qt::blue).rgb());

  // No picture at all: kept.
  WriteLogo("not a picture");
  std::filesystem::last_write_time(LogoFile(), std::filesystem::last_write_time(LogoFile()) + std::chrono::seconds(3));
  // Bytes that are no picture at all leave the blue logo in place.
  panels->WatchLogoFile();
  EXPECT_EQ(Colour(env.Pictures.Logo), QColor(Qt::blue).rgb());

  // Closed: the file is not looked at.
  panels->closebutton_Click(kLogotypePanel);
  WriteLogo(Png(Qt::green));
  std::filesystem::last_write_time(LogoFile(), std::filesystem::last_write_time(LogoFile()) + std::chrono::seconds(4));
  panels->WatchLogoFile();
  EXPECT_EQ(Colour(panels->Image9->Picture()), QColor(Qt::blue).rgb());
}

TEST_F(SettingsPanelsTest, OpeningTheLogoPanelShowsTheCorporationsInitialLogoWhenTheWatchedFileExists) {
  // The watched file exists and is red, yet opening the panel shows the corporation's green
  // initial logo from the Initial Files folder.
  game.OwnCorporation = 2;
  WriteLogo(Png(Qt::red));
  const std::filesystem::path initial = GamePath(game.AppFolder, "\\Files\\Initial Files\\CorplogoC.krvg");
  std::filesystem::create_directories(initial.parent_path());
  const QByteArray green = Png(Qt::green);
  std::ofstream(initial, std::ios::binary).write(green.constData(), green.size());
  panels->MenuLogo_Click();
  EXPECT_EQ(Colour(panels->Image9->Picture()), QColor(Qt::green).rgb());
  // command4 only shows the demo notice. The panel stays open and no sound plays besides the
  // opening's sound 2.
  panels->command4_Click(1);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not yet available in the Demo Version of KRVG.");
  EXPECT_TRUE(Shown(kLogotypePanel));
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{2});
  panels->execute_Click(1);
  EXPECT_FALSE(Shown(kLogotypePanel));
}

TEST_F(SettingsPanelsTest, CorporateUnitsEditorAndNumericalSettings) {
  // Column 2 holds a unit picture and column 1 the unit's name.
  FlexGrid* units = panels->MsflexGrid4;
  units->SetRows(3);
  units->SetTextMatrix(1, 1, "Plant North");
  units->SetRow(1);
  units->SetCol(2);
  std::vector<qint64> steps;
  // Four clicks on (1,2) step through Image8[0], [1] and [2], then back to [0]. The first click
  // shows picture 0.
  for (int i = 0; i < 4; ++i) {
    panels->MsflexGrid4_Click();
    const QPixmap* shown = units->PaintPicture(1, 2);
    ASSERT_NE(shown, nullptr);
    steps.push_back(shown->cacheKey());
  }
  EXPECT_EQ(steps[0], panels->Image8[0]->Picture().cacheKey());
  EXPECT_EQ(steps[1], panels->Image8[1]->Picture().cacheKey());
  EXPECT_EQ(steps[2], panels->Image8[2]->Picture().cacheKey());
  EXPECT_EQ(steps[3], steps[0]);

  units->SetRow(1);
  units->SetCol(1);
  // A click on the name column copies the name into Text1 and marks the cell with
  // kUnitChosenBackColor. Edits in Text1 are written straight back into that cell.
  panels->MsflexGrid4_Click();
  EXPECT_EQ(panels->Text1->text(), "Plant North");
  units->SetRow(1);
  units->SetCol(1);
  EXPECT_EQ(units->CellBackColor(), kUnitChosenBackColor);
  panels->Text1->setText("Plant South");
  EXPECT_EQ(units->TextMatrix(1, 1), "Plant South");
  panels->execute_Click(kUnitsPanel);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not yet available in the Demo Version of KRVG.");

  // Option1[0] starts chosen and sets DoNotRoundOff; Option1[1] clears it.
  EXPECT_TRUE(panels->Option1[0]->Value());
  panels->Option1[1]->click();
  EXPECT_FALSE(game.DoNotRoundOff);
  panels->Option1[0]->click();
  EXPECT_TRUE(game.DoNotRoundOff);
}

TEST_F(SettingsPanelsTest, TheGameActivityGridSwitchesAndShowsEachCorporationsStations) {
  game.NumberOfCorporations = 3;
  game.CorporationNames[1] = "Alpha";
  game.CorporationNames[2] = "Beta";
  game.CorporationNames[3] = "Gamma";
  game.ActivityFlags = {};
  game.ActivityFlags[1] = 1;
  game.ActivityFlags[3] = 2;
  // The activity grid is built apart from the panels and laid out beside the widget passed to
  // Layout.
  GameActivityGrid activity(*main, main);
  QWidget clock(main);
  clock.setGeometry(760, 16, 233, 209);
  activity.Layout(&clock);
  FlexGrid* grid = activity.Grid();
  // The grid has one heading row plus one row per corporation.
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(0, 0), "Current Game Activity");
  // Beside the clock panel, as wide as it and level with its bottom edge.
  EXPECT_EQ(grid->geometry().bottom(), clock.geometry().bottom());
  EXPECT_EQ(grid->geometry().right(), clock.geometry().left() - 9);
  EXPECT_EQ(grid->width(), clock.width());

  // The menu toggles: the first click shows the grid and returns true, and the second hides it and
  // returns false.
  EXPECT_TRUE(activity.MenuGameActivity_Click());
  EXPECT_TRUE(grid->isVisibleTo(main));
  EXPECT_EQ(grid->TextMatrix(2, 0), "Beta");
  // Alpha (flag 1) gets picture 2 in column 1, and Beta (flag 0) gets picture 0 there. Gamma (flag
  // 2) gets picture 1 in column 2.
  EXPECT_EQ(grid->PaintPicture(1, 1)->cacheKey(), activity.ActivityPicture(2).cacheKey());
  EXPECT_EQ(grid->PaintPicture(2, 1)->cacheKey(), activity.ActivityPicture(0).cacheKey());
  EXPECT_EQ(grid->PaintPicture(3, 2)->cacheKey(), activity.ActivityPicture(1).cacheKey());
  EXPECT_EQ(grid->RowHeight(3), 480);

  game.ActivityFlags[2] = 1;  // rewritten on the second choice too
  EXPECT_FALSE(activity.MenuGameActivity_Click());
  EXPECT_FALSE(grid->isVisibleTo(main));
  // Even the click that hides the grid rebuilds its rows, so Beta's new flag already shows picture
  // 2.
  EXPECT_EQ(grid->PaintPicture(2, 1)->cacheKey(), activity.ActivityPicture(2).cacheKey());
}

}  // namespace
}  // namespace krvg
