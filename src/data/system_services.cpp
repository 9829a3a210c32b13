#include "data/system_services.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace krvg {

double SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  // Days since 30 December 1899 of the local calendar date, plus the local time of day.
  const std::tm base = local;
  std::tm noon = base;
  noon.tm_hour = 12; noon.tm_min = 0; noon.tm_sec = 0; noon.tm_isdst = -1;
  const long long days_since_epoch =
      static_cast<long long>(timegm(&noon) / 86400);  // local date taken as a UTC calendar date
  const double day = static_cast<double>(days_since_epoch) + 25569.0;  // 1970-01-01 is day 25569
  const double frac = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                       static_cast<double>(sub) / 1e6) / 86400.0;
  return day + frac;
}

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double StandardRandom::Next() {
  // 24 random bits, like a single-precision generator: values k / 2^24, never 1.
  const uint32_t bits = engine_() >> 8;
  return static_cast<double>(bits) / 16777216.0;
}

void StandardRandom::reseedFromClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace krvg
