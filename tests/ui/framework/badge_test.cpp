// The corporation badge, the clock hands and the heartbeat's texts on real controls.
#include <filesystem>

#include <QPushButton>

#include "data/dates.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/corporation_badge.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

// At reads a widget's on-screen geometry back in twips through the platform screen; Centre is its
// horizontal midpoint.
class BadgeTest : public WindowTest {
 protected:
  TwipsRect At(const QWidget* w) const { return GeometryInTwips(w, env.Platform.Screen); }
  double Centre(const QWidget* w) const { return At(w).Left + At(w).Width / 2; }
  // A small one-colour pixmap: pictures are compared by cacheKey, so only this pixmap's identity
  // matters, not its content.
  QPixmap Filled(Qt::GlobalColor colour) {
    QPixmap p(8, 8);
    p.fill(colour);
    return p;
  }
};

TEST_F(BadgeTest, LayoutOneLinesUpOnTheBackgroundsCentre) {
  Form* market = Open("market");
  // This is the same background box as the pure layout test, so the axis is again 12720 + 1200 =
  // 13920.
  PlaceTwips(market->Shape4(), env.Platform.Screen, 12720, 6000, 2400, 3600);
  env.Pictures.Logo = Filled(Qt::red);
  ArrangeCorporationBadge(env, 1);
  // Breaches collects contract violations; an empty list means every badge control the arrangement
  // touches was found.
  ASSERT_TRUE(env.Breaches.empty());

  // Centred to the pixel (15 twips) on x = 13920.
  for (QWidget* w : std::initializer_list<QWidget*>{market->Shape5(), market->Image1(), market->label1000(0),
                                                    market->label1000(1), market->label1000(2),
                                                    market->label1000(3), market->Image10(), market->Label10()})
    EXPECT_NEAR(Centre(w), 13920, 15) << w->metaObject()->className();
  EXPECT_DOUBLE_EQ(At(market->Image11()).Left, At(market->Image1()).Left - At(market->Image11()).Width);
  EXPECT_DOUBLE_EQ(At(market->Image11()).Top + At(market->Image11()).Height,
                   At(market->Image10()).Top + At(market->Image10()).Height);
  EXPECT_DOUBLE_EQ(At(market->CommentsButton()).Left, At(market->Image1()).Left + At(market->Image1()).Width);
  // The logotype shows the shared Logo pixmap itself, matched by its cacheKey.
  EXPECT_EQ(market->Image11()->Picture().cacheKey(), env.Pictures.Logo.cacheKey());
  EXPECT_FALSE(market->Image10()->isVisibleTo(market));
  EXPECT_FALSE(market->Label10()->isVisibleTo(market));
  EXPECT_DOUBLE_EQ(market->Label10()->font().pointSizeF(), 5);
}

