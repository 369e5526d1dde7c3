/*
 * Turns the bytes of a PSF console font into a lookup from a Unicode character to its glyph rows.
 * The magic number picks the parser for version 1 or 2; both read the header into a Layout, have
 * it checked, cut out the glyph block and read the Unicode table that follows it. The check has to
 * come before the cutting, because subspan does not test its bounds. The finished PsfFont owns its
 * glyphs and map, so the input bytes may go away afterwards.
 */
#include "tools/psf_font.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "pc/cp866.h"
#include "tools/compressed_file.h"
#include "tools/font_error.h"

namespace font_gen {
namespace {

// Console fonts are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr std::uint32_t kMaxGlyphs = 65536;
constexpr int kGlyphWidth = 8;

constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::size_t kPsf1HeaderSize = 4;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1SequenceStart = 0xFFFE;

constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::size_t kPsf2HeaderSize = 32;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2SequenceStart = 0xFE;

// Lowest byte first: 10 00 00 00 in hex gives 16. The caller makes sure that four bytes are there.
std::uint32_t read_le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read_le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// What both versions share once their headers are read.
struct Layout {
  // The header fields are at most 32 bits wide; 64 bits here keep the size calculation in
  // check_layout from wrapping.
  std::uint64_t glyph_count;
  std::uint64_t glyph_size;
  std::uint64_t height;
  // Offset from the start of the file: 4 in version 1, the header's own size field in version 2.
  std::size_t glyphs_at;
};

// Once this returns, the whole glyph block lies inside bytes, which both parsers rely on when they
// cut it out.
void check_layout(const std::string& path, std::span<const std::uint8_t> bytes,
                  const Layout& layout, int expected_height) {
  if (layout.height != static_cast<std::uint64_t>(expected_height)) {
    throw FontError(path, "glyph height " + std::to_string(layout.height) + ", expected " +
                              std::to_string(expected_height));
  }
  if (layout.glyph_count == 0 || layout.glyph_count > kMaxGlyphs) {
    throw FontError(path, "glyph count " + std::to_string(layout.glyph_count) + " out of range");
  }
  // The count is bounded by now, so the sum fits: 65536 glyphs of 16 bytes after a 32-byte header
  // need 1048608 bytes.
  const std::uint64_t needed = layout.glyphs_at + layout.glyph_count * layout.glyph_size;
  if (needed > bytes.size()) {
    throw FontError(path, "truncated: the glyphs need " + std::to_string(needed) +
                              " bytes, the file has " + std::to_string(bytes.size()));
  }
}

void add_mapping(std::unordered_map<char32_t, std::uint32_t>& glyph_of, char32_t ch,
                 std::uint32_t glyph) {
  // A character listed twice keeps its first glyph.
  glyph_of.emplace(ch, glyph);
}

// Each glyph has a list of 16-bit characters ended by a separator, even if the list is empty. The
// units 0041 0410 FFFF map both characters to the same glyph. Bytes after the last list are
// ignored.
std::unordered_map<char32_t, std::uint32_t> parse_psf1_table(const std::string& path,
                                                             std::span<const std::uint8_t> table,
                                                             std::uint32_t glyph_count) {
  std::unordered_map<char32_t, std::uint32_t> glyph_of;
  std::size_t at = 0;
  for (std::uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      // A single byte left over also counts as truncated, since a unit takes two.
      if (at + 2 > table.size()) {
        throw FontError(path, "Unicode table truncated at glyph " + std::to_string(glyph));
      }
      const std::uint16_t value = read_le16(table, at);
      at += 2;
      if (value == kPsf1Separator) break;
      // Sequences (a character with combining marks) never name a code page
      // character on their own.
      if (value == kPsf1SequenceStart) in_sequence = true;
      // The flag is set before this test, so the start marker itself is not mapped, nor is
      // anything after it up to the separator.
      if (!in_sequence) add_mapping(glyph_of, value, glyph);
    }
  }
  return glyph_of;
}

// The same lists as in version 1, but in UTF-8 with one-byte markers.
std::unordered_map<char32_t, std::uint32_t> parse_psf2_table(const std::string& path,
                                                             std::span<const std::uint8_t> table,
                                                             std::uint32_t glyph_count) {
  std::unordered_map<char32_t, std::uint32_t> glyph_of;
  const std::string_view text(reinterpret_cast<const char*>(table.data()), table.size());
  std::size_t at = 0;
  for (std::uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at >= text.size()) {
        throw FontError(path, "Unicode table truncated at glyph " + std::to_string(glyph));
      }
      const auto byte = static_cast<std::uint8_t>(text[at]);
      // FF and FE cannot occur in UTF-8, so testing for them before decoding never cuts a
      // character apart.
      if (byte == kPsf2Separator) {
        ++at;
        break;
      }
      if (byte == kPsf2SequenceStart) {
        in_sequence = true;
        ++at;
        continue;
      }
      // decode_utf8 has to move at past the character, as nothing else here does. Characters
      // inside a sequence are decoded too, so malformed ones are still reported.
      const auto ch = pc::decode_utf8(text, at);
      if (!ch) {
        throw FontError(path,
                        "malformed UTF-8 in the Unicode table at glyph " + std::to_string(glyph));
      }
      if (!in_sequence) add_mapping(glyph_of, *ch, glyph);
    }
  }
  return glyph_of;
}

