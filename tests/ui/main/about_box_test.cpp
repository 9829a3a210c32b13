// The about box and the regional-settings check.
#include <filesystem>
#include <fstream>

#include <QFontMetrics>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/about_box.h"
#include "ui/main/regional_settings.h"

namespace krvg::testing {
namespace {

// ---- the about box -------------------------------------------------------------------------------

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
  const ScreenMetrics& m = env.Platform.Screen;
  EXPECT_EQ(box->x(), m.ToPixels(static_cast<int>((m.Width() - box->Width()) / 2)));
  EXPECT_EQ(box->Image2->x(), m.ToPixels(static_cast<int>((box->Width() - 4920) / 2)));
  EXPECT_EQ(box->Control("Line1"), static_cast<QObject*>(box->Control("LINE1")));
}

// From the banner down to the buttons the version with its revision and the line follow one
// another in equal gaps: the box has no empty band; and the texts fit their labels.
TEST_F(AboutBoxTest, BannerVersionLineAndButtonsShareTheBoxInEqualGaps) {
  const ScreenMetrics& m = env.Platform.Screen;
  const int line = m.ToPixels(box->lin_HorizontalLine1->Y1());
  ASSERT_EQ(box->lin_HorizontalLine1->Y1(), box->lin_HorizontalLine1->Y2());
  const int gaps[] = {box->Lbl_Version->y() - (box->Image2->y() + box->Image2->height()),
                      line - (box->Label2->y() + box->Label2->height()),
                      box->Cmd_OK->y() - line};
  for (int gap : gaps) {
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(gap, gaps[0], 1);
  }
  EXPECT_EQ(box->Label2->y(), box->Lbl_Version->y() + box->Lbl_Version->height());
  EXPECT_EQ(box->Command1->y(), box->Cmd_OK->y());
  // The buttons keep their places at the bottom, the acknowledgements still cover them.
  EXPECT_EQ(box->Command1->geometry(), QRect(m.ToPixels(4920), m.ToPixels(5160), m.ToPixels(735), m.ToPixels(615)));
  EXPECT_TRUE(box->panel3d18_1->geometry().contains(box->Command1->geometry()));
  EXPECT_TRUE(box->panel3d18_1->geometry().contains(box->Cmd_OK->geometry()));
  EXPECT_LE(box->panel3d18_1->geometry().bottom(), box->height());
  box->Form_KeyDown(36, 3);
  for (VbLabel* label : {box->Lbl_Version, box->Label2, box->Label3}) {
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
  }
  // The version line shows between the revision and the line.
  EXPECT_GT(box->Label3->y(), box->Label2->y() + box->Label2->height());
  EXPECT_LT(box->Label3->y() + box->Label3->height(), line);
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
