// Character-cell text: grids of the ROM and loaded fonts, G_SAY's forms,
// cutting at the right edge, cells of proportional fonts, and the glyphs on
// the decoded screen.
#include "tests/chart/text/text_fixture.h"

#include "pc/bios/rom_fonts.h"

namespace chart {
namespace {

using testing::bitmap_font;
using testing::lit;
using testing::num;
using testing::picture;
using testing::ref;
using testing::str;
using testing::TextRig;

// A grid is 350 / 14 = 25 rows by 640 / 8 = 80 columns on the EGA, and cell_text packs it as rows
// x 256 + columns. G_SAY with three arguments is the query form: it stores rows and columns
// through its first two references and returns 0 as its own result.
TEST(CellText, GridsOfTheRomFonts) {
  TextRig ega(pc::Adapter::ega);
  ega.graphics(mode_class::kEga);
  EXPECT_EQ(cell_text(ega.engine, 0, 0, 1, 15, -1, {}, 0, CellTextMode::grid), 25 * 256 + 80);
  TextRig vga;
  vga.graphics(mode_class::kVga);
  const host::Frame frame = vga.call("G_SAY", {ref(0), ref(0), num(0)});
  EXPECT_EQ(frame.args[0].stored, 60);
  EXPECT_EQ(frame.args[1].stored, 80);
  EXPECT_EQ(std::get<std::int32_t>(frame.result), 0);
  EXPECT_EQ(vga.engine.text.cell_grid.cell_width, 8);
  EXPECT_EQ(vga.engine.text.cell_grid.cell_height, 8);
}

// Column 75 starts at x = 75 x 8 = 600, and five of the ten cells fit before column 80. The result
// is the five characters that fitted, while the box still covers ten cells, 600 + 80 - 1 = 679. A
// start outside the grid returns 0 before the box is touched, so code that reads the box after
// such a call sees the previous text's.
TEST(CellText, TextBeyondTheRightEdgeIsCutButItsBoxIsNot) {
  TextRig rig(pc::Adapter::ega);
  rig.graphics(mode_class::kEga);
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(75), num(1), num(15), num(-1), str("0123456789")}), 5);
  const TextBox& box = rig.engine.text.state.box;
  EXPECT_EQ(box, (TextBox{600, 0, 679, 13})) << "ten cells";
  const pc::Image image = rig.screen();
  EXPECT_EQ(testing::lit_bounds(image)[2], 639 - 1) << "the last digit ends in the last column";
  EXPECT_EQ(rig.call_int("G_SAY", {num(25), num(0), num(1), num(15), num(-1), str("X")}), 0)
      << "a row below the grid";
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(80), num(1), num(15), num(-1), str("X")}), 0)
      << "a column right of it";
  EXPECT_EQ(rig.call_int("G_SAY", {num(-1), num(0), num(1), num(15), num(-1), str("X")}), 0);
  EXPECT_EQ(box, (TextBox{600, 0, 679, 13})) << "the box of the last text stays";
}

TEST(CellText, TheBackgroundBoxSpansTheWholeTextAndLeavesFillPattern0) {
  TextRig rig(pc::Adapter::ega);
  rig.graphics(mode_class::kEga);
  // A pattern other than 0 is set first, so that the 0 found afterwards must come from the text
  // call.
  ensure_chart_state(rig.engine)->fill_pattern = 7;
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(75), num(1), num(15), num(1), str("0123456789")}), 5);
  EXPECT_EQ(rig.engine.text.state.box, (TextBox{600, 0, 679, 13}));
  EXPECT_EQ(rig.engine.model.state->fill_pattern, 0);
  const pc::Image image = rig.screen();
  EXPECT_EQ(testing::lit_bounds(image), (std::array<int, 4>{600, 0, 639, 13})) << "cut at the screen";
  EXPECT_EQ(image.at(600, 0), pc::ega_enhanced_colour(0x01)) << "background colour 1 behind the glyphs";
  EXPECT_EQ(image.at(599, 0), pc::Rgb{});
}

