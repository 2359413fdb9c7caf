// SPDX-License-Identifier: MIT
// How much memory a render may take: a share of what the machine, or the control group the
// process runs in, has free when it starts; or what --memory says. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace veltaro::cli {

// The bytes that can be taken without pushing anything else out: the kernel's MemAvailable, or
// less where a control group (cgroup v2: a container, a systemd slice) the process is in, or one
// above it, sets a limit closer to what it uses. `root` is prefixed to /proc and /sys, for tests.
// None when /proc/meminfo cannot be read.
std::optional<double> AvailableMemoryBytes(const std::string& root = {});

// Of what is available, the share a render takes unless told: the rest is the desktop's.
inline constexpr double kShareOfAvailableMemory = 0.5;
// Of a limit on the process's address space (ulimit -v), the share that may be resident: threads'
// stacks and the allocator's arenas reserve far more than they fill.
inline constexpr double kShareOfAddressSpace = 0.25;

// The budget unless told: the share of what is available, within the share of the address space
// the process may take; `fallback` where /proc/meminfo cannot be read.
double DefaultMemoryBudget(double fallback);

// A size such as 800M, 4G, 1.5G or 2000000000: bytes, or K, M, G or T (powers of 1024, as
// systemd and the container tools read them), with an optional B or iB. None when it is not one,
// is not above zero or overflows.
std::optional<double> ParseMemorySize(const std::string& text);

}  // namespace veltaro::cli
