// SPDX-License-Identifier: MIT
// Must not compile: the drawing and whatever builds with its settings see no widget headers.
#include <QWidget>
#include "scene.h"

using namespace veltaro::model;
using namespace veltaro::scene;

int main() {
  return QWidget().width();
}
