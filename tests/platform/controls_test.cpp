// The controls where the windows expect behaviour that plain Qt widgets do not give.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <fstream>

#include "app_helper.h"
#include "support/temp_folder.h"
#include "platform/command_button.h"
#include "platform/key_catcher.h"
#include "platform/pictures.h"
#include "platform/picture_box.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_shape.h"

namespace krvg {
namespace {

// Gives each test a fresh parent window. The QApplication is made once per suite, before any
// widget exists.
class ControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureApp(); }
  // Controls made with new and this window as parent are deleted along with it at the end of each
  // test.
  QWidget window;
};

// ---- option buttons and check boxes --------------------------------------------------------

TEST_F(ControlsTest, OptionButtonFiresWhenItBecomesTheChosenOne) {
  // Option buttons with the same parent form one group, where choosing one turns the others off.
  auto* a = new VbOptionButton(&window);
  auto* b = new VbOptionButton(&window);
  std::vector<std::string> clicks;
  // Each handler records whether its button was on when Click fired; an entry ending in "?" would
  // mean a Click fired while the button was off.
  QObject::connect(a, &VbOptionButton::Click, [&] { clicks.push_back(a->Value() ? "a" : "a?"); });
  QObject::connect(b, &VbOptionButton::Click, [&] { clicks.push_back(b->Value() ? "b" : "b?"); });

  a->SetValue(true);  // from code: fires
  a->SetValue(true);  // already chosen: nothing
  // Clicking the button that is already chosen leaves its value unchanged, so no Click fires.
  a->click();         // the player clicks the chosen one: nothing
  b->click();         // the player chooses b: b fires, a goes off silently
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(a->Value());

  // Turning b off leaves the group with none chosen, and being switched off fires no Click.
  b->SetValue(false);  // all off, as a window may set them; nothing fires
  EXPECT_FALSE(a->Value());
  EXPECT_FALSE(b->Value());
  // From all-off, clicking a turns it on, so Click fires and gives the third entry.
  a->click();
  EXPECT_EQ(clicks.back(), "a");
  EXPECT_EQ(clicks.size(), 3u);
}

// a's parent is the window and c's is the frame, so turning c on does not clear a.
TEST_F(ControlsTest, OptionButtonsInAnotherContainerFormAnotherGroup) {
  auto* frame = new QWidget(&window);
  auto* a = new VbOptionButton(&window);
  auto* c = new VbOptionButton(frame);
  a->SetValue(true);
  c->SetValue(true);
  EXPECT_TRUE(a->Value());
  EXPECT_TRUE(c->Value());
}

TEST_F(ControlsTest, CheckBoxFiresOnEveryChangeOfValue) {
  auto* box = new VbCheckBox(&window);
  std::vector<int> seen;
  // The handler reads Value inside Click, so seen holds the value after each change.
  QObject::connect(box, &VbCheckBox::Click, [&] { seen.push_back(box->Value()); });
  box->SetValue(1);  // from code: fires with the new value
  box->SetValue(1);  // no change: nothing
  box->click();      // the player unchecks
  box->SetValue(2);  // grayed
  box->click();      // a click on a grayed box checks it
  box->SetValue(7);  // out of range reads as unchecked
  // Trace: 1 from SetValue(1); 0 from the unchecking click; 2 from graying; 1 from the click on
  // the grayed box; 0 because 7 reads as unchecked.
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 1, 0}));
}

// ---- spin bar ------------------------------------------------------------------------------

