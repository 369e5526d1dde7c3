#include <algorithm>
#include <cstdint>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"
#include "chart/text/glyph_source.h"
#include "chart/text/text_background.h"

namespace chart {
namespace {

// The cell width of a font: for a proportional font whose range holds the
// reference character, that character's width (the font's cell width when
// the character has no width, which would give no cells); else the font's
// cell width.
int cell_width_of(Engine& engine, const FontRecord& font) {
  const std::int16_t reference = engine.text.cell_grid.reference_char;
  if (font.fixed_width == 0 && !font.scalable() && reference >= 0 && reference <= 255 &&
      font.holds(static_cast<std::uint16_t>(reference))) {
    const int width = glyph_width(engine, font, static_cast<std::uint8_t>(reference));
    if (width > 0) return width;
  }
  return font.cell_width;
}

// Computes the grid of a font in the current mode and stores it. A font
// without a positive cell size (or a cell wider than a 16-bit pixel count)
// has a grid of no cells.
void compute_grid(Engine& engine, const FontRecord& font, std::int16_t column) {
  CellGrid& grid = engine.text.cell_grid;
  const DriverState& driver = engine.display.driver;
  const int width = cell_width_of(engine, font);
  const int height = font.glyph_height;
  grid.cell_width = static_cast<std::int16_t>(std::min(width, static_cast<int>(INT16_MAX)));
  grid.cell_height = static_cast<std::int16_t>(height);
  if (width <= 0 || height <= 0 || width > INT16_MAX) {
    grid.columns = grid.rows = 0;
    return;
  }
  const int columns = (driver.device_width - column * width) / width + column;
  grid.columns = static_cast<std::int16_t>(std::clamp(columns, 0, 0x7FFF));
  grid.rows = static_cast<std::int16_t>(driver.device_height / height);
}

// The glyph colour of character-cell text: the colour itself, as the colour
// byte in the four-colour layout.
std::uint16_t cell_glyph_colour(Engine& engine, std::int16_t colour) {
  const std::uint8_t format = format_of(engine.display.driver);
  if (format == pixel_format_code::kTwoBit) return colour_byte(format, static_cast<std::uint16_t>(colour));
  return static_cast<std::uint16_t>(colour);
}

void draw_cells(Engine& engine, const FontRecord& font, std::int16_t row, std::int16_t column,
                std::uint16_t colour, std::string_view text, std::int32_t length) {
  const CellGrid& grid = engine.text.cell_grid;
  const DriverState& driver = engine.display.driver;
  // A stroke font has no bit strip to copy glyphs from: its cells stay empty.
  if (font.scalable()) return;
  const std::uint16_t row_offset = scanline_start(engine, static_cast<std::int16_t>(row * grid.cell_height));
  const PlanarWriteBracket bracket(engine);
  int k = 0;
  for (std::int32_t i = 0; i < length && i < static_cast<std::int32_t>(text.size()); ++i) {
    const auto c = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
    if (c == 0) break;
    const auto glyph = locate_glyph(engine, font, c);
    if (!glyph) continue;  // outside the font: no cell used
    int x = (column + k) * grid.cell_width;
    ++k;
    if (font.fixed_width == 0) x = std::max(x + (grid.cell_width - glyph->width) / 2, 0);
    if (c == ' ' || glyph->width == 0) continue;
    const GlyphBits bits = copy_glyph(engine, *glyph);
    // A glyph wider than its cell is cut at the screen's right edge rather
    // than wrapping into the next pixel row.
    const int width = std::min(bits.width, driver.device_width - x);
    if (width <= 0) continue;
    blit_glyph(engine, row_offset, static_cast<std::int16_t>(x), colour, bits.first_column, width,
               bits.height, bits.stride, bits.bytes);
  }
}

}  // namespace

std::uint16_t scanline_start(Engine& engine, std::int16_t y) {
  return row_start(engine.display.driver, y);
}

std::int32_t cell_text(Engine& engine, std::int16_t row, std::int16_t column, std::int16_t font,
                       std::int16_t colour, std::int16_t background, std::string_view text,
                       std::int32_t length, CellTextMode mode) {
  ensure_rom_fonts(engine);
  const FontRecord* record = font_slot(engine, font, errors::kFontSlotCellText);
  if (!record) return 0;
  compute_grid(engine, *record, column);
  const CellGrid& grid = engine.text.cell_grid;
  if (mode == CellTextMode::grid) return grid.rows * 256 + grid.columns;
  if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) return 0;

  length = std::max(length, 0);
  const std::int32_t cut = std::min(length, static_cast<std::int32_t>(grid.columns - column));
  TextBox& box = engine.text.state.box;
  const std::int32_t left = column * grid.cell_width;
  const std::int32_t top = row * grid.cell_height;
  box.left = saturate_to_int16(left);
  box.top = saturate_to_int16(top);
  box.right = saturate_to_int16(left + grid.cell_width * length - 1);
  box.bottom = saturate_to_int16(top + record->glyph_height - 1);
  if (mode == CellTextMode::measure) return 0;

  if (background >= 0) draw_text_background(engine, box, background);
  draw_cells(engine, *record, row, column, cell_glyph_colour(engine, colour), text, cut);
  return cut;
}

}  // namespace chart
