#include "chart/text/text_render.h"

#include <algorithm>
#include <span>
#include <utility>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"
#include "chart/text/glyph_source.h"
#include "chart/text/scaled_text.h"
#include "chart/text/text_background.h"

namespace chart {
namespace {

// The bytes of the text that count: at most `count`, up to a zero byte.
std::string_view counted(std::string_view text, std::int32_t count) {
  const std::size_t limit = count > 0 ? static_cast<std::size_t>(count) : 0;
  text = text.substr(0, std::min(limit, text.size()));
  return text.substr(0, text.find('\0'));
}

// The glyph row that a vertical alignment puts at the text position; any
// other value counts as the bottom row.
int alignment_row(const FontRecord& font) {
  switch (font.attrs.vertical_alignment) {
    case vertical_alignment::kTop: return 0;
    case vertical_alignment::kMiddle: return font.glyph_height / 2;
    case vertical_alignment::kBaseline: return font.ascent;
    default: return font.glyph_height - 1;
  }
}

// A one-bit bitmap and where on the screen its top-left pixel goes.
struct PlacedBitmap {
  std::span<const std::uint8_t> bytes;  // from the first row
  int stride = 0;
  int first_column = 0;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

// Draws a bitmap cut to the clip rectangle; nothing when nothing is left.
void blit_clipped(Engine& engine, PlacedBitmap bitmap, std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  if (bitmap.x < driver.clip_left) {
    const int cut = driver.clip_left - bitmap.x;
    bitmap.first_column += cut;
    bitmap.width -= cut;
    bitmap.x = driver.clip_left;
  }
  bitmap.width = std::min(bitmap.width, driver.max_x - bitmap.x + 1);
  if (bitmap.y < driver.clip_top) {
    const int cut = driver.clip_top - bitmap.y;
    const std::size_t skip = std::min(bitmap.bytes.size(), static_cast<std::size_t>(cut) * static_cast<std::size_t>(bitmap.stride));
    bitmap.bytes = bitmap.bytes.subspan(skip);
    bitmap.height -= cut;
    bitmap.y = driver.clip_top;
  }
  bitmap.height = std::min(bitmap.height, driver.max_y - bitmap.y + 1);
  if (bitmap.width <= 0 || bitmap.height <= 0) return;
  blit_glyph(engine, scanline_start(engine, static_cast<std::int16_t>(bitmap.y)),
             static_cast<std::int16_t>(bitmap.x), colour, bitmap.first_column, bitmap.width,
             bitmap.height, bitmap.stride, bitmap.bytes);
}

// The work buffer for turned glyphs: the size the turning needs for the
// widest glyph of the font, at least ((glyph height + 7) / 8) x (cell width
// + 1) + 100 bytes.
std::uint32_t turn_buffer_size(Engine& engine, const FontRecord& font) {
  int widest = font.cell_width;
  for (std::uint32_t c = font.first_char; c <= std::min<std::uint32_t>(font.last_char, 255); ++c) {
    widest = std::max(widest, glyph_width(engine, font, static_cast<std::uint8_t>(c)));
  }
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(std::max<int>(font.glyph_height, 0)) + 7) / 8;
  const std::uint32_t needed = row_bytes * 8u * ((static_cast<std::uint32_t>(widest) + 14u) / 8u);
  const std::uint32_t least = row_bytes * (static_cast<std::uint32_t>(std::max(font.cell_width, std::int16_t{0})) + 1u) + 100u;
  return std::max(needed, least);
}

// One pass over the text: advances the extent and, when drawing, draws each
// glyph at (start x + extent x, start y + extent y).
struct GlyphPass {
  Engine& engine;
  const FontRecord& font;
  bool drawing = false;
  bool turned = false;
  int start_x = 0;
  int start_y = 0;
  std::uint16_t colour = 0;
  std::span<std::uint8_t> turn_buffer{};

  void draw(const GlyphBits& bits, int x, int y) const {
    if (!turned) {
      blit_clipped(engine, {bits.bytes, bits.stride, bits.first_column, bits.width, bits.height, x, y},
                   colour);
      return;
    }
    // Turned a quarter turn counter-clockwise: the glyph's byte columns
    // become rows of the buffer, the first column at the bottom; the glyph
    // starts below the rows made from the bits after its last column.
    const int row_bytes = (bits.height + 7) / 8;
    const int rows = bits.stride * 8;
    if (static_cast<std::size_t>(row_bytes * rows) > turn_buffer.size()) return;
    (*engine.text.state.turning_routines)[text_direction::kRightward](
        bits.bytes, bits.stride, bits.height, bits.stride, turn_buffer, row_bytes, rows);
    const int first_row = rows - 1 - (bits.first_column + bits.width - 1);
    const auto from = turn_buffer.subspan(static_cast<std::size_t>(first_row * row_bytes));
    blit_clipped(engine, {from, row_bytes, 0, bits.height, bits.width, x, y}, colour);
  }

