// The chart engine's raster driver in the VGA's 640x480x16 mode: a block fill
// of the whole screen, and ten thousand Bresenham lines through the line
// stepper, each inside the write-mode-2 bracket as the drawing layer does.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "chart/chart.h"

namespace {

struct VgaEngine {
  VgaEngine() : engine(machine, runtime) { chart::set_mode_class(engine, chart::mode_class::kVga); }
  pc::Machine machine;
  chart::host::Runtime runtime;
  chart::Engine engine;
};

void BM_RasterFillFullScreen(benchmark::State& state) {
  VgaEngine vga;
  std::uint16_t colour = 0;
  for (auto _ : state) {
    chart::PlanarWriteBracket bracket(vga.engine);
    chart::raster_fill(vga.engine, 0, 0, 640, colour, 480);
    colour = static_cast<std::uint16_t>((colour + 1) & 15);
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_RasterFillFullScreen)->Unit(benchmark::kMillisecond);

// A line as the line drawing layer hands it to the stepper.
struct SteppedLine {
  std::int16_t x, y;
  std::int16_t error, step_when_negative, step_when_not_negative;
  std::uint16_t direction, count;
  bool steep;
};

std::vector<SteppedLine> random_lines(std::size_t count) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> xs(0, 639), ys(0, 479);
  std::vector<SteppedLine> lines;
  while (lines.size() < count) {
    int x1 = xs(random), y1 = ys(random), x2 = xs(random), y2 = ys(random);
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    // Step along the major axis in the positive direction.
    if (steep ? y1 > y2 : x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int major = steep ? y2 - y1 : x2 - x1;
    const int minor = steep ? x2 - x1 : y2 - y1;
    const int delta = std::abs(minor);
    lines.push_back({static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                     static_cast<std::int16_t>(2 * delta - major), static_cast<std::int16_t>(2 * delta),
                     static_cast<std::int16_t>(2 * delta - 2 * major),
                     static_cast<std::uint16_t>(minor < 0 ? chart::kMinorBackward : chart::kMinorForward),
                     static_cast<std::uint16_t>(major + 1), steep});
  }
  return lines;
}

void BM_LineStepper10000Lines(benchmark::State& state) {
  VgaEngine vga;
  const std::vector<SteppedLine> lines = random_lines(10'000);
  std::int64_t pixels = 0;
  for (auto _ : state) {
    std::uint16_t colour = 1;
    for (const SteppedLine& line : lines) {
      chart::PlanarWriteBracket bracket(vga.engine);
      chart::line_stepper(vga.engine, line.x, line.y, colour, line.error, line.step_when_negative,
                          line.step_when_not_negative, line.direction, line.count, line.steep,
                          0xFFFF, 0);
      colour = static_cast<std::uint16_t>((colour % 15) + 1);
      pixels += line.count;
    }
  }
  state.SetItemsProcessed(pixels);
  state.counters["lines"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10'000,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LineStepper10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
