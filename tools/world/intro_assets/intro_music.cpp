/*
 * Synthesizes the introduction's tune into a float buffer and writes it as "s12.krvg" through
 * MakeWav. IntroMusicSamples walks eight bars. For each bar it adds a bell melody, a pad chord an
 * octave above the listed chord and bass notes an octave below. AddNote mixes all of these into
 * one shared buffer, and the mix is then faded and normalised. Timings are in beats until AddNote
 * turns them into sample indices through kBeat and kSampleRate.
 */
#include "intro_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include "sounds_author.h"

namespace krvg::assets {

namespace {

constexpr double kBeat = 0.625;  // 96 beats a minute: eight bars of four beats in twenty seconds
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Equal temperament from MIDI 69 at 440 Hz: 81 gives 880 Hz, 60 about 261.6 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// One voice: a few harmonics under an attack, an exponential decay and a short release.
struct Voice {
  std::array<double, 4> harmonics;
  double attack;
  double decay;
  double release;
};
constexpr Voice kBell{{1.0, 0.35, 0.12, 0.05}, 0.006, 1.8, 0.08};
constexpr Voice kBass{{1.0, 0.5, 0.25, 0.12}, 0.01, 1.2, 0.06};
constexpr Voice kPad{{1.0, 0.2, 0.08, 0.0}, 0.25, 0.25, 0.4};

// Adds into buf rather than overwriting, so overlapping notes mix, and drops samples past its end.
// The envelope rises linearly over attack seconds, decays as exp(-decay·t), and after the held
// length falls to zero over release.
void AddNote(std::vector<float>& buf, double startBeats, double beats, int midi, double volume, const Voice& v) {
  const double start = startBeats * kBeat;
  const double length = beats * kBeat;
  const double f = NoteFrequency(midi);
  const size_t first = static_cast<size_t>(start * kSampleRate);
  const size_t n = static_cast<size_t>((length + v.release) * kSampleRate);
  for (size_t i = 0; i < n && first + i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = std::min(1.0, t / v.attack) * std::exp(-v.decay * t);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / v.release);
    double s = 0;
    for (size_t h = 0; h < v.harmonics.size(); ++h)
      s += v.harmonics[h] * std::sin(kTwoPi * f * static_cast<double>(h + 1) * t);
    // A slow vibrato keeps the long notes alive.
    s *= 1.0 + 0.02 * std::sin(kTwoPi * 5.0 * t);
    buf[first + i] += static_cast<float>(volume * env * s);
  }
}

struct Note {
  int midi;
  double beats;
};

// The tune: C, A minor, F, G, C, F, G, C.
const std::vector<std::vector<Note>>& Melody() {
  static const std::vector<std::vector<Note>> bars = {
      {{67, 1}, {72, 1}, {76, 1}, {79, 1}},
      {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}},
      {{77, 1}, {81, 1}, {84, 1}, {81, 1}},
      {{79, 2}, {74, 1}, {71, 1}},
      {{72, 1}, {76, 1}, {79, 1}, {76, 1}},
      {{77, 1}, {81, 0.5}, {79, 0.5}, {77, 1}, {74, 1}},
      {{71, 1}, {74, 1}, {79, 1}, {77, 1}},
      {{76, 1}, {74, 1}, {72, 2}},
  };
  return bars;
}

// Root, third and fifth of each bar's chord.
constexpr std::array<std::array<int, 3>, 8> kChords = {{
    {48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50},
    {48, 52, 55}, {41, 45, 48}, {43, 47, 50}, {48, 52, 55},
}};

}  // namespace

std::vector<float> IntroMusicSamples() {
  const double bars = static_cast<double>(kChords.size());
  // Eight bars of four beats plus two beats of tail: 34 × 0.625 = 21.25 seconds, room for the last
  // releases.
  std::vector<float> buf(static_cast<size_t>((bars * 4 + 2) * kBeat * kSampleRate), 0.0f);
  double beat = 0;
  for (size_t bar = 0; bar < kChords.size(); ++bar) {
    const bool lastBar = bar + 1 == kChords.size();
    for (const Note& n : Melody()[bar]) {
      // A final note of two beats or more is held 1.5 beats longer: the closing C from beat 30
      // ends at 33.5, with the pad.
      AddNote(buf, beat, n.beats + (lastBar && n.beats >= 2 ? 1.5 : 0), n.midi, 0.28, kBell);
      beat += n.beats;
    }
    const double barStart = static_cast<double>(bar) * 4;
    const double padBeats = lastBar ? 5.5 : 4;
    for (int note : kChords[bar]) AddNote(buf, barStart, padBeats, note + 12, 0.07, kPad);
    AddNote(buf, barStart, lastBar ? 4 : 2, kChords[bar][0] - 12, 0.22, kBass);
    if (!lastBar) AddNote(buf, barStart + 2, 2, kChords[bar][2] - 12, 0.18, kBass);
  }
  // Fade the last second and keep the loudest sample below full scale.
  const size_t fade = static_cast<size_t>(1.0 * kSampleRate);
  // Sample i from the end is scaled by i / fade, so the last sample is silent.
  for (size_t i = 0; i < fade && i < buf.size(); ++i)
    buf[buf.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
  float peak = 0;
  for (float s : buf) peak = std::max(peak, std::abs(s));
  // Brings the loudest sample to 0.8; a silent buffer is left alone, avoiding a division by zero.
  if (peak > 0)
    for (float& s : buf) s *= 0.8f / peak;
  return buf;
}

bool AuthorIntroMusic(const std::filesystem::path& gameFolder) {
  const std::vector<uint8_t> wav = MakeWav(IntroMusicSamples());
  std::ofstream out(gameFolder / "s12.krvg", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  // False when the file could not be opened or the write failed.
  return static_cast<bool>(out);
}

}  // namespace krvg::assets
