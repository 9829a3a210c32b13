#include "ui/transport/transport_window.h"

#include <functional>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "data/company_file.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/picture_box.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_shape.h"
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "support/largest_world.h"
#include "support/transport_world.h"
#include "support/windows/player_input.h"
#include "support/workbook_reader.h"
#include "ui/framework/cash_flow.h"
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
    testing::PaintDesignPictures(folder.path(), {"ship_left", "ship_right", "aircraft_right_down", "aircraft_right_up",
                                                 "aircraft_left_down", "aircraft_left_up"});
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
  static uint32_t Back(FlexGrid* grid, int row, int col) { return testing::CellBack(grid, row, col); }
  static uint32_t Fore(FlexGrid* grid, int row, int col) { return testing::CellFore(grid, row, col); }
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

  // ---- entering a shipment ----
  // A state to enter shipments in: 10.01.2012 09:36 of the first quarter, Gear stocked at unit 0.
  void ReadyToShip() {
    game.GameDate = 40918.4;
    game.CurrentQuarter = 1;
    game.LiveCompany.InventoryAvailable(0, 0) = 120;
  }
  static void Click(TransportWindow* w, int row, int col) { w->MsflexGrid1_Click(row, col); }
  // Steps of the spin bar, each an arrow click that the bar reports and is put back from.
  static void Spin(TransportWindow* w, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) w->HScroll1[0]->SetValue(steps > 0 ? 1 : -1);
  }
  static void Type(QWidget* editor, const QString& keys) {
    for (QChar k : keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
      QCoreApplication::sendEvent(editor, &press);
    }
  }
  // The shipment of 120 Gear from unit 0 to unit 1 entered in row 1.
  void EnterShipmentToUnit2(TransportWindow* w) {
    Click(w, 1, 4);
    Spin(w, 1);
    Click(w, 1, 3);
    w->TextGrid()->setText("120");
  }
  static TwipsRect Place(QWidget* w) { return GeometryInTwips(w, ScreenMetrics()); }

  // The window as a maximised window stands on the screen, below the manager's title bar: in its
  // scroll area when it scrolls. Returns the part of it the player sees, in its own pixels.
  QRect AsShown(TransportWindow* w) {
    const QRect work = env.Platform.Screen.WorkAreaPixels();
    QWidget* top = TopLevelOf(w);
    top->setWindowState(Qt::WindowNoState);
    top->setFixedSize(work.width(), work.height() - CaptionBar::kHeight);
    QCoreApplication::processEvents();
    return ShownPart(*w);
  }
  static QRect InWindow(const QWidget* control, const QWidget* w) {
    return QRect(control->mapTo(w, QPoint(0, 0)), control->size());
  }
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

