// SPDX-License-Identifier: MIT
// A render's frames encoded in parts, each on a thread of its own, and joined into one file.
#pragma once

#include "pending_file.h"
#include "render_options.h"
#include "video_encoder.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace veltaro::cli {

// Encodes the request's frames in `partCount` parts, each on `threads` threads, joined into
// `file` with `sound` beside them, if given. Returns why not, or empty; `threadsShort` tells
// whether a thread could not start.
QString EncodeInParts(const RenderRequest& request, const PendingFile& file, int partCount,
                      int threads, const video::SoundTrack* sound,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>& stop, bool& threadsShort);

}  // namespace veltaro::cli