TEST_F(BadgeTest, ManagementIconWhileTheManagementMenuIsShown) {
  env.ManagementMenuShown = true;
  env.Pictures.ManagementIcon = Filled(Qt::blue);
  for (const char* className : {"Productions", "Bank", "PL"}) {
    Form* form = Open(className);
    // Each class carries its own badge layout number in its control row, so each is arranged as
    // the catalog assigns it.
    const int layout = ControlsCarriedBy(className).BadgeLayout;
    ArrangeCorporationBadge(env, layout);
    EXPECT_TRUE(form->Image10()->isVisibleTo(form)) << className;
    EXPECT_FALSE(form->Label10()->isVisibleTo(form)) << className;
    // The visible station icon holds the shared management icon pixmap.
    EXPECT_EQ(form->Image10()->Picture().cacheKey(), env.Pictures.ManagementIcon.cacheKey()) << className;
  }
  env.ManagementMenuShown = false;
  Form* bank = Open("Bank");
  // Bank is arranged with layout 2 while the menu is off, so Image10 is hidden but still
  // positioned.
  ArrangeCorporationBadge(env, 2);
  EXPECT_FALSE(bank->Image10()->isVisibleTo(bank));
  // Layout 2: the station icon centred vertically on the quit picture.
  EXPECT_NEAR(At(bank->Image10()).Top + At(bank->Image10()).Height / 2,
              At(bank->Image1()).Top + At(bank->Image1()).Height / 2, 15);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(BadgeTest, SharedPicturesComeFromTheProgramFolder) {
  std::filesystem::create_directories(folder.path() / "Images");
  QPixmap icon(32, 32);
  icon.fill(Qt::yellow);
  // The icon is written under the test folder's Images directory, where LoadSharedPictures looks
  // for the shared pictures.
  ASSERT_TRUE(icon.save(QString::fromStdString((folder.path() / "Images" / "management.png").string())));
  LoadSharedPictures(env);
  EXPECT_EQ(env.Pictures.ManagementIcon.size(), QSize(32, 32));
  EXPECT_TRUE(env.Pictures.IconFrames[4].isNull());  // missing: nothing, and no failure
}

TEST_F(BadgeTest, TheBadgeDrawsTheClockHands) {
  // Half past two on the game clock. On QA, Image1 acts as the clock face, Line1 as the minute
  // hand and Line2 as the hour hand.
  game.GameDate = DateSerial(2012, 1, 1) + TimeSerial(14, 30, 0);
  Form* qa = Open("QA");
  ArrangeCorporationBadge(env, 1);
  const TwipsRect face = At(qa->Image1());
  const double cx = face.Left + face.Width / 2, cy = face.Top + face.Height / 2;
  EXPECT_DOUBLE_EQ(qa->Line1()->X1(), cx);
  EXPECT_DOUBLE_EQ(qa->Line1()->Y1(), cy);
  EXPECT_NEAR(qa->Line1()->X2(), cx, 1e-3);  // half past: straight down
  // 0.8 of the face's half-width, the same ratio as the 400 on a 1000-wide face in the logic test.
  EXPECT_NEAR(qa->Line1()->Y2(), cy + 0.8 * face.Width / 2, 1e-3);
  EXPECT_GT(qa->Line2()->X2(), cx);  // hour hand between two and three
  EXPECT_LT(qa->Line2()->Y2(), cy);
}

TEST_F(BadgeTest, AWindowWithoutItsBadgeControlsBreaksTheContract) {
  // OrdSurv is re-registered as a bare recording form with neither methods nor badge controls, so
  // arranging its badge cannot succeed.
  env.Registry.RegisterClass("OrdSurv", [this](WindowEnvironment& e) {
    return std::make_unique<RecordingForm>(e, "OrdSurv", "ordsurv", std::set<WindowMethod>{}, journal);
  });
  Open("OrdSurv");
  ArrangeCorporationBadge(env, 1);
  EXPECT_EQ(env.Breaches.size(), 1u);
  // The breach also drives the fake exit, which records the contract-breach status.
  EXPECT_EQ(fakes.Exit.Status, kContractBreachExitStatus);
}

TEST_F(BadgeTest, HeartbeatWritesTheBadgeGazetteMemoAndOverviewTexts) {
  // Names are stored padded with trailing spaces; the badge shows them trimmed.
  game.CorporationNames[1] = "Alpha               ";
  game.CorporationNames[2] = "B&B Trading         ";
  game.OwnCorporation = 1;
  game.GameDate = DateSerial(2012, 1, 15) + TimeSerial(6, 5, 9);
  // The real time is the fake clock's: 1 January 2012, 14:30:10.

  Form* market = Open("market");
  // A tick rewrites the badge texts. label1000(1) gets the game date and time, and (2) and (3) get
  // the real clock's date and time.
  hooks.HeartbeatTick();
  EXPECT_EQ(market->label1000(0)->Caption(), "Alpha");
  EXPECT_EQ(market->label1000(1)->Caption(), "Company Date and Time\r\nJanuary 15, 2012\r\n at 06:05:09");
  EXPECT_EQ(market->label1000(2)->Caption(), "01.01.2012");
  EXPECT_EQ(market->label1000(3)->Caption(), "14:30:10");
  game.OwnCorporation = 2;
  hooks.HeartbeatTick();
  // The ampersand is doubled so the label shows it literally instead of treating it as a mnemonic
  // marker.
  EXPECT_EQ(market->label1000(0)->Caption(), "B&&B Trading");

  Form* gazette = Open("Gazette");
  hooks.HeartbeatTick();
  EXPECT_EQ(gazette->Label5(3)->Caption(), "Sunday, January 15, 2012");

  Form* memo = Open("Memorandum");
  hooks.HeartbeatTick();
  EXPECT_EQ(memo->ControlAs<VbLabel>("Label1")->Caption(), "January 15, 2012 at 06:05:09");

  Form* overview = Open("Fin_Overview");
  hooks.HeartbeatTick();
  // Fin_Overview orders its labels differently: game date, real date, real time, then game time at
  // index 4.
  EXPECT_EQ(overview->label1000(1)->Caption(), "15.01.2012");
  EXPECT_EQ(overview->label1000(2)->Caption(), "01.01.2012");
  EXPECT_EQ(overview->label1000(3)->Caption(), "14:30:10");
  EXPECT_EQ(overview->label1000(4)->Caption(), "06:05:09");
  // None of the opened windows lacked a control that the heartbeat writes to.
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg::testing
