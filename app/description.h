// SPDX-License-Identifier: MIT
// What the window says about the model, and where its two links lead.
#pragma once

#include <QString>

namespace veltaro::app {

// The video of the lecture demonstration the model follows; short, so that the description's
// line that quotes it stands on one line.
inline constexpr char kVideoUrl[] = "https://youtu.be/yVkdfJ9PkRQ";
// The makers' home page, set when the program is built.
inline constexpr char kHomeUrl[] = VELTARO_HOME_URL;

// The description beside the drawing: in English 24 lines, each ending in a line break; in
// another language a paragraph a line.
QString DescriptionText();

// The credit line along the bottom of the window.
QString CreditLine();

}  // namespace veltaro::app
