#include "pc/frontend/window_run/speaker_sound.h"

#include <cmath>

namespace pc::frontend {
namespace {

constexpr float kVolume = 0.3f;
// The high-pass filter's pole: a time constant of some 40 ms, below any tone.
constexpr float kHighPass = 0.9995f;
constexpr float kSilence = 1e-4f;
constexpr std::uint64_t kNsPerSecond = 1'000'000'000;

}  // namespace

std::uint64_t SpeakerSound::sample_time(std::uint64_t index) const {
  const auto rate = static_cast<std::uint64_t>(sample_rate_);
  // Split so that the product cannot overflow however long the program runs.
  return index / rate * kNsPerSecond + index % rate * kNsPerSecond / rate;
}

bool SpeakerSound::render(std::span<const SpeakerEdge> new_edges, std::uint64_t until_ns,
                          std::vector<float>& out) {
  edges_.insert(edges_.end(), new_edges.begin(), new_edges.end());
  const std::span<const SpeakerEdge> edges = edges_;
  next_edge_ = 0;
  bool silent = true;
  while (sample_time(samples_ + 1) <= until_ns) {
    const std::uint64_t start = sample_time(samples_);
    const std::uint64_t end = sample_time(samples_ + 1);
    const bool quiet_input = next_edge_ >= edges.size() || edges[next_edge_].time_ns >= end;
    if (quiet_input && std::fabs(last_output_) < kSilence) {
      // Nothing moves and the filter has settled: the rest up to the next edge is silence.
      std::uint64_t stop = samples_ + 1;
      const std::uint64_t limit = next_edge_ < edges.size() ? edges[next_edge_].time_ns : until_ns;
      while (sample_time(stop + 1) <= until_ns && sample_time(stop + 1) <= limit) ++stop;
      out.insert(out.end(), stop - samples_, 0.0f);
      samples_ = stop;
      last_output_ = 0;
      last_input_ = high_ ? kVolume : 0.0f;
      continue;
    }
    // The share of [start, end) the cone spent out.
    std::uint64_t high_ns = 0;
    std::uint64_t t = start;
    while (next_edge_ < edges.size() && edges[next_edge_].time_ns < end) {
      const std::uint64_t edge = std::max(edges[next_edge_].time_ns, start);
      if (high_) high_ns += edge - t;
      t = edge;
      high_ = edges[next_edge_].high;
      ++next_edge_;
    }
    if (high_) high_ns += end - t;
    const float input = kVolume * static_cast<float>(high_ns) / static_cast<float>(end - start);
    const float output = input - last_input_ + kHighPass * last_output_;
    last_input_ = input;
    last_output_ = output;
    out.push_back(output);
    ++samples_;
    if (std::fabs(output) >= kSilence) silent = false;
  }
  edges_.erase(edges_.begin(), edges_.begin() + static_cast<std::ptrdiff_t>(next_edge_));
  return silent;
}

}  // namespace pc::frontend
