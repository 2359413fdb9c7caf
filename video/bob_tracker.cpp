// SPDX-License-Identifier: MIT
// Finding the bobs of a filmed row, frame by frame.
#include "bob_tracker.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <system_error>

namespace veltaro::video {

namespace {

// The frames from which the still background and the lanes are learnt: five seconds at 30 a
// second, each bob through several swings.
constexpr size_t kLearnFrames = 150;
// A lane is covered when its usual difference from the background, across it, exceeds this many
// times its own usual level and this many levels of brightness a pixel across the lane.
constexpr double kCoveredShare = 2;
constexpr double kCoveredLevel = 4;
// The share of the picture at each edge where no lane is looked for.
constexpr double kEdgeShare = 0.02;
// Frames waiting for the tracker's thread: enough to even out the decoder's pace.
constexpr size_t kFramesQueued = 8;
// A bob is found where its lane differs from the background by this share of its strongest
// difference so far; less, and it is taken as hidden in that frame.
constexpr double kSeenShare = 0.25;
// A further peak is a lane of its own when the valleys with it are at most this many times as high
// as without it (or than a deep valley's share).
constexpr double kAnotherLane = 2;
constexpr double kDeepValley = 0.05;
// A lane's peak of motion below this share of the usual one is none.
constexpr double kWeakPeak = 0.3;
// A bob's size along the swing as a share of its lane's width.
constexpr double kBobShareOfLane = 0.6;

// A profile's strongest `count` peaks (fewer if it has fewer), in order, and how deep the valleys
// between them are: the lowest between two neighbours over the lower of the two, averaged; 1 for
// fewer than two peaks.
struct Peaks {
  std::vector<int> at;
  double valleyShare = 1;
};

Peaks PeaksOf(const std::vector<double>& profile, int count) {
  const auto n = static_cast<int>(profile.size());
  std::vector<int> maxima;
  for (int i = 1; i + 1 < n; ++i) {
    if (profile[i] > profile[i - 1] && profile[i] >= profile[i + 1]) maxima.push_back(i);
  }
  // The strongest first; a peak closer to a stronger one than a third of an even lane is its
  // shoulder.
  std::sort(maxima.begin(), maxima.end(), [&](int a, int b) { return profile[a] > profile[b]; });
  const int apart = std::max(2, n / (3 * std::max(count, 1)));
  Peaks peaks;
  for (const int i : maxima) {
    if (static_cast<int>(peaks.at.size()) == count) break;
    const bool shoulder = std::any_of(peaks.at.begin(), peaks.at.end(),
                                      [&](int p) { return std::abs(p - i) < apart; });
    if (!shoulder) peaks.at.push_back(i);
  }
  // A peak far weaker than the others is no bob but a shoulder, a string or the picture's noise.
  if (!peaks.at.empty()) {
    std::vector<double> heights;
    heights.reserve(peaks.at.size());
    for (const int i : peaks.at) heights.push_back(profile[static_cast<size_t>(i)]);
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    const double usual = *middle;
    std::erase_if(peaks.at,
                  [&](int i) { return profile[static_cast<size_t>(i)] < kWeakPeak * usual; });
  }
  std::sort(peaks.at.begin(), peaks.at.end());
  if (peaks.at.size() < 2) return peaks;
  double share = 0;
  for (size_t k = 0; k + 1 < peaks.at.size(); ++k) {
    const auto low =
        std::min_element(profile.begin() + peaks.at[k], profile.begin() + peaks.at[k + 1]);
    share += *low / std::max(1e-9, std::min(profile[peaks.at[k]], profile[peaks.at[k + 1]]));
  }
  peaks.valleyShare = share / static_cast<double>(peaks.at.size() - 1);
  return peaks;
}

// The lanes found when they are not the bobs asked for, without positions, to be shown.
void KeepLanes(const Peaks& lanes, Tracking& tracking) {
  tracking.tracks.reserve(tracking.tracks.size() + lanes.at.size());
  for (const int at : lanes.at) {
    BobTrack lane;
    lane.laneAt = at;
    tracking.tracks.push_back(std::move(lane));
  }
}

}  // namespace

BobTracker::BobTracker(int count) : count_(std::max(1, count)), frames_(kFramesQueued) {
  try {
    worker_ = std::thread([this] {
      while (const std::optional<LumaFrame> frame = frames_.pop()) takeOrDrop(*frame);
    });
  } catch (const std::system_error&) {
    onCallersThread_ = true;  // no thread to spare: the frames are tracked as they are added
  }
}

BobTracker::~BobTracker() {
  frames_.close();
  if (worker_.joinable()) worker_.join();
}

void BobTracker::add(const LumaFrame& frame) {
  if (onCallersThread_) {
    takeOrDrop(frame);
  } else {
    frames_.push(frame);
  }
}

void BobTracker::takeOrDrop(const LumaFrame& frame) {
  if (tracking_.outOfMemory) return;
  try {
    take(frame);
  } catch (const std::bad_alloc&) {
    runOutOfMemory();
  }
}

void BobTracker::runOutOfMemory() {
  // What was learnt is let go, so that the rest of the program has the memory to say so.
  learning_ = {};
  background_ = {};
  tracking_ = {};
  tracking_.outOfMemory = true;
  tracking_.error = "out of memory";
}

void BobTracker::take(const LumaFrame& frame) {
  if (!tracking_.error.empty()) return;
  if (background_.empty()) {
    if (!learning_.empty() &&
        (frame.width != learning_.front().width || frame.height != learning_.front().height)) {
      tracking_.error = "the clip's frames change size";
      learning_.clear();
      return;
    }
    learning_.push_back(frame);
    if (learning_.size() == kLearnFrames) learn();
    return;
  }
  track(frame);
}

Tracking BobTracker::finish() {
  frames_.close();
  if (worker_.joinable()) worker_.join();
  if (background_.empty() && tracking_.error.empty() && !learning_.empty()) {
    try {
      learn();
    } catch (const std::bad_alloc&) {
      runOutOfMemory();
    }
  }
  if (tracking_.error.empty() && learning_.empty() && background_.empty()) {
    tracking_.error = "the clip holds no frames";
  }
  return std::move(tracking_);
}

void BobTracker::learn() {
  width_ = learning_.front().width;
  height_ = learning_.front().height;
  const auto pixels = static_cast<size_t>(width_) * height_;
  // The background: each pixel's median, the bobs passing over any one of them for less than
  // half the time.
  background_.assign(pixels, 0);
  std::vector<uint8_t> values(learning_.size());
  for (size_t p = 0; p < pixels; ++p) {
    for (size_t f = 0; f < learning_.size(); ++f) values[f] = learning_[f].luma[p];
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    background_[p] = *middle;
  }
  // Where things move, summed along each axis: the lanes stand apart along the row's axis.
  std::vector<double> byRow(static_cast<size_t>(height_), 0);
  std::vector<double> byColumn(static_cast<size_t>(width_), 0);
  for (const LumaFrame& frame : learning_) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const size_t p = static_cast<size_t>(y) * width_ + x;
        const double moved = std::abs(frame.luma[p] - background_[p]);
        byRow[static_cast<size_t>(y)] += moved;
        byColumn[static_cast<size_t>(x)] += moved;
      }
    }
  }
  // The picture's noise moves everywhere alike: its level, the profile's low tenth, is no motion.
  // Nor is what flickers at the picture's very edges, where an encoder pads its blocks.
  for (std::vector<double>* profile : {&byRow, &byColumn}) {
    std::vector<double> sorted = *profile;
    const auto low = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 10);
    std::nth_element(sorted.begin(), low, sorted.end());
    const double level = *low;
    for (double& v : *profile) v = std::max(0.0, v - level);
    const auto edge =
        static_cast<std::ptrdiff_t>(kEdgeShare * static_cast<double>(profile->size()));
    std::fill(profile->begin(), profile->begin() + edge, 0.0);
    std::fill(profile->end() - edge, profile->end(), 0.0);
  }
  const Peaks rows = PeaksOf(byRow, count_);
  const Peaks columns = PeaksOf(byColumn, count_);
  // The lanes lie along the axis where the motion falls deepest between its peaks: between two
  // lanes it falls to nothing, between a swing's two ends (where a bob lingers) it does not. Too
  // many or too few bobs asked for leave that so.
  tracking_.rowAcrossPicture = columns.valleyShare < rows.valleyShare;
  const Peaks& lanes = tracking_.rowAcrossPicture ? columns : rows;
  if (static_cast<int>(lanes.at.size()) != count_) {
    KeepLanes(lanes, tracking_);
    tracking_.error =
        "found " + std::to_string(lanes.at.size()) + " bobs, not " + std::to_string(count_);
    learning_.clear();
    return;
  }
  // One lane more, standing as far apart as the others, is a bob not asked for.
  const Peaks more = PeaksOf(tracking_.rowAcrossPicture ? byColumn : byRow, count_ + 1);
  if (static_cast<int>(more.at.size()) == count_ + 1 &&
      more.valleyShare < kAnotherLane * std::max(lanes.valleyShare, kDeepValley)) {
    tracking_.error = "found more bobs than " + std::to_string(count_);
    KeepLanes(more, tracking_);
    learning_.clear();
    return;
  }
  const int across = tracking_.rowAcrossPicture ? width_ : height_;
  // Each lane reaches half way to its neighbours, the end ones as far out again.
  laneEdges_.clear();
  for (int k = 0; k <= count_; ++k) {
    int edge = 0;
    if (count_ == 1) {
      edge = k == 0 ? 0 : across;
    } else if (k == 0) {
      edge = lanes.at[0] - (lanes.at[1] - lanes.at[0]) / 2;
    } else if (k == count_) {
      edge = lanes.at[count_ - 1] + (lanes.at[count_ - 1] - lanes.at[count_ - 2]) / 2 + 1;
    } else {
      edge = (lanes.at[k - 1] + lanes.at[k] + 1) / 2;
    }
    laneEdges_.push_back(std::clamp(edge, 0, across));
  }
  tracking_.tracks.assign(static_cast<size_t>(count_), {});
  strongest_.assign(static_cast<size_t>(count_), 0);
  // Each lane's middle to a fraction of a pixel: the top of the parabola through its peak.
  const std::vector<double>& profile = tracking_.rowAcrossPicture ? byColumn : byRow;
  for (int k = 0; k < count_; ++k) {
    const auto at = static_cast<size_t>(lanes.at[k]);
    const double before = profile[at - 1];
    const double after = profile[at + 1];
    const double curve = before - 2 * profile[at] + after;
    const double offset = curve < 0 ? std::clamp(0.5 * (before - after) / curve, -0.5, 0.5) : 0;
    tracking_.tracks[k].laneAt = lanes.at[k] + offset;
  }
  // The learnt frames tracked too; their lanes' usual levels are the lanes' own, against which a
  // lane is later seen covered.
  typicalUsual_.assign(static_cast<size_t>(count_), INFINITY);
  lighter_.assign(static_cast<size_t>(count_), 0);
  learntUsuals_.assign(static_cast<size_t>(count_), {});
  std::vector<LumaFrame> learnt = std::move(learning_);
  learning_.clear();
  for (const LumaFrame& frame : learnt) track(frame);
  for (int k = 0; k < count_; ++k) {
    std::vector<double>& usuals = learntUsuals_[static_cast<size_t>(k)];
    if (usuals.empty()) continue;
    const auto middle = usuals.begin() + static_cast<std::ptrdiff_t>(usuals.size() / 2);
    std::nth_element(usuals.begin(), middle, usuals.end());
    typicalUsual_[static_cast<size_t>(k)] = *middle;
  }
  learntUsuals_.clear();
}

