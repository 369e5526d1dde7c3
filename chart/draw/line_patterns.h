#pragma once
// Line patterns: 16-bit words applied from bit 15 (the first pixel of a line)
// down, repeating every 16 pixels; a 1 bit draws the pixel in the line colour,
// a 0 bit leaves it. FFFFh is solid. Pattern number 0 is solid; 1..10 are the
// table's, which G_LN_PAT can redefine.

#include <array>
#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

inline constexpr std::uint16_t kSolidLinePattern = 0xFFFF;
// The draw-flag bit that select_line_pattern returns for a patterned line.
inline constexpr std::uint16_t kLinePatternFlag = 0x0400;
inline constexpr int kLinePatternCount = 10;

struct LinePatterns {
  // Patterns 1..10, at index number - 1.
  std::array<std::uint16_t, kLinePatternCount> words{0x8888, 0xF0F0, 0xFCFC, 0xAAAA, 0xFAFA,
                                                     0xFFCC, 0xFCCC, 0xCCCC, 0xEEEE, 0x8000};
  // The pattern word of the current line pattern, loaded at every colour
  // resolution and used by line drawing.
  std::uint16_t line_pattern_word = kSolidLinePattern;
};

// Loads line_pattern_word for pattern `number` and returns the draw flags:
// 0 solid (line_pattern_word FFFFh); 1..10 the table's word and
// kLinePatternFlag; any other number leaves the word as it was and returns 0,
// so the line is drawn solid.
std::uint16_t select_line_pattern(Engine& engine, std::int16_t number);

// G_LN_PAT.
void register_line_pattern_functions(FunctionTable& table);

}  // namespace chart
