// SPDX-License-Identifier: MIT
// How much memory a render may take: /proc and /sys laid out in a folder as the kernel has them,
// and the sizes --memory reads.
#include "memory_budget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace veltaro::cli;
namespace fs = std::filesystem;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A folder standing for /: meminfo with `availableKb`, and the process in `group`.
class FakeRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/veltaro-budget-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "proc/self");
    Write("proc/meminfo",
          "MemTotal:       24000000 kB\nMemFree:        20000000 kB\n"
          "MemAvailable:   22000000 kB\nBuffers:           1000 kB\n");
    Write("proc/self/cgroup", "0::/user.slice/user-1000.slice/session-2.scope\n");
    fs::create_directories(root_ / "sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / path) << text;
  }
  // A limit of `maxBytes` on group `dir`, which holds `currentBytes`, `inactiveFileBytes` of it
  // file cache no one has touched lately.
  void Limit(const std::string& dir, const std::string& maxBytes, double currentBytes,
             double inactiveFileBytes) {
    const std::string group = "sys/fs/cgroup" + dir;
    Write(group + "/memory.max", maxBytes + "\n");
    Write(group + "/memory.current", std::to_string(static_cast<long long>(currentBytes)) + "\n");
    Write(group + "/memory.stat", "anon 1000\nfile 2000\nactive_file 5\ninactive_file " +
                                      std::to_string(static_cast<long long>(inactiveFileBytes)) +
                                      "\n");
  }
  std::string Root() const { return root_.string(); }

 private:
  fs::path root_;
};

TEST_F(FakeRoot, WithoutALimitWhatTheKernelCallsAvailable) {
  Limit("/user.slice/user-1000.slice/session-2.scope", "max", 5e9, 0);
  EXPECT_DOUBLE_EQ(AvailableMemoryBytes(Root()).value_or(0), 22000000.0 * 1024);
}

// A systemd slice or a container's group: its limit less what it holds, the cache it could drop
// counted as free; a limit above the process's own group holds it too.
TEST_F(FakeRoot, AGroupsLimitCloserThanTheMachines) {
  Limit("/user.slice/user-1000.slice/session-2.scope", "max", 3e9, 0);
  Limit("/user.slice/user-1000.slice", std::to_string(4096LL * 1024 * 1024), 3e9, 1e9);
  EXPECT_DOUBLE_EQ(AvailableMemoryBytes(Root()).value_or(0), 4096.0 * kMiB - 2e9);
  Limit("/user.slice/user-1000.slice/session-2.scope", std::to_string(2048LL * 1024 * 1024), 1e9,
        0);
  EXPECT_DOUBLE_EQ(AvailableMemoryBytes(Root()).value_or(0), 2048.0 * kMiB - 1e9);
}

// Inside a container the process's group is the namespace's root, which holds the limit.
TEST_F(FakeRoot, AContainersLimitAtTheRoot) {
  Write("proc/self/cgroup", "0::/\n");
  Limit("", std::to_string(1500LL * 1024 * 1024), 0.5e9, 0);
  EXPECT_DOUBLE_EQ(AvailableMemoryBytes(Root()).value_or(0), 1500.0 * kMiB - 0.5e9);
}

TEST_F(FakeRoot, NothingWithoutMeminfo) {
  fs::remove(fs::path(Root()) / "proc/meminfo");
  EXPECT_FALSE(AvailableMemoryBytes(Root()).has_value());
}

TEST(MemorySize, ReadsSizesAndRefusesTheRest) {
  const struct {
    const char* text;
    double bytes;  // 0: refused
  } cases[] = {
      {"800M", 800 * kMiB},
      {"4G", 4096 * kMiB},
      {"1.5g", 1536 * kMiB},
      {"1500MiB", 1500 * kMiB},
      {"512KB", 512 * 1024},
      {"2000000000", 2e9},
      {"1T", 1024 * 1024 * kMiB},
      {"", 0},
      {"M", 0},
      {"-1G", 0},
      {"0", 0},
      {"0.5", 0},
      {"4 G", 0},
      {"4X", 0},
      {"4GG", 0},
      {"1e9", 0},
      {"99999999999T", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ParseMemorySize(c.text).value_or(0), c.bytes);
  }
}

}  // namespace
