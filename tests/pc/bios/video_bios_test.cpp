// The video BIOS: modes and the BIOS data area, the cursor, text services,
// font pointers, and the second monitor.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

// Expected BIOS data area values after one mode set. last_row is the row count minus one: mode 12h
// has 480 / 16 = 30 rows, so 29. The CRTC port follows the mode and not the card alone: vga_mono
// has 3B4h in mode 7 but 3D4h in mode 11h.
struct ModeCase {
  pc::Adapter adapter;
  std::uint8_t mode;
  std::uint8_t columns;
  std::uint16_t crtc_port;
  std::uint16_t cursor_shape;
  std::uint8_t last_row;     // 0040h:0084h, EGA/VGA only
  std::uint8_t char_height;  // 0040h:0085h, EGA/VGA only
};

TEST(VideoBios, SetModeRecordsTheModeInTheBiosDataArea) {
  for (const ModeCase c : {ModeCase{pc::Adapter::vga, 0x03, 80, 0x3D4, 0x0607, 24, 16},
                           ModeCase{pc::Adapter::vga, 0x12, 80, 0x3D4, 0x0607, 29, 16},
                           ModeCase{pc::Adapter::vga, 0x0D, 40, 0x3D4, 0x0607, 24, 8},
                           ModeCase{pc::Adapter::vga_mono, 0x07, 80, 0x3B4, 0x0B0C, 24, 16},
                           ModeCase{pc::Adapter::vga_mono, 0x11, 80, 0x3D4, 0x0607, 29, 16},
                           ModeCase{pc::Adapter::ega, 0x10, 80, 0x3D4, 0x0607, 24, 14},
                           ModeCase{pc::Adapter::ega_cga, 0x03, 80, 0x3D4, 0x0607, 24, 8},
                           ModeCase{pc::Adapter::ega_mono, 0x0F, 80, 0x3B4, 0x0607, 24, 14},
                           ModeCase{pc::Adapter::cga, 0x04, 40, 0x3D4, 0x0607, 0, 0},
                           ModeCase{pc::Adapter::cga, 0x40, 80, 0x3D4, 0x0607, 0, 0},
                           ModeCase{pc::Adapter::mda, 0x07, 80, 0x3B4, 0x0B0C, 0, 0}}) {
    pc::Machine machine({.adapter = c.adapter});
    machine.write16(0x40, 0x50, 0x0A05);  // a cursor the mode set puts home
    set_mode(machine, c.mode);
    // to_string prints the mode in decimal, so mode 12h appears as 18.
    const auto label = std::string(pc::adapter_name(c.adapter)) + " mode " + std::to_string(c.mode);
    EXPECT_EQ(bios_mode(machine), c.mode) << label;
    EXPECT_EQ(machine.read16(0x40, 0x4A), c.columns) << label;
    EXPECT_EQ(machine.read16(0x40, 0x50), 0) << label;
    EXPECT_EQ(machine.read16(0x40, 0x60), c.cursor_shape) << label;
    EXPECT_EQ(machine.read16(0x40, 0x63), c.crtc_port) << label;
    EXPECT_EQ(machine.read8(0x40, 0x84), c.last_row) << label;
    // Read as a word, so the byte above the character height must be zero as well.
    EXPECT_EQ(machine.read16(0x40, 0x85), c.char_height) << label;
    const pc::Regs regs = int10(machine, 0x0F00);
    EXPECT_EQ(regs.al(), c.mode) << label;
    EXPECT_EQ(regs.ah(), c.columns) << label;
    EXPECT_EQ(regs.bh(), 0) << label;
  }
}

TEST(VideoBios, CgaModeRegisterValuesGoToTheBiosDataArea) {
  pc::Machine machine({.adapter = pc::Adapter::cga});
  set_mode(machine, 0x06);
  // 40h:65h and 40h:66h hold the last values sent to the CGA ports 3D8h and 3D9h, which cannot be
  // read back. The second mode set shows that both copies are replaced.
  EXPECT_EQ(machine.read8(0x40, 0x65), 0x1E);
  EXPECT_EQ(machine.read8(0x40, 0x66), 0x3F);
  set_mode(machine, 0x03);
  EXPECT_EQ(machine.read8(0x40, 0x65), 0x29);
  EXPECT_EQ(machine.read8(0x40, 0x66), 0x30);
}