// Each lane's difference from the background, summed across it, along the swing; the bob is the
// strongest run of it a bob long, its place the centre of that run's weight above the lane's
// usual level.
void BobTracker::track(const LumaFrame& frame) {
  if (frame.width != width_ || frame.height != height_) {
    tracking_.error = "the clip's frames change size";
    return;
  }
  const bool acrossPicture = tracking_.rowAcrossPicture;
  const int along = acrossPicture ? height_ : width_;
  std::vector<double> profile(static_cast<size_t>(along));
  std::vector<double> sorted;
  for (int k = 0; k < count_; ++k) {
    std::fill(profile.begin(), profile.end(), 0);
    for (int a = laneEdges_[k]; a < laneEdges_[k + 1]; ++a) {
      for (int s = 0; s < along; ++s) {
        const size_t p = acrossPicture ? static_cast<size_t>(s) * width_ + a
                                       : static_cast<size_t>(a) * width_ + s;
        profile[static_cast<size_t>(s)] += std::abs(frame.luma[p] - background_[p]);
      }
    }
    sorted = profile;
    std::nth_element(sorted.begin(), sorted.begin() + along / 2, sorted.end());
    const double usual = sorted[static_cast<size_t>(along / 2)];
    const int bob =
        std::max(3, static_cast<int>(kBobShareOfLane * (laneEdges_[k + 1] - laneEdges_[k])));
    // The strongest window a bob long.
    double sum = std::accumulate(profile.begin(), profile.begin() + std::min(bob, along), 0.0);
    double best = sum;
    int bestAt = 0;
    for (int s = bob; s < along; ++s) {
      sum += profile[static_cast<size_t>(s)] - profile[static_cast<size_t>(s - bob)];
      if (sum > best) {
        best = sum;
        bestAt = s - bob + 1;
      }
    }
    double weight = 0;
    double moment = 0;
    for (int s = std::max(0, bestAt - bob / 2); s < std::min(along, bestAt + bob + bob / 2); ++s) {
      const double w = std::max(0.0, profile[static_cast<size_t>(s)] - usual);
      weight += w;
      moment += w * s;
    }
    const auto lane = static_cast<size_t>(k);
    // Whether what was found is lighter than the background or darker: a lane's bob is always the
    // one or the other.
    double signedSum = 0;
    for (int a = laneEdges_[k]; a < laneEdges_[k + 1]; ++a) {
      for (int s = std::max(0, bestAt); s < std::min(along, bestAt + bob); ++s) {
        const size_t p = acrossPicture ? static_cast<size_t>(s) * width_ + a
                                       : static_cast<size_t>(a) * width_ + s;
        signedSum += frame.luma[p] - background_[p];
      }
    }
    if (learntUsuals_.size() == static_cast<size_t>(count_)) {
      learntUsuals_[lane].push_back(usual);
      lighter_[lane] += signedSum;
    }
    BobTrack& trackOf = tracking_.tracks[lane];
    const double strength = best - usual * bob;
    if (!(weight > 0) || strength < kSeenShare * strongest_[lane]) continue;
    // Hidden: the whole lane unlike its background, something in front of it.
    const int laneWidth = laneEdges_[k + 1] - laneEdges_[k];
    if (usual > kCoveredShare * typicalUsual_[lane] + kCoveredLevel * laneWidth) continue;
    // Hidden too: a difference of the other sign, the background's own light or dark showing
    // where a cover took the bob's place.
    if (learntUsuals_.empty() && signedSum * lighter_[lane] <= 0) continue;
    strongest_[static_cast<size_t>(k)] = std::max(strongest_[static_cast<size_t>(k)], strength);
    trackOf.timesS.push_back(frame.timeS);
    trackOf.positions.push_back(moment / weight);
  }
}

}  // namespace veltaro::video
