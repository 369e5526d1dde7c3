// FONT_OPEN: the real bitmap font files, synthetic bitmap and scalable ones,
// and files the loader must refuse without reading outside them.
#include "tests/chart/text/text_fixture.h"

namespace chart {
namespace {

using testing::bitmap_font;
using testing::FontFile;
using testing::num;
using testing::str;
using testing::TextRig;

// The values expected from one font file's header, followed by the widths of two of its glyphs.
// The strip size is the width in bytes of one pixel row across all glyphs, which stand side by
// side in a single bitmap.
struct RealFont {
  const char* file;
  std::uint16_t first, last;
  std::int16_t glyph_height, strip_bytes, cell_width, ascent, line_height;
  int width_of_A, width_of_W;
};

class RealFonts : public ::testing::TestWithParam<RealFont> {};

TEST_P(RealFonts, LoadWithTheirHeadersTablesAndGlyphWidths) {
  const RealFont& expected = GetParam();
  TextRig rig;
  rig.copy_fixture(expected.file);
  ASSERT_EQ(rig.font_open(expected.file), 4) << "the first load fills slot 4";
  EXPECT_EQ(rig.take_error(), std::make_pair(0, 0));
  const FontRecord* font = font_record_of(rig.engine, 4);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->kind, font_kind::kBitmap);
  EXPECT_EQ(font->first_char, expected.first);
  EXPECT_EQ(font->last_char, expected.last);
  EXPECT_EQ(font->glyph_height, expected.glyph_height);
  EXPECT_EQ(font->strip_bytes_per_row, expected.strip_bytes);
  EXPECT_EQ(font->cell_width, expected.cell_width);
  EXPECT_EQ(font->ascent, expected.ascent);
  EXPECT_EQ(font->line_height, expected.line_height);
  EXPECT_EQ(font->fixed_width, 0);
  EXPECT_EQ(font->attrs.reserved1, 1) << "the underline thickness";
  EXPECT_EQ(font->attrs.x_multiplier, 1);
  // The tables follow the header in one block, in the file's order.
  const std::uint32_t index_bytes = (expected.last - expected.first) * 2u + 4u;
  EXPECT_EQ(font->second_table.offset - font->index_table.offset, index_bytes);
  EXPECT_EQ(font->glyph_data.offset, font->second_table.offset) << "no second table";
  // One allocation holds the record, the index and the strip. For IBMHSS10 the tables add 194 + 84
  // x 10 = 1034 bytes to the record, so an extra table or padding would show here.
  EXPECT_EQ(rig.runtime.memory().block_size(font->index_table),
            sizeof(FontRecord) + index_bytes +
                static_cast<std::uint32_t>(expected.strip_bytes * expected.glyph_height));
  EXPECT_EQ(glyph_width(rig.engine, *font, 'A'), expected.width_of_A);
  EXPECT_EQ(glyph_width(rig.engine, *font, 'W'), expected.width_of_W);
  EXPECT_EQ(glyph_width(rig.engine, *font, 31), 0) << "below the font";
  EXPECT_EQ(rig.machine.dos().open_files(), 0u) << "the file is closed";
}

INSTANTIATE_TEST_SUITE_P(
    FontOpen, RealFonts,
    ::testing::Values(RealFont{"IBMHSS10.FNT", 32, 127, 10, 84, 13, 7, 9, 7, 11},
                      RealFont{"IBMHTR14.FNT", 32, 126, 14, 98, 16, 10, 13, 12, 16},
                      RealFont{"AA100GVP.VGA", 32, 225, 16, 166, 16, 9, 12, 8, 11},
                      RealFont{"AI100GVP.VGA", 32, 225, 15, 170, 17, 9, 12, 10, 12}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the name is cut before the
      // dot of the extension.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// Loaded fonts take slots 4 to 31, which makes 28. The next load must fail without keeping its
// file open or a block allocated, and with the same error that a missing file gives.
TEST(FontOpen, FillsSlotsInOrderUntilTheTableIsFull) {
  TextRig rig;
  rig.copy_fixture("IBMHSS10.FNT");
  for (int slot = 4; slot < 32; ++slot) ASSERT_EQ(rig.font_open("IBMHSS10.FNT"), slot);
  EXPECT_EQ(rig.take_error(), std::make_pair(0, 0));
  EXPECT_EQ(rig.font_open("IBMHSS10.FNT"), -1) << "the 29th load";
  EXPECT_EQ(rig.take_error(), std::make_pair(66, 16));
  EXPECT_EQ(rig.machine.dos().open_files(), 0u);
  EXPECT_EQ(rig.runtime.memory().live_blocks(), 28u) << "one block per font, nothing more";
}

TEST(FontOpen, AMissingFileOrANameThatIsNoTextIsRefused) {
  TextRig rig;
  EXPECT_EQ(rig.font_open("NOFONT.FNT"), -1);
  EXPECT_EQ(rig.take_error(), std::make_pair(66, 16));
  EXPECT_EQ(rig.call_int("FONT_OPEN", {num(4)}), -1);
  EXPECT_EQ(rig.take_error(), std::make_pair(66, 16));
  EXPECT_EQ(rig.call_int("FONT_OPEN"), -1);
  EXPECT_EQ(free_font_slot(rig.engine), 4) << "the slot table is unchanged";
}

TEST(FontOpen, TheScalableKindWordMakesAStrokeFont) {
  TextRig rig;
  FontFile font;
  font.kind_word = 0xF060;
  font.first = 'A';
  font.last = 'B';
  font.glyph_height = 40;
  // Index entries count stroke words here: A owns words 0 and 1, and B, from 2 to 2, has no
  // strokes. The closing entry has a partner in the widths table, which is why that table takes
  // three words, the 6 bytes checked below.
  font.index = {0, 2, 2};
  font.widths = {20, 10, 0};
  const std::vector<std::uint16_t> strokes{testing::stroke(0, 0, false), testing::stroke(10, 20, true)};
  // Each stroke word is stored low byte first, the order in which peek_word must find it again.
  for (std::uint16_t w : strokes) font.data.insert(font.data.end(), {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8)});
  rig.write_font("STROKE.CHR", font);
  ASSERT_EQ(rig.font_open("STROKE.CHR"), 4);
  const FontRecord* record = font_record_of(rig.engine, 4);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, font_kind::kScalable);
  EXPECT_EQ(record->strip_bytes_per_row, 100);
  EXPECT_EQ(record->glyph_height, 40);
  EXPECT_EQ(record->attrs.x_multiplier, 100);
  EXPECT_EQ(record->attrs.y_multiplier, 100);
  EXPECT_EQ(record->attrs.spacing, 1);
  EXPECT_EQ(record->attrs.vertical_alignment, vertical_alignment::kBaseline);
  EXPECT_EQ(record->attrs.angle, 0);
  EXPECT_EQ(peek_word(rig.engine, record->second_table), 20) << "the advance widths are read";
  EXPECT_EQ(peek_word(rig.engine, record->glyph_data + 2), strokes[1]);
  EXPECT_EQ(record->glyph_data.offset - record->second_table.offset, 6u);

  font.kind_word = 0xF061;  // any other kind word: a bitmap font
  // The index kept from the stroke font now counts pixel columns: A has columns 0 and 1, and B
  // none. A strip of one byte by two rows therefore covers it, and needs just two bytes of data.
  font.strip_bytes = 1;
  font.glyph_height = 2;
  font.data = {0xFF, 0xFF};
  font.widths.clear();
  rig.write_font("BITMAP.FNT", font);
  ASSERT_EQ(rig.font_open("BITMAP.FNT"), 5);
  EXPECT_EQ(font_record_of(rig.engine, 5)->kind, font_kind::kBitmap);
  EXPECT_EQ(font_record_of(rig.engine, 5)->attrs, kDefaultTextAttrs);
}

// A sound font, then the same with one fault each: the loader refuses the
// faulty ones with (66, 16), or (15, 2) for tables beyond one block, and
// leaves no block, open file or stray access behind.
struct BadFont {
  const char* what;
  // A plain function pointer, so the lambdas in the table below cannot capture anything; each one
  // changes the font it is handed.
  void (*spoil)(FontFile&);
  std::pair<int, int> error;
};

// Glyphs 4, 1 and 3 pixels wide fill a strip of exactly 8 columns, one byte per row, with the
// index 0, 4, 5, 8. The faults below rely on these numbers: a last entry of 9 lies past the strip,
// and a third entry of 1 runs backward from 4.
FontFile sound_font() {
  return bitmap_font(65, {{"##..", "#..#"}, {"#", "#"}, {"###", "..#"}});
}

class BadFonts : public ::testing::TestWithParam<BadFont> {};

// The sound font is loaded first, which shows that the refusal comes from the one change made by
// spoil. It also fixes the counts to compare with: slot 5 must still be free and one block live,
// so a loader that gives up halfway has to release its block and close the file.
TEST_P(BadFonts, AreRefusedWithoutReadingOutsideTheFile) {
  TextRig rig;
  FontFile font = sound_font();
  rig.write_font("GOOD.FNT", font);
  ASSERT_EQ(rig.font_open("GOOD.FNT"), 4) << "the unspoilt font loads";
  GetParam().spoil(font);
  rig.write_font("BAD.FNT", font);
  EXPECT_EQ(rig.font_open("BAD.FNT"), -1) << GetParam().what;
  EXPECT_EQ(rig.take_error(), GetParam().error);
  EXPECT_EQ(free_font_slot(rig.engine), 5) << "no slot filled";
  EXPECT_EQ(rig.runtime.memory().live_blocks(), 1u) << "only the good font's block";
  EXPECT_EQ(rig.runtime.memory().stray_accesses(), 0u);
  EXPECT_EQ(rig.machine.dos().open_files(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    FontOpen, BadFonts,
    ::testing::Values(
        BadFont{"a header cut short", [](FontFile& f) { f.index.clear(); f.data.clear(); f.truncate = 10; }, {66, 16}},
        BadFont{"glyph data cut short", [](FontFile& f) { f.truncate = 1; }, {66, 16}},
        BadFont{"the index beyond the file's end", [](FontFile& f) { f.index_offset = 5000; }, {66, 16}},
        BadFont{"the glyph data beyond the file's end", [](FontFile& f) { f.data_offset = 93; }, {66, 16}},
        BadFont{"the last character below the first", [](FontFile& f) { f.last = 60; }, {66, 16}},
        BadFont{"an index entry past the strip", [](FontFile& f) { f.index.back() = 9; }, {66, 16}},
        BadFont{"an index running backward", [](FontFile& f) { f.index[2] = 1; }, {66, 16}},
        BadFont{"more characters than the index holds", [](FontFile& f) { f.last = 70; }, {66, 16}},
        BadFont{"tables beyond one block", [](FontFile& f) { f.word_50h = 4000; f.glyph_height = 20; }, {15, 2}},
        BadFont{"a stroke index past the strokes", [](FontFile& f) {
          // As a stroke font the same index counts stroke words, so it needs eight of them. Four
          // widths are supplied, for three characters and the closing entry, to leave the short
          // stroke data as the fault under test.
          f.kind_word = 0xF060;
          f.widths = {1, 1, 1, 1};
          f.data = {0, 0, 0, 0};  // two stroke words; the index reaches 8
        }, {66, 16}},
        // A seek to FFFFFFFFh fails; the tables lie where the file pointer
        // stands, so a failed seek taken for a position would read them.
        BadFont{"the index at FFFFFFFFh", [](FontFile& f) { f.index_offset = 0xFFFFFFFF; }, {66, 16}},
        BadFont{"the glyph data at FFFFFFFFh", [](FontFile& f) { f.data_offset = 0xFFFFFFFF; }, {66, 16}},
        BadFont{"the advance widths at FFFFFFFFh", [](FontFile& f) {
          f.kind_word = 0xF060;
          f.widths = {1, 1, 1, 1};
          // With enough stroke data present, the failing seek to the widths is the one reason left
          // for a refusal.
          f.data.assign(16, 0);  // eight stroke words, as far as the index reaches
          f.second_offset = 0xFFFFFFFF;
        }, {66, 16}}),
    [](const auto& info) {
      std::string name;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // have. Spaces and apostrophes become underscores to make a valid test name.
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(FontOpen, ARefusedBlockLeavesTheSlotEmptyAndTheFileClosed) {
  TextRig rig;
  rig.copy_fixture("AA100GVP.VGA");
  // The strip alone needs 166 x 16 = 2656 bytes, so the allocation fails after the header was
  // read. Loading into slot 4 once the limit is lifted shows that the failure left no trace.
  rig.runtime.memory().set_capacity(1000);
  EXPECT_EQ(rig.font_open("AA100GVP.VGA"), -1);
  EXPECT_EQ(rig.take_error(), std::make_pair(15, 2));
  EXPECT_EQ(free_font_slot(rig.engine), 4);
  EXPECT_EQ(rig.machine.dos().open_files(), 0u);
  rig.runtime.memory().set_capacity(std::nullopt);
  EXPECT_EQ(rig.font_open("AA100GVP.VGA"), 4);
}

}  // namespace
}  // namespace chart
