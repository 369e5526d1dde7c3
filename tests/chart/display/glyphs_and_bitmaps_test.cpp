/*
 * Tests the pixel and bitmap routines under the chart's text and area filling: sorting crossing
 * records, drawing glyphs, widening fill patterns, turning bitmaps and finding the ROM fonts. The
 * sort and the bitmap routines work on plain byte buffers, so they need no machine. The glyph
 * tests switch a virtual CGA to a graphics mode first, draw, and then compare video bytes or the
 * decoded screen with the glyph's bits.
 */
#include <algorithm>
#include <random>

#include "chart/display/crossing_sort.h"
#include "chart/display/glyph_blit.h"
#include "chart/display/pattern_widening.h"
#include "chart/display/rom_font_fetch.h"
#include "chart/display/rotations.h"
#include "chart/display/spans.h"
#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::lit;

// Crossing records as (x, y[, tag]) words.
std::vector<std::uint8_t> records_of(const std::vector<std::array<std::int16_t, 3>>& points,
                                     std::size_t size) {
  std::vector<std::uint8_t> bytes;
  for (const auto& p : points) {
    // Size 4 packs x and y only and drops the tag; size 6 packs all three. Words go low byte
    // first.
    for (std::size_t w = 0; w < size / 2; ++w) {
      const auto word = static_cast<std::uint16_t>(p[w]);
      bytes.push_back(static_cast<std::uint8_t>(word));
      bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
  }
  return bytes;
}

// Reverses records_of. With size 4 the tag comes back as 0, and trailing bytes too few for a whole
// record are ignored.
std::vector<std::array<std::int16_t, 3>> points_of(const std::vector<std::uint8_t>& bytes,
                                                   std::size_t size) {
  std::vector<std::array<std::int16_t, 3>> points;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    std::array<std::int16_t, 3> p{};
    for (std::size_t w = 0; w < size / 2; ++w) {
      p[w] = static_cast<std::int16_t>(bytes[at + 2 * w] | (bytes[at + 2 * w + 1] << 8));
    }
    points.push_back(p);
  }
  return points;
}

TEST(SortCrossings, OrdersByYThenX) {
  auto bytes = records_of({{5, 2}, {1, 2}, {9, 1}}, 4);
  sort_crossings(bytes, 3, 4);
  EXPECT_EQ(points_of(bytes, 4), (std::vector<std::array<std::int16_t, 3>>{{9, 1}, {1, 2}, {5, 2}}));
  bytes = records_of({{-3, -1, 7}, {4, -5, 8}, {-9, -1, 9}}, 6);
  sort_crossings(bytes, 3, 6);
  EXPECT_EQ(points_of(bytes, 6), (std::vector<std::array<std::int16_t, 3>>{{4, -5, 8}, {-9, -1, 9}, {-3, -1, 7}}))
      << "signed comparison, the tags travel with their records";
}

TEST(SortCrossings, ShortAndSortedInputsStayAsTheyAre) {
  auto one = records_of({{5, 2}}, 4);
  const auto one_before = one;
  sort_crossings(one, 1, 4);
  EXPECT_EQ(one, one_before);
  auto two = records_of({{1, 1, 1}, {2, 1, 2}}, 6);
  const auto two_before = two;
  sort_crossings(two, 2, 6);
  EXPECT_EQ(two, two_before);
  std::vector<std::uint8_t> none;
  sort_crossings(none, 0, 4);
  sort_crossings(one, 5, 4);  // more records than the buffer holds: cut to it
  EXPECT_EQ(one, one_before);
}

