// Lays the pictures and the music of the introduction, the login and the about box into the
// program folder given as the argument, and reads them back.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "intro_music.h"
#include "intro_pictures.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: krvg_intro_assets <program folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);  // fonts for the lettering

  const std::filesystem::path folder(argv[1]);
  const auto names = krvg::assets::IntroPictureNames();
  const int pictures = krvg::assets::AuthorIntroPictures(folder);
  if (pictures != static_cast<int>(names.size()) || !krvg::assets::AuthorIntroMusic(folder)) {
    std::fprintf(stderr, "krvg_intro_assets: could not write every file into %s\n", folder.string().c_str());
    return 1;
  }
  for (const std::string& name : names) {
    const std::filesystem::path file = folder / "Images" / (name + ".png");
    if (QImage(QString::fromStdString(file.string())).isNull()) {
      std::fprintf(stderr, "krvg_intro_assets: %s is no picture\n", file.string().c_str());
      return 1;
    }
  }
  std::ifstream in(folder / "s12.krvg", std::ios::binary);
  std::string head(12, '\0');
  in.read(head.data(), 12);
  if (!in || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) {
    std::fprintf(stderr, "krvg_intro_assets: the music is no WAV\n");
    return 1;
  }
  return 0;
}
