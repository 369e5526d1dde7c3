// The display's hot paths: decoding a whole 16-colour VGA screen (into
// palette numbers for a snapshot, into RGB for the window), and the chart
// engine's way of writing pixels (bit mask, latch read, colour write).
#include <benchmark/benchmark.h>

#include "pc/pc.h"

namespace {

void set_mode(pc::Machine& machine, std::uint8_t mode) {
  pc::Regs regs;
  regs.ax = mode;
  machine.interrupt(0x10, regs);
}

// A screen of every plane byte different, so no row decodes like its neighbour.
void fill_mode12_screen(pc::Machine& machine) {
  set_mode(machine, 0x12);
  machine.out8(0x3C4, 2);
  for (std::uint8_t plane = 0; plane < 4; ++plane) {
    machine.out8(0x3C5, static_cast<std::uint8_t>(1 << plane));
    for (std::uint32_t offset = 0; offset < 80 * 480; ++offset) {
      machine.write8(0xA000, static_cast<std::uint16_t>(offset),
                     static_cast<std::uint8_t>(offset * (plane + 3) + plane));
    }
  }
  machine.out8(0x3C5, 0x0F);
}

// Decoding that screen again and again with `decode`.
template <class Decode>
void decode_screen_repeatedly(benchmark::State& state, Decode decode) {
  pc::Machine machine;
  fill_mode12_screen(machine);
  for (auto _ : state) {
    const auto picture = decode(machine, pc::Screen::primary);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}

// Into palette numbers, as a snapshot takes it.
void BM_DecodeMode12Screen(benchmark::State& state) {
  decode_screen_repeatedly(state, pc::decode_screen);
}
BENCHMARK(BM_DecodeMode12Screen)->Unit(benchmark::kMicrosecond);

// Into RGB, as the window shows it.
void BM_RenderMode12ScreenRgb(benchmark::State& state) {
  decode_screen_repeatedly(state, pc::render_screen);
}
BENCHMARK(BM_RenderMode12ScreenRgb)->Unit(benchmark::kMicrosecond);

void BM_WriteMode2Pixels(benchmark::State& state) {
  constexpr int kPixels = 1'000'000;
  pc::Machine machine;
  set_mode(machine, 0x12);
  machine.out8(0x3CE, 5);
  machine.out8(0x3CF, 2);
  machine.out8(0x3CE, 8);
  for (auto _ : state) {
    for (int i = 0; i < kPixels; ++i) {
      const int x = i % 640;
      const int y = (i / 640) % 480;
      const auto offset = static_cast<std::uint16_t>(y * 80 + x / 8);
      machine.out8(0x3CF, static_cast<std::uint8_t>(0x80 >> (x & 7)));
      machine.read8(0xA000, offset);
      machine.write8(0xA000, offset, static_cast<std::uint8_t>(i & 0x0F));
    }
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_WriteMode2Pixels)->Unit(benchmark::kMillisecond);

}  // namespace
