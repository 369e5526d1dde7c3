// The font slots: the ROM fonts on each adapter, selecting a font, font
// heights and the lookups' errors.
#include "tests/chart/text/text_fixture.h"

namespace chart {
namespace {

using testing::FontFile;
using testing::num;
using testing::TextRig;

// SEL_FONT returns the slot that is current after a successful call, and 0 when it refuses. An
// empty slot or one past the table also sets an error, while 0 and other negative numbers set
// none, so a caller must look at the result and not at the error alone. A refusal leaves the
// current font as it was.
TEST(FontSlots, SelectingFonts) {
  TextRig rig;
  EXPECT_EQ(rig.call_int("CUR_FONT"), 1) << "slot 1 at start";
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(-14232)}), 1) << "not given: the current slot";
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(3)}), 0) << "slot 3 stays empty";
  EXPECT_EQ(rig.take_error(), std::make_pair(68, 18));
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(40)}), 0);
  EXPECT_EQ(rig.take_error(), std::make_pair(68, 18));
  for (double refused : {0.0, -1.0, -300.0}) {
    EXPECT_EQ(rig.call_int("SEL_FONT", {num(refused)}), 0) << refused;
    EXPECT_EQ(rig.take_error(), std::make_pair(0, 0)) << "refused silently";
  }
  EXPECT_EQ(rig.call_int("CUR_FONT"), 1) << "the current font stayed";
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(2)}), 2);
  EXPECT_EQ(rig.call_int("CUR_FONT"), 2);
  EXPECT_EQ(rig.engine.text.state.current.header.glyph_height, 16);

  rig.copy_fixture("IBMHTR14.FNT");
  ASSERT_EQ(rig.font_open("IBMHTR14.FNT"), 4);
  EXPECT_EQ(rig.call_int("CUR_FONT"), 2) << "loading does not select";
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(4)}), 4);
  // The text state holds its own copy of the selected font's record, not a pointer to the slot.
  // The copy still refers to the same glyph data, so whatever changes a record's pointers later
  // has to update the copy too.
  const FontRecord& copy = rig.engine.text.state.current.header;
  EXPECT_EQ(copy.glyph_data, font_record_of(rig.engine, 4)->glyph_data);
  EXPECT_EQ(copy.last_char, 126);
}

// What the ROM slots hold once text is first needed, by adapter.
struct RomFonts {
  pc::Adapter adapter;
  // A height of 8 in slot 1 or 2 means that the adapter has no such font and the slot uses the 8x8
  // glyphs instead.
  std::int16_t heights[3];  // FONT_HGT of slots 0..2
  std::uint16_t last_of_8x8;
  bool upper_table;
  bool vector_1f_cleared = false;  // before the first text
};

class RomFontSlots : public ::testing::TestWithParam<RomFonts> {};

TEST_P(RomFontSlots, ComeFromTheVideoBiosOrFallBackToThe8x8Font) {
  const RomFonts& expected = GetParam();
  TextRig rig(expected.adapter);
  if (expected.vector_1f_cleared) rig.clear_graphics_characters_vector();
  // The adapter must be known before the ROM tables can be fetched, and the vector has to be
  // cleared before that, since the fetch looks at it.
  rig.call("VEKT_INIT", {num(2000)});
  for (std::int16_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(rig.call_int("FONT_HGT", {num(slot)}), expected.heights[slot]) << "slot " << slot;
  }
  EXPECT_EQ(rig.take_error(), std::make_pair(0, 0));
  const FontSlots& slots = rig.engine.text.fonts;
  EXPECT_EQ(slots.rom[0].last_char, expected.last_of_8x8);
  EXPECT_EQ(!slots.upper_8x8_table.is_null(), expected.upper_table);
  // The lower 128 characters of the 8x8 font come from the system BIOS at F000:FA6E on each
  // adapter. The upper half is a separate table, and without it the font's last character drops
  // from 255 to 127.
  EXPECT_EQ(slots.rom[0].glyph_data, FarPtr::real(0xF000, 0xFA6E));
  for (const FontRecord& rom : slots.rom) {
    EXPECT_FALSE(rom.glyph_data.is_null()) << "no ROM slot is left without glyphs";
    EXPECT_EQ(rom.fixed_width, 8);
  }
  if (expected.heights[1] == 14) {
    EXPECT_EQ(slots.rom[1].glyph_data, FarPtr::real(0xC000, 0x0900));
  }
  if (expected.heights[2] == 16) {
    EXPECT_EQ(slots.rom[2].glyph_data, FarPtr::real(0xC000, 0x1700));
  }
  // The current font (slot 1) received its glyphs too.
  EXPECT_EQ(rig.engine.text.state.current.header.glyph_data, slots.rom[1].glyph_data);
}

INSTANTIATE_TEST_SUITE_P(FontHgt, RomFontSlots,
                         ::testing::Values(RomFonts{pc::Adapter::vga, {8, 14, 16}, 255, true},
                                           RomFonts{pc::Adapter::ega, {8, 14, 8}, 255, true},
                                           RomFonts{pc::Adapter::cga, {8, 8, 8}, 255, true},
                                           RomFonts{pc::Adapter::hercules, {8, 8, 8}, 255, true},
                                           RomFonts{pc::Adapter::cga, {8, 8, 8}, 127, false, true},
                                           RomFonts{pc::Adapter::hercules, {8, 8, 8}, 127, false, true}),
                         [](const auto& info) {
                           return std::string(pc::adapter_name(info.param.adapter)) +
                                  (info.param.vector_1f_cleared ? "_without_vector_1f" : "");
                         });

