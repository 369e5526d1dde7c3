#pragma once
// Text attributes: ten signed 16-bit words that every font record carries,
// and one more block, the default block, that seeds every loaded font and
// takes a call's attributes when the call's font is refused.

#include <cstdint>

namespace chart {

// Which glyph row sits at the text position.
namespace vertical_alignment {
inline constexpr std::int16_t kTop = 0;
inline constexpr std::int16_t kMiddle = 1;    // glyph height / 2
inline constexpr std::int16_t kBaseline = 2;  // the font's ascent
inline constexpr std::int16_t kBottom = 3;    // glyph height - 1
}  // namespace vertical_alignment

// No background box behind the text.
inline constexpr std::int16_t kNoBackground = -1;
// A multiplier (or other text setting) that is not given: the font's own applies.
inline constexpr std::int16_t kTextNotGiven = -14232;

struct TextAttrs {
  std::int16_t vertical_alignment = vertical_alignment::kBaseline;
  // Extra pixels after every glyph along the direction of writing.
  std::int16_t spacing = 0;
  // Bitmap fonts: 0 upright, 1 a quarter turn counter-clockwise. Scalable
  // fonts: tenths of a degree.
  std::int16_t angle = 0;
  // Glyph colour, through the colour map.
  std::int16_t colour = 7;
  // Colour of a box behind the text; kNoBackground for none.
  std::int16_t background = kNoBackground;
  // 1 for bitmap fonts; percent for scalable fonts.
  std::int16_t x_multiplier = 1;
  std::int16_t y_multiplier = 1;
  // Carried, never used for drawing; a loaded font keeps its file's
  // underline thickness in the first.
  std::int16_t reserved1 = 1;
  std::int16_t reserved2 = 0;
  std::int16_t reserved3 = 7;

  bool operator==(const TextAttrs&) const = default;
};

// The default block's start values.
inline constexpr TextAttrs kDefaultTextAttrs{};

}  // namespace chart