TEST(VideoBios, AModeTheAdapterLacksIsIgnored) {
  struct Case {
    pc::Adapter adapter;
    std::uint8_t mode;
  };
  for (const Case c : {Case{pc::Adapter::vga, 0x40}, Case{pc::Adapter::vga, 0x13},
                       Case{pc::Adapter::ega, 0x12}, Case{pc::Adapter::ega, 0x07},
                       Case{pc::Adapter::ega_cga, 0x10}, Case{pc::Adapter::ega_mono, 0x03},
                       Case{pc::Adapter::ega_mono, 0x10}, Case{pc::Adapter::cga, 0x07},
                       Case{pc::Adapter::cga, 0x0D}, Case{pc::Adapter::hercules, 0x03},
                       Case{pc::Adapter::hercules, 0x06}, Case{pc::Adapter::mda, 0x04}}) {
    pc::Machine machine({.adapter = c.adapter});
    const std::uint8_t before = bios_mode(machine);
    const std::uint16_t segment = before == 7 ? 0xB000 : 0xB800;
    // The text goes in before the refused call, so its survival shows that memory was not cleared,
    // while the mode byte shows that the new mode was not recorded.
    poke_text(machine, segment, 0, 0, "kept");
    set_mode(machine, c.mode);
    const auto label = std::string(pc::adapter_name(c.adapter)) + " mode " + std::to_string(c.mode);
    EXPECT_EQ(bios_mode(machine), before) << label;
    EXPECT_EQ(pc::text_screen(machine).at(0).substr(0, 4), "kept") << label;
  }
}

TEST(VideoBios, ModeSetClearsMemoryUnlessBitSevenIsSet) {
  pc::Machine machine;
  set_mode(machine, 0x12);
  put_planar_pixel(machine, 0, 0, 0x0C);
  // 92h is mode 12h with bit 7 set: the pixel drawn before must still be there. The plain 12h
  // further down then clears it, which shows that the flag and not the mode made the difference.
  set_mode(machine, 0x92);
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::standard_colour(0x0C));
  EXPECT_EQ(int10(machine, 0x0F00).al(), 0x92);  // the EGA/VGA BIOS reports the flag back
  set_mode(machine, 0x12);
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::standard_colour(0));

  poke_text(machine, 0xB800, 0, 0, "x", 0x4E);
  set_mode(machine, 0x03);
  // A text mode is cleared to spaces with attribute 07h, not to zero bytes.
  EXPECT_EQ(machine.read8(0xB800, 0), ' ');
  EXPECT_EQ(machine.read8(0xB800, 1), 0x07);
}

TEST(VideoBios, CursorPositionAndShapeReachTheTextScreen) {
  for (const pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::mda}) {
    pc::Machine machine({.adapter = adapter});
    const auto name = pc::adapter_name(adapter);
    int10(machine, 0x0200, 0, 0, 0x0C21);  // row 12, column 33
    pc::Regs regs = int10(machine, 0x0300);
    EXPECT_EQ(regs.dx, 0x0C21) << name;
    auto cells = pc::text_cells(machine);
    ASSERT_TRUE(cells) << name;
    EXPECT_EQ(cells->cursor_row, 12) << name;
    EXPECT_EQ(cells->cursor_column, 33) << name;
    EXPECT_TRUE(cells->cursor_visible) << name;

    // Bit 5 of CH (20h) turns the cursor off; function 3 must still return the shape word as it
    // was given.
    int10(machine, 0x0100, 0, 0x2000);  // hidden
    EXPECT_EQ(int10(machine, 0x0300).cx, 0x2000) << name;
    EXPECT_FALSE(pc::text_cells(machine)->cursor_visible) << name;
  }
}

