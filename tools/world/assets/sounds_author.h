// The game's sound effects, synthesized: short tones, chimes and noises, each under a second,
// as 16-bit mono PCM WAV content in the files "s" & n & ".krvg".
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace krvg::assets {

constexpr int kSampleRate = 22050;

// A WAV file image of the samples (-1..1, clipped).
std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

// The samples of sound effect n (2, 3, 4, 6, 7, 8, 9, 11); empty for any other number.
std::vector<float> SoundEffectSamples(int n);

// Writes every sound effect into the folder; returns the number of files written.
int AuthorSoundEffects(const std::filesystem::path& gameFolder);

}  // namespace krvg::assets
