// The real clock and the standard random generator, Qt-free, so that the engine and the
// headless runner work without the desktop layer.
#pragma once

#include <cstdint>
#include <random>

#include "data/services.h"

namespace krvg {

class SystemClock : public IClock {
 public:
  double Now() const override;
  double MonotonicSeconds() const override;
  void Sleep(double seconds) override;
};

// A Mersenne twister drawing uniformly from [0, 1) in single precision steps, as the game's
// generator does. Seeded with a fixed value until reseedFromClock() is called.
class StandardRandom : public IRandom {
 public:
  explicit StandardRandom(uint32_t seed = 12345) : engine_(seed) {}
  double Next() override;
  void reseedFromClock() override;
  void Seed(uint32_t seed) { engine_.seed(seed); }
  bool SaveState(std::unique_ptr<State>& state) const override { return SaveValueState(state, engine_); }
  bool RestoreState(const State& state) override { return RestoreValueState(state, engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace krvg
