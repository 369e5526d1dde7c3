/*
 * Checks the glyph bytes of the ROM fonts directly, then runs the font converter as a separate
 * process on bad input. The glyph tests cut a character's rows out of a table and look for set
 * pixels, above all at the cell edges. The converter tests write a bad file to the fixture's
 * folder or name a missing one, pass it along with two good system fonts, and judge the run by its
 * exit code and stderr.
 */
#include "pc/bios/rom_fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "tests/test_folder.h"

namespace {

// Glyphs lie back to back in code order, one byte per row, so a table needs 256 * height bytes for
// every code to be in range. The span only refers to the font data and does not own it.
struct FontTable {
  int height;
  std::span<const std::uint8_t> glyphs;

  std::span<const std::uint8_t> glyph(std::uint8_t code) const {
    // Code C4h in the 8x14 font starts at byte 196 * 14 = 2744 and takes 14 bytes.
    return glyphs.subspan(static_cast<std::size_t>(code) * height,
                          static_cast<std::size_t>(height));
  }
};

std::vector<FontTable> all_tables() {
  return {{8, pc::rom_font_8x8()}, {14, pc::rom_font_8x14()}, {16, pc::rom_font_8x16()}};
}

bool blank(std::span<const std::uint8_t> glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

// Rows whose pixel in the given edge column (bit 7 left, bit 0 right) is set.
std::vector<int> rows_at_edge(std::span<const std::uint8_t> glyph, std::uint8_t column_bit) {
  std::vector<int> rows;
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    if (glyph[row] & column_bit) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

constexpr std::uint8_t kSingleHorizontal = 0xC4;  // ─
constexpr std::uint8_t kDoubleHorizontal = 0xCD;  // ═
constexpr std::uint8_t kSingleVertical = 0xB3;    // │
constexpr std::uint8_t kDoubleVertical = 0xBA;    // ║

TEST(RomFonts, DrawnCharactersHaveInk) {
  // Letters, the screen glyphs of the low codes, frames (╕ is taken from
  // another size in the 8x14 font) and ► (no console font has it: a stand-in).
  const std::uint8_t codes[] = {
      'A',          0x86 /* Ж */, 0xEF /* я */,      0x18 /* ↑ */,    0x19 /* ↓ */, 0x7F /* ⌂ */,
      0x10 /* ► */, 0xB8 /* ╕ */, kDoubleHorizontal, kSingleVertical, 0xDB /* █ */, 0xFC /* № */};
  for (const FontTable& table : all_tables()) {
    for (const std::uint8_t code : codes) {
      EXPECT_FALSE(blank(table.glyph(code))) << "8x" << table.height << " code " << int{code};
    }
  }
}

TEST(RomFonts, BlankCodesAreBlank) {
  for (const FontTable& table : all_tables()) {
    for (const std::uint8_t code : {0x00, 0x20, 0xFF}) {
      EXPECT_TRUE(blank(table.glyph(code))) << "8x" << table.height << " code " << int{code};
    }
  }
}

TEST(RomFonts, FrameLinesReachTheCellEdges) {
  for (const FontTable& table : all_tables()) {
    const auto horizontal = table.glyph(kDoubleHorizontal);
    // Without this check two empty lists would pass the comparison that follows. Equal rows on
    // both sides let neighbouring cells join without a step.
    EXPECT_FALSE(rows_at_edge(horizontal, 0x80).empty()) << "8x" << table.height;
    EXPECT_EQ(rows_at_edge(horizontal, 0x80), rows_at_edge(horizontal, 0x01))
        << "8x" << table.height;
    const auto vertical = table.glyph(kSingleVertical);
    EXPECT_NE(vertical.front(), 0) << "8x" << table.height;
    EXPECT_EQ(vertical.front(), vertical.back()) << "8x" << table.height;
  }
}

// Every box-drawing glyph B3h..DAh meets its neighbours: a horizontal stroke
// leaves the cell on the rows of ─ or ═, a vertical stroke on columns of │ or ║.
// This holds for the glyphs derived from another size too.
TEST(RomFonts, BoxDrawingGlyphsJoinTheirNeighbours) {
  for (const FontTable& table : all_tables()) {
    // The empty list stands for a side with no stroke: ┐ (BFh) has nothing at its right edge. The
    // match is on whole lists, not on single rows.
    const std::vector<std::vector<int>> line_rows = {
        {},
        rows_at_edge(table.glyph(kSingleHorizontal), 0x80),
        rows_at_edge(table.glyph(kDoubleHorizontal), 0x80)};
    // The union of both line styles' columns: rows of 18h and 36h, for instance, would give 3Eh.
    // One shared column is enough below, since a glyph may use either style.
    const std::uint8_t line_columns =
        table.glyph(kSingleVertical).front() | table.glyph(kDoubleVertical).front();
    for (int code = 0xB3; code <= 0xDA; ++code) {
      const auto glyph = table.glyph(static_cast<std::uint8_t>(code));
      const auto where = "8x" + std::to_string(table.height) + " code " + std::to_string(code);
      for (const std::uint8_t edge : {0x80, 0x01}) {
        EXPECT_THAT(line_rows, ::testing::Contains(rows_at_edge(glyph, edge))) << where;
      }
      for (const std::uint8_t row : {glyph.front(), glyph.back()}) {
        if (row != 0) {
          EXPECT_NE(row & line_columns, 0) << where;
        }
      }
    }
  }
}

TEST(RomFonts, DerivedCornerUsesTheDoubleLineRowsOfItsOwnSize) {
  const FontTable table{14, pc::rom_font_8x14()};
  const auto corner = table.glyph(0xB8);  // ╕
  EXPECT_EQ(rows_at_edge(corner, 0x80), rows_at_edge(table.glyph(kDoubleHorizontal), 0x80));
  // Only the bottom row is compared with │, as ╕ runs left and down but has no stroke upwards.
  EXPECT_EQ(corner.back(), table.glyph(kSingleVertical).back());
}

// The converter run on bad input files: each is refused with a message that
// names the file, a non-zero exit, and no output.
class RomFontGenInput : public ::testing::Test {
 protected:
  // The temporary stream is closed at the end of its statement, so the bytes are written out
  // before the converter starts. A name used again replaces the earlier file.
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Runs the converter with the three fonts; returns its exit code and stderr.
  int run(const std::string& font8, const std::string& font14, const std::string& font16,
          std::string& message) {
    const auto log = dir_ / "stderr.txt";
    // The shell splits the line into arguments, so each path is quoted; 2> empties the log at each
    // run, which keeps one case's message out of the next.
    const std::string command = "'" LABSUITE_BINARY_DIR "/tools/rom_font_gen' '" + font8 + "' '" +
                                font14 + "' '" + font16 + "' '" + output().string() + "' 2>'" +
                                log.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    message.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A shell that cannot find the tool also ends with a non-zero code (127), so the tests look at
    // the message as well as at the code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path output() const { return dir_ / "tables.cpp"; }

  const labtest::TestFolder dir_;
};

// Must stay above the three paths built from it: these strings are initialised in the order of
// their definition.
const std::string kFontDir = "/usr/share/consolefonts/";
const std::string kFont8 = kFontDir + "FullCyrSlav-VGA8.psf.gz";
const std::string kFont14 = kFontDir + "FullCyrSlav-VGA14.psf.gz";
const std::string kFont16 = kFontDir + "FullCyrSlav-VGA16.psf.gz";

// A file that cannot be opened gives an empty vector, not an error; callers must check.
std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PSF1 header with 256 glyphs of the given height, then the given extra bytes.
std::vector<std::uint8_t> psf1(std::uint8_t mode, std::uint8_t height, std::size_t glyph_bytes,
                               std::vector<std::uint8_t> tail = {}) {
  // Sized once: growing a 4-byte vector trips GCC 12's -Warray-bounds at -O3.
  const std::uint8_t header[] = {0x36, 0x04, mode, height};
  std::vector<std::uint8_t> bytes(sizeof header + glyph_bytes, 0);
  std::copy(std::begin(header), std::end(header), bytes.begin());
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// The header alone: the magic and seven 32-bit fields make 4 + 28 = 32 bytes, the size stated in
// the second field. Each field is stored low byte first, so 256 becomes 00 01 00 00.
std::vector<std::uint8_t> psf2_header(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes = {0x72, 0xB5, 0x4A, 0x86};
  for (const std::uint32_t field : {0u, 32u, 1u, 256u, height, height, width}) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(field >> shift));
  }
  return bytes;
}

TEST_F(RomFontGenInput, RefusesMalformedFonts) {
  const auto gz14 = read_file(kFont14);
  ASSERT_FALSE(gz14.empty());
  // short_table.psf ends in the middle of a two-byte entry: 41 00, the FF FF that closes the first
  // glyph's list, then a lone 42. wide.psf has no glyph data at all, so its expected message also
  // requires the width to be checked before the data length.
  const struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int height;  // the slot the file is given in
    const char* message;
  } cases[] = {
      {"garbage.psf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, 16, "not a PSF"},
      {"short_glyphs.psf", psf1(0x02, 16, 100), 16, "truncated"},
      {"no_table.psf", psf1(0x00, 16, 256 * 16), 16, "no Unicode table"},
      {"short_table.psf", psf1(0x02, 16, 256 * 16, {0x41, 0x00, 0xFF, 0xFF, 0x42}), 16,
       "Unicode table truncated"},
      {"wide.psf", psf2_header(9, 16), 16, "glyph width 9"},
      {"tall.psf.gz", {gz14.begin(), gz14.end()}, 16, "glyph height 14, expected 16"},
      {"cut.psf.gz", {gz14.begin(), gz14.begin() + gz14.size() / 2}, 14, "truncated"},
  };
  for (const Case& c : cases) {
    const std::string path = write(c.name, c.bytes);
    std::string message;
    // The other two slots hold good fonts, leaving the case's file as the only reason to refuse.
    const int code = run(c.height == 8 ? path : kFont8, c.height == 14 ? path : kFont14,
                         c.height == 16 ? path : kFont16, message);
    EXPECT_NE(code, 0) << c.name;
    EXPECT_NE(message.find(path), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    EXPECT_FALSE(std::filesystem::exists(output())) << c.name;
  }
}

TEST_F(RomFontGenInput, RefusesAMissingFile) {
  const std::string missing = (dir_ / "missing.psf.gz").string();
  std::string message;
  EXPECT_NE(run(kFont8, missing, kFont16, message), 0);
  EXPECT_NE(message.find(missing), std::string::npos) << message;
}

}  // namespace