// A program may point vector 1Fh at a table of its own before the first text:
// without a video BIOS the engine takes that one; with one, the BIOS's.
TEST(FontSlots, TheUpperTableFollowsVector1FOnlyWithoutTheBiosFontService) {
  struct Case {
    pc::Adapter adapter;
    FarPtr upper_table;
  };
  // The table address is written to vector 1Fh as offset, then segment, at 0000:007C, before the
  // first text needs a font.
  const FarPtr own_table = FarPtr::real(0x5000, 0x0100);
  for (const Case& c : {Case{pc::Adapter::cga, own_table}, Case{pc::Adapter::hercules, own_table},
                        Case{pc::Adapter::ega, FarPtr::real(0xC000, 0x0500)},
                        Case{pc::Adapter::vga, FarPtr::real(0xC000, 0x0500)}}) {
    SCOPED_TRACE(std::string(pc::adapter_name(c.adapter)));
    TextRig rig(c.adapter);
    // The upper table starts at character 80h, so its first eight bytes are that glyph. Eight
    // bytes of FFh draw a solid 8x8 square, at x 16 to 23 and y 8 to 15, which cannot be mistaken
    // for a ROM glyph.
    for (std::uint16_t i = 0; i < 8; ++i) rig.machine.write8(0x5000, 0x0100 + i, 0xFF);  // 80h: a block
    rig.machine.write16(0, 0x1F * 4, 0x0100);
    rig.machine.write16(0, 0x1F * 4 + 2, 0x5000);
    rig.call("VEKT_INIT", {num(2000)});
    rig.graphics(mode_class::kTwoColourHigh);
    // Slot 1 falls back to the 8x8 font on the CGA and Hercules, where the square must appear. On
    // the EGA and VGA it is the 14-row font of the video BIOS, so the program's table has no
    // effect on the screen.
    draw_text_at(rig.engine, {.x = 16, .y = 8, .font = 1, .colour = 15}, "\x80");
    EXPECT_EQ(rig.engine.text.fonts.upper_8x8_table, c.upper_table);
    const bool own_glyph = c.upper_table == own_table;
    EXPECT_EQ(testing::lit_bounds(rig.screen()) == (std::array<int, 4>{16, 8, 23, 15}), own_glyph);
  }
}

// Selecting a ROM font before detection succeeds but copies a record with no glyph pointer. The
// first use of text after VEKT_INIT, here a measurement, fetches the tables, and must fill in the
// current copy as well as the slots; otherwise the selected font would keep its null pointer.
TEST(FontSlots, TheRomTablesAreFetchedOnlyOnceTheAdapterIsKnown) {
  TextRig rig;
  EXPECT_EQ(rig.call_int("SEL_FONT", {num(2)}), 2) << "before detection";
  EXPECT_FALSE(rig.engine.text.state.rom_fonts_fetched);
  EXPECT_TRUE(rig.engine.text.state.current.header.glyph_data.is_null());
  rig.call("VEKT_INIT", {num(2000)});
  EXPECT_EQ(text_extent(rig.engine, 2, "0"), 8);
  EXPECT_TRUE(rig.engine.text.state.rom_fonts_fetched);
  EXPECT_EQ(rig.engine.text.state.current.header.glyph_data, FarPtr::real(0xC000, 0x1700))
      << "the current font received its table";
}

TEST(FontSlots, HeightsOfABadSlotAndOfAScalableFont) {
  TextRig rig;
  EXPECT_EQ(rig.call_int("FONT_HGT", {num(40)}), 0);
  EXPECT_EQ(rig.take_error(), std::make_pair(65, 18));
  EXPECT_EQ(rig.call_int("FONT_HGT", {num(3)}), 0);
  EXPECT_EQ(rig.take_error(), std::make_pair(65, 18));

  FontFile font;
  font.kind_word = 0xF060;
  font.first = font.last = 'A';
  font.glyph_height = 30;
  // The single character has no strokes: the height comes from the header and the world window, so
  // the glyph itself does not matter.
  font.index = {0, 0};
  font.widths = {10, 0};
  rig.write_font("STROKE.CHR", font);
  ASSERT_EQ(rig.font_open("STROKE.CHR"), 4);
  rig.call("VEKT_INIT", {num(2000)});  // the 640x480 tables
  // The product is 14.4 and the fraction is dropped. Halving the height of the world window
  // doubles it to 28.8, which is cut to 28.
  EXPECT_EQ(rig.call_int("FONT_HGT", {num(4)}), 14) << "480 x 30 / 100 x 100 / 1000";
  rig.call("SET_WINDOW", {num(100), num(50), num(0), num(0), num(1), num(1)});
  EXPECT_EQ(rig.call_int("FONT_HGT", {num(4)}), 28) << "a world half as high: twice the pixels";
}

// The lookup returns the address of the live attributes, so a change made through it lasts. Slot 0
// gives the shared defaults and not the attributes of its own ROM record, unlike slot 2. A bad
// slot gives null and raises the error its caller passed in, which is how the same fault is
// reported as 64 or 92.
TEST(FontSlots, TheFreeSlotAndTheAttributeLookups) {
  TextRig rig;
  EXPECT_EQ(free_font_slot(rig.engine), 4);
  EXPECT_EQ(font_attrs(rig.engine, 0, errors::kFontSlot64), &rig.engine.text.fonts.default_attrs);
  EXPECT_EQ(font_attrs(rig.engine, 2, errors::kFontSlot64), &rig.engine.text.fonts.rom[2].attrs);
  EXPECT_EQ(font_attrs(rig.engine, 5, errors::kFontSlot64), nullptr);
  EXPECT_EQ(rig.take_error(), std::make_pair(64, 18));
  EXPECT_EQ(font_attrs(rig.engine, -1, errors::kFontSlot92), nullptr);
  EXPECT_EQ(rig.take_error(), std::make_pair(92, 18));
}

}  // namespace
}  // namespace chart
