// EGA/VGA video memory as programs reach it: four planes behind the
// sequencer's map mask and the graphics controller, latches loaded by reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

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
    graphics_register(machine, 1, 0x00);
  }
  pc::Machine machine{{.adapter = GetParam()}};
};

TEST_P(Planes, WriteModeTwoChangesOnlyTheMaskedPixelsInAllFourPlanes) {
  fill_byte(100, 0x09);
  fill_byte(101, 0x09);
  graphics_register(machine, 5, 2);
  graphics_register(machine, 8, 0x18);
  machine.read8(0xA000, 100);  // the latches hold colour 9 everywhere
  machine.write8(0xA000, 100, 0x06);
  graphics_register(machine, 5, 0);
  graphics_register(machine, 8, 0xFF);
  for (int plane = 0; plane < 4; ++plane) {
    const std::uint8_t nine = (0x09 >> plane) & 1 ? 0xFF : 0x00;
    const std::uint8_t six = (0x06 >> plane) & 1 ? 0xFF : 0x00;
    EXPECT_EQ(plane_byte(machine, plane, 100), static_cast<std::uint8_t>((six & 0x18) | (nine & ~0x18)))
        << "plane " << plane;
    EXPECT_EQ(plane_byte(machine, plane, 101), nine) << "the neighbour byte, plane " << plane;
  }
  const pc::Image image = pc::render_screen(machine);
  const int y = 100 / 80;
  const int x0 = (100 % 80) * 8;
  for (int x = x0; x < x0 + 16; ++x) {
    const bool changed = x == x0 + 3 || x == x0 + 4;
    EXPECT_EQ(image.at(x, y), pc::standard_colour(changed ? 6 : 9)) << x;
  }
}

