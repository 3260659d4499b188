#pragma once
// What most benchmarks measure with: the wall milliseconds since a moment, and the median of a run's times.

#include <algorithm>
#include <chrono>
#include <vector>

inline double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// 0 for no times.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
