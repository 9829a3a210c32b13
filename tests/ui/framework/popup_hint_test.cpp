// The pop-up hint grid and the in-cell editor on a real grid.
#include <QFrame>
#include <QLineEdit>

#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "ui/framework/popup_hint.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

class PopupHintTest : public WindowTest {
 protected:
  // Positions are in twips, 15 to a pixel here. The frame sits at (600, 900) in the form and the
  // grid at (300, 600) in the frame, so the grid's origin in the form is (900, 1500). The tests
  // below add these offsets to their expected positions. The grid has 8 columns of 1000 twips and
  // 20 rows of 240, with one fixed row and one fixed column.
  PopupHintTest() {
    form = Open("market");
    form->showNormal();
    form->resize(1000, 700);  // 15000 x 10500 twips
    frame = new QFrame(form);
    PlaceTwips(frame, env.Platform.Screen, 600, 900, 12000, 6000);
    grid = new FlexGrid(frame);
    PlaceTwips(grid, env.Platform.Screen, 300, 600, 6000, 3000);
    grid->SetRows(20);
    grid->SetCols(8);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    for (int c = 0; c < 8; ++c) grid->SetColWidth(c, 1000);
    for (int r = 0; r < 20; ++r) grid->SetRowHeight(r, 240);
  }
  TwipsRect At(const QWidget* w) const { return GeometryInTwips(w, env.Platform.Screen); }

  Form* form;
  QFrame* frame;
  FlexGrid* grid;
};

TEST_F(PopupHintTest, LocateGridCellOnAScrolledGrid) {
  grid->SetLeftCol(3);
  grid->SetTopRow(4);
  ASSERT_EQ(grid->LeftCol(), 3);
  ASSERT_EQ(grid->TopRow(), 4);
  // With LeftCol 3, x = 1500 falls past fixed column 0 (0 to 1000) and into the first scrolled
  // column, 3. y = 100 lies inside fixed row 0 (0 to 240).
  LocateGridCell(env, *grid, 1500, 100);
  EXPECT_EQ(env.HintCell.Col, 3);
  EXPECT_EQ(env.HintCell.Row, 0);
  // x = 0 is in fixed column 0. y = 300 is past the 240 twips of the fixed row, so it lands in
  // TopRow 4.
  LocateGridCell(env, *grid, 0, 300);
  EXPECT_EQ(env.HintCell.Col, 0);
  EXPECT_EQ(env.HintCell.Row, 4);
}

TEST_F(PopupHintTest, TextHintIsPlacedAboveThePointerAndKeptInsideTheWindow) {
  // The pointer is at (1000, 500) in grid coordinates. The hint's left edge should be 1000 + 300 +
  // 600 = 1900 in the form, and its bottom 500 + 600 + 900 = 2000, so the hint sits just above the
  // pointer. Its width is 1.25 times the width of Label100.
  ShowPopupGrid(env, "Product A in North", *grid, *frame, 0, 0, 1000, 500);
  FlexGrid* hint = form->MSFlexGrid100();
  ASSERT_TRUE(hint->isVisibleTo(form));
  const double labelWidth = form->Label100()->WidthTwips();
  ASSERT_GT(labelWidth, 0);
  const TwipsRect h = At(hint);
  EXPECT_NEAR(h.Height, 495, 15);
  EXPECT_NEAR(h.Width, 1.25 * labelWidth, 15);
  EXPECT_NEAR(h.Left, 1000 + 300 + 600, 15);
  EXPECT_NEAR(h.Top + h.Height, 500 + 600 + 900, 15);
  EXPECT_EQ(hint->TextMatrix(0, 0).toStdString(), "Product A in North");
  EXPECT_EQ(hint->Cols(), 1);

  // Near the right edge: pushed left to end 150 twips inside the window.
  ShowPopupGrid(env, "Product A in North", *grid, *frame, 0, 0, 13500, 500);
  const TwipsRect moved = At(hint);
  EXPECT_NEAR(moved.Left + moved.Width, form->Width() - 150, 15);

  // An empty text leaves the hint as it was.
  ShowPopupGrid(env, "", *grid, *frame, 0, 0, 100, 100);
  EXPECT_EQ(At(hint).Left, moved.Left);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(PopupHintTest, UnitHintShowsTheUnitsPictureOnWhite) {
  // The unit at index 4 is named by the name fitted to 20 characters plus a trailing "2". The test
  // checks that the hint picks UnitPictures[2] for it.
  game.UnitNames[4] = FitText("North Works", 20) + "2";
  QPixmap picture(16, 16);
  picture.fill(Qt::green);
  env.Pictures.UnitPictures[2] = picture;
  ShowPopupGrid(env, "North Works", *grid, *grid, 1, 4, 200, 200);
  FlexGrid* hint = form->MSFlexGrid100();
  // A unit hint has two columns: the picture in column 0 on a white background, and the name in
  // column 1. Its row height is 600 and its picture column is 528 wide.
  ASSERT_EQ(hint->Cols(), 2);
  hint->SetRow(0);
  hint->SetCol(0);
  EXPECT_EQ(hint->CellPicture().cacheKey(), picture.cacheKey());
  EXPECT_EQ(hint->CellBackColor(), 0x00FFFFFFu);
  EXPECT_EQ(hint->TextMatrix(0, 1).toStdString(), "North Works");
  EXPECT_EQ(hint->RowHeight(0), 600);
  EXPECT_EQ(hint->ColWidth(0), 528);
  // The grid stands for its own container: its place counts once.
  EXPECT_NEAR(At(hint).Left, 200 + At(grid).Left, 15);
}

TEST_F(PopupHintTest, EditorLaidOverTheCell) {
  QLineEdit editor(form);
  // The editor is registered as "TextGrid" so that PlaceEditBoxOnCell can find it by that name.
  form->RegisterControl("TextGrid", &editor);
  // Cell (3, 2) becomes the grid's current cell. The editor covers it exactly: CellLeft and
  // CellTop plus the grid's offsets, one column width of 1000 and one row height of 240.
  PlaceEditBoxOnCell(env, *grid, *frame, 3, 2);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 2);
  const TwipsRect e = At(&editor);
  EXPECT_NEAR(e.Left, grid->CellLeft() + 300 + 600, 15);
  EXPECT_NEAR(e.Top, grid->CellTop() + 600 + 900, 15);
  EXPECT_NEAR(e.Width, 1000, 15);
  EXPECT_NEAR(e.Height, 240, 15);
  EXPECT_TRUE(editor.isVisibleTo(form));
  // A cell beyond the grid moves nothing.
  PlaceEditBoxOnCell(env, *grid, *frame, 99, 2);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg::testing
