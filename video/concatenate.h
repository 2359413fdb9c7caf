// SPDX-License-Identifier: MIT
// Joining video files made by the same encoder settings, one after another, into one file
// without encoding again, and the sound laid beside them: a long run is encoded in parts side by
// side, then joined.
#pragma once

#include "video_encoder.h"

#include <atomic>
#include <string>
#include <vector>

namespace veltaro::video {

// Writes the frames of `parts`, in order, to `path`, each part's times shifted to follow the last,
// and `sound`, if given, encoded beside them, the file saying `info` of itself. Every part must
// start with a key frame. Returns an empty string, or why it failed; `stop`, once set, ends it as
// a failure.
std::string Concatenate(const std::vector<std::string>& parts, const std::string& path,
                        VideoFormat format, const std::atomic<bool>& stop,
                        const SoundTrack* sound = nullptr, const FileInfo& info = {});

}  // namespace veltaro::video
