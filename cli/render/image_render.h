// SPDX-License-Identifier: MIT
// A render to a PNG, or to a sequence of them, each file checked whole before it takes its name,
// and a sequence's files their names only once all are written.
#pragma once

#include "renderer.h"

namespace veltaro::cli {

RenderOutcome RenderImages(const RenderRequest& request,
                           const std::function<void(int64_t, int64_t)>& progress,
                           const std::atomic<bool>& stop);

}  // namespace veltaro::cli
