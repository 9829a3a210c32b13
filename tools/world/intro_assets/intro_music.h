// The introduction's music "s12.krvg": about twenty seconds of a tune of our own, synthesized
// as 16-bit mono PCM WAV content.
#pragma once

#include <filesystem>
#include <vector>

namespace krvg::assets {

std::vector<float> IntroMusicSamples();

// Writes "s12.krvg" into the program folder; true when it was written.
bool AuthorIntroMusic(const std::filesystem::path& gameFolder);

}  // namespace krvg::assets
