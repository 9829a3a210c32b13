// The educational comments of the sixteen screens that have a window in this edition, in our own
// words: a few links to the game's web pages, then a paragraph or two about the window.
#pragma once

#include <filesystem>
#include <string>

namespace krvg::gazette {

// Writes "Files/Preset Files/Comments<code>.krvg" for every such screen and reads each back with
// the game's reader; returns what went wrong, "" when nothing.
std::string AuthorComments(const std::filesystem::path& gameFolder);

}  // namespace krvg::gazette
