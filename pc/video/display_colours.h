#pragma once
// How the displays turn the adapters' colour values into light: the CGA's
// sixteen colours, the EGA's 6-bit values on an enhanced display (rgbRGB)
// and in the CGA interpretation of 200-line modes, monochrome levels, and the
// VGA DAC's 6-bit components.

#include <array>
#include <cstdint>

#include "pc/video/image.h"

namespace pc {

// A 6-bit DAC entry.
struct DacColour {
  std::uint8_t r = 0, g = 0, b = 0;  // 0..63
  bool operator==(const DacColour&) const = default;
};

// The sixteen colours of a colour display: bit 0 blue, 1 green, 2 red,
// 3 intensity; colour 6 shows brown (half green), as colour monitors do.
Rgb standard_colour(std::uint8_t irgb);

// An EGA value on an enhanced display in a 350-line mode: bits 0-2 blue,
// green and red at two thirds, bits 3-5 the same at one third.
Rgb ega_enhanced_colour(std::uint8_t value);

// An EGA value in a 200-line mode (a CGA-type display, or the enhanced
// display in its compatible setting): bits 0-2 colour, bit 4 intensity.
Rgb ega_cga_colour(std::uint8_t value);

// An EGA value on a monochrome display: bit 3 video, bit 4 intensity.
Rgb ega_mono_colour(std::uint8_t value);

// Monochrome levels of the MDA and the Hercules card.
inline constexpr Rgb kMonoBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kMonoNormal{0xAA, 0xAA, 0xAA};
inline constexpr Rgb kMonoBright{0xFF, 0xFF, 0xFF};
// The monochrome pictures' palette, in that order.
inline constexpr std::uint8_t kMonoBlackIndex = 0;
inline constexpr std::uint8_t kMonoNormalIndex = 1;
inline constexpr std::uint8_t kMonoBrightIndex = 2;
inline constexpr std::array<Rgb, 3> kMonochromePalette{kMonoBlack, kMonoNormal, kMonoBright};
// A black picture in the monochrome palette.
inline IndexedImage monochrome_picture(int width, int height) {
  return {width, height, {kMonochromePalette.begin(), kMonochromePalette.end()}};
}

Rgb dac_rgb(DacColour colour);
// What a monochrome analog display shows of a colour: its luminance.
Rgb grey_of(Rgb colour);

// The DAC contents the video BIOS loads: the same colours as the EGA values
// in each interpretation, so that palette values mean the same on a VGA.
DacColour dac_enhanced_colour(std::uint8_t value);
DacColour dac_cga_colour(std::uint8_t value);
DacColour dac_mono_colour(std::uint8_t value);

}  // namespace pc
