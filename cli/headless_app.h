// SPDX-License-Identifier: MIT
// The Qt Gui application the command-line programs draw under, with no display.
#pragma once

#include <QCoreApplication>

#include <memory>

namespace veltaro::cli {

// A Gui application on the offscreen platform, handed only `program` (the program's argv[0]):
// drawing needs no display, and none of Qt's own options (-platform, -plugin, -reverse...)
// acts, whatever the environment or the command line say. Qt's notes about the headless
// platform are silenced; its critical messages still show, after the application's name.
std::unique_ptr<QCoreApplication> HeadlessGuiApplication(char* program);

}  // namespace veltaro::cli
