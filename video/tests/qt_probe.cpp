// SPDX-License-Identifier: MIT
// Must not compile: the encoder sees no Qt headers.
#include <QtGui/QImage>
