// Key preview: the window's handlers see each key once, before the control with the focus, and
// may keep it from the control.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/framework/key_preview.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

class KeyPreviewTest : public ::testing::Test {
 protected:
  KeyPreviewTest() {
    box->setFocus();
    preview = new KeyPreview(window, {.KeyDown =
                                          [this](int code, int) {
                                            downs.push_back(code);
                                            return false;
                                          },
                                      .KeyPress =
                                          [this](int ascii) {
                                            presses.push_back(ascii);
                                            return ascii == 27;  // Esc stays with the window
                                          },
                                      .KeyUp = [this](int code, int) { ups.push_back(code); }});
  }
  // Offers the key to the box and then to its parents, as Qt does with a key the box ignores.
  void Send(QWidget* to, QEvent::Type type, int key, const QString& text, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &event);
  }

  TestApplicationGuard application;
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  KeyPreview* preview = nullptr;
  std::vector<int> downs, presses, ups;
};

TEST_F(KeyPreviewTest, TheWindowSeesEachKeyOnceBeforeItsControl) {
  window.show();
  box->setFocus();
  QApplication::setActiveWindow(&window);
  if (QApplication::focusWidget() != box) GTEST_SKIP() << "no focus on this platform";

  Send(box, QEvent::KeyPress, Qt::Key_A, "a");
  Send(&window, QEvent::KeyPress, Qt::Key_A, "a");  // passed on to the parent: not again
  EXPECT_EQ(downs, std::vector<int>{65});
  EXPECT_EQ(presses, std::vector<int>{97});
  EXPECT_EQ(box->text(), "a");

  Send(box, QEvent::KeyPress, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(presses.back(), 27);
  Send(box, QEvent::KeyRelease, Qt::Key_A, "a", true);  // a repeat of a key held down
  Send(box, QEvent::KeyRelease, Qt::Key_A, "a");
  EXPECT_EQ(ups, std::vector<int>{65});

  // Keys of another window are not this window's.
  QWidget other;
  Send(&other, QEvent::KeyPress, Qt::Key_B, "b");
  EXPECT_EQ(downs.size(), 2u);
}

}  // namespace
}  // namespace krvg::testing
