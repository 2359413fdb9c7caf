// SPDX-License-Identifier: MIT
// Must not compile: the build sheet program links Qt Core only.
#include <QImage>
