// What the displays show: every graphics layout through its palette, at the
// mode's own resolution.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;
using pc::standard_colour;

// Drives whole machines through BIOS calls, ports and memory writes, then compares single pixels
// of the rendered screen. The usual path is to choose an adapter, set a mode, write pixels, render
// and look up coordinates. An Image is a snapshot, so a test that changes a register renders again
// before its next check. Many pixels are placed in the last row or column, so that a wrong row
// length, bank or height shows up as well as a wrong colour.
struct PlanarCase {
  pc::Adapter adapter;
  std::uint8_t mode;
  int width;
  int height;
};

// With the default palettes, colours 0..15 show the sixteen standard colours in
// every 16-colour mode: rgbRGB values on 350 and 480 lines, the CGA's values
// (bit 4 intensity) on 200 lines.
TEST(Decoding, SixteenColourModesShowTheStandardColours) {
  for (const PlanarCase c : {PlanarCase{pc::Adapter::vga, 0x12, 640, 480},
                             PlanarCase{pc::Adapter::vga, 0x10, 640, 350},
                             PlanarCase{pc::Adapter::ega, 0x10, 640, 350},
                             PlanarCase{pc::Adapter::vga, 0x0E, 640, 200},
                             PlanarCase{pc::Adapter::ega, 0x0E, 640, 200},
                             PlanarCase{pc::Adapter::ega_cga, 0x0D, 320, 200},
                             PlanarCase{pc::Adapter::vga, 0x0D, 320, 200}}) {
    pc::Machine machine({.adapter = c.adapter});
    set_mode(machine, c.mode);
    // Eight pixels share one byte in each plane, so a row takes 80 bytes at 640 pixels and 40 at
    // 320.
    const int bytes_per_row = c.width / 8;
    for (int colour = 0; colour < 16; ++colour) {
      // Each colour is drawn at the x equal to its own number, so the check below can use one
      // index for both.
      put_planar_pixel(machine, colour, c.height - 1, static_cast<std::uint8_t>(colour), bytes_per_row);
    }
    const pc::Image image = pc::render_screen(machine);
    const auto label = std::string(pc::adapter_name(c.adapter)) + " mode " + std::to_string(c.mode);
    ASSERT_EQ(image.width, c.width) << label;
    ASSERT_EQ(image.height, c.height) << label;
    for (int colour = 0; colour < 16; ++colour) {
      EXPECT_EQ(image.at(colour, c.height - 1), standard_colour(static_cast<std::uint8_t>(colour)))
          << label << " colour " << colour;
    }
    // Pixel 16 was not drawn, so it must still show colour 0.
    EXPECT_EQ(image.at(16, c.height - 1), standard_colour(0)) << label;
  }
}

TEST(Decoding, PaletteRegistersAndTheDacChangeWhatAValueShows) {
  pc::Machine machine;
  set_mode(machine, 0x12);
  put_planar_pixel(machine, 0, 0, 1);
  put_planar_pixel(machine, 1, 0, 2);
  // BL holds the register number and BH its new value, so 0x3F01 puts 3Fh in register 1. A pixel
  // value goes first through the palette register and then through the DAC entry that register
  // names.
  int10(machine, 0x1000, 0x3F01);  // palette register 1 := 3Fh (white)
  // The index must be written first; the three data writes that follow are taken as red, green and
  // blue. Components have six bits, so 63 is full strength and shows as 0xFF.
  machine.out8(0x3C8, 0x02);        // DAC entry 2 (palette register 2 holds 02h) := pure red
  machine.out8(0x3C9, 63);
  machine.out8(0x3C9, 0);
  machine.out8(0x3C9, 0);
  const pc::Image image = pc::render_screen(machine);
  EXPECT_EQ(image.at(0, 0), standard_colour(15));
  EXPECT_EQ(image.at(1, 0), (pc::Rgb{0xFF, 0x00, 0x00}));
}

TEST(Decoding, EgaPaletteValuesAreSixBitColoursOnTheEnhancedDisplay) {
  pc::Machine machine({.adapter = pc::Adapter::ega});
  set_mode(machine, 0x10);
  put_planar_pixel(machine, 0, 0, 1);
  // In the rgbRGB layout bit 2 gives red two thirds and bit 5 the remaining third, together 0xFF.
  int10(machine, 0x1000, 0x2401);  // 100100b: red at two thirds and one third: bright red
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), (pc::Rgb{0xFF, 0x00, 0x00}));
  set_mode(machine, 0x0E);
  put_planar_pixel(machine, 0, 0, 1);
  // 0x14 is 010100b: bit 2 is red and bit 4 brightens it, which gives colour 12. With 350 lines
  // bit 4 would be read as a part of green instead.
  int10(machine, 0x1000, 0x1401);  // on 200 lines bit 4 is intensity: light red
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), standard_colour(12));
}

