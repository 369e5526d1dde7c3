#pragma once
// The BIOS keyboard buffer: keys as (character, scan code) pairs.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

namespace pc {

// One key as the BIOS delivers it. An extended key (arrows, F-keys) has
// character 0; a program reading characters then reads the scan code next.
struct KeyPress {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyPress&) const = default;
  std::uint16_t bios_word() const { return static_cast<std::uint16_t>(scan << 8 | ascii); }
};

class Keyboard {
 public:
  void push(KeyPress key) { queue_.push_back(key); }
  bool empty() const { return queue_.empty(); }
  std::size_t size() const { return queue_.size(); }
  std::optional<KeyPress> peek() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front();
  }
  KeyPress pop() {
    const KeyPress key = queue_.front();
    queue_.pop_front();
    return key;
  }
  void clear() { queue_.clear(); }

 private:
  std::deque<KeyPress> queue_;
};

// Keys by the names that key scripts use: Enter, Backspace, Esc, Tab, Up,
// Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F10.
struct NamedKey {
  std::string_view name;
  KeyPress key;
};
std::span<const NamedKey> named_keys();
std::optional<KeyPress> named_key(std::string_view name);

// A typed character (a code page 866 byte) with the scan code of its key on
// the PC keyboard; characters without a key of their own get scan code 0.
KeyPress key_for_char(std::uint8_t cp866);

}  // namespace pc
