/*
 * Makes the test binary's single QApplication on the first call; later calls return at once.
 */
#include "app_helper.h"

#include <QApplication>

namespace krvg::test {

void EnsureApp() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "krvg_platform_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace krvg::test
