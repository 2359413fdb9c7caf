// SPDX-License-Identifier: MIT
// Running another program to its end, as the benchmarks time it: its wall time, peak resident
// memory and what it wrote on standard error.
#pragma once

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

struct ChildRun {
  double seconds = -1;  // negative when the program failed
  double peakBytes = 0;
  std::string err;  // what it wrote on standard error, when sent to a file
};

// Runs `argv` (found on the PATH) with standard output discarded and standard error into
// `errFile`, on the first `cores` processors of this process's mask (all when 0).
inline ChildRun RunChild(const std::vector<std::string>& argv,
                         const std::string& errFile = "/dev/null", int cores = 0) {
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  std::fflush(nullptr);  // or the child would write what this process has yet to
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) ::_exit(98);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(98);
    if (cores > 0) {
      cpu_set_t all;
      cpu_set_t few;
      CPU_ZERO(&few);
      ::sched_getaffinity(0, sizeof all, &all);
      for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &few), ++taken;
      }
      ::sched_setaffinity(0, sizeof few, &few);
    }
    ::execvp(words[0], words.data());
    ::_exit(127);
  }
  ChildRun run;
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  constexpr double kBytesPerKibibyte = 1024;  // ru_maxrss is in kibibytes
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * kBytesPerKibibyte;
  if (errFile != "/dev/null") {
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
      char line[512];
      while (std::fgets(line, sizeof line, err) != nullptr) run.err += line;
      std::fclose(err);
    }
  }
  return run;
}
