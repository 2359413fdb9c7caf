// SPDX-License-Identifier: MIT
// The frames of a render: each drawn by the scene exactly as the window draws it during a run.
#pragma once

#include "pendulum_model.h"
#include "render_options.h"
#include "view_frame.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace veltaro::cli {

// The size of the request's frames in pixels: as asked, or the view's at the request's scale.
QSize FrameSizePx(const RenderRequest& request);

// What the window shows during a run at frame `frame` of the request's grid, in the request's
// view and size.
class RunFrames {
 public:
  explicit RunFrames(const RenderRequest& request);
  // Whether the pictures could be made; drawing needs them.
  bool ok() const { return frame_.ok(); }
  const QImage& draw(int64_t frame);

 private:
  const RenderRequest& request_;
  std::vector<model::TPendulum> row_;
  scene::ViewFrame frame_;
};

}  // namespace veltaro::cli
