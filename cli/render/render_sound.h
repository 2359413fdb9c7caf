// SPDX-License-Identifier: MIT
// The chimes beside a render's video: made a piece at a time as the encoder asks for them.
#pragma once

#include "chimes.h"
#include "render_options.h"
#include "video_encoder.h"

#include <optional>

namespace veltaro::cli {

class RenderSound {
 public:
  // The chimes of the request's stretch of the run, as long as its video; none unless it asks.
  explicit RenderSound(const RenderRequest& request);
  RenderSound(const RenderSound&) = delete;
  RenderSound& operator=(const RenderSound&) = delete;

  // The track for the encoder, or null for a silent render. Lives as long as this.
  const video::SoundTrack* track() const { return chimes_ ? &track_ : nullptr; }

 private:
  std::optional<model::ChimeTrack> chimes_;
  video::SoundTrack track_;
};

}  // namespace veltaro::cli
