/*
 * Turns adapter colour values into 24-bit colours in two steps: the dac_ functions spread a
 * value's bits over 6-bit components, and dac_rgb widens those to 8 bits. The ega_ functions chain
 * the two, and standard_colour goes through the 200-line EGA form, so the brown exception is kept
 * in one place.
 */
#include "pc/video/display_colours.h"

namespace pc {
namespace {

// Two bits of one component (primary counts 2, secondary 1) in 6-bit DAC units.
constexpr std::uint8_t dac_level(bool primary, bool secondary) {
  return static_cast<std::uint8_t>((primary ? 42 : 0) + (secondary ? 21 : 0));
}

constexpr std::uint8_t to_8bit(std::uint8_t six) {
  // Repeating the top two bits at the bottom makes full scale reach 255: 21, 42 and 63 become 55h,
  // AAh and FFh.
  return static_cast<std::uint8_t>((six << 2) | (six >> 4));
}

bool bit(std::uint8_t value, int n) { return ((value >> n) & 1) != 0; }

}  // namespace

DacColour dac_enhanced_colour(std::uint8_t value) {
  return {dac_level(bit(value, 2), bit(value, 5)), dac_level(bit(value, 1), bit(value, 4)),
          dac_level(bit(value, 0), bit(value, 3))};
}

DacColour dac_cga_colour(std::uint8_t value) {
  const bool intensity = bit(value, 4);
  DacColour colour{dac_level(bit(value, 2), intensity), dac_level(bit(value, 1), intensity),
                   dac_level(bit(value, 0), intensity)};
  // The mask includes intensity, so 16h stays yellow; bits 3 and 5 are ignored.
  if ((value & 0x17) == 0x06) colour.g = 21;  // dark yellow shows brown
  return colour;
}

DacColour dac_mono_colour(std::uint8_t value) {
  const std::uint8_t level = dac_level(bit(value, 3), bit(value, 4));
  return {level, level, level};
}

Rgb dac_rgb(DacColour colour) {
  return {to_8bit(colour.r & 0x3F), to_8bit(colour.g & 0x3F), to_8bit(colour.b & 0x3F)};
}

Rgb standard_colour(std::uint8_t irgb) {
  // The intensity bit of an IRGB colour is bit 4 of a 200-line EGA value.
  return ega_cga_colour(static_cast<std::uint8_t>((irgb & 0x07) | ((irgb & 0x08) << 1)));
}

Rgb ega_enhanced_colour(std::uint8_t value) { return dac_rgb(dac_enhanced_colour(value)); }
Rgb ega_cga_colour(std::uint8_t value) { return dac_rgb(dac_cga_colour(value)); }
Rgb ega_mono_colour(std::uint8_t value) { return dac_rgb(dac_mono_colour(value)); }

Rgb grey_of(Rgb colour) {
  // The weights add up to 100 and the 50 rounds to nearest, so white gives 255 and the result fits
  // a byte.
  const int luminance = (30 * colour.r + 59 * colour.g + 11 * colour.b + 50) / 100;
  const auto level = static_cast<std::uint8_t>(luminance);
  return {level, level, level};
}

}  // namespace pc