TEST(SortCrossings, RandomAndLargeInputsComeOutSorted) {
  // The fixed seed gives the same points on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (std::size_t count : {3u, 17u, 200u, 5000u}) {
    std::vector<std::array<std::int16_t, 3>> points;
    for (std::size_t i = 0; i < count; ++i) {
      // x stays in -32..31 and y in -8..7, which is only 1024 positions, so 5000 records must
      // contain equal keys. The index as tag still makes each record unique.
      points.push_back({static_cast<std::int16_t>(random() % 64 - 32),
                        static_cast<std::int16_t>(random() % 16 - 8), static_cast<std::int16_t>(i)});
    }
    auto bytes = records_of(points, 6);
    sort_crossings(bytes, count, 6);
    auto sorted = points_of(bytes, 6);
    // The tag is left out of the key, so records at the same point may come out in either order.
    auto key = [](const auto& p) { return std::pair(p[1], p[0]); };
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [&](auto& a, auto& b) { return key(a) < key(b); }));
    // Sorting both lists by whole records removes the order of equal keys; a lost, doubled or
    // mixed-up record would still differ.
    std::sort(sorted.begin(), sorted.end());
    std::sort(points.begin(), points.end());
    EXPECT_EQ(sorted, points) << "the same records";
  }
  // Already sorted and reversed runs keep the nesting shallow.
  std::vector<std::array<std::int16_t, 3>> run;
  // With y fixed and each x used once there is a single correct order, so the sorted bytes can be
  // compared directly.
  for (int i = 0; i < 30000; ++i) run.push_back({static_cast<std::int16_t>(i), 0, 0});
  auto ascending = records_of(run, 4);
  std::reverse(run.begin(), run.end());
  auto descending = records_of(run, 4);
  sort_crossings(descending, run.size(), 4);
  EXPECT_EQ(descending, ascending);
}

class GlyphBlit : public testing::DisplayTest {
 protected:
  // A CGA has no planes, so video_byte reads the pixel bits directly.
  GlyphBlit() : DisplayTest({.adapter = pc::Adapter::cga}) {}
};

TEST_F(GlyphBlit, AtX3AGlyphTouchesTwoBytesAndLeavesItsZeroBitsAlone) {
  graphics(2);
  const std::uint8_t glyph[2] = {0xC3, 0x18};
  blit_glyph(engine, row_start(driver, 10), 3, 1, 0, 8, 2, 1, glyph);
  // x = 3 shifts each row right by 3: 0xC3 leaves 0x18 in the first byte and its low bits 011
  // become 0x60 in the next. In the second row 0x18 becomes 0x03.
  EXPECT_EQ(video_byte(row_start(driver, 10)), 0x18);
  EXPECT_EQ(video_byte(row_start(driver, 10) + 1), 0x60);
  EXPECT_EQ(video_byte(row_start(driver, 11)), 0x03);
  const pc::Image image = screen();
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(lit(image, x, 10), x >= 3 && x < 11 && ((0xC3 >> (10 - x)) & 1)) << x;
    EXPECT_EQ(lit(image, x, 11), x >= 3 && x < 11 && ((0x18 >> (10 - x)) & 1)) << x;
  }
}

TEST_F(GlyphBlit, ColourZeroClearsInOneBitLayoutsAndTheBackgroundShows) {
  graphics(2);
  // Lights rows 20 to 22 beforehand, since clearing only shows on lit pixels.
  raster_fill(engine, 0, 20, 32, 1, 3);
  const std::uint8_t glyph[3] = {0xF0, 0x0F, 0x81};
  blit_glyph(engine, row_start(driver, 20), 8, 0, 0, 8, 3, 1, glyph);
  const pc::Image image = screen();
  for (int x = 8; x < 16; ++x) {
    // Set glyph bits clear and zero bits leave the fill: 0xF0 darkens x = 8..11, 0x0F darkens
    // 12..15, and 0x81 only 8 and 15.
    EXPECT_EQ(lit(image, x, 20), x >= 12) << x;
    EXPECT_EQ(lit(image, x, 21), x < 12) << x;
    EXPECT_EQ(lit(image, x, 22), x != 8 && x != 15) << x;
  }
  // The pixels just outside the glyph must keep the fill.
  EXPECT_TRUE(lit(image, 7, 21));
  EXPECT_TRUE(lit(image, 16, 21));
}

