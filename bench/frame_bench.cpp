// SPDX-License-Identifier: MIT
// The cost of one run frame and of a start pose at the design size, each beside the floor of only
// filling the same picture: counters fill_us and x_fill (the frame's time over the fill's); and of
// a frame full screen, in each view, as a lesson shows it, beside a fill of the screen.
// Args: pendulums, device pixels per pixel; for the full screen, the view and the screen's height.
#include "frame_grid.h"
#include "scene.h"
#include "view_frame.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

using namespace veltaro::model;
using namespace veltaro::scene;

namespace {

const QSize kDesignSize(kDrawingWidthPx, kDrawingHeightPx);

// Two shades, so that every fill is a whole fill: the canvas skips what a fill would not change.
const QColor kShades[] = {kMaroon, QColor(127, 0, 0)};

// Microseconds one fill of the whole picture takes, the best of a few rounds.
double FillMicroseconds(qreal ratio) {
  constexpr int kRounds = 5;
  constexpr int kFillsPerRound = 400;
  Canvas canvas(kDesignSize, ratio);
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFillsPerRound; ++i) {
      canvas.brush = kShades[i % 2];
      canvas.fillRect(QRect(QPoint(0, 0), kDesignSize));
      benchmark::DoNotOptimize(canvas.image().constBits());
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / kFillsPerRound);
  }
  return best;
}

void Report(benchmark::State& state, double fillUs) {
  state.counters["fill_us"] = fillUs;
  state.counters["x_fill"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * fillUs * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // kIsRate|kInvert gives seconds per iteration over fill seconds per iteration.
}

void FillOnly(benchmark::State& state) {
  const auto ratio = static_cast<qreal>(state.range(0));
  Canvas canvas(kDesignSize, ratio);
  int i = 0;
  for (auto _ : state) {
    canvas.brush = kShades[i++ % 2];
    canvas.fillRect(QRect(QPoint(0, 0), kDesignSize));
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(FillOnly)->Arg(1)->Arg(2);

void RunFrame(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const auto ratio = static_cast<qreal>(state.range(1));
  const double fillUs = FillMicroseconds(ratio);
  std::vector<TPendulum> row = BuildRow(count, 51);
  const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
  Canvas canvas(kDesignSize, ratio);
  ClearScene(canvas);
  double t = 0;
  for (auto _ : state) {
    DrawRunFrame(canvas, row, count, kDesignSize.width() / 2, scale, t);
    t = t < 239.0 ? t + 0.02 : 0.0;
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  Report(state, fillUs);
}
BENCHMARK(RunFrame)->Args({15, 1})->Args({20, 1})->Args({15, 2})->Args({20, 2});

void StartPose(benchmark::State& state) {
  const auto ratio = static_cast<qreal>(state.range(0));
  const double fillUs = FillMicroseconds(ratio);
  std::vector<TPendulum> row = BuildRow(15, 51);
  const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
  Canvas canvas(kDesignSize, ratio);
  for (auto _ : state) {
    ClearScene(canvas);
    DrawStartPose(canvas, row, kDesignSize.width() / 2, scale);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  Report(state, fillUs);
}
BENCHMARK(StartPose)->Arg(1)->Arg(2);

// Microseconds one fill of a whole picture of `sizePx` takes, the best of a few rounds.
double ScreenFillMicroseconds(QSize sizePx) {
  QImage picture(sizePx, QImage::Format_RGB32);
  constexpr int kRounds = 5;
  constexpr int kFillsPerRound = 40;
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFillsPerRound; ++i) {
      picture.fill(kShades[i % 2]);
      benchmark::DoNotOptimize(picture.constBits());
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / kFillsPerRound);
  }
  return best;
}

// A frame full screen, 16:9, each pendulum followed in its colour and the curve from above drawn:
// what the presenter view draws before it repaints the part that changed.
void FullScreenFrame(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  const auto heightPx = static_cast<int>(state.range(1));
  const QSize sizePx(heightPx * 16 / 9, heightPx);
  const double fillUs = ScreenFillMicroseconds(sizePx);
  std::vector<TPendulum> row = BuildRow(15, 51);
  ViewFrame frame(view, sizePx);
  FrameStyle style;
  style.label = TimeLabel::WithUnit;
  style.followRow = true;
  const auto frames = static_cast<int64_t>(std::llround(kRunLengthS / kTimeStepS));
  int64_t k = 0;
  for (auto _ : state) {
    frame.draw(row, 15, k, kTimeStepS, style);
    k = (k + 1) % frames;
    benchmark::ClobberMemory();
  }
  Report(state, fillUs);
}
BENCHMARK(FullScreenFrame)
    ->ArgNames({"view", "height"})
    ->ArgsProduct({{static_cast<int>(View::End), static_cast<int>(View::Top),
                    static_cast<int>(View::Both)},
                   {1080, 2160}});

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the label needs fonts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
