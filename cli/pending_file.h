// SPDX-License-Identifier: MIT
// A file written under a temporary name beside its destination, which it replaces only when
// committed; otherwise it is removed.
#pragma once

#include <QString>

namespace veltaro::cli {

class PendingFile {
 public:
  explicit PendingFile(const QString& destination);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Why the file could not be made, or empty.
  const QString& error() const { return error_; }
  const QString& path() const { return path_; }

  // Gives the file the usual permissions for a new file and moves it over the destination.
  // Returns why not, or empty.
  QString commit();

 private:
  QString destination_;
  QString path_;
  QString error_;
};

}  // namespace veltaro::cli
