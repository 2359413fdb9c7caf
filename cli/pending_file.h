// SPDX-License-Identifier: MIT
// A file written beside its destination that takes the destination's place only when committed,
// as editors save: an existing FILE keeps its permissions, a symbolic link keeps pointing at the
// file it names, whose contents are replaced, and a write-protected FILE is refused. Links are
// followed as OutputPlace follows them.
#pragma once

#include "output_place.h"

#include <QByteArray>
#include <QString>

namespace veltaro::cli {

// Opens a file with no name in the folder open as `folderFd`, for reading and writing; returns
// its descriptor, or -1 with errno set (EOPNOTSUPP, EISDIR or EINVAL where the file system has
// no unnamed files).
using OpenUnnamedFile = int (*)(int folderFd);
int OpenUnnamed(int folderFd);

// Whether the name -o was given means standard output: none, "-" or /dev/stdout.
bool IsStandardOutput(const QString& name);

// Writes all of `bytes`, made whole beforehand, to the output `name`: standard output where the
// name says so, otherwise a PendingFile committed once written. Returns why not, or empty.
QString WriteWhole(const QString& name, const QByteArray& bytes);

class PendingFile {
 public:
  // Refuses, with error() set, what OutputPlace refuses, or a folder where no file can be made.
  // The name is as a command line gives it (see file_names.h). `openUnnamed` is how the unnamed
  // file is tried (tests stand in a file system without them).
  explicit PendingFile(const QString& destination, OpenUnnamedFile openUnnamed = OpenUnnamed);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Why the file could not be made, or empty.
  const QString& error() const { return error_; }
  // A name that opens the pending file, for writing or reading, while this object lives. Where the
  // file system allows, the file has no name in its folder until it is committed, so that it
  // vanishes with the process however that ends; elsewhere it has a hidden name, removed however
  // the process ends but by SIGKILL.
  const QString& path() const { return path_; }

  // Writes all of `bytes` to the file from its start. Returns why not, or empty.
  QString write(const QByteArray& bytes);

  // Flushes the file to the disk and moves it over the destination. Returns why not, or empty.
  QString commit();

 private:
  QString fail(const QString& what) const;

  OutputPlace place_;  // where it goes
  int fd_ = -1;        // the pending file, open for reading and writing
  QByteArray hidden_;  // its hidden name in the folder, where it has one
  int litter_ = -1;    // its place among the names removed if the process is stopped
  QString path_;
  QString error_;
};

}  // namespace veltaro::cli
