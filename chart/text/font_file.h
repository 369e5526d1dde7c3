#pragma once
// Font files: an 84-byte header laid out as a classic bitmap font header,
// followed at file offsets given in the header by an index table, for a
// scalable font (kind word F060h) a table of advance widths, and the glyph
// data. All numbers little-endian. The engine reads these fields of the
// header and no others:
//
//   00h  kind word (F060h: scalable)   3Ch  underline thickness
//   24h  first character               44h  offset of the advance widths (scalable only)
//   26h  last character                48h  offset of the index table
//   2Ah  ascent                        4Ch  offset of the glyph data
//   2Eh  descent                       50h  bitmap: strip bytes per row; scalable: glyph data bytes
//   34h  cell width                    52h  glyph height
//
// Table sizes: index (last - first) x 2 + 4 bytes; the advance widths the
// same for a scalable font; glyph data 50h-word x 52h-word bytes for a bitmap
// font, the 50h word for a scalable font. The engine writes no font file.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace chart {

class Engine;
class FunctionTable;

inline constexpr std::uint32_t kFontHeaderSize = 84;
inline constexpr std::uint16_t kScalableKindWord = 0xF060;

struct FontFileHeader {
  std::uint16_t kind_word = 0;
  std::uint16_t first_char = 0;
  std::uint16_t last_char = 0;
  std::int16_t ascent = 0;
  std::int16_t descent = 0;
  std::int16_t cell_width = 0;
  std::int16_t underline = 0;
  std::uint32_t second_offset = 0;
  std::uint32_t index_offset = 0;
  std::uint32_t data_offset = 0;
  std::uint16_t word_50h = 0;
  std::uint16_t glyph_height = 0;

  bool scalable() const { return kind_word == kScalableKindWord; }
};

// The fields of an 84-byte header.
FontFileHeader parse_font_header(std::span<const std::uint8_t, kFontHeaderSize> bytes);

// The table sizes in bytes that a header claims, computed without
// wrap-around; nothing when the last character lies below the first (the
// index would have a negative size).
struct FontTableSizes {
  std::uint32_t index = 0;
  std::uint32_t second = 0;
  std::uint32_t glyph_data = 0;
};
std::optional<FontTableSizes> font_table_sizes(const FontFileHeader& header);

// Loads a font file into the first free slot: the slot number 4..31, or -1
// after (66, 16) when the file cannot be opened, no slot is free, or the file
// is not a font this engine can read safely (shorter than its header claims,
// an index entry beyond its strip or stroke data, an index that runs
// backward), and -1 after (15, 2) when its tables do not fit one block.
// The file is closed and the slot table unchanged whenever -1 comes back.
std::int16_t load_font_file(Engine& engine, std::string_view name);

// FONT_OPEN, CUR_FONT, SEL_FONT, FONT_HGT.
void register_font_functions(FunctionTable& table);

}  // namespace chart