TEST_P(Planes, TheMapMaskLimitsWhichPlanesAWriteReaches) {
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
  EXPECT_EQ(machine.read8(0xA000, 0), 0b0001'0100);
  graphics_register(machine, 7, 0x0B);  // plane 2 does not count: 0Ah matches as well
  EXPECT_EQ(machine.read8(0xA000, 0), 0b0001'0110);
}

TEST_P(Planes, RotateAndFunctionApplyToCpuWrites) {
  fill_byte(10, 0x0F);
  graphics_register(machine, 3, 0x18 | 4);  // XOR, rotate by four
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
  EXPECT_EQ(machine.read8(0xA000, 0), 0xFF);
  EXPECT_EQ(machine.read8(0xB000, 0), 0xFF);
}

INSTANTIATE_TEST_SUITE_P(ColourEgaAndVga, Planes,
                         ::testing::Values(pc::Adapter::vga, pc::Adapter::ega),
                         [](const auto& info) { return std::string(pc::adapter_name(info.param)); });

TEST(TextPlanes, CharactersAndAttributesGoToPlanesZeroAndOne) {
  pc::Machine machine;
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

// Every byte of the four planes, plane after plane, read through a graphics
// mode that keeps the memory.
std::vector<std::uint8_t> all_plane_bytes(pc::Machine& machine) {
  set_mode(machine, 0x80 | 0x10);
  std::vector<std::uint8_t> bytes;
  for (int plane = 0; plane < 4; ++plane) {
    graphics_register(machine, 4, static_cast<std::uint8_t>(plane));
    for (std::uint32_t offset = 0; offset < 0x10000; ++offset) {
      bytes.push_back(machine.read8(0xA000, static_cast<std::uint16_t>(offset)));
    }
  }
  return bytes;
}

// A fill (the BIOS's screen clear) stores what writing each byte in turn
// would, whatever the registers say: odd/even text planes, the map mask,
// set/reset, a function with the latches of the last read, the bit mask, the
// edges of the memory window, and a card beside. Each of the fill's ways
// (odd/even cells, two bytes by turns, one byte into some planes, one byte
// into all four) has rows that start and end at odd places and at the
// window's edges.
TEST(PlaneFill, StoresWhatEachByteWriteWould) {
  struct Case {
    const char* what;
    pc::Adapter adapter;
    std::uint8_t mode;
    void (*registers)(pc::Machine&);
    std::uint32_t address;
    std::uint32_t count;
    std::uint8_t even = 0x2D, odd = 0x4E;
  };
  const auto none = [](pc::Machine&) {};
  const auto whole_window = [](pc::Machine& m) {
    map_mask(m, 0x0D);
    graphics_register(m, 6, 0x01);  // A0000h..BFFFFh: 128 KB over the 64 KB planes
  };
  const auto whole_window_all_planes = [](pc::Machine& m) { graphics_register(m, 6, 0x01); };
  const auto set_reset_all_planes = [](pc::Machine& m) {
    graphics_register(m, 0, 0x06);
    graphics_register(m, 1, 0x05);
    graphics_register(m, 8, 0x3C);
    m.read8(0xA000, 0x1234);
  };
  const auto planar = [](pc::Machine& m) {
    map_mask(m, 0x0B);
    graphics_register(m, 0, 0x06);  // set/reset
    graphics_register(m, 1, 0x05);  // enabled in planes 0 and 2
    graphics_register(m, 3, 0x1A);  // XOR, rotated by 2
    graphics_register(m, 8, 0x3C);
    m.read8(0xA000, 0x1234);  // latches
  };
  const auto mode_two = [](pc::Machine& m) {
    graphics_register(m, 5, 0x02);
    graphics_register(m, 8, 0x81);
  };
  for (const Case& c :
       {Case{"text", pc::Adapter::vga, 0x03, none, 0xB8000, 0x8000},
        Case{"text, odd start", pc::Adapter::ega, 0x03, none, 0xB8001, 0x101},
        Case{"planar registers", pc::Adapter::vga, 0x12, planar, 0xA0000, 0x10000},
        Case{"write mode 2", pc::Adapter::ega, 0x10, mode_two, 0xA8000, 0x1000},
        Case{"beyond the window", pc::Adapter::vga, 0x12, none, 0xAFF00, 0x200},
        Case{"a card beside", pc::Adapter::vga, 0x03, none, 0xB0000, 0x10000},
        Case{"one byte, planar", pc::Adapter::vga, 0x12, planar, 0xA0003, 0x9001, 0x2D, 0x2D},
        Case{"one byte, text", pc::Adapter::vga, 0x03, none, 0xB8001, 0x2002, 0x41, 0x41},
        Case{"one byte, wrapping planes", pc::Adapter::vga, 0x12, whole_window, 0xA8000, 0x18000,
             0x5A, 0x5A},
        Case{"text, odd start to the window's edge", pc::Adapter::vga, 0x03, none, 0xB8001, 0x7FFF},
        Case{"text, odd end", pc::Adapter::ega, 0x03, none, 0xB8000, 0x1235},
        Case{"two bytes, planar, odd end", pc::Adapter::vga, 0x12, planar, 0xA0001, 0x5432},
        // The map mask is 0Fh after the mode set: one byte into every plane.
        Case{"one byte, all planes", pc::Adapter::vga, 0x12, none, 0xA1233, 0x777, 0x5A, 0x5A},
        Case{"one byte, all planes, to the window's edge", pc::Adapter::ega, 0x10, none, 0xA0003,
             0xFFFD, 0xC3, 0xC3},
        Case{"one byte, all planes, beyond the window", pc::Adapter::vga, 0x12, none, 0xAFF00,
             0x200, 0x5A, 0x5A},
        Case{"one byte, wrapping planes part way", pc::Adapter::vga, 0x12, whole_window, 0xA8001,
             0xC000, 0x5A, 0x5A},
        Case{"one byte, all planes, wrapping planes", pc::Adapter::vga, 0x12,
             whole_window_all_planes, 0xA8001, 0x17FFF, 0x5A, 0x5A},
        Case{"one byte, all planes, wrapping planes part way", pc::Adapter::vga, 0x12,
             whole_window_all_planes, 0xA9000, 0xB001, 0x5A, 0x5A},
        Case{"one byte, all planes, set/reset", pc::Adapter::vga, 0x12, set_reset_all_planes,
             0xA0005, 0xFFFB, 0x81, 0x81}}) {
    SCOPED_TRACE(c.what);
    pc::Machine written({.adapter = c.adapter, .mono_beside = true});
    pc::Machine filled({.adapter = c.adapter, .mono_beside = true});
    for (pc::Machine* m : {&written, &filled}) {
      set_mode(*m, c.mode);
      c.registers(*m);
    }
    for (std::uint32_t i = 0; i < c.count; ++i) {
      written.write_linear(c.address + i, (i & 1) ? c.odd : c.even);
    }
    filled.fill_linear(c.address, c.count, c.even, c.odd);
    EXPECT_EQ(pc::render_screen(filled).pixels, pc::render_screen(written).pixels);
    EXPECT_EQ(pc::render_screen(filled, pc::Screen::secondary).pixels,
              pc::render_screen(written, pc::Screen::secondary).pixels);
    const std::vector<std::uint8_t> want = all_plane_bytes(written);
    const std::vector<std::uint8_t> got = all_plane_bytes(filled);
    const auto [differs, _] = std::mismatch(got.begin(), got.end(), want.begin());
    if (differs != got.end()) {
      const auto at = static_cast<std::size_t>(differs - got.begin());
      ADD_FAILURE() << "plane " << at / 0x10000 << " offset " << std::hex << at % 0x10000;
    }
  }
}

}  // namespace
