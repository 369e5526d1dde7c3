/*
 * Logs changes of the speaker level with their times and later recovers tones from that log.
 * write_port61 adds an edge only when the level flips; tones pairs edges into cycles, then merges
 * neighbouring cycles of similar period.
 */
#include "pc/speaker.h"

#include <cmath>

namespace pc {

void Speaker::write_port61(std::uint8_t value, std::uint64_t now_ns) {
  port61_ = value;
  // Only the directly driven speaker is modelled: data bit set, timer gate closed.
  const bool level = (value & 0x02) != 0 && (value & 0x01) == 0;
  if (level == level_) return;
  level_ = level;
  edges_.push_back({now_ns, level});
}

std::vector<Tone> Speaker::tones() const {
  struct Cycle {
    std::uint64_t rise, fall;
    std::uint64_t period;  // 0 for the last cycle, which has no next rise
  };
  std::vector<Cycle> cycles;
  for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
    if (!edges_[i].high || edges_[i + 1].high) continue;
    const std::uint64_t rise = edges_[i].time_ns;
    const std::uint64_t fall = edges_[i + 1].time_ns;
    // A period runs from rise to rise: edges at 0, 400 and 1000 ns give 400 high and period 1000.
    const std::uint64_t period = i + 2 < edges_.size() ? edges_[i + 2].time_ns - rise : 0;
    cycles.push_back({rise, fall, period});
  }

  std::vector<Tone> tones;
  std::size_t i = 0;
  while (i < cycles.size()) {
    const std::uint64_t first_period = cycles[i].period;
    std::uint64_t total_period = 0;
    std::uint64_t total_high = 0;
    std::size_t count = 0;
    std::size_t j = i;
    for (; j < cycles.size(); ++j) {
      // The last cycle borrows the group's first period, so it still counts towards its tone.
      const std::uint64_t period = cycles[j].period != 0 ? cycles[j].period : first_period;
      if (period == 0) break;
      // Comparing with the first period, not the previous one, splits a slow glide once it drifts
      // beyond 2%.
      if (std::fabs(static_cast<double>(period) - static_cast<double>(first_period)) >
          0.02 * static_cast<double>(first_period)) {
        break;
      }
      total_period += period;
      total_high += cycles[j].fall - cycles[j].rise;
      ++count;
    }
    if (count == 0) {  // a lone pulse
      ++i;
      continue;
    }
    const double mean_period = static_cast<double>(total_period) / static_cast<double>(count);
    // Ten 1 ms cycles, each high for 0.4 ms, give 1000 Hz, 10 ms and a duty of 0.4.
    tones.push_back({1e9 / mean_period, static_cast<double>(total_period) / 1e6,
                     static_cast<double>(total_high) / static_cast<double>(total_period),
                     cycles[i].rise});
    i = j;
  }
  return tones;
}

}  // namespace pc
