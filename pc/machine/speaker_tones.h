#pragma once
// Tones told from the speaker cone's edges as they come: consecutive cycles
// of one period (within 2%) make one tone. Only the last few tones and the
// count of all are kept, so a program that beeps for ever stays in bounded
// memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

class ToneTracker {
 public:
  static constexpr std::size_t kKeptTones = 16;

  void edge(SpeakerEdge edge);
  // Every tone since the start, the one still sounding included.
  std::uint64_t count() const;
  // The last tones (at most kKeptTones), oldest first; the one still
  // sounding ends with its last cycle.
  std::vector<Tone> recent() const;

 private:
  // The cycles of the tone under way; count 0 when there is none.
  struct Run {
    std::uint64_t first_period = 0;
    std::uint64_t total_period = 0;
    std::uint64_t total_high = 0;
    std::uint64_t count = 0;
    std::uint64_t start_ns = 0;
  };
  void cycle(std::uint64_t rise, std::uint64_t fall, std::uint64_t period);
  void finish(const Run& run);
  // The tone under way as it would stand if the cone moved no more.
  Run ended_run() const;

  std::optional<std::uint64_t> rise_;  // of the cycle whose next rise has not come
  std::optional<std::uint64_t> fall_;
  Run run_;
  std::array<Tone, kKeptTones> finished_{};  // a ring of the last finished tones
  std::uint64_t finished_count_ = 0;
};

}  // namespace pc
