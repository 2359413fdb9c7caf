// SPDX-License-Identifier: MIT
// The chimes beside a render's video.
#include "render_sound.h"

#include "frame_grid.h"
#include "pendulum_model.h"

#include <span>

namespace veltaro::cli {

namespace {

// The chimes of the request's stretch of the run, as long as its video.
model::ChimeTrack SoundOf(const RenderRequest& request) {
  const int64_t frames = request.lastFrame - request.firstFrame + 1;
  return {RowOf(request), model::FrameTimeS(request.firstFrame, request.stepS),
          request.stepS * request.fps, frames * model::kSoundRateHz / request.fps,
          request.style.swing};
}

}  // namespace

// A long track takes no memory to speak of: the encoder asks for a piece at a time.
RenderSound::RenderSound(const RenderRequest& request)
    : chimes_(request.sound ? std::optional(SoundOf(request)) : std::nullopt),
      track_{
          .samples = chimes_ ? chimes_->samples() : 0,
          .sampleRate = model::kSoundRateHz,
          .fill = [this](int64_t first, std::span<float> out) { chimes_->fill(first, out); },
      } {}

}  // namespace veltaro::cli