TEST(Decoding, MonochromeDisplaysShowGreyLevels) {
  pc::Machine vga({.adapter = pc::Adapter::vga_mono});
  set_mode(vga, 0x11);
  put_planar_pixel(vga, 5, 479, 1);
  pc::Image image = pc::render_screen(vga);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(image.at(5, 479), (pc::Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image.at(4, 479), (pc::Rgb{0, 0, 0}));

  pc::Machine ega({.adapter = pc::Adapter::ega_mono});
  set_mode(ega, 0x0F);
  put_planar_pixel(ega, 0, 349, 1);     // video plane: normal
  // 0x05 sets planes 0 and 2; 0x0A below sets only planes 1 and 3, so that pixel must stay black.
  put_planar_pixel(ega, 1, 349, 0x05);  // video and intensity planes: bright
  put_planar_pixel(ega, 2, 349, 0x0A);  // planes 1 and 3 are not shown
  image = pc::render_screen(ega);
  ASSERT_EQ(image.height, 350);
  EXPECT_EQ(image.at(0, 349), pc::kMonoNormal);
  EXPECT_EQ(image.at(1, 349), pc::kMonoBright);
  EXPECT_EQ(image.at(2, 349), pc::kMonoBlack);
}

TEST(Decoding, CgaTwoColourPixelRowOneLivesInTheSecondBank) {
  for (const pc::Adapter adapter : {pc::Adapter::cga, pc::Adapter::ega, pc::Adapter::vga}) {
    pc::Machine machine({.adapter = adapter});
    set_mode(machine, 0x06);
    // Even rows lie in the bank at offset 0 and odd rows in the one at 0x2000, 80 bytes to a row.
    // Offset 80 is therefore the second row of the first bank, which is screen row 2.
    machine.write8(0xB800, 0x2000, 0x80);  // pixel (0, 1)
    machine.write8(0xB800, 80, 0x01);      // pixel (7, 2)
    const pc::Image image = pc::render_screen(machine);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 200);
    const auto name = pc::adapter_name(adapter);
    EXPECT_EQ(image.at(0, 1), standard_colour(15)) << name;
    EXPECT_EQ(image.at(0, 0), standard_colour(0)) << name;
    EXPECT_EQ(image.at(1, 1), standard_colour(0)) << name;
    EXPECT_EQ(image.at(7, 2), standard_colour(15)) << name;
  }
}

