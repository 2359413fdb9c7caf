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

// What the window shows during a run at frame `frame` of the request's grid.
class RunFrames {
 public:
  explicit RunFrames(const RenderRequest& request);
  // Whether the picture could be made; drawing needs it.
  bool ok() const { return !canvas_.image().isNull(); }
  const QImage& draw(int64_t frame);

 private:
  const RenderRequest& request_;
  std::vector<model::TPendulum> row_;
  double scale_;
  scene::Canvas canvas_;
};

}  // namespace veltaro::cli