  void run(std::string_view text) {
    TextState& state = engine.text.state;
    const int spacing = font.attrs.spacing;
    int extent_x = 0;
    int extent_y = 0;
    for (const char byte : text) {
      const auto c = static_cast<std::uint8_t>(byte);
      const auto glyph = locate_glyph(engine, font, c);
      if (!glyph) continue;
      const int drawn_width = turned ? font.glyph_height : glyph->width;
      const int drawn_height = turned ? glyph->width : font.glyph_height;
      if (state.direction == text_direction::kUpward) extent_y -= drawn_height + spacing;
      if (state.direction == text_direction::kLeftward) extent_x -= drawn_width + spacing;
      if (drawing && glyph->width > 0 && font.glyph_height > 0) {
        draw(copy_glyph(engine, *glyph), start_x + extent_x, start_y + extent_y);
      }
      if (state.direction == text_direction::kRightward) extent_x += drawn_width + spacing;
      if (state.direction == text_direction::kDownward) extent_y += drawn_height + spacing;
    }
    state.extent_x = saturate_to_int16(extent_x);
    state.extent_y = saturate_to_int16(extent_y);
  }
};

// The pixels [start, start + extent) along one axis as two ordered edges: a
// negative extent covers the pixels before the start.
std::pair<int, int> span_of(int start, int extent) {
  return extent >= 0 ? std::pair{start, start + extent - 1} : std::pair{start + extent, start - 1};
}

int draw_bitmap_text(Engine& engine, std::string_view text) {
  TextState& state = engine.text.state;
  const FontRecord& font = state.current.header;
  // Measure first: justification and the background box need the extent,
  // and the text box is always this text's.
  // Bitmap angles other than a quarter turn draw upright.
  const bool turned = font.attrs.angle == 1;
  state.draw_flag = 0;
  GlyphPass{engine, font, false, turned}.run(text);
  state.draw_flag = 1;
  const int measured_x = state.extent_x;
  const int measured_y = state.extent_y;
  if (measured_x + measured_y == 0) return 1;

  int start_x = state.position.x;
  int start_y = state.position.y;
  bool shifted_x = false;
  bool shifted_y = false;
  if (state.justification != justification::kStart) {
    const bool half = state.justification == justification::kCentre;
    if (measured_x != 0) {
      start_x -= half ? measured_x / 2 : measured_x;
      shifted_x = true;
    }
    if (measured_y != 0) {
      start_y -= half ? measured_y / 2 : measured_y;
      shifted_y = true;
    }
  }
  const int off = alignment_row(font);
  if (!turned && !shifted_y) start_y -= off;
  if (turned && !shifted_x) start_x -= off;  // the glyph's top row faces left

  const bool along_x = state.direction < text_direction::kUpward;
  const auto [left, right] = along_x ? span_of(start_x, measured_x) : span_of(start_x, font.glyph_height);
  const auto [top, bottom] = along_x ? span_of(start_y, font.glyph_height) : span_of(start_y, measured_y);
  state.box = {saturate_to_int16(left), saturate_to_int16(top), saturate_to_int16(right), saturate_to_int16(bottom)};
  if (font.attrs.background != kNoBackground) {
    draw_text_background(engine, state.box, font.attrs.background);
  }

  // Bitmap glyphs are drawn only at their own size.
  if (font.attrs.x_multiplier != 1 || font.attrs.y_multiplier != 1) return 0;
  FarPtr buffer;
  std::span<std::uint8_t> turn_buffer;
  if (turned) {
    if (!state.turning_routines) return 0;
    const std::uint32_t size = turn_buffer_size(engine, font);
    buffer = engine_alloc(engine, size);
    if (buffer.is_null()) return 0;
    turn_buffer = engine_host_memory(engine).bytes(buffer, size);
  }
  std::uint16_t colour = resolve_colour(engine, font.attrs.colour);
  const std::uint8_t format = format_of(engine.display.driver);
  if (format == pixel_format_code::kTwoBit) colour = colour_byte(format, colour);
  {
    const PlanarWriteBracket bracket(engine);
    GlyphPass{engine, font, true, turned, start_x, start_y, colour, turn_buffer}.run(text);
  }
  engine_free(engine, buffer);
  if (state.justification == justification::kStart) {
    state.position.x = static_cast<std::int16_t>(state.position.x + state.extent_x);
    state.position.y = static_cast<std::int16_t>(state.position.y + state.extent_y);
  }
  return 1;
}

}  // namespace

int render_text(Engine& engine, std::string_view text, std::int32_t count) {
  ensure_rom_fonts(engine);
  TextState& state = engine.text.state;
  if (text.empty() || text[0] == '\0') {
    state.extent_x = state.extent_y = 0;
    return 1;
  }
  const FontRecord& font = state.current.header;
  if (font.scalable()) return render_scaled_text(engine, text.substr(0, text.find('\0')));
  if (state.draw_flag == 0) {
    GlyphPass{engine, font, false, font.attrs.angle == 1}.run(counted(text, count));
    return 1;
  }
  return draw_bitmap_text(engine, counted(text, count));
}

int text_at_point(Engine& engine, PointList record, std::string_view text, std::int32_t count) {
  PointRecordState& points = engine.points;
  PointState* const previous = points.target;
  points.target = &engine.text.state.position;
  read_point_record(engine, record);
  points.target = previous;
  return render_text(engine, text, count);
}

}  // namespace chart
