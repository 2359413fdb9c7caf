// The photograph of the physical model, as the JPEG bytes built into the program.
#pragma once

#include <span>

// 252 x 164 pixels, colour; rendered by render.sh from pendulum_wave.pov.
std::span<const unsigned char> PhotoJpeg();
