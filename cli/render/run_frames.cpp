// SPDX-License-Identifier: MIT
// The frames of a render, each as the window draws it during a run.
#include "run_frames.h"

namespace veltaro::cli {

QSize FrameSizePx(const RenderRequest& request) {
  return request.sizePx.isEmpty() ? scene::ViewSize(request.view) * request.scale : request.sizePx;
}

RunFrames::RunFrames(const RenderRequest& request)
    : request_(request),
      row_(RowOf(request)),
      frame_(request.view, FrameSizePx(request), request.title) {}

const QImage& RunFrames::draw(int64_t frame) {
  frame_.draw(row_, request_.count, frame, request_.stepS, request_.style);
  return frame_.picture();
}

}  // namespace veltaro::cli
