// SPDX-License-Identifier: MIT
// The photograph of the physical model, as the JPEG bytes built into the program.
#pragma once

#include <span>

// 252 x 164 pixels, colour; rendered by render.sh from pendulum_wave.pov.
std::span<const unsigned char> PhotoJpeg();

// The same photograph at 504 x 328, for screens with two device pixels to a pixel.
std::span<const unsigned char> PhotoJpeg2x();
