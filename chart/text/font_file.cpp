/*
 * Turns a font file into one host block, a record followed by its tables, and enters that block in
 * the engine's slot table. The header passes through a temporary block into a plain struct, from
 * which the table sizes and the block's layout are computed. The tables are then read straight
 * into their final places, and the index is checked against the glyph data's size before the slot
 * is filled. Every failing path gives back the handle and the blocks it holds at that point.
 */
#include "chart/text/font_file.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "chart/engine.h"

namespace chart {
namespace {

// Builds the value from single bytes, so the host's byte order does not matter: 60h, F0h give
// F060h. The caller must ensure that at + 1 lies inside the span.
std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t long_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(word_at(bytes, at)) |
         static_cast<std::uint32_t>(word_at(bytes, at + 2)) << 16;
}

// The header block: the record followed by its tables, in the file's order.
struct FontBlockLayout {
  std::uint32_t index_at = 0;
  std::uint32_t second_at = 0;
  std::uint32_t data_at = 0;
  std::uint32_t total = 0;
};

// For a bitmap font `second` is 0, so second_at and data_at coincide at the end of the index.
FontBlockLayout layout_of(const FontTableSizes& sizes) {
  FontBlockLayout layout;
  layout.index_at = sizeof(FontRecord);
  layout.second_at = layout.index_at + sizes.index;
  layout.data_at = layout.second_at + sizes.second;
  layout.total = layout.data_at + sizes.glyph_data;
  return layout;
}

// Reads `count` bytes from `offset` of the file into `to`; false unless every
// byte was there.
bool read_table(Engine& engine, std::uint16_t handle, std::uint32_t offset, FarPtr to,
                std::uint32_t count) {
  // A bitmap font's second table has size 0, so its file offset is never sought and may hold
  // anything.
  if (count == 0) return true;
  if (file_seek(engine, handle, offset) != offset) return false;
  return file_read(engine, handle, to, static_cast<std::uint16_t>(count)) ==
         static_cast<std::int32_t>(count);
}

// Every index entry must stay within what it addresses (`limit`: the strip's
// pixel columns or the stroke words) and no entry may lie below the one
// before, so that no glyph reaches outside the font's block or has a
// negative width.
bool index_is_sound(std::span<const std::uint8_t> index, std::uint32_t entries,
                    std::uint32_t limit) {
  if (index.size() < entries * 2u) return false;
  std::uint32_t previous = 0;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::uint32_t entry = word_at(index, 2u * i);
    // An entry equal to the limit is allowed, because the closing entry is the exclusive end of
    // the last glyph. Equal neighbours are allowed too and give a glyph of width 0.
    if (entry < previous || entry > limit) return false;
    previous = entry;
  }
  return true;
}

FontRecord record_of(Engine& engine, const FontFileHeader& file, FarPtr block,
                     const FontBlockLayout& layout) {
  FontRecord record;
  record.kind = file.scalable() ? font_kind::kScalable : font_kind::kBitmap;
  // In a scalable file the 50h word is the size of the glyph data, not a row length, so it must
  // not land here.
  record.strip_bytes_per_row = file.scalable() ? 100 : file.word_50h;
  record.glyph_height = static_cast<std::int16_t>(file.glyph_height);
  record.first_char = file.first_char;
  record.last_char = file.last_char;
  record.cell_width = file.cell_width;
  record.ascent = file.ascent;
  record.line_height = static_cast<std::int16_t>(file.ascent + file.descent);
  record.fixed_width = 0;
  // The defaults are copied as they are now; later changes to them do not reach this font. The
  // copy must come before the single attributes set below, or it would overwrite them.
  record.attrs = engine.text.fonts.default_attrs;
  record.attrs.reserved1 = file.underline;
  // Multipliers are percent in a scalable font, so the bitmap default of 1 would shrink the text
  // to a hundredth.
  if (file.scalable()) {
    record.attrs.vertical_alignment = vertical_alignment::kBaseline;
    record.attrs.spacing = 1;
    record.attrs.angle = 0;
    record.attrs.x_multiplier = 100;
    record.attrs.y_multiplier = 100;
  }
  record.index_table = block + static_cast<std::int32_t>(layout.index_at);
  record.second_table = block + static_cast<std::int32_t>(layout.second_at);
  record.glyph_data = block + static_cast<std::int32_t>(layout.data_at);
  return record;
}