TEST_F(GlyphBlit, ColumnsOfAWideGlyphLandOnX) {
  graphics(2);
  // Columns 3..12 of a 16-column glyph row, drawn at x = 21 on an odd row.
  const std::uint8_t glyph[4] = {0xFF, 0xFF, 0x1F, 0xF8};
  // The first row is all ones, so any pixel lit outside x = 21..30 would mean the columns before 3
  // or after 12 were not cut off. Starting on an odd row makes the second row cross from one CGA
  // memory bank to the other.
  blit_glyph(engine, row_start(driver, 5), 21, 1, 3, 10, 2, 2, glyph);
  const pc::Image image = screen();
  for (int x = 16; x < 40; ++x) {
    EXPECT_EQ(lit(image, x, 5), x >= 21 && x <= 30) << x;
    // Maps a pixel back to its glyph column: x = 21 is column 3, which is bit 12 of the 16-bit row
    // 0x1FF8.
    const int column = x - 21 + 3;
    EXPECT_EQ(lit(image, x, 6), x >= 21 && x <= 30 && (((0x1FF8 >> (15 - column)) & 1) != 0)) << x;
  }
}

TEST_F(GlyphBlit, FourColourGlyphsTakeTheColourByteUnderWidenedBits) {
  graphics(1);
  raster_fill(engine, 0, 0, 32, 1, 1);
  const std::uint8_t glyph[1] = {0xA5};
  // 0xAA is colour 2 repeated for four pixels. The glyph's top bits 1010 widen to the mask 0xCC,
  // so the byte becomes (0xAA & 0xCC) | (0x55 & 0x33) = 0x99.
  blit_glyph(engine, row_start(driver, 0), 4, 0xAA, 0, 8, 1, 1, glyph);
  // Pixels 4..11: 1 0 1 0 0 1 0 1 take colour 2, the others keep colour 1.
  EXPECT_EQ(video_byte(1), 0x99);  // pixels 4-7: 2 1 2 1
  EXPECT_EQ(video_byte(2), 0x66);  // pixels 8-11: 1 2 1 2
}

TEST(BitmapTurns, WidenedPatternsMarkUndrawnPixels) {
  std::uint8_t out[6] = {};
  const std::uint8_t in[3] = {0x80, 0xFF, 0x00};
  // Each source bit becomes two inverted bits: 0x80 turns into 00 followed by fourteen ones, which
  // is 0x3F, 0xFF.
  widen_pattern(in, out, 3);
  EXPECT_EQ((std::vector<std::uint8_t>(out, out + 6)), (std::vector<std::uint8_t>{0x3F, 0xFF, 0x00, 0x00, 0xFF, 0xFF}));
  std::uint8_t short_out[3] = {1, 2, 3};
  // Three destination bytes hold one whole pair, so widening stops after the first source byte and
  // the last byte keeps its 3.
  widen_pattern(in, short_out, 3);
  EXPECT_EQ(short_out[2], 3) << "never past the destination";
}

// Reads one pixel; the leftmost pixel of a byte is its highest bit.
bool bit(std::span<const std::uint8_t> bitmap, int stride, int x, int y) {
  return (bitmap[static_cast<std::size_t>(y * stride + x / 8)] >> (7 - x % 8)) & 1;
}

std::vector<std::uint8_t> random_bitmap(std::size_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bitmap(bytes);
  for (auto& b : bitmap) b = static_cast<std::uint8_t>(random());
  return bitmap;
}

TEST(BitmapTurns, CounterClockwiseTurnsAFourteenRowGlyphFromZeroPaddedBlocks) {
  const int columns = 2, rows = 14;  // 16 x 14, exactly its own size: no row past it is read
  const auto source = random_bitmap(columns * rows, 1);
  const int destination_rows = 16, destination_stride = 2;
  // The 0xEE filling exposes bits the turn fails to write. Column 14 of each row starts out set,
  // so the padding check below can fail.
  std::vector<std::uint8_t> destination(destination_rows * destination_stride, 0xEE);
  rotate_ccw(source, columns, rows, columns, destination, destination_stride, destination_rows);
  // Source pixel (x, y) lands in column y of row 15 - x, so the top right corner (15, 0) arrives
  // at (0, 0).
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 8 * columns; ++x)
      ASSERT_EQ(bit(destination, destination_stride, y, destination_rows - 1 - x), bit(source, columns, x, y)) << x << "," << y;
  for (int row = 0; row < destination_rows; ++row) {
    EXPECT_FALSE(bit(destination, destination_stride, 14, row) || bit(destination, destination_stride, 15, row))
        << "the padding rows come out clear";
  }
}

