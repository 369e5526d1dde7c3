#pragma once
// The 80x25 text of the MDA and the Hercules card: 9x14 cells (720x350) with
// the 8x14 glyphs and the monochrome attributes.

#include <cstdint>
#include <span>

#include "pc/video/crtc.h"
#include "pc/video/image.h"
#include "pc/video/screen.h"

namespace pc {

// Text memory as the card decodes it: offsets wrap with `mask`.
struct MonochromeTextMemory {
  std::span<const std::uint8_t> bytes;
  std::uint32_t start = 0;  // offset of the top-left cell
  std::uint32_t mask = 0x0FFF;
};

inline constexpr int kMonochromeTextWidth = 720;
inline constexpr int kMonochromeTextHeight = 350;

// Paints the cells into a picture with kMonochromePalette.
void render_monochrome_text(const MonochromeTextMemory& memory, bool blink, IndexedImage& image);
TextScreen monochrome_text_cells(const MonochromeTextMemory& memory, const Crtc& crtc);

}  // namespace pc
