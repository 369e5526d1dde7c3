#pragma once
// The virtual clock: every wait of a program advances it instead of sleeping.

#include <cstdint>

namespace pc {

// How long one iteration of a tight counting loop takes on the virtual PC.
inline constexpr std::uint64_t kBusyLoopIterationNs = 1000;
// How long a port read takes: one bus cycle, so that polling loops see time pass.
inline constexpr std::uint64_t kPortReadNs = 1000;

class VirtualClock {
 public:
  std::uint64_t now_ns() const { return now_ns_; }
  void advance(std::uint64_t ns) { now_ns_ += ns; }

 private:
  std::uint64_t now_ns_ = 0;
};

}  // namespace pc
