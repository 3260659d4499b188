#pragma once
// CPU time of the calling thread: what a frame cost in work, apart from the time the machine gave to others.

#include <ctime>

inline double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