// The tariff the player opens with its button, and the other one that the mode switch puts in its
// place, lie whole in the part of the window the player sees with their Copy and Close, on both
// screens: as wide as the table where the table fits, as wide as the view where it does not (the
// grid then scrolls its columns), and never wider than drawn.
TEST_F(TransportWindowTest, TheTariffPanelsShowWholeWithTheirCopyAndClose) {
  struct Case {
    int ScreenWidth;
    int Regions;
  };
  for (const Case c : {Case{1024, 3}, Case{1366, 3}, Case{1024, 21}, Case{1366, 21}}) {
    SCOPED_TRACE(std::to_string(c.ScreenWidth) + " wide, " + std::to_string(c.Regions) + " regions");
    env.Platform.Screen = ScreenMetrics(c.ScreenWidth, 768);
    if (c.Regions != game.NumberOfRegions) testing::NameLargestWorld(game, c.Regions);
    TransportWindow* w = OpenTransport();
    ASSERT_NE(w, nullptr);
    const QRect shown = AsShown(w);
    ASSERT_EQ(WindowScroller::Of(w) != nullptr, c.ScreenWidth < 1366);
    testing::ClickOn(w->Command6);
    ASSERT_TRUE(w->Frame5[1]->isVisible());
    testing::ClickOn(w->Option1[1]);
    ASSERT_TRUE(w->Frame5[2]->isVisible());
    ASSERT_FALSE(w->Frame5[1]->isVisible());
    for (int k = 1; k <= 2; ++k) {
      if (k == 1) testing::ClickOn(w->Option1[0]);
      FloatingPanel* panel = w->Frame5[size_t(k)];
      FlexGrid* grid = w->MsflexGrid2[size_t(k)];
      const std::pair<const QWidget*, const char*> parts[] = {
          {panel, "the panel"},
          {grid, "its table"},
          {w->XL[size_t(k) + 1], "its Copy"},
          {w->closebutton[size_t(k)], "its Close"}};
      for (const auto& [part, name] : parts) {
        const QRect at = InWindow(part, w);
        EXPECT_TRUE(shown.contains(at)) << name << " of tariff " << k << " at " << at.x() << ".." << at.right() << " x "
                                        << at.y() << ".." << at.bottom() << ", the part shown " << shown.x() << ".."
                                        << shown.right() << " x " << shown.y() << ".." << shown.bottom();
      }
      if (c.Regions == 3) {
        // The table fills its grid: every column shows and no room is left beside them.
        EXPECT_FALSE(grid->HorizontalBarShown());
        EXPECT_EQ(grid->ColRightPixels(grid->Cols() - 1), grid->viewport()->width());
      } else {
        EXPECT_TRUE(grid->HorizontalBarShown());
        EXPECT_EQ(panel->width(), std::min(shown.width(), 1328));
      }
    }
    env.Registry.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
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


// ---- entering and sending shipments -----------------------------------------------------------------

TEST_F(TransportWindowTest, TheEntryPreviewsItsRouteAsAnArrowWithItsVehicle) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  Click(w, 1, 4);
  EXPECT_FALSE(w->Line6[0]->isVisibleTo(w));  // to itself: no route yet
  Spin(w, 2);
  VbLine* line = w->Line6[0];
  ASSERT_TRUE(line->isVisibleTo(w));
  EXPECT_DOUBLE_EQ(line->X1(), 10327.5);
  EXPECT_DOUBLE_EQ(line->Y1(), 2527.5);
  EXPECT_DOUBLE_EQ(line->X2(), 10327.5);
  EXPECT_DOUBLE_EQ(line->Y2(), 9607.5);
  EXPECT_EQ(line->BorderColor(), 0x80000008u);
  EXPECT_NEAR(w->Line7[0]->X2(), 10170.3, 0.1);
  EXPECT_NEAR(w->Line8[0]->X2(), 10484.7, 0.1);
  EXPECT_NEAR(w->Line8[0]->Y2(), 9020.7, 0.1);
  const TwipsRect box = Place(w->Picture1);
  EXPECT_DOUBLE_EQ(box.Left, 9600);
  EXPECT_DOUBLE_EQ(box.Top, 5460);
  EXPECT_EQ(w->Label7->Caption(), "Gear\r\n0");
  EXPECT_EQ(w->Image9->Picture().cacheKey(), w->Image5[1]->Picture().cacheKey());

  w->Option1[1]->SetValue(true);
  EXPECT_EQ(line->BorderColor(), 0x000000FFu);
  EXPECT_EQ(w->Picture1->BackColor(), 0x000000FFu);
  EXPECT_EQ(w->Image9->Picture().cacheKey(), w->Image4[0]->Picture().cacheKey());

  Spin(w, 2);  // round to unit 0 itself
  EXPECT_FALSE(line->isVisibleTo(w));
  EXPECT_FALSE(w->Picture1->isVisibleTo(w));
}

// On a 1024 x 768 screen whose desktop panel takes its bottom 48 pixels the window scrolls down. A
// shipment between the two units at the bottom of a ring of 21 has the middle of its route below
// the view as the window opens: the box of the shipment comes up into the view, as little as it
// must, and stays over its route.
TEST_F(TransportWindowTest, TheRouteBoxStaysInTheViewOfAWindowThatScrolls) {
  env.Platform.Screen = ScreenMetrics(1024, 768);
  env.Platform.Screen.SetWorkAreaPixels(QRect(0, 0, 1024, 720));
  CompanyData& company = game.WorkCompany;
  company.NumberOfUnits = 21;
  for (int u = 0; u < 21; ++u) company.UnitRegions[size_t(u)] = uint8_t(u % 3);
  WriteCompanyFile(game, kWorkSlot, kLivePeriod, kTransportAlpha);
  game.LiveCompany = company;
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  const QRect view = AsShown(w);
  ASSERT_NE(WindowScroller::Of(w), nullptr);
  ASSERT_GT(WindowScroller::Of(w)->verticalScrollBar()->maximum(), 0);
  Click(w, 11, 4);
  Spin(w, 11);  // unit 10 to unit 11, either side of the bottom of the ring
  ASSERT_TRUE(w->Picture1->isVisibleTo(w));
  const QRect box = w->Picture1->geometry();
  const ScreenMetrics& m = env.Platform.Screen;
  const VbLine& route = *w->Line6[0];
  const double middleX = (route.X1() + route.X2()) / 2, middleY = (route.Y1() + route.Y2()) / 2;
  ASSERT_GT(m.ToPixels(middleY) + box.height() / 2, view.bottom()) << "the route's middle lies in the view";
  EXPECT_TRUE(view.contains(box)) << "the box at " << box.y() << ".." << box.bottom() << ", the view ends at "
                                  << view.bottom();
  EXPECT_EQ(box.bottom(), view.bottom());
  EXPECT_NEAR(box.center().x(), m.ToPixels(middleX), 1);
}

TEST_F(TransportWindowTest, ARouteBetweenUnitsAtOneHeightIsLevel) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  w->Option1[1]->SetValue(true);
  // Unit 2 on the right of the ring to unit 4 on its left, by air.
  Click(w, 2, 4);
  Spin(w, 3);
  ASSERT_TRUE(w->Line6[0]->isVisibleTo(w));
  const double y = w->Line6[0]->Y2();
  EXPECT_NEAR(w->Line6[0]->Y1(), y, 0.01);
  EXPECT_GT(w->Line7[0]->Y2(), y);
  EXPECT_LT(w->Line8[0]->Y2(), y);
  EXPECT_EQ(w->Image9->Picture().cacheKey(), w->Image4[3]->Picture().cacheKey());
  EXPECT_NE(w->Image9->Picture().cacheKey(), w->Image4[2]->Picture().cacheKey());
}