// Mode 4's palettes, set through INT 10h AH=0Bh: the CGA's colour register, or
// the palette registers of an EGA or VGA, show the same colours.
TEST(Decoding, CgaFourColourPalettesAgreeOnEveryAdapter) {
  for (const pc::Adapter adapter : {pc::Adapter::cga, pc::Adapter::ega, pc::Adapter::vga}) {
    pc::Machine machine({.adapter = adapter});
    set_mode(machine, 0x04);
    // Each pixel takes two bits with the leftmost in the top pair, so byte 1 of a row covers
    // pixels 4 to 7.
    machine.write8(0xB800, 0x2000 + 1, 0b00'01'10'11);  // row 1, pixels 4..7: colours 0, 1, 2, 3
    const auto name = pc::adapter_name(adapter);
    // Renders on every call, because the steps between calls change only colours while the byte in
    // memory stays. A failed ASSERT leaves just this lambda, not the test.
    auto expect_row = [&](std::uint8_t c0, std::uint8_t c1, std::uint8_t c2, std::uint8_t c3) {
      const pc::Image image = pc::render_screen(machine);
      ASSERT_EQ(image.width, 320) << name;
      EXPECT_EQ(image.at(4, 1), standard_colour(c0)) << name;
      EXPECT_EQ(image.at(5, 1), standard_colour(c1)) << name;
      EXPECT_EQ(image.at(6, 1), standard_colour(c2)) << name;
      EXPECT_EQ(image.at(7, 1), standard_colour(c3)) << name;
    };
    expect_row(0, 11, 13, 15);        // the default: bright cyan, magenta, white
    // BH = 1 selects the palette by BL; BH = 0 below sets the background colour and intensity from
    // BL.
    int10(machine, 0x0B00, 0x0100);   // palette 0
    expect_row(0, 10, 12, 14);        // bright green, red, yellow
    // Palette 0 is still selected here, so clearing the intensity bit turns 10, 12 and 14 into 2,
    // 4 and 6.
    int10(machine, 0x0B00, 0x0001);   // background blue, intensity off
    expect_row(1, 2, 4, 6);           // green, red, brown
  }
}

TEST(Decoding, FourHundredLineModeHasFourBanks) {
  pc::Machine machine({.adapter = pc::Adapter::cga});
  set_mode(machine, 0x40);
  machine.write8(0xB800, 3 * 0x2000, 0x80);       // pixel (0, 3)
  machine.write8(0xB800, 3 * 0x2000 + 99 * 80 + 79, 0x01);  // pixel (639, 399)
  const pc::Image image = pc::render_screen(machine);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  EXPECT_EQ(image.at(0, 3), standard_colour(15));
  EXPECT_EQ(image.at(0, 1), standard_colour(0));
  EXPECT_EQ(image.at(639, 399), standard_colour(15));
}

// The chart engine's own switch to Hercules graphics.
void hercules_graphics(pc::Machine& machine, std::uint8_t config = 0x03) {
  // Entry i goes to CRTC register i: the loop below selects the register through 3B4h, then writes
  // its value to 3B5h.
  constexpr std::uint8_t kCrtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                      0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  // The configuration comes before the mode control because it decides whether the graphics bit
  // has an effect: bit 0 allows graphics and bit 1 opens page 1 at B800h.
  machine.out8(0x3BF, config);
  // Graphics with the display still off; bit 3, set by the last write of 0x0B, turns it on once
  // the memory is cleared.
  machine.out8(0x3B8, 0x03);
  for (int i = 0; i < 12; ++i) {
    machine.out8(0x3B4, static_cast<std::uint8_t>(i));
    machine.out8(0x3B5, kCrtc[i]);
  }
  // Clears the 32 KB of page 0 only. Page 1 is left as it was.
  for (std::uint16_t offset = 0; offset < 0x8000; ++offset) machine.write8(0xB000, offset, 0);
  machine.out8(0x3B8, 0x0B);
}

TEST(Decoding, HerculesGraphicsPixelsLieInFourBanksOfNinetyBytes) {
  pc::Machine machine({.adapter = pc::Adapter::hercules});
  hercules_graphics(machine);
  machine.write8(0xB000, 3 * 0x2000 + 86 * 90 + 89, 0x01);  // pixel (719, 347)
  machine.write8(0xB000, 90, 0x80);                         // pixel (0, 4)
  const pc::Image image = pc::render_screen(machine);
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 348);
  int lit = 0;
  // Counting over the whole image also catches stray pixels that the two position checks would
  // miss.
  for (const pc::Rgb& pixel : image.pixels) lit += pixel == pc::kMonoBright;
  EXPECT_EQ(lit, 2);
  EXPECT_EQ(image.at(719, 347), pc::kMonoBright);
  EXPECT_EQ(image.at(0, 4), pc::kMonoBright);
  EXPECT_FALSE(pc::text_cells(machine));
}

TEST(Decoding, HerculesModeControlDecidesWhatTheDisplayShows) {
  pc::Machine machine({.adapter = pc::Adapter::hercules});
  hercules_graphics(machine);
  machine.write8(0xB800, 0, 0x80);  // page 1, pixel (0, 0)
  // 0x8B is the earlier 0x0B with bit 7 added, which selects page 1. The next value, 0x83, drops
  // only bit 3, so the page keeps its pixel but the screen goes black.
  machine.out8(0x3B8, 0x8B);        // show page 1
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::kMonoBright);
  machine.out8(0x3B8, 0x83);  // display off
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::kMonoBlack);
  machine.out8(0x3B8, 0x28);  // text again
  // Text is 25 rows of 14 lines, 350 in all, against 348 in graphics, so the height tells the two
  // apart.
  EXPECT_EQ(pc::render_screen(machine).height, 350);
  EXPECT_TRUE(pc::text_cells(machine));

  pc::Machine half({.adapter = pc::Adapter::hercules});
  hercules_graphics(half, 0x01);  // graphics allowed, page 1 not decoded
  EXPECT_EQ(half.read8(0xB800, 0), 0xFF);
  EXPECT_EQ(pc::render_screen(half).height, 348);
  // The mode control register still asks for graphics here; withdrawing the permission alone must
  // bring text back.
  half.out8(0x3BF, 0x00);  // graphics no longer allowed: text
  EXPECT_EQ(pc::render_screen(half).height, 350);
}

// The screen sizes are those of 80 by 25 cells: 9 by 14 cells, for example, give 720 by 350.
struct GlyphCase {
  pc::Adapter adapter;
  int cell_width;
  int cell_height;
  int screen_width;
  int screen_height;
};