TEST_F(ControlsTest, SpinBarReportsStepsAndOneChangeForADrag) {
  // Change fires once per finished value change, and Scroll fires for each move while the thumb is
  // held.
  VbScrollBar bar(Qt::Vertical, &window);
  bar.SetRange(-32700, 32000);
  bar.SetSmallChange(10);
  bar.SetLargeChange(100);
  int changes = 0, scrolls = 0;
  QObject::connect(&bar, &VbScrollBar::Change, [&] { ++changes; });
  QObject::connect(&bar, &VbScrollBar::Scroll, [&] { ++scrolls; });

  // SetRange had already moved the value to -32700, so SetValue(0) counts as a change; afterSet
  // records the count after it, so the later checks do not depend on that.
  bar.SetValue(0);  // already 0? the range moved it to -32700 first
  const int afterSet = changes;
  bar.triggerAction(QAbstractSlider::SliderSingleStepSub);  // up arrow
  EXPECT_EQ(bar.Value(), -10);
  // Trace: 0 minus SmallChange 10 gives -10, and -10 plus LargeChange 100 gives 90, which makes
  // two Changes.
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);  // below the box
  EXPECT_EQ(bar.Value(), 90);
  EXPECT_EQ(changes, afterSet + 2);

  // While the thumb is held, each move fires only Scroll; the release fires a single Change for
  // the final 900.
  bar.setSliderDown(true);
  bar.setSliderPosition(500);
  bar.setSliderPosition(900);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, afterSet + 2);  // nothing yet while the box is held
  bar.setSliderDown(false);
  EXPECT_EQ(bar.Value(), 900);
  EXPECT_EQ(changes, afterSet + 3);

  bar.SetValue(40000);  // beyond Max: stays at Max
  EXPECT_EQ(bar.Value(), 32000);
  // Range ends given in reverse order are swapped, giving Min -10 and Max 10.
  bar.SetRange(10, -10);
  EXPECT_EQ(bar.Min(), -10);
  EXPECT_EQ(bar.Max(), 10);
}

// ---- key catcher ---------------------------------------------------------------------------

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  QString text;
  // A keyCode of 0 means no KeyDown or KeyUp is expected for the case.
  int keyCode;
  int shift;
  // A keyAscii of 0 means no KeyPress is expected.
  int keyAscii;
};

TEST_F(ControlsTest, KeyCatcherReportsKeyCodeShiftAndKeyAscii) {
  auto* catcher = new KeyCatcher(&window);
  // Shift adds 1, Ctrl 2 and Alt 4 to the shift value, so Ctrl+Shift gives 3. Shift+1 reports the
  // key code 49 of its key with KeyAscii 33. The keypad 5 gives key code 101 but KeyAscii 53.
  // Return gives KeyAscii 13 even though the event carries no text.
  const KeyCase cases[] = {
      {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(3)), 67, 3, 3},
      {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, QString(), vbKeyHome, 3, 0},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, QString(), 123, 3, 0},
      {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), vbKeyEscape, 0, 27},
      {Qt::Key_Return, Qt::NoModifier, QString(), vbKeyReturn, 0, 13},
      {Qt::Key_A, Qt::NoModifier, "a", 65, 0, 97},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 65},
      {Qt::Key_Exclam, Qt::ShiftModifier, "!", 49, 1, 33},
      {Qt::Key_5, Qt::KeypadModifier, "5", 101, 0, 53},
      {Qt::Key_Down, Qt::AltModifier, QString(), vbKeyDown, 4, 0},
      {Qt::Key_Tab, Qt::NoModifier, "\t", vbKeyTab, 0, 9},
      {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"), 0, 0, 128},
  };
  for (const KeyCase& c : cases) {
    std::vector<int> down, press, up;
    // The connections are made for each case and cut at its end, so lambdas that capture this
    // pass's vectors never fire on a later pass.
    auto d = QObject::connect(catcher, &KeyCatcher::KeyDown, [&](int k, int s) { down = {k, s}; });
    auto p = QObject::connect(catcher, &KeyCatcher::KeyPress, [&](int a) { press = {a}; });
    auto u = QObject::connect(catcher, &KeyCatcher::KeyUp, [&](int k, int s) { up = {k, s}; });
    QKeyEvent pressEvent(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
    QKeyEvent releaseEvent(QEvent::KeyRelease, c.qtKey, c.modifiers, c.text);
    QApplication::sendEvent(catcher, &pressEvent);
    QApplication::sendEvent(catcher, &releaseEvent);
    // Key-up must report the same key code and shift as key-down.
    const std::vector<int> expectedDown =
        c.keyCode ? std::vector<int>{c.keyCode, c.shift} : std::vector<int>{};
    EXPECT_EQ(down, expectedDown) << c.qtKey;
    EXPECT_EQ(up, expectedDown) << c.qtKey;
    EXPECT_EQ(press, c.keyAscii ? std::vector<int>{c.keyAscii} : std::vector<int>{}) << c.qtKey;
    QObject::disconnect(d);
    QObject::disconnect(p);
    QObject::disconnect(u);
  }
}

// ---- label ---------------------------------------------------------------------------------