TEST_F(TransportWindowTest, TheSpinBarStepsTheWayThePlayerPressesIt) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  FlexGrid* grid = w->MsflexGrid1[0];
  VbScrollBar* bar = w->HScroll1[0];
  const auto key = [bar](Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
  };
  // A press on one of the bar's arrow buttons, at its end.
  const auto arrow = [bar](bool right) {
    const QPointF at(right ? bar->width() - 3 : 3, bar->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  };
  struct Step {
    std::function<void()> press;
    const char* to;
  };
  Click(w, 1, 4);
  const Step steps[] = {{[&] { key(Qt::Key_Right); }, "Unit 2"}, {[&] { arrow(true); }, "Unit 3"},
                        {[&] { key(Qt::Key_Left); }, "Unit 2"},  {[&] { arrow(false); }, "Unit 1"},
                        {[&] { key(Qt::Key_Left); }, "Unit 4"},  {[&] { key(Qt::Key_Right); }, "Unit 1"}};
  for (const Step& step : steps) {
    step.press();
    EXPECT_EQ(Cell(grid, 1, 4), step.to);
    EXPECT_EQ(bar->Value(), 0);
  }
  Click(w, 1, 3);
  key(Qt::Key_Right);
  EXPECT_EQ(Cell(grid, 1, 3), "10");
  key(Qt::Key_PageDown);
  EXPECT_EQ(Cell(grid, 1, 3), "110");
  key(Qt::Key_PageUp);
  EXPECT_EQ(Cell(grid, 1, 3), "10");
}

