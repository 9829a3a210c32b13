// The about box and the regional-settings check.
#include <filesystem>
#include <fstream>

#include <QFontMetrics>
#include <QImage>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "support/outside_file.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/about_box.h"
#include "ui/main/regional_settings.h"

namespace krvg::testing {
namespace {

// ---- the about box -------------------------------------------------------------------------------

// Where a control paints, in its parent's coordinates: the rows and columns it leaves unpainted on
// a clear background do not count (a line's widget is wider than its stroke).
QRect Painted(QWidget* control) {
  QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QRect painted;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) painted |= QRect(x, y, 1, 1);
  return painted.translated(control->pos());
}
// What the player sees of a control: where it paints, or its whole place while it shows nothing
// (a picture the test folder does not have).
QRect Seen(QWidget* control) {
  const QRect painted = Painted(control);
  return painted.isEmpty() ? control->geometry() : painted;
}

class AboutBoxTest : public WindowTest {
 protected:
  AboutBoxTest() {
    RegisterAboutBox(env);
    main = Open("KRVGDemo");
    Form* form = env.Registry.Instance("AboutBox");
    env.Registry.SetCurrentForm(form);
    env.Registry.Show(form);
    box = dynamic_cast<AboutBox*>(form);
    box->Image2->SetPicture(QPixmap(40, 10));
  }
  std::filesystem::path Banner() const { return folder.path() / "sllll.krvg"; }

  Form* main = nullptr;
  AboutBox* box = nullptr;
};

TEST_F(AboutBoxTest, ShowsVersionAndRevisionCentredOnTheScreen) {
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "About the Korvalen Game * Demo");
  EXPECT_EQ(box->Tag(), "aboutbox");
  EXPECT_EQ(env.Registry.CurrentForm(), box);
  EXPECT_EQ(fakes.Sound.Played.back(), 9);
  EXPECT_EQ(box->Label2->Caption(), "Revision 48");
  EXPECT_EQ(box->Lbl_Version->Caption(), "Internet Version 3.0");
  EXPECT_FALSE(box->Label3->isVisibleTo(box));
  EXPECT_FALSE(box->panel3d18_1->isVisibleTo(box));
  // Measured on the built box: as much room left of it as right of it on the screen, and as much
  // above as below, to within the pixel that halving an odd width loses.
  const ScreenMetrics& m = env.Platform.Screen;
  const QRect frame = box->frameGeometry();
  EXPECT_NEAR(frame.left(), m.WidthPixels() - 1 - frame.right(), 1)
      << "the box's frame spans " << frame.left() << " to " << frame.right() << ", its client " << box->geometry().left()
      << " to " << box->geometry().right();
  EXPECT_NEAR(frame.top(), m.HeightPixels() - 1 - frame.bottom(), 1)
      << "the box's frame spans " << frame.top() << " to " << frame.bottom() << ", its client " << box->geometry().top()
      << " to " << box->geometry().bottom();
  EXPECT_EQ(box->Control("Line1"), static_cast<QObject*>(box->Control("LINE1")));
}

// What the player sees of the box, measured from the built window: every part whole and inside
// the box, none over another; from the banner down, the version with its revision, the line and the
// buttons follow one another in equal gaps (the box has no empty band), the banner and the texts
// centred; the version line that Ctrl+Shift+Home shows sits in the middle of the gap above the line.
TEST_F(AboutBoxTest, ItsPartsShowWholeInsideTheBoxApartAndEvenlySpaced) {
  box->Form_KeyDown(36, 3);
  ASSERT_TRUE(box->Label3->isVisibleTo(box));
  const std::vector<std::pair<const char*, QWidget*>> parts = {
      {"quit picture", box->Image1}, {"banner", box->Image2},     {"version", box->Lbl_Version},
      {"revision", box->Label2},     {"version line", box->Label3}, {"line", box->lin_HorizontalLine1},
      {"close", box->Cmd_OK},        {"acknowledgements", box->Command1}};
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, part] = parts[i];
    EXPECT_TRUE(part->isVisibleTo(box)) << name;
    EXPECT_FALSE(part->geometry().isEmpty()) << name;
    EXPECT_TRUE(box->rect().contains(part->geometry())) << name;
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(Seen(part).intersects(Seen(parts[j].second))) << name << " over " << parts[j].first;
  }
  for (VbLabel* label : {box->Lbl_Version, box->Label2, box->Label3}) {
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << label->text().toStdString();
    EXPECT_LE(metrics.height(), label->contentsRect().height()) << label->text().toStdString();
  }

  const QRect banner = box->Image2->geometry(), version = box->Lbl_Version->geometry(),
              revision = box->Label2->geometry(), line = Painted(box->lin_HorizontalLine1),
              buttons = box->Cmd_OK->geometry().united(box->Command1->geometry());
  // The clear rows between neighbours, the same to within the stroke of the line (the layout
  // spaces the line by its middle).
  const int gaps[] = {version.top() - banner.bottom() - 1, line.top() - revision.bottom() - 1,
                      buttons.top() - line.bottom() - 1};
  for (int gap : gaps) {
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(gap, gaps[0], line.height());
  }
  EXPECT_NEAR(revision.top(), version.bottom() + 1, 1);  // the revision right under the version
  EXPECT_EQ(box->Command1->y(), box->Cmd_OK->y());
  for (const QRect& centred : {banner, version, revision, box->Label3->geometry()})
    EXPECT_NEAR(centred.center().x(), box->rect().center().x(), 1);
  EXPECT_NEAR(box->Label3->geometry().center().y(), (revision.bottom() + line.top()) / 2, 1);

  // The acknowledgements, when open, cover both buttons and stay inside the box.
  box->Command1_Click();
  EXPECT_TRUE(box->panel3d18_1->geometry().contains(buttons));
  EXPECT_TRUE(box->rect().contains(box->panel3d18_1->geometry()));
}

