// Text written into text memory in code page 866 comes back from the screen
// as the same UTF-8, on every adapter.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

// Characters go into text memory by plain writes and come back through pc::text_screen as UTF-8
// rows or through pc::text_cells as a grid. The adapter and its current mode decide the segment,
// the row length and whether there is any text at all.
TEST(TextScreen, CyrillicBoxDrawingAndArrowsRoundTrip) {
  const std::string line = "╒═╕│╘╛ Привет, мир! ёЁ ↑↓ ░▒▓█ ■ №";
  for (const pc::Adapter adapter : pc::all_adapters()) {
    pc::Machine machine({.adapter = adapter});
    // Mode 7 is monochrome text, which lives at B000h; the colour text modes use B800h.
    const std::uint16_t segment = bios_mode(machine) == 7 ? 0xB000 : 0xB800;
    poke_text(machine, segment, 4, 3, pc::utf8_to_cp866(line));
    poke_text(machine, segment, 0, 24, "\x18\x19");  // the arrows of codes 18h and 19h
    const auto lines = pc::text_screen(machine);
    const auto name = pc::adapter_name(adapter);
    ASSERT_EQ(lines.size(), 25u) << name;
    // 34 counts the characters of the line; its size() would count UTF-8 bytes, which are more.
    EXPECT_EQ(lines[3], "    " + line + std::string(80 - 4 - 34, ' ')) << name;
    // Each arrow takes three bytes in UTF-8, hence 6 for two.
    EXPECT_EQ(lines[24].substr(0, 6), "↑↓") << name;
    EXPECT_EQ(lines[0], std::string(80, ' ')) << name;
  }
}

TEST(TextScreen, FortyColumnModesHaveFortyColumns) {
  for (const pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga}) {
    pc::Machine machine({.adapter = adapter});
    set_mode(machine, 0x01);
    // Offset 80 starts row 1 only with 40 columns; with 80 it would be column 40 of row 0.
    machine.write8(0xB800, 2 * 40, 'x');  // the first cell of row 1
    const auto cells = pc::text_cells(machine);
    ASSERT_TRUE(cells) << pc::adapter_name(adapter);
    EXPECT_EQ(cells->columns, 40);
    EXPECT_EQ(cells->character(0, 1), 'x');
    EXPECT_EQ(pc::render_screen(machine).width, 320);
  }
}

TEST(TextScreen, TheHerculesCardBesideTheMonochromeEgaShowsTheSameText) {
  pc::Machine machine({.adapter = pc::Adapter::ega_mono_hercules});
  poke_text(machine, 0xB000, 0, 0, pc::utf8_to_cp866("Текст"));
  EXPECT_EQ(pc::text_screen(machine)[0].substr(0, 10), "Текст");
  // The text was written once, so both cards must have taken the same write at B000h.
  EXPECT_EQ(pc::text_screen(machine, pc::Screen::secondary)[0].substr(0, 10), "Текст");
}

TEST(TextScreen, NoTextInGraphicsModes) {
  pc::Machine machine;
  set_mode(machine, 0x12);
  EXPECT_TRUE(pc::text_screen(machine).empty());
  EXPECT_FALSE(pc::text_cells(machine));
}

}  // namespace