TEST_F(ControlsTest, AutoSizeLabelFitsItsCaption) {
  auto* label = new VbLabel(&window);
  // Place takes twips, at 15 twips to the pixel as the other tests here show.
  label->Place(0, 0, 600, 240);
  label->SetCaption("A caption much longer than six hundred twips");
  EXPECT_EQ(label->WidthTwips(), 600);  // no auto-size: the box stays

  // Turning AutoSize on resizes the label at once to fit the current caption on one line.
  label->SetAutoSize(true);
  const int oneLineHeight = label->height();
  EXPECT_GT(label->WidthTwips(), 600);
  EXPECT_EQ(oneLineHeight, label->fontMetrics().height());

  label->SetCaption("Two\r\nlines");
  // Two lines measure one font height plus one lineSpacing, not two full heights.
  EXPECT_EQ(label->height(), 2 * label->fontMetrics().height() -
                                 (label->fontMetrics().height() - label->fontMetrics().lineSpacing()));
  // The caption's CR LF becomes a single newline in the displayed text.
  EXPECT_EQ(label->text(), "Two\nlines");

  // With word wrap the width stays and the height grows.
  label->resize(60, 10);
  // With WordWrap on, the width set by resize is kept and the caption wraps onto more than two
  // lines.
  label->SetWordWrap(true);
  label->SetCaption("Current Demo Corporation Displayed");
  EXPECT_EQ(label->width(), 60);
  EXPECT_GT(label->height(), 2 * oneLineHeight);
}

TEST_F(ControlsTest, LabelKeepsTheGameCaptionAndReportsTheMouseInTwips) {
  auto* label = new VbLabel(&window);
  label->Place(0, 0, 1500, 600);
  // Caption returns the stored byte 0x80 unchanged, while the widget text shows it as the euro
  // sign.
  label->SetCaption(std::string("\x80") + "50,000,000");
  EXPECT_EQ(label->Caption(), std::string("\x80") + "50,000,000");
  EXPECT_EQ(label->text(), QString::fromUtf8("€50,000,000"));

  std::vector<float> down;
  int clicks = 0;
  // MouseDown reports the button, the shift value and x, y in twips.
  QObject::connect(label, &VbLabel::MouseDown, [&](int b, int s, float x, float y) { down = {float(b), float(s), x, y}; });
  QObject::connect(label, &VbLabel::Click, [&] { ++clicks; });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 4), label->mapToGlobal(QPointF(10, 4)),
                    Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 4), label->mapToGlobal(QPointF(10, 4)),
                      Qt::RightButton, Qt::NoButton, Qt::ShiftModifier);
  QApplication::sendEvent(label, &press);
  QApplication::sendEvent(label, &release);
  // Trace: the right button is 2 and Shift is 1; pixel (10, 4) times 15 gives (150, 60).
  EXPECT_EQ(down, (std::vector<float>{2, 1, 150, 60}));
  EXPECT_EQ(clicks, 0);  // only the left button clicks
  QMouseEvent leftPress(QEvent::MouseButtonPress, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent leftRelease(QEvent::MouseButtonRelease, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &leftPress);
  QApplication::sendEvent(label, &leftRelease);
  EXPECT_EQ(clicks, 1);

  // A double click: one Click, then DblClick, and no Click from its second release.
  int doubles = 0;
  QObject::connect(label, &VbLabel::DblClick, [&] { ++doubles; });
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &leftPress);
  QApplication::sendEvent(label, &leftRelease);
  QApplication::sendEvent(label, &dbl);
  QApplication::sendEvent(label, &leftRelease);
  // Trace: the first press and release give the second Click; the DblClick event fires DblClick,
  // and the release after it adds no Click.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
}

// ---- picture box ---------------------------------------------------------------------------

