// What the window says about the model, and where its two links lead.
#pragma once

#include <QString>

// The lecture demonstration the model follows, with a video of the real one.
inline constexpr char kVideoUrl[] =
    "https://sciencedemonstrations.fas.harvard.edu/presentations/pendulum-waves";
// The makers' home page, set when the program is built.
inline constexpr char kHomeUrl[] = VELTARO_HOME_URL;

// The description beside the drawing: 24 lines, each ending in a line break.
QString DescriptionText();

// The credit line along the bottom of the window.
QString CreditLine();
