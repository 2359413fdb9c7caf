// SPDX-License-Identifier: MIT
// Rendering a run into its file: the frames encoded in parts side by side and joined, written
// beside the output, which they replace only when complete.
#pragma once

#include "render_options.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace veltaro::cli {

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