TEST_F(ControlsTest, PictureBoxPrintMovesTheCurrentPosition) {
  VbPictureBox box(&window);
  box.resize(401, 161);  // 397 x 157 inside the border
  box.SetBackColor(kVbWhite);
  box.Cls();
  box.CurrentX = 300;
  box.CurrentY = 45;
  // Cls resets CurrentX and CurrentY to 0, which the second Cls shows after they were moved.
  box.Cls();
  EXPECT_EQ(box.CurrentX, 0);
  EXPECT_EQ(box.CurrentY, 0);
  // ScaleWidth is in twips: 397 inner pixels times 15 gives 5955.
  EXPECT_EQ(box.ScaleWidth(), 397 * 15);

  const double lineHeight = box.TextHeight("");
  const double wordWidth = box.TextWidth("Express ");
  EXPECT_GT(lineHeight, 0);
  EXPECT_GT(wordWidth, 0);
  // Print with false leaves the position after the text on the same line; without it the position
  // moves to the start of the next line.
  box.Print("Express ", false);
  EXPECT_DOUBLE_EQ(box.CurrentX, wordWidth);
  EXPECT_EQ(box.CurrentY, 0);
  box.Print("shipment");
  EXPECT_EQ(box.CurrentX, 0);
  EXPECT_DOUBLE_EQ(box.CurrentY, lineHeight);
  // Text widths add up, so printing moves CurrentX by exactly the measured width.
  EXPECT_DOUBLE_EQ(box.TextWidth("ab"), box.TextWidth("a") + box.TextWidth("b"));

  // The words are really there, in the fore colour, until the next Cls.
  box.SetForeColor(0x000000FFu);
  box.Print("WWWW");
  bool red = false;
  const QImage& img = box.Drawing();
  // Searches below the first printed line (twips divided by 15 gives pixels) in the leftmost 40
  // pixels for a red pixel, since 0x000000FF puts red in the low byte.
  for (int y = int(lineHeight / 15); y < img.height() && !red; ++y)
    for (int x = 0; x < 40 && !red; ++x) red = img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80;
  EXPECT_TRUE(red);
  box.Cls();
  // After Cls the area of the printed line is back to the white background.
  EXPECT_EQ(box.Drawing().pixelColor(5, int(lineHeight / 15) + 3), QColor(Qt::white));
}

