// Lays the game's pictures and sound effects into the program folder given as the argument.
#include <cstdio>
#include <filesystem>

#include <QGuiApplication>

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
  return 0;
}
