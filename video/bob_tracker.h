// SPDX-License-Identifier: MIT
// Finding the bobs of a row filmed from below or from above, frame by frame: each swings along a
// lane of its own across the row, lighter or darker than what is behind it. Positions are in
// pixels of the frames given, times in seconds.
#pragma once

#include "bounded_queue.h"
#include "video_decoder.h"

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace veltaro::video {

// One bob's lane and where the bob was along it, frame by frame.
struct BobTrack {
  double laneAt = 0;  // the lane's middle across the row (along the row axis)
  std::vector<double> timesS;
  std::vector<double> positions;  // along the swing, in pixels
};

struct Tracking {
  bool rowAcrossPicture = false;  // the row runs left to right, so that the bobs swing up and down
  // In their lanes' order along the row axis; when fewer were found than asked, the lanes found,
  // without positions.
  std::vector<BobTrack> tracks;
  std::string error;         // why fewer bobs than asked were found, if they were
  bool outOfMemory = false;  // the tracking stopped for want of memory (error says so too)
};

// Tracks on a thread of its own, so that the frames are found while the next are decoded (or,
// where no thread can start, on the caller's, as the frames are added).
class BobTracker {
 public:
  // Looks for `count` bobs.
  explicit BobTracker(int count);
  ~BobTracker();
  BobTracker(const BobTracker&) = delete;
  BobTracker& operator=(const BobTracker&) = delete;

  // Takes the clip's frames in order, all of one size.
  void add(const LumaFrame& frame);
  // The tracks, once the last frame is in.
  Tracking finish();

 private:
  // Takes a frame, or, once memory ran short, lets it go.
  void takeOrDrop(const LumaFrame& frame);
  // Memory ran short: what was learnt goes, and the tracking says why it stopped.
  void runOutOfMemory();
  void take(const LumaFrame& frame);
  void learn();
  void track(const LumaFrame& frame);

  int count_;
  std::vector<LumaFrame> learning_;  // the first frames, from which the background and lanes come
  std::vector<uint8_t> background_;  // each pixel's median over the frames learnt from
  int width_ = 0;
  int height_ = 0;
  Tracking tracking_;
  std::vector<int> laneEdges_;     // count + 1 edges along the row axis
  std::vector<double> strongest_;  // each lane's strongest bob so far
  // Each lane's usual difference from the background over the frames learnt from, and while they
  // are tracked, those differences.
  std::vector<double> typicalUsual_;
  std::vector<std::vector<double>> learntUsuals_;
  // Each lane's bob's difference from the background, summed over the frames learnt from: above
  // 0 for a bob lighter than what is behind it.
  std::vector<double> lighter_;
  BoundedQueue<LumaFrame> frames_;  // from add() to the thread
  std::thread worker_;
  bool onCallersThread_ = false;  // no thread could start: add() tracks each frame itself
};

}  // namespace veltaro::video
