#pragma once
// Wall-clock readings, sleeps and percentiles for the benchmarks on the
// real platform.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

inline double NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Sleeps for the time given; nothing when it is not positive.
inline void SleepMs(double ms) {
  if (ms <= 0) return;
  timespec span{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
  nanosleep(&span, nullptr);
}

inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}