TEST_F(TransportWindowTest, ClicksSpinsAndTypingFillTheRowAndCheckIt) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  FlexGrid* grid = w->MsflexGrid1[0];
  Click(w, 1, 3);
  const char* row1[] = {"Gear", "0", "Unit 1", "16.01.2012", "Regular"};
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Cell(grid, 1, c), row1[c - 2]) << c;
  EXPECT_TRUE(w->Image8->isVisibleTo(w));  // to itself
  EXPECT_FALSE(w->execute->isEnabled());
  EXPECT_EQ(w->Label6[1]->Caption(), "Unit 2\r\nSouth\r\n0");  // the stock of the row's product

  Click(w, 1, 4);
  Spin(w, 1);
  EXPECT_EQ(Cell(grid, 1, 4), "Unit 2");
  EXPECT_FALSE(w->Image8->isVisibleTo(w));

  Click(w, 1, 3);
  Spin(w, 3);
  EXPECT_EQ(Cell(grid, 1, 3), "30");
  EXPECT_TRUE(w->execute->isEnabled());
  for (const char* amount : {"20", "10", "0", "0"}) {
    Spin(w, -1);
    EXPECT_EQ(Cell(grid, 1, 3), amount);
  }
  EXPECT_FALSE(w->execute->isEnabled());
  EXPECT_EQ(w->HScroll1[0]->Value(), 0);

  // Only digits reach the amount.
  w->TextGrid()->clear();
  Type(w->TextGrid(), "1.5x");
  EXPECT_EQ(w->TextGrid()->text(), "15");
  EXPECT_EQ(Cell(grid, 1, 3), "15");
  EXPECT_DOUBLE_EQ(w->DecisionInputs().At(1, 3), 15);
  w->TextGrid()->setText("121");  // beyond the stock
  EXPECT_TRUE(w->Image8->isVisibleTo(w));
  EXPECT_FALSE(w->execute->isEnabled());

  // Express rewrites the due date and the mode at once, and swaps an open tariff panel.
  w->Command6_Click();
  ASSERT_TRUE(w->Frame5[1]->isVisible());
  w->Option1[1]->SetValue(true);
  EXPECT_EQ(Cell(grid, 1, 5), "12.01.2012");
  EXPECT_EQ(Cell(grid, 1, 6), "Express");
  EXPECT_EQ(Fore(grid, 1, 6), 0x000000FFu);
  EXPECT_TRUE(w->Frame5[2]->isVisible());
  EXPECT_FALSE(w->Frame5[1]->isVisible());

  // A click into another row starts that row afresh and blanks this one.
  Click(w, 2, 2);
  EXPECT_EQ(Cell(grid, 1, 3), "");
  EXPECT_EQ(Cell(grid, 2, 2), "Gear");
  // A unit that is not operational takes no entry.
  game.LiveCompany.UnitStatus[2] = 1;
  Click(w, 3, 3);
  EXPECT_EQ(Cell(grid, 3, 3), "");
  EXPECT_EQ(Cell(grid, 2, 2), "");
}

// The cash-flow tool window has the keys; the player clicks an amount cell and types. The window's
// activation, which empties the grid as every activation does, runs before the click reaches the
// grid: the entry opens on the clicked row and takes the digits.
TEST_F(TransportWindowTest, AClickBackFromTheCashFlowWindowOpensTheEntryOnTheClickedCell) {
  RegisterCashFlowWindow(env);
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  testing::LetTheDesktopSettle();
  ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03"));
  Form* cashFlow = env.Registry.Existing(kCashFlowClass);
  ASSERT_TRUE(cashFlow && cashFlow->isVisible());
  testing::ActivateAsTheDesktopDoes(cashFlow);
  const size_t sounds = fakes.Sound.Played.size();

  FlexGrid* grid = w->MsflexGrid1[0];
  testing::MouseOnCell(grid, 1, 3, QEvent::MouseButtonPress);
  testing::MouseOnCell(grid, 1, 3, QEvent::MouseButtonRelease);
  // The window manager's activation of the window the player clicked follows the click.
  testing::ActivateAsTheDesktopDoes(w);
  EXPECT_EQ(fakes.Sound.Played.size(), sounds + 1);  // sound 2 of one activation
  EXPECT_EQ(QApplication::focusWidget(), w->TextGrid());
  for (const char* digit : {"4", "0"})
    ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key(Qt::Key_0 + (digit[0] - '0')), Qt::NoModifier, digit));
  EXPECT_DOUBLE_EQ(w->DecisionInputs().At(1, 3), 40);
  EXPECT_EQ(Cell(grid, 1, 2), "Gear");
}