TEST(VideoBios, CgaCursorShapesMoveDownOnTallerCells) {
  struct Case {
    pc::Adapter adapter;
    int cell;
    int start;
    int end;
  };
  for (const Case c : {Case{pc::Adapter::vga, 16, 13, 14}, Case{pc::Adapter::ega, 14, 11, 12},
                       Case{pc::Adapter::cga, 8, 6, 7}}) {
    pc::Machine machine({.adapter = c.adapter});
    int10(machine, 0x0100, 0, 0x0607);
    const auto cells = pc::text_cells(machine);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->cell_height, c.cell) << pc::adapter_name(c.adapter);
    EXPECT_EQ(cells->cursor_start_line, c.start) << pc::adapter_name(c.adapter);
    EXPECT_EQ(cells->cursor_end_line, c.end) << pc::adapter_name(c.adapter);
  }
}

// A row off the screen throws and fails the test; a count past the end of the row only gives a
// shorter string.
std::string row_text(pc::Machine& machine, int row, int from, int count) {
  return pc::text_screen(machine).at(static_cast<std::size_t>(row)).substr(static_cast<std::size_t>(from),
                                                                            static_cast<std::size_t>(count));
}

TEST(VideoBios, ScrollingMovesOnlyTheWindow) {
  pc::Machine machine;
  for (int row = 0; row < 6; ++row) poke_text(machine, 0xB800, 0, row, std::string(12, static_cast<char>('a' + row)));
  int10(machine, 0x0601, 0x1F00, 0x0102, 0x040A);  // up one line: rows 1..4, columns 2..10
  EXPECT_EQ(row_text(machine, 0, 0, 12), "aaaaaaaaaaaa");
  // Columns 0, 1 and 11 lie outside the window and keep b; the nine between take c from row 2.
  EXPECT_EQ(row_text(machine, 1, 0, 12), "bbcccccccccb");
  EXPECT_EQ(row_text(machine, 3, 0, 12), "ddeeeeeeeeed");
  EXPECT_EQ(row_text(machine, 4, 0, 12), "ee         e");
  EXPECT_EQ(machine.read8(0xB800, (4 * 80 + 2) * 2 + 1), 0x1F);  // the new line has the given attribute
  EXPECT_EQ(row_text(machine, 5, 0, 12), "ffffffffffff");

  int10(machine, 0x0702, 0x7000, 0x0000, 0x0205);  // down two lines: rows 0..2, columns 0..5
  EXPECT_EQ(row_text(machine, 0, 0, 8), "      aa");
  // Row 0 has moved to row 2 in columns 0 to 5. The dd beside it is left from the first scroll, so
  // these strings depend on the order of the calls.
  EXPECT_EQ(row_text(machine, 2, 0, 8), "aaaaaadd");

  int10(machine, 0x0600, 0x0700, 0x0000, 0x184F);  // AL 0: the whole window blank
  for (int row = 0; row < 25; ++row) EXPECT_EQ(row_text(machine, row, 0, 80), std::string(80, ' '));
}

TEST(VideoBios, WriteCharacterAndTeletype) {
  pc::Machine machine({.adapter = pc::Adapter::cga});
  int10(machine, 0x0200, 0, 0, 0x0203);
  int10(machine, 0x0941, 0x001E, 3);  // three A in yellow on blue, cursor unmoved
  EXPECT_EQ(row_text(machine, 2, 3, 4), "AAA ");
  EXPECT_EQ(machine.read8(0xB800, (2 * 80 + 5) * 2 + 1), 0x1E);
  // Function 8 reads the cell under the cursor: attribute 1Eh in AH, A (41h) in AL. It also shows
  // that function 9 did not leave the cursor behind the three A.
  pc::Regs regs = int10(machine, 0x0800);
  EXPECT_EQ(regs.ax, 0x1E41);

  // From row 2, column 3: H and i move the cursor to column 5, the carriage return takes it to
  // column 0, the line feed to row 3, and y and o to column 2, hence 0302h. The characters are
  // ASCII, so the OR leaves 0Eh in AH intact.
  for (const char ch : std::string("Hi\r\nyo")) int10(machine, static_cast<std::uint16_t>(0x0E00 | ch));
  EXPECT_EQ(row_text(machine, 2, 3, 2), "Hi");
  EXPECT_EQ(row_text(machine, 3, 0, 2), "yo");
  EXPECT_EQ(int10(machine, 0x0300).dx, 0x0302);

  int10(machine, 0x0200, 0, 0, 0x184F);  // bottom right: the next character scrolls the screen
  int10(machine, 0x0E00 | 'z');
  // Row 2 has moved up to row 1; the A is the third one written by function 9, which Hi did not
  // cover.
  EXPECT_EQ(row_text(machine, 1, 3, 3), "HiA");
  EXPECT_EQ(row_text(machine, 23, 79, 1), "z");
  EXPECT_EQ(int10(machine, 0x0300).dx, 0x1800);
}