// Row 2 and column 3 of 8x14 cells put the first glyph at x = 24, y = 28. A glyph is 14
// consecutive bytes, found at character code x 14, with bit 80h as the leftmost pixel; comparing
// bit by bit catches a shifted or mirrored glyph as well as a missing one.
TEST(CellText, GlyphsOfThe8x14FontInTheirCells) {
  TextRig rig(pc::Adapter::ega);
  rig.graphics(mode_class::kEga);
  EXPECT_EQ(rig.call_int("G_SAY", {num(2), num(3), num(1), num(14), num(-1), str("A B")}), 3);
  const pc::Image image = rig.screen();
  const auto rom = pc::rom_font_8x14();
  for (int row = 0; row < 14; ++row) {
    for (int x = 0; x < 8; ++x) {
      const bool a_bit = (rom['A' * 14 + row] & (0x80 >> x)) != 0;
      const bool b_bit = (rom['B' * 14 + row] & (0x80 >> x)) != 0;
      ASSERT_EQ(lit(image, 24 + x, 28 + row), a_bit) << "A at " << x << "," << row;
      ASSERT_EQ(lit(image, 40 + x, 28 + row), b_bit) << "B in the third cell";
      ASSERT_FALSE(lit(image, 32 + x, 28 + row)) << "the space leaves its cell blank";
    }
  }
  const auto bounds = testing::lit_bounds(image);
  EXPECT_EQ(image.at(bounds[0], bounds[1] + 6), pc::ega_enhanced_colour(0x3E)) << "the colour itself";
}

// The result counts the characters taken from the text, not the cells filled: "AzB" gives 3
// although z moves nothing along and B lands at x = 4.
TEST(CellText, CharactersOutsideTheFontUseNoCell) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  // A loaded font of "A" and "B" only, each 4 pixels wide.
  rig.write_font("AB.FNT", bitmap_font('A', {{"####", "####"}, {"#..#", "#..#"}}));
  ASSERT_EQ(rig.font_open("AB.FNT"), 4);
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(0), num(4), num(15), num(-1), str("AzB")}), 3);
  EXPECT_EQ(picture(rig.screen(), 0, 0, 8, 2), (std::vector<std::string>{"#####..#", "#####..#"}))
      << "z skipped: B in the second cell";
}

// Characters A..W: "A" 9 pixels wide, "B" 5, "C" none, "W" 12, the others 1;
// two rows; a cell width of 8 in the header.
testing::FontFile proportional_font() {
  // The 23 entries stand for A to W, so index 0 is A, 1 is B, 2 is C and 22 is W. The empty rows
  // of C give it a width of 0 while it still lies inside the font's range, a different case from
  // Z, which lies outside.
  std::vector<std::vector<std::string>> glyphs(23, {"#", "#"});
  glyphs[0] = {"#########", "#########"};
  glyphs[1] = {"#####", "#####"};
  glyphs[2] = {"", ""};
  glyphs[22] = {"############", "############"};
  return bitmap_font('A', glyphs);
}

// The cell width of a proportional font is the width of one reference character, A until a query
// names another: 640 / 9 = 71 columns. Narrower glyphs are centred with the half pixel dropped: B
// has (9 - 5) / 2 = 2 blank pixels before it, and (12 - 5) / 2 = 3 in the wider cells of W.
TEST(CellText, CellsOfAProportionalFontFollowTheReferenceCharacter) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  rig.write_font("PROP.FNT", proportional_font());
  ASSERT_EQ(rig.font_open("PROP.FNT"), 4);
  EXPECT_EQ(cell_text(rig.engine, 0, 0, 4, 15, -1, {}, 0, CellTextMode::grid), 240 * 256 + 71)
      << "9-pixel cells of the A";
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(0), num(4), num(15), num(-1), str("AB")}), 2);
  EXPECT_EQ(picture(rig.screen(), 0, 0, 18, 1), (std::vector<std::string>{"#########..#####.."}))
      << "the narrow B centred, 2 pixels into its cell";

  // The fourth argument of the query sets the reference character, and it stays set: the G_SAY
  // that follows names none, yet places column 1 at x = 12.
  const host::Frame query = rig.call("G_SAY", {ref(0), ref(0), num(4), num('W')});
  EXPECT_EQ(query.args[0].stored, 240);
  EXPECT_EQ(query.args[1].stored, 53) << "12-pixel cells of the W";
  EXPECT_EQ(rig.call_int("G_SAY", {num(1), num(1), num(4), num(15), num(-1), str("B")}), 1);
  EXPECT_EQ(picture(rig.screen(), 12, 2, 12, 1), (std::vector<std::string>{"...#####...."}));
  EXPECT_EQ(cell_text(rig.engine, 0, 0, 1, 15, -1, {}, 0, CellTextMode::grid), 34 * 256 + 80)
      << "a fixed-width font keeps its own cell width";
  for (const char reference : {'C', 'Z'}) {
    const host::Frame other = rig.call("G_SAY", {ref(0), ref(0), num(4), num(reference)});
    EXPECT_EQ(other.args[1].stored, 80) << reference << ": no width, or outside: the header's cell width";
  }
}

