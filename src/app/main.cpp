// The program's entry point.
#include <QApplication>

#include "app/program.h"
#include "platform/web/web_page_view.h"

int main(int argc, char** argv) {
  krvg::PrepareWebEngine();
  QApplication application(argc, argv);
  return krvg::RunProgram(application);
}
