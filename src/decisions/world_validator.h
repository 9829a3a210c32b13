// The check the program makes of its world before a game starts: the general control file of
// the game and the initial company file of its start case must both exist, fit the game's tables
// and agree with each other. A world that fails would otherwise start as an empty or a broken
// game without a word.
#pragma once

#include <filesystem>
#include <string>

namespace krvg {

// Returns "" when the world files of the game (source 0, the initial files) can be played, else
// one message that names the file and the fault. Reads only; changes nothing and throws nothing.
std::string ValidateWorldFiles(const std::filesystem::path& appFolder, int game = 7);

}  // namespace krvg