PsfFont parse_psf1(const std::string& path, std::span<const std::uint8_t> bytes,
                   int expected_height) {
  if (bytes.size() < kPsf1HeaderSize) throw FontError(path, "truncated header");
  const std::uint8_t mode = bytes[2];
  // Version 1 stores no width: a row is one byte, so byte 3 serves as both glyph size and height.
  const Layout layout{(mode & kPsf1Mode512) != 0 ? 512u : 256u, bytes[3], bytes[3],
                      kPsf1HeaderSize};
  check_layout(path, bytes, layout, expected_height);
  // Either flag is taken to mean that a table follows the glyphs.
  if ((mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) == 0) {
    throw FontError(path, "no Unicode table");
  }
  const std::size_t glyph_bytes = layout.glyph_count * layout.glyph_size;
  const auto glyphs = bytes.subspan(layout.glyphs_at, glyph_bytes);
  auto glyph_of = parse_psf1_table(path, bytes.subspan(layout.glyphs_at + glyph_bytes),
                                   static_cast<std::uint32_t>(layout.glyph_count));
  return PsfFont(path, expected_height, {glyphs.begin(), glyphs.end()}, std::move(glyph_of));
}

PsfFont parse_psf2(const std::string& path, std::span<const std::uint8_t> bytes,
                   int expected_height) {
  if (bytes.size() < kPsf2HeaderSize) throw FontError(path, "truncated header");
  // The fields read here end at byte 31, within the 32 bytes just checked.
  const std::uint32_t version = read_le32(bytes, 4);
  const std::uint32_t header_size = read_le32(bytes, 8);
  const std::uint32_t flags = read_le32(bytes, 12);
  const std::uint32_t width = read_le32(bytes, 28);
  const Layout layout{read_le32(bytes, 16), read_le32(bytes, 20), read_le32(bytes, 24),
                      header_size};
  if (version != 0) throw FontError(path, "unknown PSF2 version " + std::to_string(version));
  // The header may be longer than 32 bytes; the glyphs start where it says it ends.
  if (header_size < kPsf2HeaderSize || header_size > bytes.size()) {
    throw FontError(path, "header size " + std::to_string(header_size) + " out of range");
  }
  if (width != kGlyphWidth) {
    throw FontError(path, "glyph width " + std::to_string(width) + ", expected 8");
  }
  // Eight pixels make one byte a row. PsfFont::find steps through the glyphs by height, so padded
  // glyphs would shift every later one.
  if (layout.glyph_size != layout.height) {
    throw FontError(path, "glyph size " + std::to_string(layout.glyph_size) +
                              " bytes does not fit 8x" + std::to_string(layout.height));
  }
  check_layout(path, bytes, layout, expected_height);
  if ((flags & kPsf2HasTable) == 0) throw FontError(path, "no Unicode table");
  const std::size_t glyph_bytes = layout.glyph_count * layout.glyph_size;
  const auto glyphs = bytes.subspan(layout.glyphs_at, glyph_bytes);
  // The table starts right behind the last glyph. If nothing is left there, the parser reports
  // truncation at glyph 0.
  auto glyph_of = parse_psf2_table(path, bytes.subspan(layout.glyphs_at + glyph_bytes),
                                   static_cast<std::uint32_t>(layout.glyph_count));
  return PsfFont(path, expected_height, {glyphs.begin(), glyphs.end()}, std::move(glyph_of));
}

// The length is compared first, because std::equal reads as many bytes as the magic number has.
bool starts_with(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

}  // namespace

PsfFont::PsfFont(std::string path, int height, std::vector<std::uint8_t> glyph_rows,
                 std::unordered_map<char32_t, std::uint32_t> glyph_of)
    : path_(std::move(path)),
      height_(height),
      glyph_rows_(std::move(glyph_rows)),
      glyph_of_(std::move(glyph_of)) {}

// Glyph 3 of a 16-row font starts at byte 48. The span points into this font's own storage, so it
// must not outlive the font. The parsers only store glyph numbers below the glyph count, which
// keeps it in range.
std::span<const std::uint8_t> PsfFont::find(char32_t ch) const {
  const auto it = glyph_of_.find(ch);
  if (it == glyph_of_.end()) return {};
  const std::size_t rows = static_cast<std::size_t>(height_);
  return std::span<const std::uint8_t>(glyph_rows_).subspan(it->second * rows, rows);
}

PsfFont parse_psf_font(const std::string& path, std::span<const std::uint8_t> bytes,
                       int expected_height) {
  if (starts_with(bytes, kPsf1Magic)) return parse_psf1(path, bytes, expected_height);
  if (starts_with(bytes, kPsf2Magic)) return parse_psf2(path, bytes, expected_height);
  throw FontError(path, "not a PSF console font (unknown magic number)");
}

// The limit applies to the unpacked size, so a small file that unpacks to more than 4 MiB is
// refused before parsing.
PsfFont load_psf_font(const std::string& path, int expected_height) {
  const auto bytes = read_compressed_file(path, kMaxFileBytes);
  return parse_psf_font(path, bytes, expected_height);
}

}  // namespace font_gen