TEST_F(TransportWindowTest, ExecutingSendsTheStockLeftWhenTheAnswerCame) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  EnterShipmentToUnit2(w);
  ASSERT_TRUE(w->execute->isEnabled());
  fakes.Sound.Played.clear();
  fakes.MessageBox.ScriptAnswer(vbYes);
  fakes.MessageBox.WhileOpen = [this](const MessageBoxCall&) { game.LiveCompany.InventoryAvailable(0, 0) = 100; };
  w->execute_Click();
  EXPECT_EQ(Sounds(), std::vector<int>{6});
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Execute Transport");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "Are you really sure?");
  const auto& pending = game.Decisions.TransportActivities[kTransportAlpha];
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].FromUnit, 0);
  EXPECT_FLOAT_EQ(pending[0].Amount, 100);
  EXPECT_EQ(pending[0].ToUnit, 1);
  EXPECT_EQ(pending[0].Product, 0);
  EXPECT_EQ(pending[0].Mode, 0);
  EXPECT_EQ(pending[0].ArrivalDay, 40924);
  EXPECT_FLOAT_EQ(w->Memory().LatestTransportDecision.Amount, 100);
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Cell(w->MsflexGrid1[0], 1, c), "") << c;
  EXPECT_EQ(w->SelectedRow(), 0);
  EXPECT_FALSE(w->Picture1->isVisibleTo(w));
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Transport Activities (1)");
}

TEST_F(TransportWindowTest, AnExecutionRefusedOrTooEarlySendsNothing) {
  ReadyToShip();
  game.CurrentQuarter = 0;
  game.BaseYear = 2011;
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  EnterShipmentToUnit2(w);
  w->execute_Click();
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Premature Decision");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "You have to wait until January 1, 2012 in order to make any decisions.");
  EXPECT_EQ(fakes.MessageBox.Last().Style & 0x30, vbExclamation);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 1, 3), "120");  // the entry stays

  // Units taken out of operation while the question is open.
  game.CurrentQuarter = 1;
  Click(w, 1, 4);
  Spin(w, 1);  // to unit 3
  fakes.Sound.Played.clear();
  fakes.MessageBox.ScriptAnswer(vbYes);
  fakes.MessageBox.WhileOpen = [this](const MessageBoxCall& call) {
    if (call.Title == "Execute Transport") game.LiveCompany.UnitStatus = {1, 0, 1, 0};
  };
  w->execute_Click();
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Execution Violation");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "Corporate Unit 3 is not operational.");
  EXPECT_EQ(fakes.MessageBox.Last().Style & 0x30, vbCritical);
  EXPECT_EQ(Sounds(), (std::vector<int>{6, 4}));
  EXPECT_TRUE(game.Decisions.TransportActivities[kTransportAlpha].empty());
  EXPECT_FLOAT_EQ(w->Memory().LatestTransportDecision.Amount, 0);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 1, 3), "");

  // Declined: nothing sent, the entry gone.
  game.LiveCompany.UnitStatus = {0, 0, 0, 0};
  fakes.MessageBox.WhileOpen = nullptr;
  EnterShipmentToUnit2(w);
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->execute_Click();
  EXPECT_TRUE(game.Decisions.TransportActivities[kTransportAlpha].empty());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 1, 3), "");
  // Nothing selected: not even a sound.
  fakes.Sound.Played.clear();
  const size_t boxes = fakes.MessageBox.Count();
  w->execute_Click();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
  // Cleared by its button: the execute button stays as the entry left it, and a press on it asks
  // nothing and sends nothing.
  EnterShipmentToUnit2(w);
  w->command3_Click();
  EXPECT_TRUE(w->execute->isEnabled());
  w->execute_Click();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
  EXPECT_TRUE(game.Decisions.TransportActivities[kTransportAlpha].empty());
}

