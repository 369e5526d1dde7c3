// EGA/VGA video memory as programs reach it: four planes behind the
// sequencer's map mask and the graphics controller, latches loaded by reads.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "video_test_support.h"

namespace {

using namespace video_test;

// Runs its tests on a new machine per test, for each adapter in the list below, starting in mode
// 10h. If SetUp's ASSERT fails, the test body does not run.
class Planes : public ::testing::TestWithParam<pc::Adapter> {
 protected:
  void SetUp() override {
    set_mode(machine, 0x10);  // on every colour EGA and VGA
    ASSERT_EQ(bios_mode(machine), 0x10);
  }
  // A byte of eight pixels of one colour, through set/reset.
  void fill_byte(std::uint16_t offset, std::uint8_t colour) {
    graphics_register(machine, 0, colour);
    graphics_register(machine, 1, 0x0F);
    machine.write8(0xA000, offset, 0x00);
    // Set/reset is switched off again so that later writes carry the CPU's byte. With it enabled,
    // the 00h written above plays no part.
    graphics_register(machine, 1, 0x00);
  }
  pc::Machine machine{{.adapter = GetParam()}};
};

TEST_P(Planes, WriteModeTwoChangesOnlyTheMaskedPixelsInAllFourPlanes) {
  fill_byte(100, 0x09);
  fill_byte(101, 0x09);
  graphics_register(machine, 5, 2);
  graphics_register(machine, 8, 0x18);
  // The read matters for its side effect: bits outside the mask are taken from the latches, not
  // from memory.
  machine.read8(0xA000, 100);  // the latches hold colour 9 everywhere
  machine.write8(0xA000, 100, 0x06);
  graphics_register(machine, 5, 0);
  graphics_register(machine, 8, 0xFF);
  for (int plane = 0; plane < 4; ++plane) {
    const std::uint8_t nine = (0x09 >> plane) & 1 ? 0xFF : 0x00;
    const std::uint8_t six = (0x06 >> plane) & 1 ? 0xFF : 0x00;
    // Mask 18h covers pixels 3 and 4. Plane 0 is set in 9 but not in 6, so it becomes E7h; plane 1
    // is the reverse and becomes 18h.
    EXPECT_EQ(plane_byte(machine, plane, 100), static_cast<std::uint8_t>((six & 0x18) | (nine & ~0x18)))
        << "plane " << plane;
    EXPECT_EQ(plane_byte(machine, plane, 101), nine) << "the neighbour byte, plane " << plane;
  }
  const pc::Image image = pc::render_screen(machine);
  // Byte 100 is row 1, byte 20, so its pixels start at x = 160. The loop goes on through byte 101,
  // which must be unchanged.
  const int y = 100 / 80;
  const int x0 = (100 % 80) * 8;
  for (int x = x0; x < x0 + 16; ++x) {
    const bool changed = x == x0 + 3 || x == x0 + 4;
    EXPECT_EQ(image.at(x, y), pc::standard_colour(changed ? 6 : 9)) << x;
  }
}

TEST_P(Planes, TheMapMaskLimitsWhichPlanesAWriteReaches) {
  // Planes 0 and 2 are open; the other two must keep their zeros.
  map_mask(machine, 0x05);
  machine.write8(0xA000, 7, 0xA5);
  map_mask(machine, 0x0F);
  EXPECT_EQ(plane_byte(machine, 0, 7), 0xA5);
  EXPECT_EQ(plane_byte(machine, 1, 7), 0x00);
  EXPECT_EQ(plane_byte(machine, 2, 7), 0xA5);
  EXPECT_EQ(plane_byte(machine, 3, 7), 0x00);
}

TEST_P(Planes, WriteModeOneCopiesTheLatchesOfTheLastRead) {
  fill_byte(0, 0x0C);
  graphics_register(machine, 5, 1);
  // Loads the four latches, so the single write after it copies eight pixels in full colour.
  machine.read8(0xA000, 0);
  machine.write8(0xA000, 500, 0x00);  // the CPU byte plays no part
  graphics_register(machine, 5, 0);
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(plane_byte(machine, plane, 500), (0x0C >> plane) & 1 ? 0xFF : 0x00);
  }
}

TEST_P(Planes, ReadModeOneFindsTheComparedColour) {
  put_planar_pixel(machine, 3, 0, 0x0E);
  put_planar_pixel(machine, 5, 0, 0x0E);
  put_planar_pixel(machine, 6, 0, 0x0A);
  graphics_register(machine, 5, 0x08);
  graphics_register(machine, 2, 0x0E);
  graphics_register(machine, 7, 0x0F);
  // Pixels 3 and 5 are bits 4 and 2. Pixel 6 joins as bit 1 once plane 2, where 0Eh and 0Ah
  // differ, stops counting.
  EXPECT_EQ(machine.read8(0xA000, 0), 0b0001'0100);
  graphics_register(machine, 7, 0x0B);  // plane 2 does not count: 0Ah matches as well
  EXPECT_EQ(machine.read8(0xA000, 0), 0b0001'0110);
}

TEST_P(Planes, RotateAndFunctionApplyToCpuWrites) {
  fill_byte(10, 0x0F);
  graphics_register(machine, 3, 0x18 | 4);  // XOR, rotate by four
  // XOR works on the latches, so this read must come first: FFh XOR F0h gives 0Fh.
  machine.read8(0xA000, 10);
  machine.write8(0xA000, 10, 0x0F);  // rotated: F0h
  graphics_register(machine, 3, 0);
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(plane_byte(machine, plane, 10), 0x0F);
}

TEST_P(Planes, MemoryOutsideTheMappedWindowIsAbsent) {
  EXPECT_EQ(machine.read8(0xB800, 0), 0xFF);
  machine.write8(0xB800, 0, 0x12);  // ignored
  EXPECT_EQ(machine.read8(0xB800, 0), 0xFF);
  set_mode(machine, 0x03);
  // Mode 3 moves the window to B800h, so A000h, mapped until now, reads as FFh.
  EXPECT_EQ(machine.read8(0xA000, 0), 0xFF);
  EXPECT_EQ(machine.read8(0xB000, 0), 0xFF);
}

// The adapter names become part of the test names, where gtest takes letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ColourEgaAndVga, Planes,
                         ::testing::Values(pc::Adapter::vga, pc::Adapter::ega),
                         [](const auto& info) { return std::string(pc::adapter_name(info.param)); });

TEST(TextPlanes, CharactersAndAttributesGoToPlanesZeroAndOne) {
  pc::Machine machine;
  // Even addresses go to plane 0 and odd ones to plane 1, so offset 2 is the character of the
  // second cell.
  machine.write8(0xB800, 0, 'A');
  machine.write8(0xB800, 1, 0x1E);
  machine.write8(0xB800, 2, 'B');
  const auto cells = pc::text_cells(machine);
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->character(0, 0), 'A');
  EXPECT_EQ(cells->attribute(0, 0), 0x1E);
  EXPECT_EQ(cells->character(1, 0), 'B');
  EXPECT_EQ(machine.read8(0xB800, 1), 0x1E);  // reads come back by the same odd/even rule
  EXPECT_EQ(machine.read8(0xB800, 2), 'B');
}

}  // namespace
