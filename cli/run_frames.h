// SPDX-License-Identifier: MIT
// The frames of a render: each drawn by the scene exactly as the window draws it during a run.
#pragma once

#include "canvas.h"
#include "pendulum_model.h"
#include "render_options.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace veltaro::cli {

// The logical size of the request's frames: the drawing's, or two of them side by side.
QSize FrameSize(const RenderRequest& request);

// What the window shows during a run at frame `frame` of the request's grid, in the request's
// view: end on, from above, or the two side by side.
class RunFrames {
 public:
  explicit RunFrames(const RenderRequest& request);
  // Whether the pictures could be made; drawing needs them.
  bool ok() const;
  const QImage& draw(int64_t frame);

 private:
  const RenderRequest& request_;
  std::vector<model::TPendulum> row_;
  double scale_;
  scene::Canvas canvas_;     // end on, or from above for the top view
  scene::Canvas topCanvas_;  // from above, beside the end view: used for both views only
  QImage both_;              // the two side by side
};

}  // namespace veltaro::cli
