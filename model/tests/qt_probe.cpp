// SPDX-License-Identifier: MIT
// Must not compile: the model and whatever builds with its settings see no Qt headers.
#include <QtCore/QString>
#include "pendulum_model.h"

using namespace veltaro::model;

int main() {
  return QString().size();
}