// table is the whole font and does not own its bytes; first and count pick out the part the
// selector points to. The 8x8 font is reached in halves: selector 3 for characters 0..127,
// selector 4 for 128..255.
struct FontCase {
  pc::Adapter adapter;
  std::uint8_t selector;
  std::span<const std::uint8_t> table;
  int first;  // first glyph of the table the pointer reaches
  int count;
};

TEST(VideoBios, FontPointersReachTheRomGlyphs) {
  const auto f8 = std::span<const std::uint8_t>(pc::rom_font_8x8());
  const auto f14 = std::span<const std::uint8_t>(pc::rom_font_8x14());
  const auto f16 = std::span<const std::uint8_t>(pc::rom_font_8x16());
  for (const FontCase& c : {FontCase{pc::Adapter::vga, 2, f14, 0, 256}, FontCase{pc::Adapter::vga, 3, f8, 0, 128},
                            FontCase{pc::Adapter::vga, 4, f8, 128, 128}, FontCase{pc::Adapter::vga, 6, f16, 0, 256},
                            FontCase{pc::Adapter::ega, 2, f14, 0, 256}, FontCase{pc::Adapter::ega_mono, 4, f8, 128, 128},
                            FontCase{pc::Adapter::ega_cga, 3, f8, 0, 128}}) {
    pc::Machine machine({.adapter = c.adapter});
    pc::Regs regs;
    regs.ax = 0x1130;
    regs.bx = static_cast<std::uint16_t>(c.selector << 8);
    machine.interrupt(0x10, regs);
    const auto label = std::string(pc::adapter_name(c.adapter)) + " BH=" + std::to_string(c.selector);
    EXPECT_EQ(regs.es, 0xC000) << label;
    // CX belongs to the screen, not to the requested table: selector 2 on a VGA points to 14-line
    // glyphs, while CX is 16 in mode 3.
    EXPECT_EQ(regs.cx, machine.read16(0x40, 0x85)) << label << ": the screen font's height";
    EXPECT_EQ(regs.dl(), 24) << label;
    // Each font has 256 glyphs: the 8x8 table is 2048 bytes, so height is 8, and selector 4 is
    // compared from byte 128 * 8 = 1024 on.
    const int height = static_cast<int>(c.table.size() / 256);
    for (int i = 0; i < c.count * height; ++i) {
      ASSERT_EQ(machine.read8(regs.es, static_cast<std::uint16_t>(regs.bp + i)),
                c.table[static_cast<std::size_t>(c.first * height + i)])
          << label << " byte " << i;
    }
  }
}

TEST(VideoBios, FontPointersAreAbsentWithoutAVideoBios) {
  for (const pc::Adapter adapter : {pc::Adapter::cga, pc::Adapter::hercules, pc::Adapter::mda, pc::Adapter::ega}) {
    for (const std::uint8_t selector : {2, 3, 4, 6}) {
      if (adapter == pc::Adapter::ega && selector != 6) continue;  // the EGA has no 8x16 glyphs
      pc::Machine machine({.adapter = adapter});
      pc::Regs regs;
      regs.ax = 0x1130;
      regs.bx = static_cast<std::uint16_t>(selector << 8);
      // Four different values, so that a register set or swapped by the call would show.
      regs.cx = 0x1111;
      regs.dx = 0x2222;
      regs.es = 0x3333;
      regs.bp = 0x4444;
      machine.interrupt(0x10, regs);
      const auto label = std::string(pc::adapter_name(adapter)) + " BH=" + std::to_string(selector);
      EXPECT_EQ(regs.es, 0x3333) << label;
      EXPECT_EQ(regs.bp, 0x4444) << label;
      EXPECT_EQ(regs.cx, 0x1111) << label;
      EXPECT_EQ(regs.dx, 0x2222) << label;
    }
  }
}

