// The program's entry point.
#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return krvg::RunProgram(application);
}
