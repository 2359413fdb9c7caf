// SPDX-License-Identifier: MIT
// How much memory a render may take.
#include "memory_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace veltaro::cli {

namespace {

// The first line of a file, or none.
std::optional<std::string> FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  return line;
}

// The number after `key` in a file of "key value" lines (/proc/meminfo, memory.stat), times
// `unit`.
std::optional<double> Field(const std::string& path, std::string_view key, double unit) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0) continue;
    std::istringstream rest(line.substr(key.size()));
    double value = 0;
    if (rest >> value) return value * unit;
  }
  return std::nullopt;
}

// The headroom a cgroup v2 group leaves: its memory.max less what it holds that cannot simply be
// dropped (memory.current less the file cache no one has touched lately). None without a limit.
std::optional<double> GroupHeadroom(const std::string& dir) {
  const std::optional<std::string> max = FirstLine(dir + "/memory.max");
  if (!max || *max == "max") return std::nullopt;
  double limit = 0;
  std::istringstream(*max) >> limit;
  const std::optional<std::string> current = FirstLine(dir + "/memory.current");
  double used = 0;
  if (current) std::istringstream(*current) >> used;
  used -= Field(dir + "/memory.stat", "inactive_file ", 1).value_or(0);
  return std::max(0.0, limit - std::max(0.0, used));
}

}  // namespace

std::optional<double> AvailableMemoryBytes(const std::string& root) {
  constexpr double kKibibyte = 1024;
  std::optional<double> available = Field(root + "/proc/meminfo", "MemAvailable:", kKibibyte);
  if (!available) return std::nullopt;
  // The process's group in the unified hierarchy ("0::/user.slice/..."), and every group above
  // it: a limit on a slice holds each group in it.
  std::ifstream groups(root + "/proc/self/cgroup");
  std::string line;
  while (std::getline(groups, line)) {
    if (line.rfind("0::", 0) != 0) continue;
    std::string path = line.substr(3);
    for (;;) {
      std::string group = root;
      group.append("/sys/fs/cgroup").append(path);
      if (const std::optional<double> headroom = GroupHeadroom(group)) {
        available = std::min(*available, *headroom);
      }
      if (path.empty() || path == "/") break;
      path.erase(path.rfind('/'));
    }
  }
  return available;
}

double DefaultMemoryBudget(double fallback) {
  const std::optional<double> available = AvailableMemoryBytes();
  double budget = available ? *available * kShareOfAvailableMemory : fallback;
  rlimit space{};
  if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
    budget = std::min(budget, static_cast<double>(space.rlim_cur) * kShareOfAddressSpace);
  }
  return budget;
}

std::optional<double> ParseMemorySize(const std::string& text) {
  double value = 0;
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  const auto [rest, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (error != std::errc() || text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
    return std::nullopt;
  }
  std::string unit(rest, end);
  for (char& c : unit) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (unit.ends_with("IB") && unit.size() == 3) {
    unit.resize(1);
  } else if (unit.ends_with("B")) {
    unit.pop_back();
  }
  constexpr std::string_view kUnits = "KMGT";
  double scale = 1;
  if (!unit.empty()) {
    const size_t place = kUnits.find(unit);
    if (unit.size() != 1 || place == std::string_view::npos) return std::nullopt;
    scale = std::pow(1024.0, static_cast<double>(place + 1));
  }
  const double bytes = value * scale;
  if (!(bytes >= 1) || !std::isfinite(bytes) || bytes > 1e18) return std::nullopt;
  return bytes;
}

}  // namespace veltaro::cli
