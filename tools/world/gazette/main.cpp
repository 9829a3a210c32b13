// Lays our Gazette and the educational comments into the program folder given as the argument.
#include <cstdio>
#include <string>

#include <QGuiApplication>

#include "comments_author.h"
#include "gazette_author.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: krvg_gazette <program folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  std::string fault = krvg::gazette::AuthorGazette(argv[1]);
  if (fault.empty()) fault = krvg::gazette::AuthorComments(argv[1]);
  if (!fault.empty()) {
    std::fprintf(stderr, "krvg_gazette: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}
