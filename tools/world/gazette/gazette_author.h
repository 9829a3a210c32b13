// Our Gazette's first issue, written in our own words about the game's world: the page and its two
// pictures, drawn by code.
#pragma once

#include <filesystem>

#include "pages/gazette_page.h"

namespace krvg::gazette {

// The issue the game ships, laid out for a 1366 x 768 screen.
GazettePage StandardIssue();

// Writes "Files/Gazette/GazetteInitialStandard.krvg", "Pictureaaa.krvg" and "Picturebaa.krvg"
// under the program folder and reads the page back; returns what went wrong, "" when nothing.
std::string AuthorGazette(const std::filesystem::path& gameFolder);

}  // namespace krvg::gazette
