// SPDX-License-Identifier: MIT
// Hands a web address to the user's browser and returns at once.
#pragma once

#include <QUrl>

namespace veltaro::app {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns as soon as the address is handed over; a failure is ignored.
  virtual void open(const QUrl& url) = 0;
};

// The desktop's default browser (on Linux through xdg-open, started without a shell).
UrlOpener& DesktopUrlOpener();

}  // namespace veltaro::app