TEST_F(TransportWindowTest, RepeatPutsTheLatestShipmentBackCutToTheStock) {
  ReadyToShip();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  EnterShipmentToUnit2(w);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->execute_Click();
  ASSERT_EQ(game.Decisions.TransportActivities[kTransportAlpha].size(), 1u);
  game.LiveCompany.InventoryAvailable(0, 0) = 60;
  w->RepeatButton_Click();
  FlexGrid* grid = w->MsflexGrid1[0];
  const char* row1[] = {" Gear", "60", " Unit 2", "16.01.2012", "Regular"};
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Cell(grid, 1, c), row1[c - 2]) << c;
  EXPECT_TRUE(w->execute->isEnabled());
  EXPECT_TRUE(w->Picture1->isVisibleTo(w));
  // Execute acts only once a cell of the row is clicked.
  const size_t boxes = fakes.MessageBox.Count();
  w->execute_Click();
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
  EXPECT_EQ(Cell(grid, 1, 3), "60");

  // A latest shipment beyond the units now displayed only clears the grid.
  game.LiveCompany.NumberOfUnits = 1;
  w->RepeatButton_Click();
  EXPECT_EQ(Cell(grid, 1, 3), "");
}

TEST_F(TransportWindowTest, TheSwitchDrawsTheShipmentsUnderWayOnTheMap) {
  game.Decisions.TransportActivities[kTransportAlpha] = {Shipment(0, 120, 2, 0, 40918, 40924, 0),
                                                          Shipment(1, 10, 9, 0, 40918, 40924, 1)};
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  clock.Advance(1.0);
  w->Command5_Click();
  EXPECT_TRUE(w->ActivitiesShown());
  EXPECT_EQ(w->Shape2->BorderColor(), 0x00800000u);
  EXPECT_EQ(w->Shape6[3]->BorderColor(), 0x00800000u);
  EXPECT_EQ(w->Command5->toolTip(), "Hide transport activities");
  ASSERT_EQ(w->Line6.size(), 2u);
  EXPECT_EQ(w->Line6[0]->BorderColor(), 0x00000040u);
  EXPECT_TRUE(w->Line6[0]->isVisibleTo(w));
  const TwipsRect vehicle = Place(w->Image13[0]);
  EXPECT_DOUBLE_EQ(vehicle.Left, 10080);
  EXPECT_DOUBLE_EQ(vehicle.Top, 5880);
  EXPECT_EQ(w->Image13[0]->Picture().cacheKey(), w->Image5[1]->Picture().cacheKey());
  EXPECT_EQ(w->Label1[0]->Caption(), "Gear\r\n 120");
  EXPECT_DOUBLE_EQ(Place(w->Label1[0]).Top, 6255);
  EXPECT_FLOAT_EQ(w->Memory().ActivityProgress[0], 50.0f);
  // The second names a unit without a circle: listed, not drawn.
  EXPECT_EQ(w->MsflexGrid3[0]->Rows(), 3);
  EXPECT_FALSE(w->Line6[1]->isVisibleTo(w));
  EXPECT_FALSE(w->Image13[1]->isVisibleTo(w));

  // Pressing a vehicle highlights its row until the release.
  FlexGrid* grid = w->MsflexGrid3[0];
  const uint32_t back = Back(grid, 1, 2), fore = Fore(grid, 1, 2);
  w->Activity_MouseDown(0, 1);
  EXPECT_EQ(Back(grid, 1, 2), fore == 0 ? 1u : fore);
  EXPECT_EQ(Fore(grid, 1, 2), back);
  w->Activity_MouseUp(0);
  EXPECT_EQ(Back(grid, 1, 2), back);

  // Leaving through the menu takes them off the map but keeps them listed.
  Refresh(w, -1);
  EXPECT_FALSE(w->Line6[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Image13[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Label1[0]->isVisibleTo(w));
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Transport Activities (2)");

  w->Command5_Click();
  EXPECT_FALSE(w->ActivitiesShown());
  EXPECT_EQ(w->Shape2->BorderColor(), 0x0000FFFFu);
  EXPECT_EQ(w->Command5->toolTip(), "Show transport activities");
  // An entry switches them off again.
  clock.Advance(1.0);
  w->Command5_Click();
  ReadyToShip();
  Click(w, 1, 3);
  EXPECT_FALSE(w->ActivitiesShown());
}

// On a screen narrower than the window the window scrolls, and the sea spans all of it: scrolled
// to its right part the map still stands on the sea, not on a plain background.
TEST_F(TransportWindowTest, TheSeaCoversTheWholeScrolledWindow) {
  const QColor sea(20, 70, 140);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(sea);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "Images" / "map_background.png").string())));
  env.Platform.Screen = ScreenMetrics(1024, 768);
  TransportWindow* w = OpenTransport();
  QCoreApplication::processEvents();
  ASSERT_NE(WindowScroller::Of(w), nullptr);
  ASSERT_GT(w->width(), 1024);
  const QImage shown = w->grab().toImage();
  QRegion controls;
  for (const QWidget* c : w->findChildren<QWidget*>())
    if (c->isVisibleTo(w)) controls += QRect(c->mapTo(w, QPoint(0, 0)), c->size());
  int open = 0, land = 0;
  for (int x = 8; x < w->width(); x += 16)
    for (int y = 8; y < w->height(); y += 16) {
      if (controls.contains(QPoint(x, y))) continue;
      ++open;
      land += int(shown.pixelColor(x, y) != sea);
    }
  EXPECT_GT(open, 100);
  EXPECT_EQ(land, 0) << "of " << open;
  // The coast stands at the map's right end, not in the middle of the sea where the screen ends.
  EXPECT_NEAR(w->Image7[0]->geometry().right() + 1, w->width(), 1);
}

