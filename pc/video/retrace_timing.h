#pragma once
// When a display is in its retraces, on the virtual clock: status registers
// read these so that polling loops see the beam move.

#include <cstdint>

namespace pc {

struct RetraceTiming {
  std::uint64_t frame_ns;
  std::uint64_t vertical_retrace_ns;
  std::uint64_t line_ns;
  std::uint64_t horizontal_blank_ns;

  bool vertical_retrace(std::uint64_t now_ns) const {
    return now_ns % frame_ns < vertical_retrace_ns;
  }
  bool horizontal_blank(std::uint64_t now_ns) const {
    return now_ns % line_ns < horizontal_blank_ns;
  }
};

// 60 frames and 15.7 kHz lines (CGA and EGA colour displays).
inline constexpr RetraceTiming kColourDisplayTiming{16'666'667, 1'000'000, 63'600, 12'000};
// 70 frames and 31.5 kHz lines (VGA).
inline constexpr RetraceTiming kVgaDisplayTiming{14'285'714, 800'000, 31'800, 6'000};
// 50 frames and 18.4 kHz lines (monochrome displays).
inline constexpr RetraceTiming kMonoDisplayTiming{20'000'000, 1'250'000, 54'300, 10'000};

}  // namespace pc