// Reads the tables into the block and checks the index; false when the file
// is shorter than its header claims or the index is unsound.
bool read_tables(Engine& engine, std::uint16_t handle, const FontFileHeader& file,
                 const FontTableSizes& sizes, const FontRecord& record) {
  if (!read_table(engine, handle, file.index_offset, record.index_table, sizes.index)) return false;
  if (!read_table(engine, handle, file.second_offset, record.second_table, sizes.second)) return false;
  if (!read_table(engine, handle, file.data_offset, record.glyph_data, sizes.glyph_data)) return false;
  // The limit is in the index's own unit. 3000 bytes of strokes give 1500 two-byte words; a strip
  // of 50 bytes per row gives 400 pixel columns.
  const std::uint32_t limit =
      file.scalable() ? sizes.glyph_data / 2u : static_cast<std::uint32_t>(file.word_50h) * 8u;
  return index_is_sound(engine_host_memory(engine).bytes(record.index_table, sizes.index),
                        record.index_entries(), limit);
}

// Closes the file but frees no block, so callers must have released theirs first.
std::int16_t refuse(Engine& engine, std::uint16_t handle) {
  file_close(engine, handle);
  report_error(engine, errors::kFontOpen);
  return -1;
}

}  // namespace

// The highest byte read is 53h, the last of the 84, so the fixed-size span covers every field.
FontFileHeader parse_font_header(std::span<const std::uint8_t, kFontHeaderSize> bytes) {
  FontFileHeader header;
  header.kind_word = word_at(bytes, 0x00);
  header.first_char = word_at(bytes, 0x24);
  header.last_char = word_at(bytes, 0x26);
  header.ascent = static_cast<std::int16_t>(word_at(bytes, 0x2A));
  header.descent = static_cast<std::int16_t>(word_at(bytes, 0x2E));
  header.cell_width = static_cast<std::int16_t>(word_at(bytes, 0x34));
  header.underline = static_cast<std::int16_t>(word_at(bytes, 0x3C));
  header.second_offset = long_at(bytes, 0x44);
  header.index_offset = long_at(bytes, 0x48);
  header.data_offset = long_at(bytes, 0x4C);
  header.word_50h = word_at(bytes, 0x50);
  header.glyph_height = word_at(bytes, 0x52);
  return header;
}

std::optional<FontTableSizes> font_table_sizes(const FontFileHeader& header) {
  if (header.last_char < header.first_char) return std::nullopt;
  FontTableSizes sizes;
  // One word per character plus a closing word: characters 32..255 give 223 x 2 + 4 = 450 bytes,
  // the 225 entries that index_entries() counts. A single character still needs two entries.
  sizes.index = static_cast<std::uint32_t>(header.last_char - header.first_char) * 2u + 4u;
  sizes.second = header.scalable() ? sizes.index : 0u;
  sizes.glyph_data = header.scalable()
                         ? header.word_50h
                         : static_cast<std::uint32_t>(header.word_50h) * header.glyph_height;
  return sizes;
}

std::int16_t load_font_file(Engine& engine, std::string_view name) {
  const std::uint16_t handle = file_open(engine, name);
  if (handle == 0) {
    report_error(engine, errors::kFontOpen);
    return -1;
  }
  const std::int16_t slot = free_font_slot(engine);
  // 0 can stand for "none free" because loaded fonts start at slot 4.
  if (slot == 0) return refuse(engine, handle);

  const FarPtr header_block = engine_alloc(engine, kFontHeaderSize);
  if (header_block.is_null()) {
    file_close(engine, handle);
    return -1;
  }
  std::array<std::uint8_t, kFontHeaderSize> header_bytes{};
  const bool header_read =
      file_read(engine, handle, header_block, kFontHeaderSize) == kFontHeaderSize;
  if (header_read) {
    const auto bytes = engine_host_memory(engine).bytes(header_block, kFontHeaderSize);
    std::copy(bytes.begin(), bytes.end(), header_bytes.begin());
  }
  // Freed before the result is tested, so both outcomes release it; parsing works on the local
  // copy.
  engine_free(engine, header_block);
  if (!header_read) return refuse(engine, handle);

  const FontFileHeader file = parse_font_header(header_bytes);
  const std::optional<FontTableSizes> sizes = font_table_sizes(file);
  if (!sizes) return refuse(engine, handle);
  const FontBlockLayout layout = layout_of(*sizes);
  // A total beyond what one block holds is refused by the allocator, (15, 2).
  const FarPtr block = engine_alloc(engine, layout.total);
  if (block.is_null()) {
    file_close(engine, handle);
    return -1;
  }
  const FontRecord record = record_of(engine, file, block, layout);
  FontRecord* stored = engine_object<FontRecord>(engine, block);
  assert(stored && "a fresh block holds its record");
  *stored = record;
  const bool sound = read_tables(engine, handle, file, *sizes, record);
  // The handle is not needed after the tables are read, so one close serves both success and
  // failure.
  file_close(engine, handle);
  if (!sound) {
    engine_free(engine, block);
    report_error(engine, errors::kFontOpen);
    return -1;
  }
  // A non-null entry is what marks a slot as taken, so it is written only once nothing can fail
  // any more.
  engine.text.fonts.loaded[static_cast<std::size_t>(slot)] = block;
  return slot;
}

}  // namespace chart
