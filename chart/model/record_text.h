#pragma once
// The zero-terminated text fields of the chart records.

#include <array>
#include <cstddef>
#include <string_view>

namespace chart {

// The text of a field: up to its first zero byte, never past the field.
template <std::size_t N>
std::string_view record_text(const std::array<char, N>& field) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return {field.data(), length};
}

// Stores a text of at most N - 1 bytes with its zero byte; a longer text is
// refused and the field keeps what it holds.
template <std::size_t N>
bool set_record_text(std::array<char, N>& field, std::string_view text) {
  if (text.size() > N - 1) return false;
  field.fill('\0');
  text.copy(field.data(), text.size());
  return true;
}

}  // namespace chart
