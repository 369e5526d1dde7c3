#include "pc/machine/speaker.h"

namespace pc {

void Speaker::write_port61(std::uint8_t value, std::uint64_t now_ns) {
  port61_ = value;
  // Only the directly driven speaker is modelled: data bit set, timer gate closed.
  const bool level = (value & 0x02) != 0 && (value & 0x01) == 0;
  if (level == level_) return;
  level_ = level;
  tones_.edge({now_ns, level});
  if (keep_edges_) edges_.push_back({now_ns, level});
}

void Speaker::take_edges(std::vector<SpeakerEdge>& into) {
  into.insert(into.end(), edges_.begin(), edges_.end());
  edges_.clear();
}

}  // namespace pc
