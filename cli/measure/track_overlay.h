// SPDX-License-Identifier: MIT
// A picture to check a measurement by: what was tracked, drawn over a frame of the clip.
#pragma once

#include "bob_tracker.h"
#include "row_measure.h"
#include "video_decoder.h"

#include <QImage>

namespace veltaro::cli {

// The frame in grey with each lane's bob drawn where it was seen, time running across the lane so
// that the swing shows as it died away, its rest place ringed and its pendulum's number beside it.
// Without `row` (the bobs were not all found), the lanes found, numbered in their order.
QImage TrackOverlay(const video::LumaFrame& frame, const video::Tracking& tracking,
                    const model::RowMeasure* row);

}  // namespace veltaro::cli
