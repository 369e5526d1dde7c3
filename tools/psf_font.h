#pragma once
// A console font in PSF form (version 1 or 2), 8 pixels wide, with its Unicode
// table: which glyph shows which character.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace font_gen {

class PsfFont {
 public:
  PsfFont(std::string path, int height, std::vector<std::uint8_t> glyph_rows,
          std::unordered_map<char32_t, std::uint32_t> glyph_of);

  const std::string& path() const { return path_; }
  int height() const { return height_; }

  // The rows of the glyph that shows ch (one byte a row, leftmost pixel in
  // bit 7), or an empty span when the font has none.
  std::span<const std::uint8_t> find(char32_t ch) const;
  bool has(char32_t ch) const { return glyph_of_.contains(ch); }

 private:
  std::string path_;
  int height_;
  std::vector<std::uint8_t> glyph_rows_;
  std::unordered_map<char32_t, std::uint32_t> glyph_of_;
};

// Parses the bytes of a PSF file. Throws FontError, naming path, when the data
// is not a well-formed PSF font, its glyphs are not 8 pixels wide and
// expected_height rows high, or it has no Unicode table.
PsfFont parse_psf_font(const std::string& path, std::span<const std::uint8_t> bytes,
                       int expected_height);

// Reads and parses a gzip-compressed (or plain) PSF file.
PsfFont load_psf_font(const std::string& path, int expected_height);

}  // namespace font_gen
