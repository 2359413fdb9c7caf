// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD, makes the program see a file system without unnamed files (as FUSE,
// vfat and some network file systems are): every open with O_TMPFILE fails as theirs does.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);

int OpenWithoutUnnamedFiles(const char* real, int folder, const char* path, int flags,
                            va_list rest) {
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const auto next = reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, real));
  return next(folder, path, flags, mode);
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWithoutUnnamedFiles("openat", folder, path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWithoutUnnamedFiles("openat64", folder, path, flags, rest);
  va_end(rest);
  return fd;
}
