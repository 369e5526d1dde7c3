#pragma once
// The PC speaker, driven directly through port 61h and timed on the virtual clock.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

// The speaker cone moved to `high` at `time_ns` (virtual time).
struct SpeakerEdge {
  std::uint64_t time_ns = 0;
  bool high = false;
};

// A run of equal square-wave cycles.
struct Tone {
  double frequency_hz = 0;
  double duration_ms = 0;
  double duty = 0;  // share of each period the cone is high
  std::uint64_t start_ns = 0;
};

class Speaker {
 public:
  // Port 61h: bit 0 gates timer 2 onto the speaker, bit 1 is the speaker data.
  // With the gate closed, bit 1 alone moves the cone.
  void write_port61(std::uint8_t value, std::uint64_t now_ns);
  std::uint8_t port61() const { return port61_; }

  const std::vector<SpeakerEdge>& edges() const { return edges_; }
  // The tones the edges form: consecutive cycles of one period (within 2%)
  // make one tone.
  std::vector<Tone> tones() const;

 private:
  std::uint8_t port61_ = 0;
  bool level_ = false;
  std::vector<SpeakerEdge> edges_;
};

}  // namespace pc
