#pragma once
// Test helpers: keys for the virtual keyboard from a key script, and the rows
// of the colour text screen read straight from text memory.

#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "pc/frontend/frontend.h"

namespace text_memory {

// Queues the keys of a key script ("<Enter>", "<Backspace>", characters).
inline void push_keys(pc::Machine& machine, std::string_view script) {
  const auto parsed = pc::frontend::parse_key_script(script);
  ASSERT_TRUE(std::holds_alternative<pc::frontend::KeyScript>(parsed)) << script;
  for (const auto& item : std::get<pc::frontend::KeyScript>(parsed).items) {
    if (const auto* key = std::get_if<pc::KeyPress>(&item)) machine.keyboard().push(*key);
  }
}

// Row `row` (counted from 1) of the 80x25 screen at B800h, as UTF-8.
inline std::string row_text(pc::Machine& machine, int row) {
  std::string cp866;
  for (int column = 0; column < 80; ++column) {
    cp866 += static_cast<char>(
        machine.read8(0xB800, static_cast<std::uint16_t>(((row - 1) * 80 + column) * 2)));
  }
  return pc::cp866_to_utf8(cp866);
}

inline std::uint8_t attribute_at(pc::Machine& machine, int column, int row) {
  return machine.read8(0xB800, static_cast<std::uint16_t>(((row - 1) * 80 + column - 1) * 2 + 1));
}

// `text` at `column` (counted from 1) in a row of blanks 80 wide.
inline std::string at_column(int column, const std::string& text) {
  std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  std::size_t characters = 0;
  for (const char byte : row) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return row + std::string(characters < 80 ? 80 - characters : 0, ' ');
}

}  // namespace text_memory
