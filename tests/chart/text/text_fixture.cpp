/*
 * Turns glyphs drawn as rows of '#' into font data, and turns a decoded screen back into such rows
 * or into a bounding box, so that tests can state input and result as plain pictures. bitmap_font
 * fills a FontFile, whose bytes() then lays out the file; picture and lit_bounds both rely on
 * lit() to tell a drawn pixel from a default-coloured one.
 */
#include "tests/chart/text/text_fixture.h"

namespace chart::testing {

FontFile bitmap_font(std::uint16_t first, const std::vector<std::vector<std::string>>& glyphs) {
  FontFile font;
  font.first = first;
  font.last = static_cast<std::uint16_t>(first + glyphs.size() - 1);
  font.glyph_height = static_cast<std::uint16_t>(glyphs.empty() ? 0 : glyphs[0].size());
  std::uint16_t column = 0;
  for (const auto& glyph : glyphs) {
    font.index.push_back(column);
    column = static_cast<std::uint16_t>(column + (glyph.empty() ? 0 : glyph[0].size()));
  }
  // The extra entry closes the last glyph, so a width is the difference of two neighbours: one
  // glyph of 19 columns gives 0 and 19.
  font.index.push_back(column);
  // Rounds up to whole bytes: 19 columns take (19 + 7) / 8 = 3 bytes a row.
  font.strip_bytes = static_cast<std::uint16_t>((column + 7) / 8);
  font.data.assign(static_cast<std::size_t>(font.strip_bytes) * font.glyph_height, 0);
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    for (std::size_t row = 0; row < glyphs[g].size(); ++row) {
      for (std::size_t x = 0; x < glyphs[g][row].size(); ++x) {
        if (glyphs[g][row][x] != '#') continue;
        const std::size_t bit = font.index[g] + x;
        // The leftmost pixel is the top bit: column 10 sets 0x80 >> 2 = 0x20 in byte 1 of its row.
        font.data[row * font.strip_bytes + bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
      }
    }
  }
  return font;
}

std::vector<std::string> picture(const pc::Image& image, int x, int y, int width, int height) {
  std::vector<std::string> rows;
  for (int r = 0; r < height; ++r) {
    std::string row;
    for (int c = 0; c < width; ++c) {
      const int px = x + c, py = y + r;
      // The range checks come first, so lit() is not asked for a pixel outside the image.
      const bool on = px >= 0 && py >= 0 && px < image.width && py < image.height && lit(image, px, py);
      row += on ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

std::array<int, 4> lit_bounds(const pc::Image& image) {
  std::array<int, 4> bounds{-1, -1, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!lit(image, x, y)) continue;
      if (bounds[0] < 0 || x < bounds[0]) bounds[0] = x;
      // Rows run downward, so the first lit row is the top and the last one seen is the bottom.
      if (bounds[1] < 0) bounds[1] = y;
      if (x > bounds[2]) bounds[2] = x;
      bounds[3] = y;
    }
  }
  return bounds;
}

}  // namespace chart::testing
