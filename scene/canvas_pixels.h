// SPDX-License-Identifier: MIT
// The loops that write a canvas's pixels directly, each pinned by the tests to the raster
// painter call it stands for. All figures are in device pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace veltaro::scene {

namespace pixels {

// A run of opaque pixels in a row of a picture to be copied.
struct Run {
  int y;
  int x;
  int length;
};

// The raster engine's aliased one-pixel line with square caps from `from` to `to`, both ends
// included. Both points must lie in the image.
void DrawOnePixelLine(QImage& image, QPoint from, QPoint to, QRgb colour);

// Fills the part of `area` inside the image with an opaque colour.
void Fill(QImage& image, const QRect& area, QRgb colour);

// The runs of opaque pixels of a picture, row by row; none if any pixel is partly transparent,
// since such a pixel must be blended, not copied.
std::optional<std::vector<Run>> OpaqueRuns(const QImage& picture);

// Copies the runs of `picture` into the image with the picture's top-left at `corner`, clipped.
void CopyRuns(QImage& image, QPoint corner, const QImage& picture, const std::vector<Run>& runs);

}  // namespace pixels

}  // namespace veltaro::scene
