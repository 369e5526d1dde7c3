#pragma once
// Fill patterns 2..10 (0 is no fill, 1 solid), SET_FILL and DEF_FL_PAT.
// Row r of a pattern fills the screen rows y with y mod rows = r, byte b of a
// row the columns with (x / 8) mod bytes_per_row = b: patterns are aligned to
// the screen, not to the shape.

#include <array>
#include <cstdint>
#include <span>

namespace chart {

class Engine;
class FunctionTable;

inline constexpr std::int16_t kNoFill = 0;
inline constexpr std::int16_t kSolidFill = 1;
inline constexpr std::int16_t kFirstFillPattern = 2;
inline constexpr std::int16_t kLastFillPattern = 10;

struct FillPattern {
  std::array<std::uint8_t, 2> stored{0, 0};  // kept for DEF_FL_PAT, used by no drawing
  std::uint8_t bytes_per_row = 1;
  std::uint8_t rows = 8;
  std::array<std::uint8_t, 8> row_bytes{};  // most significant bit the leftmost pixel
};

struct FillPatterns {
  // Patterns 2..10 at index pattern - 2.
  std::array<FillPattern, 9> records{{
      {{0, 0}, 1, 8, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
      {{0, 0}, 1, 8, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
      {{0, 0}, 1, 8, {0x80, 0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41}},
      {{0, 0}, 1, 8, {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}},
      {{0, 0}, 1, 8, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}},
      {{0, 0}, 1, 8, {0x88, 0x55, 0x22, 0x55, 0x88, 0x55, 0x22, 0x55}},
      {{0, 0}, 1, 8, {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},
      {{0, 0}, 1, 8, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}},
      {{0, 0}, 1, 8, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}},
  }};
  // The current pattern, set by select_fill_pattern: its record's index
  // (pattern - 2) and geometry.
  std::uint8_t current = 0;
  std::uint8_t bytes_per_row = 1;
  std::uint8_t rows = 8;
};

FillPattern& fill_pattern_record(Engine& engine, std::int16_t pattern);  // pattern 2..10

// The fill flag of a pattern number: 0 gives 0, 1 draw_flag::kSolidFill,
// 2..10 draw_flag::kPatternFill (after making it the current pattern), any
// other number 0.
std::uint16_t select_fill_pattern(Engine& engine, std::int16_t pattern);

// The bytes of the current pattern's row for screen row y (y mod rows).
std::span<const std::uint8_t> current_pattern_row(Engine& engine, std::int16_t y);

// SET_FILL, DEF_FL_PAT.
void register_fill_functions(FunctionTable& table);

}  // namespace chart
