// SPDX-License-Identifier: MIT
// A run of the window played from its button to its end, as the benchmarks time it.
#pragma once

#include "run_player.h"

#include <QEventLoop>
#include <QPushButton>

// Clicks Start and returns once the run is over: at its end, or when something stops it.
inline void PlayRun(QPushButton& startBtn) {
  auto* player = startBtn.window()->findChild<veltaro::app::RunPlayer*>();
  QEventLoop loop;
  QObject::connect(player, &veltaro::app::RunPlayer::stateChanged, &loop, [&] {
    if (!player->inRun()) loop.quit();
  });
  startBtn.click();
  if (player->inRun()) loop.exec();
}
