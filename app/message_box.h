// SPDX-License-Identifier: MIT
// The program's simple message box for invalid input.
#pragma once

#include <QString>

namespace veltaro::app {

// The title of the program's messages: the program file's name without folder, cut at its
// first dot, its first character kept and the rest in lower case ("/opt/Veltaro.bin" gives
// "Veltaro").
QString ApplicationTitle(const QString& programPath);

// Shows text in an application-modal box centred on the screen, without icon, with one OK
// button that is both default and escape, and returns when the user has closed it.
void ShowMessage(const QString& text);

}  // namespace veltaro::app
