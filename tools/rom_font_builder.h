#pragma once
// Builds the three ROM glyph tables in code page 866 from the console fonts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/psf_font.h"

namespace font_gen {

inline constexpr std::array<int, 3> kRomFontHeights = {8, 14, 16};

struct RomFontTables {
  // 256 glyphs each, in the order of kRomFontHeights.
  std::array<std::vector<std::uint8_t>, 3> glyphs;
};

// A glyph that its own size lacked and took from another size.
struct DerivedGlyph {
  std::uint8_t code;
  char32_t ch;
  int height;
  int from_height;
};

struct BuildReport {
  std::vector<DerivedGlyph> derived;
  // Characters no size has, and what stands in for them.
  std::vector<std::string> warnings;
};

// fonts are the 8x8, 8x14 and 8x16 fonts, in that order. Throws FontError
// when not even the last-resort '?' can be drawn.
RomFontTables build_rom_font_tables(const std::array<const PsfFont*, 3>& fonts,
                                    BuildReport& report);

}  // namespace font_gen
