// Twips placement, colour values and the font table.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app_helper.h"
#include "platform/fonts.h"
#include "platform/screen_metrics.h"
#include "platform/vb_colors.h"

namespace krvg {
namespace {

// Colour values hold red in the low byte, then green, then blue: 0x000040C0 has red C0, green 40
// and blue 00, so it paints "#c04000", and QColorToVbColor packs that colour back the same way.
TEST(VbColors, PlainValuesPaintBlueGreenRedReversed) {
  EXPECT_EQ(VbColorToQColor(0x000040C0u).name(), "#c04000");
  EXPECT_EQ(VbColorToQColor(0x00C0FFC0u).name(), "#c0ffc0");
  EXPECT_EQ(VbColorToQColor(0x00400000u).name(), "#000040");
  // VbRGB puts its first argument, red, in the low byte, so VbRGB(1, 0, 0) gives "#010000" and not
  // "#000001".
  EXPECT_EQ(VbColorToQColor(VbRGB(1, 0, 0)).name(), "#010000");
  EXPECT_EQ(QColorToVbColor(QColor("#c04000")), 0x000040C0u);
}

// Values with the top bit set are system colour numbers looked up in one fixed palette; two
// numbers can share an entry, as 0x80000004 and kVbButtonFace do here.
TEST(VbColors, SystemColoursComeFromOneFixedPalette) {
  const QColor menu = VbColorToQColor(0x80000004u);
  EXPECT_EQ(menu.red(), menu.green() + 4);  // a light, slightly warm grey
  EXPECT_GT(menu.lightness(), 180);
  EXPECT_LT(menu.lightness(), 255);
  EXPECT_EQ(VbColorToQColor(kVbButtonFace), menu);
  EXPECT_EQ(VbColorToQColor(kVbWindowBackground).name(), "#ffffff");
  EXPECT_EQ(VbColorToQColor(kVbWindowText).name(), "#000000");
  // The game's signed Long spelling of a system colour is the same value.
  EXPECT_EQ(VbColorFromLong(-2147483633), kVbButtonFace);
  // The other way round: 0x80000004 is 2147483652, and 2147483652 - 2^32 = -2147483644.
  EXPECT_EQ(VbColorToLong(0x80000004u), -2147483644);
  // A system colour number beyond the palette paints black rather than failing.
  EXPECT_EQ(VbColorToQColor(0x800000FFu).name(), "#000000");
}

// A back colour set on the form changes only its Window role; the child button's Button role and
// the line edit's Base role keep their values, so a dark form does not darken its controls' faces.
TEST(VbColors, AWindowsBackColorStaysOffItsControlsFaces) {
  test::EnsureApp();
  QWidget form;
  auto* button = new QPushButton(&form);
  auto* box = new QLineEdit(&form);
  const QColor buttonFace = button->palette().color(QPalette::Button);
  const QColor textBack = box->palette().color(QPalette::Base);
  SetWidgetBackColor(&form, 0x00400000u);
  SetWidgetForeColor(&form, kVbWhite);
  EXPECT_EQ(form.palette().color(QPalette::Window).name(), "#000040");
  EXPECT_EQ(button->palette().color(QPalette::Button), buttonFace);
  EXPECT_EQ(box->palette().color(QPalette::Base), textBack);
  // On a line edit the back colour lands in Base and on a push button in Button, the roles that
  // fill each control's face.
  SetWidgetBackColor(box, 0x00C0FFC0u);
  SetWidgetBackColor(button, kVbMenuBar);
  EXPECT_EQ(box->palette().color(QPalette::Base).name(), "#c0ffc0");
  EXPECT_EQ(button->palette().color(QPalette::Button), VbColorToQColor(kVbMenuBar));
}

// The expected numbers match 1440 twips an inch divided by the dots per inch: 1440 / 96 = 15 by
// default and 1440 / 120 = 12. The screen size is pixels times that: 1366 × 15 = 20490 and 768 ×
// 15 = 11520.
TEST(ScreenMetrics, FifteenTwipsAPixelAtNinetySixDpi) {
  const ScreenMetrics m(1366, 768);
  EXPECT_EQ(m.TwipsPerPixelX(), 15);
  EXPECT_EQ(m.TwipsPerPixelY(), 15);
  EXPECT_EQ(m.Width(), 20490);
  EXPECT_EQ(m.Height(), 11520);
  EXPECT_EQ(ScreenMetrics(1024, 768, 120).TwipsPerPixelX(), 12);
}

TEST(ScreenMetrics, ClockPanelPlacesAtItsPixels) {
  const ScreenMetrics m(1366, 768);
  // At 15 twips a pixel each value divides exactly: 11400 / 15 = 760, 240 / 15 = 16, 3495 / 15 =
  // 233, 3135 / 15 = 209.
  EXPECT_EQ(m.ToPixelRect(11400, 240, 3495, 3135), QRect(760, 16, 233, 209));
}

TEST(ScreenMetrics, EdgesRoundToNearestPixelSoNeighboursTouch) {
  const ScreenMetrics m;
  struct Case {
    double twips;
    int pixels;
  } cases[] = {{0, 0}, {7, 0}, {7.5, 1}, {8, 1}, {22, 1}, {23, 2}, {480, 32}, {-7, 0}, {-8, -1}};
  // Each twips value is divided by 15 and rounded to the nearest pixel, a half going up: 7 / 15 ≈
  // 0.47 gives 0, 7.5 / 15 = 0.5 gives 1, 23 / 15 ≈ 1.53 gives 2, -8 / 15 ≈ -0.53 gives -1.
  for (const auto& c : cases) EXPECT_EQ(m.ToPixels(c.twips), c.pixels) << c.twips;
  // Two controls of 100 twips side by side: widths 7 and 6 pixels, no gap, no overlap.
  const QRect a = m.ToPixelRect(0, 0, 100, 100);
  const QRect b = m.ToPixelRect(100, 0, 100, 100);
  // This holds when both edges are rounded and the width is their difference: a spans 0 to
  // round(6.67) = 7 and b spans 7 to round(13.33) = 13, so 7 + 6 = 13 = ToPixels(200).
  EXPECT_EQ(a.x() + a.width(), b.x());
  EXPECT_EQ(a.width() + b.width(), m.ToPixels(200));
}

// The game's screen standing right of another and lower on the desktop: its work area is given and
// kept in desktop coordinates, on that screen, and goes along when the screen is put elsewhere.
TEST(ScreenMetrics, TheWorkAreaStaysOnTheScreenWhereverItStandsOnTheDesktop) {
  // Before an origin is set, the screen starts at 0,0 and the work area is the whole screen.
  ScreenMetrics m(1024, 768);
  EXPECT_EQ(m.ScreenRectPixels(), QRect(0, 0, 1024, 768));
  EXPECT_EQ(m.WorkAreaPixels(), QRect(0, 0, 1024, 768));
  m.SetOriginPixels(QPoint(1366, 100));
  EXPECT_EQ(m.ScreenRectPixels(), QRect(1366, 100, 1024, 768));
  EXPECT_EQ(m.WorkAreaPixels(), QRect(1366, 100, 1024, 768));
  struct Case {
    const char* desktop;
    QRect given;
    QRect kept;
  } cases[] = {
      {"a panel at the top", QRect(1366, 140, 1024, 728), QRect(1366, 140, 1024, 728)},
      {"a panel at the left", QRect(1426, 100, 964, 768), QRect(1426, 100, 964, 768)},
      {"reaching onto the other screen", QRect(0, 0, 2000, 900), QRect(1366, 100, 634, 768)},
      {"on the other screen only", QRect(0, 0, 1366, 768), QRect(1366, 100, 0, 0)},
  };
  // Each given rect is cut to the screen 1366,100,1024,768. Reaching onto the other screen keeps x
  // 1366 to 2000, width 634, with the full height. A rect wholly on the other screen comes out
  // empty at the screen's top-left corner.
  for (const Case& c : cases) {
    m.SetWorkAreaPixels(c.given);
    EXPECT_EQ(m.WorkAreaPixels(), c.kept) << c.desktop;
  }
  // The work area moves with the screen: once the origin is 0,0, the panel's 140 - 100 = 40 pixel
  // offset is kept, giving 0,40,1024,728.
  m.SetWorkAreaPixels(QRect(1366, 140, 1024, 728));
  m.SetOriginPixels(QPoint(0, 0));
  EXPECT_EQ(m.WorkAreaPixels(), QRect(0, 40, 1024, 728));
}

TEST(ScreenMetrics, PlaceTwipsSetsTheWidgetGeometry) {
  test::EnsureApp();
  QWidget parent;
  QWidget* child = new QWidget(&parent);
  const ScreenMetrics m;
  PlaceTwips(child, m, 11400, 240, 3495, 3135);
  EXPECT_EQ(child->geometry(), QRect(760, 16, 233, 209));
  // Reading back multiplies by 15, 760 × 15 = 11400 and 233 × 15 = 3495, so these values come back
  // exactly.
  const TwipsRect t = GeometryInTwips(child, m);
  EXPECT_EQ(t.Left, 11400);
  EXPECT_EQ(t.Width, 3495);
}

TEST(Fonts, LayoutFontsShowInTheirStandIns) {
  test::EnsureApp();
  EXPECT_EQ(SubstituteFontFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(SubstituteFontFamily("arial"), "Liberation Sans");
  EXPECT_EQ(SubstituteFontFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(SubstituteFontFamily("DejaVu Serif"), "DejaVu Serif");  // installed: kept
  EXPECT_EQ(SubstituteFontFamily("No Such Typeface"), "DejaVu Sans");
  EXPECT_EQ(SubstituteFontFamily(""), "DejaVu Sans");

  // MakeLayoutFont applies the same substitution and keeps a fractional point size such as 8.25,
  // along with bold and italic.
  const QFont f = MakeLayoutFont("Arial", 8.25, true, true);
  EXPECT_EQ(f.family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
}

// A family counts as available if it is in the substitution table or installed, given as either
// string type and in any case; an empty name does not count.
TEST(Fonts, AvailabilityKnowsTheTableAndInstalledFamilies) {
  test::EnsureApp();
  EXPECT_TRUE(IsFontAvailable(QString("Times New Roman")));
  EXPECT_TRUE(IsFontAvailable(std::string("MS Sans Serif")));
  EXPECT_TRUE(IsFontAvailable(QString("liberation serif")));
  EXPECT_FALSE(IsFontAvailable(QString("No Such Typeface")));
  EXPECT_FALSE(IsFontAvailable(std::string("")));
}

}  // namespace
}  // namespace krvg
