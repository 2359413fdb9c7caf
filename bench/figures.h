// SPDX-License-Identifier: MIT
// What the benchmarks measure with and print: this process's processor time, and medians.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <vector>

// Seconds of processor this process has used, on all its threads, user and system.
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& tv) {
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The value at `fraction` of the way through the sorted values (0.5, the median). Not empty.
inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

// The middle value; of an even count, the upper of the two middle ones. Not empty.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
