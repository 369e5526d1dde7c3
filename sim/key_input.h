#pragma once
// Keys without echo, one character at a time, through the BIOS keyboard
// service: an extended key reads as 0 and then its scan code.

#include <cstdint>
#include <optional>

namespace pc {
class Machine;
}

namespace sim {

inline constexpr std::uint8_t kEnterKey = 13;
inline constexpr std::uint8_t kBackspaceKey = 8;
inline constexpr std::uint8_t kUpScan = 'H';
inline constexpr std::uint8_t kDownScan = 'P';

class KeyInput {
 public:
  explicit KeyInput(pc::Machine& machine) : machine_(machine) {}

  // Waits for a key: its character, or 0 for an extended key whose scan code
  // the next call returns.
  std::uint8_t ReadKey();
  // Whether a key is waiting, without taking it.
  bool KeyPressed();

 private:
  pc::Machine& machine_;
  std::optional<std::uint8_t> pending_scan_;
};

}  // namespace sim