// The chart engine's start-up for two monitors: graphics on the colour card,
// then mode 7 with the equipment word saying monochrome, for the MDA.
TEST(VideoBios, TwoMonitorsShowGraphicsAndTextSideBySide) {
  struct Case {
    pc::Adapter adapter;
    std::uint8_t graphics_mode;
  };
  for (const Case c : {Case{pc::Adapter::vga, 0x12}, Case{pc::Adapter::ega, 0x10}, Case{pc::Adapter::cga, 0x06}}) {
    pc::Machine machine({.adapter = c.adapter, .mono_beside = true});
    const auto name = pc::adapter_name(c.adapter);
    const std::uint16_t equipment = machine.read16(0x40, 0x10);
    // Bits 4 and 5 of the equipment word name the initial display: 20h is 80-column colour, 30h
    // monochrome. They decide which card a mode set is for, so they are written before each one.
    machine.write16(0x40, 0x10, static_cast<std::uint16_t>((equipment & ~0x30) | 0x20));
    set_mode(machine, c.graphics_mode);
    if (c.adapter == pc::Adapter::cga) {
      machine.write8(0xB800, 0, 0x80);
    } else {
      put_planar_pixel(machine, 0, 0, 15);
    }
    machine.write16(0x40, 0x10, static_cast<std::uint16_t>(equipment | 0x30));
    set_mode(machine, 0x07);
    EXPECT_EQ(bios_mode(machine), 7) << name;
    EXPECT_EQ(machine.read16(0x40, 0x63), 0x3B4) << name;
    int10(machine, 0x0200, 0, 0, 0x0105);
    poke_text(machine, 0xB000, 0, 0, "mono");

    // The pixel drawn before mode 7 is still on the colour card, so the second mode set did not
    // clear its memory or change its mode.
    EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::standard_colour(15)) << name;
    EXPECT_FALSE(pc::text_cells(machine)) << name;
    const auto lines = pc::text_screen(machine, pc::Screen::secondary);
    ASSERT_EQ(lines.size(), 25u) << name;
    EXPECT_EQ(lines[0].substr(0, 4), "mono") << name;
    const auto cells = pc::text_cells(machine, pc::Screen::secondary);
    EXPECT_EQ(cells->cursor_row, 1) << name;
    EXPECT_EQ(cells->cursor_column, 5) << name;
    EXPECT_EQ(pc::render_screen(machine, pc::Screen::secondary).width, 720) << name;
    if (pc::is_vga(c.adapter)) {
      // BL is the active display and BH the other one: 01h is the MDA, 08h the VGA with a colour
      // monitor.
      EXPECT_EQ(int10(machine, 0x1A00).bx, 0x0801) << name << ": the MDA is active now";
    }
  }
}

TEST(VideoBios, AModeSevenWithColourEquipmentStaysOnTheColourCard) {
  pc::Machine machine({.adapter = pc::Adapter::cga, .mono_beside = true});
  // The equipment word is left at colour here, so the request stays with the CGA and is ignored;
  // it is not passed on to the monochrome card.
  set_mode(machine, 0x07);  // the CGA lacks it
  EXPECT_EQ(bios_mode(machine), 3);
  EXPECT_TRUE(pc::text_cells(machine, pc::Screen::secondary));  // the MDA in its power-on text mode
}

TEST(VideoBios, NoSecondaryDisplayWithoutACardBeside) {
  pc::Machine machine;
  // Asking for an absent screen is no error: the picture has width 0 and the text result is empty.
  EXPECT_EQ(pc::render_screen(machine, pc::Screen::secondary).width, 0);
  EXPECT_FALSE(pc::text_cells(machine, pc::Screen::secondary));
}

}  // namespace
