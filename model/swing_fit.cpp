// SPDX-License-Identifier: MIT
// The period of a real pendulum from the track of its bob.
#include "swing_fit.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace veltaro::model {

namespace {

// The unknowns of the swing: centre, a, b (the phase's cosine and sine parts), the angular
// frequency and the rate at which the amplitude dies away.
constexpr int kUnknowns = 5;
constexpr int kW = 3;
constexpr int kDecay = 4;

// The search: a tenth of the guess either side, in steps of an eighth of the frequency the clip
// tells apart, so that no minimum of the misfit falls between two steps.
constexpr double kSearchShare = 0.1;
constexpr double kStepsPerResolvedFrequency = 8;
constexpr int kNewtonRounds = 30;
constexpr double kMinPeriods = 3;
// A fitted swing narrower than this many times the scatter about it is no swing.
constexpr double kMinAmplitudeOverScatter = 3;

template <int N>
using Matrix = std::array<std::array<double, N>, N>;
template <int N>
using Vector = std::array<double, N>;

// Inverts a matrix by Gauss-Jordan elimination with partial pivoting; false when it is singular.
template <int N>
bool Invert(Matrix<N>& m) {
  Matrix<N> inverse{};
  for (int i = 0; i < N; ++i) inverse[i][i] = 1;
  for (int col = 0; col < N; ++col) {
    int pivot = col;
    for (int row = col + 1; row < N; ++row) {
      if (std::abs(m[row][col]) > std::abs(m[pivot][col])) pivot = row;
    }
    if (!(std::abs(m[pivot][col]) > 0)) return false;
    std::swap(m[col], m[pivot]);
    std::swap(inverse[col], inverse[pivot]);
    const double scale = 1 / m[col][col];
    for (int k = 0; k < N; ++k) {
      m[col][k] *= scale;
      inverse[col][k] *= scale;
    }
    for (int row = 0; row < N; ++row) {
      if (row == col || m[row][col] == 0) continue;
      const double factor = m[row][col];
      for (int k = 0; k < N; ++k) {
        m[row][k] -= factor * m[col][k];
        inverse[row][k] -= factor * inverse[col][k];
      }
    }
  }
  m = inverse;
  return true;
}

// The normal equations of a least-squares fit, and its misfit (the sum of squared residuals).
template <int N>
struct Normal {
  Matrix<N> jtj{};
  Vector<N> jtr{};
  double misfit = 0;
  void add(const Vector<N>& row, double residual) {
    for (int i = 0; i < N; ++i) {
      jtr[i] += row[i] * residual;
      for (int j = 0; j < N; ++j) jtj[i][j] += row[i] * row[j];
    }
    misfit += residual * residual;
  }
};

// The best undamped swing at angular frequency w (centre, a, b), and its misfit; times taken from
// `middle`.
std::pair<Vector<3>, double> FitAt(std::span<const TrackPoint> track, double middle, double w) {
  Normal<3> normal;
  for (const TrackPoint& point : track) {
    const double tau = point.tS - middle;
    normal.add({1, std::cos(w * tau), std::sin(w * tau)}, point.x);
  }
  Vector<3> p{};
  if (!Invert<3>(normal.jtj)) return {p, INFINITY};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) p[i] += normal.jtj[i][j] * normal.jtr[j];
  }
  double misfit = 0;
  for (const TrackPoint& point : track) {
    const double tau = point.tS - middle;
    const double r = point.x - (p[0] + p[1] * std::cos(w * tau) + p[2] * std::sin(w * tau));
    misfit += r * r;
  }
  return {p, misfit};
}

