#pragma once
// The speaker cone's movements turned into sound: a PCM stream that follows
// each edge at its virtual time, so tones keep their pitch, length and duty
// cycle.

#include <cstdint>
#include <span>
#include <vector>

#include "pc/machine/speaker.h"

namespace pc::frontend {

class SpeakerSound {
 public:
  explicit SpeakerSound(int sample_rate) : sample_rate_(sample_rate) {}

  // Appends the samples (mono, -1..1) from where the last call ended up to
  // virtual time `until_ns`, with `new_edges` (those since the last call)
  // added to the edges not yet played. Returns whether they are all silence.
  // Each sample is the share of its period the cone was out, so edges
  // between samples keep their timing; a high-pass filter lets a cone held
  // out fall silent, as a speaker does. Played edges are dropped.
  bool render(std::span<const SpeakerEdge> new_edges, std::uint64_t until_ns,
              std::vector<float>& out);

  // The virtual time the samples rendered so far reach.
  std::uint64_t rendered_until_ns() const { return sample_time(samples_); }

 private:
  std::uint64_t sample_time(std::uint64_t index) const;

  int sample_rate_;
  std::uint64_t samples_ = 0;  // samples rendered since virtual time 0
  std::vector<SpeakerEdge> edges_;  // not yet played
  std::size_t next_edge_ = 0;       // into edges_, during a render
  bool high_ = false;
  float last_input_ = 0;
  float last_output_ = 0;
};

}  // namespace pc::frontend
