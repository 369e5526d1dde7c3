#include "sim/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace sim {
namespace {

// Right-aligns UTF-8 text, counting characters rather than bytes.
std::string pad_left(std::string text, int width) {
  std::size_t characters = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
  }
  if (characters < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - characters, ' ');
  }
  return text;
}

// Skips leading blanks and an optional sign; returns whether it was "-".
bool take_sign(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return false;
  const char first = text.front();
  if (first != '-' && first != '+') return false;
  text.remove_prefix(1);
  return first == '-';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);  // halves away from zero
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (rounded <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

std::string FormatInt(long value, int width) {
  return pad_left(std::to_string(value), width);
}

std::string FormatFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return pad_left(std::string(kOverflowText), width);
  if (value == 0) value = 0;  // a negative zero prints without its sign
  // printf rounds an exact tie to even; a tie at `decimals` decimals is exactly
  // an odd multiple of 2^-(decimals+1), so step off it away from zero.
  const double scaled = std::ldexp(value, decimals + 1);
  if (std::fabs(scaled) < 0x1p53 && scaled == std::trunc(scaled) && std::fmod(scaled, 2) != 0) {
    value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
  }
  // The longest fixed-point double: 309 integer digits, a sign and a point.
  decimals = std::clamp(decimals, 0, 20);
  std::array<char, 340> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::fixed, decimals);
  std::string text(digits.data(), error == std::errc() ? end : digits.data());
  return pad_left(std::move(text), width);
}

std::string FormatFixedInField(double value, int width, int decimals) {
  std::string text = FormatFixed(value, width, decimals);
  if (text.size() > static_cast<std::size_t>(width)) {  // a finite value's text is ASCII
    return pad_left(std::string(kOverflowText), width);
  }
  return text;
}

std::string FormatReal(double value) {
  return FormatFixed(value, 10, 5);
}

std::optional<double> ParseReal(std::string_view text) {
  const bool negative = take_sign(text);
  int digits = 0;
  int points = 0;
  for (const char c : text) {
    if (is_digit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  const bool negative = take_sign(text);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace sim