TEST_F(TransportWindowTest, TheLogListsEveryShipmentDecidedUntilRefreshed) {
  DecisionFileImage file = DecisionFileImage::Load(game, DecisionFile::Transportation, kTransportAlpha);
  file.Append(Shipment(0, 120, 2, 1, 40918, 40924, 0));
  file.Append(Shipment(1, 35, 0, 0, 40920, 40922, 1));
  file.Append(Shipment(2, 0, 1, 0, 40920, 40926, 0));
  file.Save();
  TransportWindow* w = OpenTransport();
  ASSERT_NE(w, nullptr);
  fakes.Sound.Played.clear();
  w->logbutton_Click(0);
  EXPECT_EQ(Sounds(), std::vector<int>{9});
  EXPECT_TRUE(w->Frame5[0]->isVisible());
  EXPECT_FALSE(w->logbutton[0]->isEnabled());
  FlexGrid* log = w->MsflexGrid2[0];
  ASSERT_EQ(log->Rows(), 4);
  const char* row1[] = {"10.01.2012", "Unit 1", "120", "Unit 3", "B", "16.01.2012", "Regular"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(log, 1, c), row1[c]) << c;
  EXPECT_EQ(Fore(log, 1, 6), 0x00000000u);
  EXPECT_EQ(Cell(log, 2, 6), "Express");
  EXPECT_EQ(Fore(log, 2, 6), 0x000000FFu);
  EXPECT_EQ(Cell(log, 3, 2), "");

  // A shipment sent while the panel is open shows after the refresh button.
  file.Append(Shipment(0, 5, 1, 0, 40921, 40927, 0));
  file.Save();
  clock.Advance(1.0);
  ShowDecisionLog(env, kTransportAlpha, 80);
  EXPECT_EQ(log->Rows(), 4);
  w->refreshbutton_Click(0);
  EXPECT_EQ(log->Rows(), 5);
  w->closebutton_Click(0);
  EXPECT_TRUE(w->logbutton[0]->isEnabled());
  EXPECT_FALSE(w->Frame5[0]->isVisible());
}

}  // namespace
}  // namespace krvg
