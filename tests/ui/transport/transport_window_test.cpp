#include "ui/transport/transport_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "data/company_file.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "support/transport_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/logs/decision_log.h"

namespace krvg {
namespace {

using testing::kTransportAlpha;
using testing::Shipment;
const std::string kEuro(1, char(128));

class TransportWindowTest : public testing::WindowTest {
 protected:
  TransportWindowTest() {
    testing::SetUpTransportWorld(game, folder.path());
    RegisterTransportWindows(env);
    InstallDecisionLogs(env);
  }
  TransportWindow* OpenTransport() {
    clock.Advance(1.0);
    return dynamic_cast<TransportWindow*>(Open("Transp"));
  }
  // A refresh spaced past the interval.
  void Refresh(TransportWindow* w, int16_t special = 0) {
    clock.Advance(1.0);
    w->update_display(special);
  }
  static QString Cell(FlexGrid* grid, int row, int col) { return grid->TextMatrix(row, col); }
  static uint32_t Back(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellBackColor();
  }
  static uint32_t Fore(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellForeColor();
  }
  static QString Caption(QWidget* frame) { return qobject_cast<QGroupBox*>(frame)->title(); }
  // A press on a grid cell, in twips inside the grid as the mouse gives them.
  static QPointF CellPoint(FlexGrid* grid, int row, int col) {
    double x = 30, y = 30;
    for (int c = 0; c < col; ++c) x += grid->ColWidth(c);
    for (int r = 0; r < row; ++r) y += grid->RowHeight(r);
    return {x, y};
  }
  void PressCell(TransportWindow* w, FlexGrid* grid, QWidget* frame, int row, int col) {
    const QPointF p = CellPoint(grid, row, col);
    w->ShowCellHint(*grid, *frame, float(p.x()), float(p.y()));
  }
  QString HintText(TransportWindow* w) {
    FlexGrid* hint = w->MSFlexGrid100();
    return hint->isHidden() ? QString() : hint->TextMatrix(0, hint->Cols() - 1);
  }
  std::vector<int> Sounds() const { return fakes.Sound.Played; }
};

TEST_F(TransportWindowTest, GridsAndTariffPanelAsTheWorldLaysThemOut) {
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  FlexGrid* decisions = w->MsflexGrid1[0];
  EXPECT_EQ(decisions->Rows(), 5);
  EXPECT_EQ(decisions->Cols(), 7);
  const char* headings[] = {"From", "Region", "Product", "Amount", "To", "Due Date", "Mode"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(decisions, 0, c), headings[c]);
  EXPECT_EQ(Cell(decisions, 1, 0), "Unit 1");
  EXPECT_EQ(Cell(decisions, 1, 1), "North");
  EXPECT_EQ(Back(decisions, 1, 2), 0x00FFC0C0u);
  EXPECT_EQ(Fore(decisions, 1, 2), 0x00000001u);
  EXPECT_EQ(decisions->ColWidth(1), 1200);

  for (int k = 1; k <= 2; ++k) {
    FlexGrid* tariff = w->MsflexGrid2[size_t(k)];
    EXPECT_EQ(tariff->Rows(), 5);
    EXPECT_EQ(tariff->Cols(), 11);
    EXPECT_EQ(Cell(tariff, 0, 0), "To");
    EXPECT_EQ(Cell(tariff, 1, 0), "From");
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(Cell(tariff, 0, c), "Region 1  North");
    EXPECT_EQ(Cell(tariff, 1, 3), QString::fromUtf8("Fixed Cost (€)"));
    EXPECT_EQ(Cell(tariff, 2, 0), "Region 1");
    EXPECT_EQ(Cell(tariff, 2, 1), "North");
  }

  // The tariff of the chosen mode, centred; the button stays off until its panel is closed.
  fakes.Sound.Played.clear();
  w->Command6_Click();
  EXPECT_EQ(Sounds(), std::vector<int>{9});
  FloatingPanel* regular = w->Frame5[1];
  EXPECT_TRUE(regular->isVisible());
  EXPECT_FALSE(w->Frame5[2]->isVisible());
  EXPECT_EQ(regular->Caption(), " Regular Transport Tariff");
  const TwipsRect place = regular->PlaceInTwips(env.Platform.Screen);
  EXPECT_NEAR(place.Left + place.Width / 2, env.Platform.Screen.Width() / 2.0, 15);
  FlexGrid* tariff = w->MsflexGrid2[1];
  EXPECT_EQ(Cell(tariff, 2, 2), "6");
  EXPECT_EQ(Cell(tariff, 2, 3), "500");
  EXPECT_EQ(Cell(tariff, 2, 4), "5");
  tariff->SetRow(2);
  tariff->SetCol(3);
  EXPECT_EQ(tariff->CellAlignment(), 7);
  EXPECT_FALSE(w->Command6->isEnabled());
  w->closebutton_Click(0);  // the log's close button leaves the tariff button alone
  EXPECT_FALSE(w->Command6->isEnabled());
  w->closebutton_Click(1);
  EXPECT_FALSE(regular->isVisible());
  EXPECT_TRUE(w->Command6->isEnabled());

  // With express chosen the express tariff opens.
  w->Option1[1]->SetValue(true);
  w->Command6_Click();
  EXPECT_TRUE(w->Frame5[2]->isVisible());
  EXPECT_FALSE(w->Frame5[1]->isVisible());
}

TEST_F(TransportWindowTest, ActivationColoursUnitsByStatusOnTheMapAndInTheGrid) {
  game.LiveCompany.UnitStatus = {0, 1, 2, 6};
  fakes.Sound.Played.clear();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  ASSERT_EQ(w->Shape6.size(), 4u);
  const uint32_t fills[] = {0xFFFFFF, 0x1, 0x8080FF, 0x800000};
  const uint32_t texts[] = {0x1, 0xFFFFFF, 0x1, 0xFFFFFF};
  for (size_t u = 0; u < 4; ++u) {
    EXPECT_EQ(w->Shape6[u]->FillColor(), fills[u]) << u;
    EXPECT_EQ(w->Label6[u]->ForeColor(), texts[u]) << u;
    EXPECT_TRUE(w->Shape6[u]->isVisible()) << u;
  }
  EXPECT_EQ(w->Label6[0]->Caption(), "Unit 1\r\nNorth\r\n ");
  FlexGrid* decisions = w->MsflexGrid1[0];
  for (int c = 0; c <= 1; ++c) {
    EXPECT_EQ(Back(decisions, 1, c), 0x00FF0000u);
    EXPECT_EQ(Fore(decisions, 1, c), 0x00FFFFFFu);
  }
  EXPECT_EQ(Back(decisions, 3, 0), 0x008080FFu);
  EXPECT_EQ(Fore(decisions, 3, 0), 0x00000001u);

  // The circle boxes the map's presses are tested against, as the ring places them.
  ASSERT_EQ(w->CircleBoxes().size(), 4u);
  EXPECT_NEAR(w->CircleBoxes()[1].Left, 14475 - 607.5, 0.01);
  const TwipsRect hill = GeometryInTwips(w->Image7[0], env.Platform.Screen);
  EXPECT_NEAR(hill.Left, 13725.6, 15);
  EXPECT_NEAR(hill.Width, 6764.4, 15);

  // A status change shows at the next refresh; a refresh within the interval changes nothing.
  game.LiveCompany.UnitStatus[0] = 3;
  w->update_display(0);
  EXPECT_EQ(w->Shape6[0]->FillColor(), 0xFFFFFFu);
  Refresh(w);
  EXPECT_EQ(w->Shape6[0]->FillColor(), 0xFFu);
  EXPECT_EQ(Back(decisions, 1, 0), 0x000000FFu);
}

TEST_F(TransportWindowTest, APressOnAUnitShowsItsInformationUntilTheRelease) {
  game.LiveCompany.UnitStatus[3] = 6;
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  const TwipBox circle = w->CircleBoxes()[3];
  w->Form_MouseDown(1, float(circle.Left + 100), float(circle.Top + 600));
  FlexGrid* info = w->MsflexGrid150;
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->Rows(), 3);
  EXPECT_EQ(info->Cols(), 7);
  EXPECT_EQ(Cell(info, 0, 1), "Unit 4: Unit 4 in North (being moved to East)");
  EXPECT_EQ(Cell(info, 1, 0), "Product");
  EXPECT_EQ(Cell(info, 1, 1), "Reserved Inventory");
  EXPECT_EQ(Cell(info, 1, 6), "Total");
  w->Form_MouseUp(1, 0, 0);
  EXPECT_FALSE(info->isVisible());
  // A press on the middle of the ring finds no unit.
  w->Form_MouseDown(1, 10327.5f, 6067.5f);
  EXPECT_FALSE(info->isVisible());
  // A label shows its unit at the label's corner and hides it on release.
  w->Label6_MouseDown(1);
  EXPECT_EQ(Cell(info, 0, 1), "Unit 2: Unit 2 in South (operational)");
  w->Label6_MouseUp(1);
  EXPECT_FALSE(info->isVisible());
}

TEST_F(TransportWindowTest, DecisionGridHintsAfterActivation) {
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  FlexGrid* decisions = w->MsflexGrid1[0];
  PressCell(w, decisions, w->Frame4[0], 2, 0);
  EXPECT_EQ(HintText(w), "From Unit 2: Unit 2 in South");
  EXPECT_EQ(w->MSFlexGrid100()->Cols(), 2);  // with the unit's picture
  w->MSFlexGrid100()->hide();
  PressCell(w, decisions, w->Frame4[0], 1, 4);
  EXPECT_EQ(HintText(w), "To Unit 1: Unit 1 in North");
  w->MSFlexGrid100()->hide();
  PressCell(w, decisions, w->Frame4[0], 1, 2);
  EXPECT_EQ(HintText(w), "");
  PressCell(w, decisions, w->Frame4[0], 1, 3);
  EXPECT_EQ(HintText(w), "Number of Items");
}

TEST_F(TransportWindowTest, ShipmentsUnderWayAreListedWithTheirModes) {
  game.Decisions.TransportActivities[kTransportAlpha] = {Shipment(0, 120, 2, 0, 40918, 40924, 0),
                                                          Shipment(1, 40, 0, 0, 40918, 40921, 0),
                                                          Shipment(2, 35, 1, 0, 40920, 40922, 1)};
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  FlexGrid* grid = w->MsflexGrid3[0];
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Transport Activities (2)");
  ASSERT_EQ(grid->Rows(), 3);
  const char* row1[] = {"10.01.2012", "Unit 1", "120", "Unit 3", "Gear", "16.01.2012", "Regular"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(grid, 1, c), row1[c]);
  EXPECT_EQ(Back(grid, 1, 6), 0x00000001u);
  EXPECT_EQ(Fore(grid, 1, 6), 0x00FFFFFFu);
  EXPECT_EQ(Cell(grid, 2, 6), "Express");
  EXPECT_EQ(Back(grid, 2, 6), 0x000000FFu);
  EXPECT_EQ(Fore(grid, 2, 6), 0x00FFFFFFu);
  PressCell(w, grid, w->Frame6[0], 2, 4);
  EXPECT_EQ(HintText(w), " Product A: Gear ");
  w->MSFlexGrid100()->hide();
  PressCell(w, grid, w->Frame6[0], 1, 3);
  EXPECT_EQ(HintText(w), "To Unit 3: Unit 3 in East");

  // Leaving through the menu still lists and counts them.
  Refresh(w, -1);
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Transport Activities (2)");
  EXPECT_EQ(w->ShownActivityCount(), 0);
}

TEST_F(TransportWindowTest, AUnitEstablishedWhileOpenGetsItsRowAndCircle) {
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  game.LiveCompany.NumberOfUnits = 5;
  game.LiveCompany.UnitRegions[4] = 1;
  game.LiveCompany.UnitStatus[4] = 1;
  Refresh(w);
  FlexGrid* decisions = w->MsflexGrid1[0];
  EXPECT_EQ(decisions->Rows(), 6);
  EXPECT_EQ(Cell(decisions, 5, 0), "Unit 5");
  EXPECT_EQ(Back(decisions, 5, 0), 0x00000001u);
  EXPECT_EQ(Back(decisions, 5, 3), 0x00FFC0C0u);
  EXPECT_EQ(w->PlacedUnitCount(), 5);
  ASSERT_EQ(w->Shape6.size(), 5u);
  EXPECT_EQ(w->Shape6[4]->FillColor(), 0x1u);
  EXPECT_EQ(w->Label6[4]->Caption(), "Unit 5\r\nSouth\r\n ");
}

TEST_F(TransportWindowTest, TheSceneGoesOnWhereItStoppedWhenTheWindowOpensAgain) {
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 10; ++i) w->Timer1_Timer();
  EXPECT_TRUE(w->Image7[4]->isVisibleTo(w));
  EXPECT_FALSE(w->Image7[3]->isVisibleTo(w));
  env.Registry.Unload(w);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = OpenTransport();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Memory().Scene.AnimationTick, 10);
  EXPECT_EQ(w->Memory().Scene.LighthouseFrame, 10);
  // The ships start afresh from their design places.
  EXPECT_DOUBLE_EQ(w->Scene().ShipLeftwardLeft, 11880);
}

TEST_F(TransportWindowTest, TheTariffCopiesWithItsPanelCaption) {
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  w->Command6_Click();
  w->XL_Click(2);
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->back();
  EXPECT_EQ(sheet.Text(1, 1), " Regular Transport Tariff");
  EXPECT_EQ(sheet.Text(5, 3), "6");
  EXPECT_EQ(sheet.Text(5, 4), "500");
}

}  // namespace
}  // namespace krvg
