// Lays the game's pictures and sound effects into the program folder given as the argument.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>

#include "pictures_author.h"
#include "sounds_author.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: krvg_assets <program folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);  // fonts for the pictures' lettering

  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder / "Images", ec);

  const int pictures = krvg::assets::AuthorDesignPictures(folder);
  const int logos = krvg::assets::AuthorCorporationLogos(folder);
  const int sounds = krvg::assets::AuthorSoundEffects(folder);
  const int expected = static_cast<int>(krvg::assets::DesignPictureNames().size()) + 3 + 8;
  if (pictures + logos + sounds != expected) {
    std::fprintf(stderr, "krvg_assets: wrote %d of %d files into %s\n", pictures + logos + sounds,
                 expected, folder.string().c_str());
    return 1;
  }
  // Read everything back: a picture that does not load or a sound without its header would only
  // show up as a silent or empty spot in a window.
  std::vector<std::filesystem::path> picturesWritten;
  for (const std::string& name : krvg::assets::DesignPictureNames()) picturesWritten.push_back(folder / "Images" / (name + ".png"));
  for (const char* logo : {"CorplogoB.krvg", "CorplogoC.krvg", "CorplogoD.krvg"}) picturesWritten.push_back(folder / logo);
  for (const auto& file : picturesWritten) {
    if (QImage(QString::fromStdString(file.string())).isNull()) {
      std::fprintf(stderr, "krvg_assets: %s is no picture\n", file.string().c_str());
      return 1;
    }
  }
  for (int n : {2, 3, 4, 6, 7, 8, 9, 11}) {
    std::ifstream in(folder / ("s" + std::to_string(n) + ".krvg"), std::ios::binary);
    std::string head(12, '\0');
    in.read(head.data(), 12);
    if (!in || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) {
      std::fprintf(stderr, "krvg_assets: sound %d is no WAV\n", n);
      return 1;
    }
  }
  return 0;
}
