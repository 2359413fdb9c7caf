// SPDX-License-Identifier: MIT
// Rendering a run into its file: each frame drawn by the scene exactly as the window draws it
// during a run, written to a temporary file beside the output that replaces it only when complete.
#pragma once

#include "canvas.h"
#include "pendulum_model.h"
#include "render_options.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace veltaro::cli {

// What the window shows during a run at frame `frame` of the request's grid.
class RunFrames {
 public:
  explicit RunFrames(const RenderRequest& request);
  const QImage& draw(int64_t frame);

 private:
  const RenderRequest& request_;
  std::vector<model::TPendulum> row_;
  double scale_;
  scene::Canvas canvas_;
};

struct RenderOutcome {
  bool ok = false;
  QString error;       // why not, in one line
  int64_t frames = 0;  // written
  qint64 bytes = 0;    // of what was written
};

// Renders the request. `progress` hears of every frame written (frames done, of total); `stop`,
// once set, ends the render as a failure that leaves nothing behind.
RenderOutcome Render(const RenderRequest& request,
                     const std::function<void(int64_t, int64_t)>& progress,
                     const std::atomic<bool>& stop);

}  // namespace veltaro::cli
