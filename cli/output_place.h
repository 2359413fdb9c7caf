// SPDX-License-Identifier: MIT
// Where an output's name leads: the folder a file of that name is written in and its name there,
// links followed only as the kernel would let the user follow them (fs.protected_symlinks):
// never a link another user planted in a shared folder such as /tmp; nor, for root too, one that
// a user other than the caller and root owns in a folder that user may write to. Another user's
// file in a shared folder is not to be replaced (fs.protected_regular), by root neither.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

namespace veltaro::cli {

class OutputPlace {
 public:
  // Refuses, with error() set, a destination that is a folder, a device or a pipe, or
  // write-protected, or on a read-only mount; a link in a loop, or one that leads into a folder
  // that does not exist, or one of the links above. The name is as a command line gives it (see
  // file_names.h).
  explicit OutputPlace(const QString& destination);
  ~OutputPlace();
  OutputPlace(const OutputPlace&) = delete;
  OutputPlace& operator=(const OutputPlace&) = delete;

  // Why the destination cannot be written, as "cannot write NAME: why", or empty.
  const QString& error() const { return error_; }
  // The destination as the user named it, for messages.
  const QString& shown() const { return shown_; }
  // The folder the file is written in, open (O_PATH), links followed; -1 on an error.
  int folder() const { return folder_; }
  // The file's name in it.
  const QByteArray& name() const { return name_; }
  // The permissions the file is to have: an existing file's, never set-user or set-group, or
  // what the umask gives a new one.
  unsigned mode() const { return mode_; }

  // "cannot write NAME: what".
  QString fail(const QString& what) const;

 private:
  QString resolve(const QString& destination);

  QString shown_;
  int folder_ = -1;
  QByteArray name_;
  unsigned mode_ = 0;
  QString error_;
};

// The system's words for an errno value.
QString Reason(int error);

// Writes all of `bytes` to `fd` from where it stands. 0, or the errno why not (ENOSPC where the
// file takes no more).
int WriteAll(int fd, const QByteArray& bytes);

// A hidden, unique name for something beside `name` in `folder`: no longer than the folder's file
// system allows, and the name cut only between two characters.
QByteArray HiddenName(int folder, const QByteArray& name);

// Makes something under a fresh hidden name beside `name` in `folder` with `make`, which returns
// whether it did; names already taken are tried again. The name made, or empty with errno set.
template <typename Make>
QByteArray UnderHiddenName(int folder, const QByteArray& name, Make make) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    QByteArray hidden = HiddenName(folder, name);
    if (make(hidden)) return hidden;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace veltaro::cli
