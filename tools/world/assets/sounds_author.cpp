#include "sounds_author.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace krvg::assets {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A buffer of the given length in seconds.
std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Adds a tone starting at `start` seconds: frequency glides from f0 to f1, with a quick attack
// and an exponential decay; `harmonics` adds a little brightness.
void AddTone(std::vector<float>& buf, double start, double length, double f0, double f1,
             double volume, double decay, double harmonics = 0.0) {
  const size_t first = static_cast<size_t>(start * kSampleRate);
  const size_t n = static_cast<size_t>(length * kSampleRate);
  double phase = 0.0;
  for (size_t i = 0; i < n && first + i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = f0 + (f1 - f0) * (t / length);
    phase += kTwoPi * f / kSampleRate;
    const double attack = std::min(1.0, t / 0.005);
    const double release = std::min(1.0, (length - t) / 0.01);
    const double env = attack * release * std::exp(-decay * t);
    const double s = std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.5 * std::sin(3 * phase);
    buf[first + i] += static_cast<float>(volume * env * s / (1.0 + 1.5 * harmonics));
  }
}

// Adds filtered noise (a swish); deterministic, so every build writes the same files.
void AddNoise(std::vector<float>& buf, double start, double length, double volume, double smooth) {
  const size_t first = static_cast<size_t>(start * kSampleRate);
  const size_t n = static_cast<size_t>(length * kSampleRate);
  uint32_t state = 0x2545F491u;
  double low = 0.0;
  for (size_t i = 0; i < n && first + i < buf.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double white = (static_cast<double>(state >> 8) / (1u << 24)) * 2.0 - 1.0;
    low += smooth * (white - low);
    const double t = static_cast<double>(i) / n;
    const double env = std::sin(std::numbers::pi * t);  // swells and fades
    buf[first + i] += static_cast<float>(volume * env * low);
  }
}

}  // namespace

std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(sampleRate * 2));
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32000.0f))));
  }
  return out;
}

std::vector<float> SoundEffectSamples(int n) {
  std::vector<float> b;
  switch (n) {
    case 2:  // a window opens: two quick rising notes
      b = Silence(0.28);
      AddTone(b, 0.00, 0.14, 659, 659, 0.45, 14, 0.3);
      AddTone(b, 0.09, 0.19, 988, 988, 0.45, 12, 0.3);
      break;
    case 3:  // a page turns: a short swish of noise
      b = Silence(0.18);
      AddNoise(b, 0.0, 0.18, 0.9, 0.35);
      break;
    case 4:  // a decision is committed: a firm low stamp with a bright edge
      b = Silence(0.32);
      AddTone(b, 0.00, 0.30, 180, 110, 0.7, 12, 0.6);
      AddTone(b, 0.00, 0.08, 1400, 1200, 0.2, 40);
      break;
    case 6:  // a question: ding-dong
      b = Silence(0.55);
      AddTone(b, 0.00, 0.30, 784, 784, 0.45, 6, 0.2);
      AddTone(b, 0.20, 0.35, 622, 622, 0.45, 6, 0.2);
      break;
    case 7:  // a token hits the edge: a short wooden knock
      b = Silence(0.09);
      AddTone(b, 0.00, 0.09, 520, 300, 0.7, 45, 0.4);
      break;
    case 8:  // the transport moves: an engine hum gliding up
      b = Silence(0.65);
      AddTone(b, 0.00, 0.65, 90, 160, 0.45, 1.5, 0.8);
      AddTone(b, 0.00, 0.65, 180, 320, 0.15, 1.5);
      break;
    case 9:  // a report opens: a soft three-note arpeggio
      b = Silence(0.40);
      AddTone(b, 0.00, 0.16, 523, 523, 0.35, 10, 0.2);
      AddTone(b, 0.08, 0.16, 659, 659, 0.35, 10, 0.2);
      AddTone(b, 0.16, 0.24, 784, 784, 0.35, 8, 0.2);
      break;
    case 11:  // start, login and end: a short fanfare ending on a major chord
      b = Silence(0.85);
      AddTone(b, 0.00, 0.15, 392, 392, 0.3, 6, 0.4);
      AddTone(b, 0.13, 0.15, 523, 523, 0.3, 6, 0.4);
      AddTone(b, 0.26, 0.59, 523, 523, 0.25, 3, 0.4);
      AddTone(b, 0.26, 0.59, 659, 659, 0.25, 3, 0.4);
      AddTone(b, 0.26, 0.59, 784, 784, 0.25, 3, 0.4);
      break;
    default:
      break;
  }
  return b;
}

int AuthorSoundEffects(const std::filesystem::path& gameFolder) {
  int written = 0;
  for (int n : {2, 3, 4, 6, 7, 8, 9, 11}) {
    const std::vector<uint8_t> wav = MakeWav(SoundEffectSamples(n));
    std::ofstream out(gameFolder / ("s" + std::to_string(n) + ".krvg"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (out) ++written;
  }
  return written;
}

}  // namespace krvg::assets