TEST(BitmapTurns, ClockwiseAndHalfTurns) {
  const int columns = 2, rows = 11;
  const auto source = random_bitmap(columns * rows, 2);
  const int destination_stride = 2;  // 16 columns for 11 source rows
  std::vector<std::uint8_t> destination(16 * destination_stride, 0xEE);
  rotate_cw(source, columns, rows, columns, destination, destination_stride, 16);
  // Source pixel (x, y) lands in column 15 - y of row x. The 11 source rows fill columns 15 down
  // to 5; columns 0 to 4 are not checked.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 8 * columns; ++x)
      ASSERT_EQ(bit(destination, destination_stride, destination_stride * 8 - 1 - y, x), bit(source, columns, x, y)) << x << "," << y;

  const int stride = 3;  // a row gap after 2 bytes
  const auto wide = random_bitmap(stride * 5, 3);
  std::vector<std::uint8_t> turned(2 * 5);
  // Only 2 of the 3 bytes in each source row belong to the bitmap. The result is packed at 2 bytes
  // a row, so the gap byte must not get into it.
  rotate_180(wide, stride, 5, 2, turned);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(bit(turned, 2, 15 - x, 4 - y), bit(wide, stride, x, y)) << x << "," << y;

  const std::uint8_t one[1] = {0x01};
  std::uint8_t out[1] = {0};
  rotate_180(one, 1, 1, 1, out);
  EXPECT_EQ(out[0], 0x80);

  // The table by text direction.
  EXPECT_EQ(kRotationTable[0], &rotate_ccw);
  EXPECT_EQ(kRotationTable[1], &rotate_ccw);
  EXPECT_EQ(kRotationTable[3], &rotate_cw);
  out[0] = 0;
  // All table entries are called with the same arguments, so the half turn also receives a
  // destination stride and row count. Zeros there do not change its result.
  kRotationTable[2](std::span<const std::uint8_t>(one), 1, 1, 1, std::span<std::uint8_t>(out), 0, 0);
  EXPECT_EQ(out[0], 0x80);
}

TEST(RomFont, PointsAtTheVideoBiosTables) {
  testing::Rig vga({.adapter = pc::Adapter::vga});
  struct Case {
    std::uint8_t code;
    std::span<const std::uint8_t> table;
  };
  // The upper 8x8 table starts at character 128, and at 8 bytes a glyph that is byte 1024 of the
  // full font.
  for (const Case& c : {Case{rom_font_code::k8x16, pc::rom_font_8x16()},
                        Case{rom_font_code::k8x14, pc::rom_font_8x14()},
                        Case{rom_font_code::k8x8Upper, pc::rom_font_8x8().subspan(128 * 8)}}) {
    const FarPtr font = rom_font(vga.engine, c.code);
    ASSERT_TRUE(font.is_real()) << int(c.code);
    // A step of 97 samples the table, and as it is no multiple of 8, 14 or 16 the samples fall on
    // different glyph rows.
    for (std::size_t i = 0; i < c.table.size(); i += 97) {
      ASSERT_EQ(peek_byte(vga.engine, font + static_cast<std::int32_t>(i)), c.table[i]) << int(c.code) << " " << i;
    }
  }
  testing::Rig cga({.adapter = pc::Adapter::cga});
  EXPECT_TRUE(rom_font(cga.engine, rom_font_code::k8x14).is_null()) << "no video BIOS to answer";
}

}  // namespace
}  // namespace chart
