// The program's entry point.
#include <csignal>

#include <QApplication>

#include "app/program.h"
#include "platform/web/web_page_view.h"

int main(int argc, char** argv) {
  // A data file that would grow past the file-size limit fails its write, which the game reports
  // naming the file, instead of ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  krvg::PrepareWebEngine();
  QApplication application(argc, argv);
  return krvg::RunProgram(application);
}
