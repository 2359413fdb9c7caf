// SPDX-License-Identifier: MIT
// Hands a web address to the desktop's default browser.
#include "url_opener.h"

#include <QDesktopServices>

namespace veltaro::app {

namespace {

class DesktopOpener final : public UrlOpener {
 public:
  void open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

}  // namespace

UrlOpener& DesktopUrlOpener() {
  static DesktopOpener opener;
  return opener;
}

}  // namespace veltaro::app