TEST_F(AboutBoxTest, CtrlShiftHomeShowsAndHidesTheVersionLine) {
  box->Form_KeyDown(65, 0);
  EXPECT_EQ(box->Label3->Caption(), "Internet Version 3.0 Revision: 48");
  EXPECT_FALSE(box->Label3->isVisibleTo(box));
  box->Form_KeyDown(36, 3);
  EXPECT_TRUE(box->Label3->isVisibleTo(box));
  box->Form_KeyDown(36, 3);
  EXPECT_FALSE(box->Label3->isVisibleTo(box));
}

TEST_F(AboutBoxTest, AcknowledgementsCoverTheButtonsUntilClicked) {
  box->Command1_Click();
  EXPECT_TRUE(box->panel3d18_1->isVisibleTo(box));
  EXPECT_FALSE(box->Command1->isVisibleTo(box));
  EXPECT_FALSE(box->panel3d18_1->TextMatrix(0, 0).isEmpty());
  EXPECT_EQ(box->panel3d18_1->toolTip(), "Click to close ");
  box->panel3d18_Click(1);
  EXPECT_FALSE(box->panel3d18_1->isVisibleTo(box));
  EXPECT_TRUE(box->Command1->isVisibleTo(box));
  EXPECT_TRUE(box->Cmd_OK->isVisibleTo(box));
  EXPECT_EQ(box->panel3d18_1->focusPolicy(), Qt::NoFocus);
}

TEST_F(AboutBoxTest, EscSavesTheBannerAndClosesTheOtherWaysDoNot) {
  box->Cmd_OK_Click();
  EXPECT_FALSE(env.Registry.IsLoaded("AboutBox"));
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_FALSE(std::filesystem::exists(Banner()));

  for (int way = 0; way < 2; ++way) {
    Form* form = env.Registry.Instance("AboutBox");
    env.Registry.Show(form);
    auto* again = dynamic_cast<AboutBox*>(form);
    again->Image2->SetPicture(QPixmap(40, 10));
    if (way == 0) {
      again->Image1_Click();
      EXPECT_FALSE(std::filesystem::exists(Banner()));
    } else {
      again->Form_KeyPress(27);
      EXPECT_FALSE(LoadImageFile(Banner()).isNull());
    }
    EXPECT_FALSE(env.Registry.IsLoaded("AboutBox"));
    EXPECT_EQ(env.Registry.CurrentForm(), main);
  }
}

TEST_F(AboutBoxTest, TheSavedBannerLeavesAFileSharingItsNameAlone) {
  krvg::testing::TempFolder outside;
  krvg::testing::MakeOutsideFile(outside.path() / "mine.dat");
  std::filesystem::create_hard_link(outside.path() / "mine.dat", Banner());
  box->Form_KeyPress(27);
  EXPECT_TRUE(krvg::testing::KeepsOutsideFile(outside.path() / "mine.dat"));
  EXPECT_FALSE(LoadImageFile(Banner()).isNull());
}

TEST_F(AboutBoxTest, BannerThatCannotBeSavedStillLetsTheBoxClose) {
  std::filesystem::create_directory(Banner());  // a folder stands where the file would go
  box->Form_KeyPress(27);
  EXPECT_FALSE(env.Registry.IsLoaded("AboutBox"));
  EXPECT_FALSE(fakes.Exit.Status);
}

// ---- the regional settings -------------------------------------------------------------------------

TEST_F(WindowTest, RegionalCheckPassesWithTheGamesSymbolsAndRefusesOthers) {
  EXPECT_EQ(GameNumberSymbols().Decimal, ".");
  EXPECT_EQ(GameNumberSymbols().Grouping, ",");
  EXPECT_TRUE(CheckRegionalSettings(env));
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);
  EXPECT_FALSE(fakes.Exit.Status);

  EXPECT_FALSE(CheckRegionalSettings(env, NumberSymbols{",", "."}));
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Wrong Regional Settings");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbCritical);
  EXPECT_EQ(fakes.MessageBox.Last().Buttons, vbOKOnly);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt.rfind("Your computer uses the Comma as its Decimal Symbol and", 0), 0u);
  EXPECT_TRUE(fakes.Exit.Status.has_value());
}

}  // namespace
}  // namespace krvg::testing