TEST_F(ControlsTest, PictureBoxDrawsAndReportsInItsOwnScale) {
  VbPictureBox box(&window);
  box.SetBorderStyle(0);
  box.resize(500, 480);
  box.SetBackColor(0x00E0E0E0u);
  box.Cls();
  // Scale maps 0 to 1250 across 500 pixels and 0 to 1200 down 480 pixels, which is 2.5 units per
  // pixel each way.
  box.Scale(0, 0, 1250, 1200);
  EXPECT_EQ(box.ScaleWidth(), 1250);
  // Trace: 100 / 2.5 = 40 and 1100 / 2.5 = 440.
  EXPECT_DOUBLE_EQ(box.ToPixelX(100), 40);
  EXPECT_DOUBLE_EQ(box.ToPixelY(1100), 440);

  box.LineBox(100, 100, 1100, 1100, 0x000000FFu, true);
  // The filled box covers pixels 40 to 440, so (240, 240) lies inside and is red, while (20, 20)
  // lies outside and keeps the back colour.
  EXPECT_EQ(box.Drawing().pixelColor(240, 240), QColor(0xFF, 0, 0));
  EXPECT_EQ(box.Drawing().pixelColor(20, 20), QColor(0xE0, 0xE0, 0xE0));
  // y = 600 maps to pixel 240. The colour 0x00FF0000 draws blue, because blue sits in the third
  // byte.
  box.Line(0, 600, 1250, 600, 0x00FF0000u);
  EXPECT_EQ(box.Drawing().pixelColor(10, 240), QColor(0, 0, 0xFF));
  // Line leaves CurrentX at its end point.
  EXPECT_EQ(box.CurrentX, 1250);

  std::vector<float> down;
  QObject::connect(&box, &VbPictureBox::MouseDown, [&](int b, int, float x, float y) { down = {float(b), x, y}; });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(250, 120), box.mapToGlobal(QPointF(250, 120)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  // Trace: pixel (250, 120) times 2.5 gives (625, 300), and the left button reports 1.
  EXPECT_EQ(down, (std::vector<float>{1, 625, 300}));

  // Setting only the width keeps the height's scale.
  VbPictureBox other(&window);
  other.SetBorderStyle(0);
  other.resize(100, 50);
  // 100 x 50 pixels is 1500 x 750 twips; setting only the width to 1000 leaves the height at 750.
  other.SetScaleWidth(1000);
  EXPECT_EQ(other.ScaleHeight(), 750);
  QWidget* child = new QWidget(&other);
  other.PlaceChild(child, 500, 0, 100, 150);
  // Trace: x 500 of 1000 over 100 pixels is 50; a width of 100 gives 10 pixels, and a height of
  // 150 of 750 over 50 pixels gives 10.
  EXPECT_EQ(child->geometry(), QRect(50, 0, 10, 10));
}

// ---- pictures -----------------------------------------------------------------------------

TEST_F(ControlsTest, ImageTakesItsPictureSizeUnlessStretched) {
  testing::TempFolder folder;
  QPixmap logo(30, 20);
  logo.fill(Qt::blue);
  ASSERT_TRUE(SavePictureFile(logo, folder.path() / "CorplogoB.krvg"));  // PNG under the game's name
  std::ofstream(folder.path() / "damaged.krvg") << "no picture";

  auto* image = new VbImage(&window);
  image->Place(0, 0, 1500, 1500);
  // The lower-case name still finds the file, and without Stretch the image takes the picture's
  // own 30 x 20.
  EXPECT_TRUE(image->LoadPicture(folder.path() / "corplogob.krvg"));  // any letter case
  EXPECT_EQ(image->size(), QSize(30, 20));

  auto* stretched = new VbImage(&window);
  stretched->SetStretch(true);
  stretched->Place(0, 0, 1500, 1500);
  stretched->SetPicture(image->Picture());
  // A stretched image keeps its placed size: 1500 twips is 100 pixels.
  EXPECT_EQ(stretched->size(), QSize(100, 100));

  // A failed load leaves the image with no picture.
  EXPECT_FALSE(stretched->LoadPicture(folder.path() / "missing.krvg"));
  EXPECT_TRUE(stretched->Picture().isNull());
  EXPECT_FALSE(image->LoadPicture(folder.path() / "damaged.krvg"));
  EXPECT_TRUE(image->Picture().isNull());
  // A design picture resolves to Images/<name>.png under the given folder.
  EXPECT_EQ(DesignPicturePath(folder.path(), "quit"), folder.path() / "Images" / "quit.png");
}

// ---- shapes and lines ----------------------------------------------------------------------

TEST_F(ControlsTest, ShapePaintsFillAndBorderAndLetsClicksThrough) {
  VbShape shape;
  shape.resize(40, 30);
  shape.SetShape(VbShape::Circle);
  shape.SetFillStyle(0);
  shape.SetFillColor(0x00FF0000u);
  shape.SetBorderColor(0x000000FFu);
  shape.SetBorderWidth(2);
  QImage img(40, 30, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  // Rendering onto a transparent image keeps pixels outside the shape at alpha 0.
  shape.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());  // without the window's back
  // The fill 0x00FF0000 shows as blue and the border 0x000000FF as red, with red in the low byte.
  EXPECT_EQ(img.pixelColor(20, 15), QColor(0, 0, 0xFF));        // fill in the centre
  EXPECT_EQ(img.pixelColor(2, 15).alpha(), 0);                  // outside the circle
  EXPECT_GT(img.pixelColor(20, 0).red(), 200);                  // border at the top
  // The shape lets mouse events pass through to whatever lies under it.
  EXPECT_TRUE(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ControlsTest, LineCoversItsEndPointsInTwips) {
  VbLine line(&window);
  line.SetBorderWidth(2);
  line.SetCoordinates(1500, 900, 750, 300);  // pixels (100, 60) to (50, 20)
  const QRect g = line.geometry();
  EXPECT_TRUE(g.contains(QPoint(100, 60)));
  EXPECT_TRUE(g.contains(QPoint(50, 20)));
  EXPECT_LE(g.width(), 51 + 4);  // the box and a pad for the pen, nothing more
  // 3000 twips is 200 pixels; moving X2 there grows the geometry to cover the new end.
  line.SetX2(3000);
  EXPECT_TRUE(line.geometry().contains(QPoint(200, 20)));
  EXPECT_EQ(line.X2(), 3000);
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// A caption wider than its button wraps at word boundaries instead of losing both ends; one that
// fits stays on one line.
TEST(CommandButton, WrapsACaptionWiderThanTheButtonOntoMoreLines) {
  // This test is outside the fixture, so it makes the QApplication itself.
  test::EnsureApp();
  struct Case {
    const char* caption;
    int width, height, lines;
  };
  const Case cases[] = {
      {"Change Window", 65, 41, 2},  // the main window's debug button
      {"OK", 89, 28, 1},
      {"Exit Game", 89, 28, 1},
      {"", 65, 41, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // CaptionLineCount counts the lines after the caption is wrapped to the button's width; an
    // empty caption gives 0.
    CommandButton button(c.caption);
    button.resize(c.width, c.height);
    EXPECT_EQ(button.CaptionLineCount(), c.lines);
  }
}

}  // namespace
}  // namespace krvg
