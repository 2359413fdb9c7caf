// SPDX-License-Identifier: MIT
// The cost of one run frame at the design size, beside the floor of only filling the picture.
#include "scene.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

const QSize kDesignSize(473, 315);

void FillOnly(benchmark::State& state) {
  Canvas canvas(kDesignSize);
  canvas.brush = kMaroon;
  for (auto _ : state) {
    canvas.fillRect(QRect(QPoint(0, 0), kDesignSize));
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(FillOnly);

void RunFrame(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  std::vector<TPendulum> row = BuildRow(count, 51);
  const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
  Canvas canvas(kDesignSize);
  ClearScene(canvas);
  double t = 0;
  for (auto _ : state) {
    DrawRunFrame(canvas, row, count, kDesignSize.width() / 2, scale, t);
    t = t < 239.0 ? t + 0.02 : 0.0;
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(RunFrame)->Arg(15)->Arg(20);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the label needs fonts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