// The swing x = centre + e^(-decay tau) (a cos(w tau) + b sin(w tau)): its residuals' normal
// equations at p, the Jacobian's rows those of each unknown.
Normal<kUnknowns> Linearised(std::span<const TrackPoint> track, double middle,
                             const Vector<kUnknowns>& p) {
  const auto [centre, a, b, w, decay] = p;
  Normal<kUnknowns> normal;
  for (const TrackPoint& point : track) {
    const double tau = point.tS - middle;
    const double envelope = std::exp(-decay * tau);
    const double c = std::cos(w * tau);
    const double s = std::sin(w * tau);
    const double swing = envelope * (a * c + b * s);
    normal.add({1, envelope * c, envelope * s, tau * envelope * (b * c - a * s), -tau * swing},
               point.x - centre - swing);
  }
  return normal;
}

}  // namespace

std::optional<SwingFit> FitSwing(std::span<const TrackPoint> track, double guessS) {
  if (track.size() < size_t{2} * kUnknowns || !(guessS > 0)) return std::nullopt;
  const double first = track.front().tS;
  const double last = track.back().tS;
  const double spanS = last - first;
  if (!(spanS >= kMinPeriods * guessS)) return std::nullopt;
  const double middle = (first + last) / 2;

  // The coarse search for the frequency, the swing undamped; a slow decay moves its best step
  // by much less than a step.
  const double guessW = 2 * std::numbers::pi / guessS;
  const double stepW = 2 * std::numbers::pi / spanS / kStepsPerResolvedFrequency;
  Vector<kUnknowns> p{};
  double bestMisfit = INFINITY;
  for (double w = guessW * (1 - kSearchShare); w <= guessW * (1 + kSearchShare); w += stepW) {
    if (const auto [linear, misfit] = FitAt(track, middle, w); misfit < bestMisfit) {
      bestMisfit = misfit;
      p = {linear[0], linear[1], linear[2], w, 0};
    }
  }
  if (!std::isfinite(bestMisfit)) return std::nullopt;

  // Then Gauss-Newton on every unknown, the decay with them, until a step changes nothing.
  Normal<kUnknowns> normal = Linearised(track, middle, p);
  for (int round = 0; round < kNewtonRounds; ++round) {
    Matrix<kUnknowns> inverse = normal.jtj;
    if (!Invert<kUnknowns>(inverse)) return std::nullopt;
    Vector<kUnknowns> next = p;
    for (int i = 0; i < kUnknowns; ++i) {
      for (int j = 0; j < kUnknowns; ++j) next[i] += inverse[i][j] * normal.jtr[j];
    }
    Normal<kUnknowns> there = Linearised(track, middle, next);
    if (!(there.misfit <= normal.misfit)) break;
    const bool settled = there.misfit > normal.misfit * (1 - 1e-12);
    p = next;
    normal = there;
    if (settled) break;
  }

  // The frequency's uncertainty: the fit's covariance, the scatter standing in for the noise.
  Matrix<kUnknowns> covariance = normal.jtj;
  if (!Invert<kUnknowns>(covariance)) return std::nullopt;
  const auto n = static_cast<double>(track.size());
  const double scatter2 = normal.misfit / (n - kUnknowns);
  const double w = p[kW];
  const double sigmaW = std::sqrt(scatter2 * covariance[kW][kW]);
  if (!std::isfinite(sigmaW)) return std::nullopt;  // a fit too ill-conditioned to say
  const auto amplitudeAt = [&](double tS) {
    return std::hypot(p[1], p[2]) * std::exp(-p[kDecay] * (tS - middle));
  };
  SwingFit result{
      .periodS = 2 * std::numbers::pi / w,
      .periodUncertaintyS = 2 * std::numbers::pi * sigmaW / (w * w),
      .centre = p[0],
      .startAmplitude = amplitudeAt(first),
      .endAmplitude = amplitudeAt(last),
      .residualRms = std::sqrt(normal.misfit / n),
  };
  if (!(std::min(result.startAmplitude, result.endAmplitude) >
        kMinAmplitudeOverScatter * result.residualRms)) {
    return std::nullopt;
  }
  return result;
}

}  // namespace veltaro::model
