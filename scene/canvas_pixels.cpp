// SPDX-License-Identifier: MIT
// The loops that write a canvas's pixels directly.
#include "canvas_pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace veltaro::scene {

namespace pixels {
namespace {

// Fraction bits of the fixed-point step across a line.
constexpr int kLineFractionBits = 16;
constexpr int kOpaque = 255;

// A picture's rows; taken once a loop, since each QImage::bits() call checks for sharing.
class Rows {
 public:
  explicit Rows(QImage& image) : bits_(image.bits()), bytesPerLine_(image.bytesPerLine()) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

 private:
  uchar* bits_;
  qsizetype bytesPerLine_;
};

}  // namespace

// One pixel in each row (or column) along the longer axis, placed across it by a 16.16
// fixed-point step that is truncated towards zero and starts half a step in when positive.
void DrawOnePixelLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
  const Rows row(image);
  const bool steep = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
  if (steep ? from.y() > to.y() : from.x() > to.x()) std::swap(from, to);
  const int along = steep ? to.y() - from.y() : to.x() - from.x();
  if (along == 0) {
    row[from.y()][from.x()] = colour;
    return;
  }
  const int64_t across = steep ? to.x() - from.x() : to.y() - from.y();
  const int64_t step = across * (int64_t{1} << kLineFractionBits) / along;
  int64_t place = int64_t{steep ? from.x() : from.y()} << kLineFractionBits;
  if (step > 0) place += step - step / 2;
  for (int k = 0; k <= along; ++k, place += step) {
    const int at = static_cast<int>(place >> kLineFractionBits);
    if (steep) {
      row[from.y() + k][at] = colour;
    } else {
      row[at][from.x() + k] = colour;
    }
  }
}

void Fill(QImage& image, const QRect& area, QRgb colour) {
  const QRect device = area & image.rect();
  if (device.isEmpty()) return;
  const Rows row(image);
  // One row filled, then copied: the library's copy is as quick as a fill can be.
  QRgb* const first = row[device.top()] + device.left();
  std::fill_n(first, device.width(), colour);
  const auto rowBytes = static_cast<size_t>(device.width()) * sizeof(QRgb);
  for (int y = device.top() + 1; y <= device.bottom(); ++y) {
    std::memcpy(row[y] + device.left(), first, rowBytes);
  }
}

std::optional<std::vector<Run>> OpaqueRuns(const QImage& picture) {
  std::vector<Run> runs;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < picture.width() && qAlpha(row[x]) != 0; ++x) {
        if (qAlpha(row[x]) != kOpaque) return std::nullopt;
      }
      runs.push_back({y, start, x - start});
    }
  }
  return runs;
}

void CopyRuns(QImage& image, QPoint corner, const QImage& picture, const std::vector<Run>& runs) {
  const int width = image.width();
  const int height = image.height();
  const Rows row(image);
  for (const Run& run : runs) {
    const int y = corner.y() + run.y;
    const int left = std::max(corner.x() + run.x, 0);
    const int right = std::min(corner.x() + run.x + run.length, width);
    if (y < 0 || y >= height || left >= right) continue;
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(run.y));
    std::memcpy(row[y] + left, source + (left - corner.x()),
                static_cast<size_t>(right - left) * sizeof(QRgb));
  }
}

}  // namespace pixels

}  // namespace veltaro::scene
