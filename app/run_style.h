// SPDX-License-Identifier: MIT
// How the window and the presenter view draw the player's frames: its swing, whether the frame
// shown is held, and its speed, with the label each view asks for.
#pragma once

#include "run_player.h"
#include "scene.h"

namespace veltaro::app {

inline scene::FrameStyle StyleOf(const RunPlayer& player, scene::TimeLabel label) {
  const RunPlayer::State state = player.state();
  const scene::Hold hold = state == RunPlayer::State::Paused    ? scene::Hold::Paused
                           : state == RunPlayer::State::Stopped ? scene::Hold::Stopped
                                                                : scene::Hold::Running;
  return {.label = label,
          .swing = player.swing(),
          .hold = hold,
          .speedShare = 1 << static_cast<int>(player.speed()),
          .scheme = player.brightRoom() ? scene::Scheme::BrightRoom : scene::Scheme::Design,
          .followRow = player.followRow()};
}

}  // namespace veltaro::app
