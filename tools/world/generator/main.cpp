// krvg_world <program folder>: authors the world files into the program folder and checks them
// as the game will at start-up. The build runs it for build/game.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "decisions/world_validator.h"
#include "world_author.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: krvg_world <program folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    krvg::world::AuthorWorld(folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krvg_world: %s\n", e.what());
    return 1;
  }
  const std::string fault = krvg::ValidateWorldFiles(folder, krvg::world::kWorldGame);
  if (!fault.empty()) {
    std::fprintf(stderr, "krvg_world: the authored world is not playable: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}