// A text cell shows the ROM glyph of the cell's height in the attribute's colours.
TEST(Decoding, TextCellsShowTheRomGlyphs) {
  for (const GlyphCase c : {GlyphCase{pc::Adapter::vga, 8, 16, 640, 400},
                            GlyphCase{pc::Adapter::ega, 8, 14, 640, 350},
                            GlyphCase{pc::Adapter::ega_cga, 8, 8, 640, 200},
                            GlyphCase{pc::Adapter::cga, 8, 8, 640, 200},
                            GlyphCase{pc::Adapter::mda, 9, 14, 720, 350},
                            GlyphCase{pc::Adapter::hercules, 9, 14, 720, 350},
                            GlyphCase{pc::Adapter::ega_mono, 9, 14, 720, 350},
                            GlyphCase{pc::Adapter::vga_mono, 9, 16, 720, 400}}) {
    pc::Machine machine({.adapter = c.adapter});
    const bool mono = pc::has_mono_display(c.adapter);
    const std::uint16_t segment = mono ? 0xB000 : 0xB800;
    const std::uint8_t character = 0xC4;  // ─, whose ninth column repeats the eighth
    // Column 1, row 1 puts the glyph one cell in from both edges, so a wrong cell width or height
    // moves it away from the pixels checked below.
    poke_text(machine, segment, 1, 1, std::string(1, static_cast<char>(character)), 0x0F);
    // Both attributes give a background that is not black: 0x70 is reverse video on a monochrome
    // display, and 0x1E is colour 14 on colour 1.
    poke_text(machine, segment, 2, 1, "\x91", mono ? 0x70 : 0x1E);  // С
    const pc::Image image = pc::render_screen(machine);
    const auto name = pc::adapter_name(c.adapter);
    ASSERT_EQ(image.width, c.screen_width) << name;
    ASSERT_EQ(image.height, c.screen_height) << name;
    const auto font = c.cell_height == 8 ? std::span<const std::uint8_t>(pc::rom_font_8x8())
                      : c.cell_height == 14 ? std::span<const std::uint8_t>(pc::rom_font_8x14())
                                            : std::span<const std::uint8_t>(pc::rom_font_8x16());
    const pc::Rgb bright = mono ? pc::kMonoBright : standard_colour(15);
    const pc::Rgb fore = mono ? pc::kMonoBlack : standard_colour(14);
    const pc::Rgb back = mono ? pc::kMonoNormal : standard_colour(1);
    for (int line = 0; line < c.cell_height; ++line) {
      // Glyphs are stored one after another, one byte per line, so a glyph starts at its code
      // times the cell height: C4h in the 16-line font starts at 196 * 16 = 3136.
      const std::uint8_t bits = font[character * c.cell_height + line];
      const std::uint8_t letter = font[0x91 * c.cell_height + line];
      for (int x = 0; x < c.cell_width; ++x) {
        // The ROM glyph has only eight columns. In 9-pixel cells this line-drawing character
        // repeats bit 0 in the ninth so that neighbours join, while the letter below must show
        // background there.
        const bool on = x < 8 ? (bits & (0x80 >> x)) != 0 : (bits & 1) != 0;
        ASSERT_EQ(image.at(c.cell_width + x, c.cell_height + line), on ? bright : standard_colour(0))
            << name << " line " << line << " x " << x;
        const bool letter_on = x < 8 && (letter & (0x80 >> x)) != 0;
        ASSERT_EQ(image.at(2 * c.cell_width + x, c.cell_height + line), letter_on ? fore : back)
            << name << " line " << line << " x " << x;
      }
    }
  }
}

TEST(Decoding, MonochromeAttributes) {
  pc::Machine machine({.adapter = pc::Adapter::mda});
  // An underscore has lit pixels of its own, so an all-black cell proves that attribute 0 hides
  // the glyph.
  poke_text(machine, 0xB000, 0, 0, "_", 0x00);  // blank
  poke_text(machine, 0xB000, 1, 0, " ", 0x01);  // underlined
  poke_text(machine, 0xB000, 2, 0, " ", 0x70);  // reverse
  const pc::Image image = pc::render_screen(machine);
  for (int line = 0; line < 14; ++line) {
    for (int x = 0; x < 9; ++x) EXPECT_EQ(image.at(x, line), pc::kMonoBlack);
    EXPECT_EQ(image.at(9 + 4, line), line == 13 ? pc::kMonoNormal : pc::kMonoBlack);
    EXPECT_EQ(image.at(18 + 4, line), pc::kMonoNormal);
  }
}

}  // namespace