// Measuring takes its length from the count of 1, since the text passed is empty. Row 3 and column
// 7 of 8x14 cells give x = 56 and y = 42, and the box includes its last pixel, hence 63 and 55.
TEST(CellText, TheBoxOfACellWithoutDrawing) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  EXPECT_EQ(cell_text(rig.engine, 3, 7, 1, -1, -1, {}, 1, CellTextMode::measure), 0);
  EXPECT_EQ(rig.engine.text.state.box, (TextBox{56, 42, 63, 55}));
  EXPECT_EQ(testing::lit_bounds(rig.screen())[0], -1) << "nothing drawn";
}

TEST(CellText, WrongArgumentsAndBadSlots) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  // G_SAY is used with three, four or six arguments elsewhere in these tests; the counts here must
  // give an empty result, not a 0, together with the error.
  for (int count : {0, 1, 2, 5, 7}) {
    const host::Frame frame =
        rig.call("G_SAY", std::vector<host::Argument>(static_cast<std::size_t>(count), host::Argument(num(1))));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(frame.result)) << count << " arguments";
    EXPECT_EQ(rig.take_error(), std::make_pair(73, 4)) << count << " arguments";
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      rig.call("G_SAY", {num(0), num(0), num(1), num(15), num(-1), num(5)}).result))
      << "a text that is no text";
  EXPECT_EQ(rig.take_error(), std::make_pair(73, 4));

  // A bad slot is reported differently from bad arguments: the drawing form still returns a
  // number, 0, and the query form leaves its references unwritten, so a script cannot take a grid
  // from them.
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(0), num(3), num(15), num(-1), str("X")}), 0);
  EXPECT_EQ(rig.take_error(), std::make_pair(72, 18));
  const host::Frame query = rig.call("G_SAY", {ref(7), ref(9), num(40)});
  EXPECT_EQ(rig.take_error(), std::make_pair(72, 18));
  EXPECT_FALSE(query.args[0].stored.has_value()) << "the script's values stay";
  EXPECT_EQ(testing::lit_bounds(rig.screen())[0], -1);
}

// A pixel takes two bits in this layout, so a glyph byte is widened to a word by doubling its
// bits, and colour 2, binary 10, keeps the upper bit of each pair: the mask AAh. A glyph byte of
// 80h becomes C000h and is stored as 80h, 00h.
TEST(CellText, TheFourColourLayoutGetsTheColourByte) {
  TextRig rig(pc::Adapter::cga);
  rig.clear_graphics_characters_vector();
  rig.graphics(mode_class::kCga4Colour);
  // Without an upper table the 8x8 font ends at 127: DBh uses no cell.
  EXPECT_EQ(rig.call_int("G_SAY", {num(0), num(0), num(0), num(2), num(-1), str("\xDB")}), 1);
  EXPECT_EQ(testing::lit_bounds(rig.screen())[0], -1);
  EXPECT_EQ(rig.call_int("G_SAY", {num(1), num(1), num(0), num(2), num(-1), str("I")}), 1);
  const auto rom = pc::rom_font_8x8();
  for (int row = 0; row < 8; ++row) {
    const std::uint16_t wide = widen_bits(rom['I' * 8 + row]);
    // Cell row 1 starts at scanline 8, and cell column 1 at byte 2, because eight pixels of two
    // bits fill two bytes. The high byte of the word comes first, as it holds the left half of the
    // glyph.
    const std::uint16_t at = static_cast<std::uint16_t>(scanline_start(rig.engine, static_cast<std::int16_t>(8 + row)) + 2);
    EXPECT_EQ(rig.machine.read8(0xB800, at), (wide >> 8) & 0xAA) << row;
    EXPECT_EQ(rig.machine.read8(0xB800, static_cast<std::uint16_t>(at + 1)), wide & 0xAA) << row;
  }
}

TEST(CellText, ScanlineStartsOfTheLayouts) {
  TextRig cga(pc::Adapter::cga);
  cga.graphics(mode_class::kTwoColourHigh);
  EXPECT_EQ(scanline_start(cga.engine, 5), 0x2000 + 160);
  TextRig hercules(pc::Adapter::hercules);
  hercules.graphics(mode_class::kTwoColourHigh);
  EXPECT_EQ(scanline_start(hercules.engine, 7), 0x6000 + 90);
  TextRig vga;
  vga.graphics(mode_class::kVga);
  EXPECT_EQ(scanline_start(vga.engine, 7), 7 * 80);
}

}  // namespace
}  // namespace chart
