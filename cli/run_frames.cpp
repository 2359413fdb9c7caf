// SPDX-License-Identifier: MIT
// The frames of a render, each as the window draws it during a run.
#include "run_frames.h"

#include "frame_grid.h"
#include "scene.h"

namespace veltaro::cli {
namespace {

// The drawing area as designed, in logical pixels.
constexpr QSize kDrawingSize(model::kDrawingWidthPx, model::kDrawingHeightPx);

}  // namespace

RunFrames::RunFrames(const RenderRequest& request)
    : request_(request),
      row_(model::BuildRow(request.count, request.longest)),
      scale_(model::ScaleFor(kDrawingSize.height(), row_.front().Len)),
      canvas_(kDrawingSize, request.scale) {
  if (ok()) scene::ClearScene(canvas_);
}

const QImage& RunFrames::draw(int64_t frame) {
  scene::DrawRunFrameAt(canvas_, row_, request_.count, model::PivotXFor(kDrawingSize.width()),
                        scale_, frame, request_.stepS);
  return canvas_.image();
}

}  // namespace veltaro::cli
