// The adapters' registers as programs reach them through ports.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "pc/video/video_system.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

// Port reads and writes on a fresh pc::Machine drive the display adapters, and the answers are
// checked through the same ports, through BIOS interrupt 10h or in the rendered picture. Much of
// what is tested is state that lies between two accesses: a selected index, the attribute
// flip-flop, the DAC's place within a colour. The order of the port calls is therefore part of
// each check and cannot be shuffled. Where adapters differ, the test builds one machine for each.
TEST(VideoPorts, ReadingTheStatusRegisterPutsTheAttributeFlipFlopBackToTheIndex) {
  pc::Machine machine;
  machine.in8(0x3DA);
  machine.out8(0x3C0, 0x01);  // index 1 ...
  machine.in8(0x3DA);         // ... abandoned: the next write is an index again
  // Had the flip-flop stayed on data, this 02h would go into palette register 1, and the last
  // check would read 02h instead of 01h.
  machine.out8(0x3C0, 0x02);
  machine.out8(0x3C0, 0x3E);  // palette register 2
  // Index and data are complete, so this is an index again; bit 5 gives the palette back to the
  // display.
  machine.out8(0x3C0, 0x20);
  machine.in8(0x3DA);
  // 22h is index 2 with bit 5 still set, so register 2 is read without blanking the screen.
  machine.out8(0x3C0, 0x22);
  EXPECT_EQ(machine.in8(0x3C1), 0x3E);
  machine.in8(0x3DA);
  machine.out8(0x3C0, 0x21);
  EXPECT_EQ(machine.in8(0x3C1), 0x01) << "palette register 1 kept its default";
}

TEST(VideoPorts, WhileThePaletteIsOpenTheScreenIsBlank) {
  pc::Machine machine;
  set_mode(machine, 0x12);
  put_planar_pixel(machine, 0, 0, 15);
  machine.in8(0x3DA);
  machine.out8(0x3C0, 0x0F);  // the palette address source bit clear
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::standard_colour(0));
  // This is the data for index 0Fh and finishes the pair; without it the 20h below would be stored
  // as a colour instead of setting bit 5.
  machine.out8(0x3C0, 0x3F);
  machine.out8(0x3C0, 0x20);
  EXPECT_EQ(pc::render_screen(machine).at(0, 0), pc::standard_colour(15));
}

TEST(VideoPorts, TheDacReadsBackWhatWasWritten) {
  pc::Machine machine;
  machine.out8(0x3C8, 200);
  // Three components make a colour and the index then advances by itself: entry 200 gets 1, 2, 3
  // and entry 201 gets 4, 5, 6.
  for (const std::uint8_t component : {1, 2, 3, 4, 5, 6}) machine.out8(0x3C9, component);
  machine.out8(0x3C7, 200);
  // Port 3C7h does not return the index written to it but the DAC's state, where 3 means set for
  // reading.
  EXPECT_EQ(machine.in8(0x3C7), 0x03);
  std::vector<int> read;
  for (int i = 0; i < 6; ++i) read.push_back(machine.in8(0x3C9));
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // C9h is 201, so the BIOS must report the second triple in DH, CH and CL.
  const pc::Regs regs = int10(machine, 0x1015, 0x00C9);
  EXPECT_EQ(regs.dh(), 4);
  EXPECT_EQ(regs.ch(), 5);
  EXPECT_EQ(regs.cl(), 6);
}

TEST(VideoPorts, DefaultDacColoursMatchTheEgaValues) {
  pc::Machine machine;
  // The low three bits of an EGA value add 42 to blue, green and red, the high three add 21: 14h
  // is 010100b, so red is 42 and green 21.
  for (const auto [value, r, g, b] : {std::array<int, 4>{0x00, 0, 0, 0}, std::array<int, 4>{0x14, 42, 21, 0},
                                      std::array<int, 4>{0x38, 21, 21, 21}, std::array<int, 4>{0x3F, 63, 63, 63}}) {
    const pc::Regs regs = int10(machine, 0x1015, static_cast<std::uint16_t>(value));
    EXPECT_EQ(regs.dh(), r) << value;
    EXPECT_EQ(regs.ch(), g) << value;
    EXPECT_EQ(regs.cl(), b) << value;
  }
}

TEST(VideoPorts, VgaRegistersReadBackAndEgaRegistersAreWriteOnly) {
  for (const pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega}) {
    pc::Machine machine({.adapter = adapter});
    graphics_register(machine, 8, 0x5A);
    map_mask(machine, 0x06);
    const bool vga = adapter == pc::Adapter::vga;
    machine.out8(0x3CE, 8);
    EXPECT_EQ(machine.in8(0x3CF), vga ? 0x5A : 0xFF);
    machine.out8(0x3C4, 2);
    EXPECT_EQ(machine.in8(0x3C5), vga ? 0x06 : 0xFF);
    machine.out8(0x3D4, 0x0E);  // the cursor address reads back on both
    machine.out8(0x3D5, 0x12);
    EXPECT_EQ(machine.in8(0x3D5), 0x12);
  }
}

// The CRT controller answers at 3D4h/3D5h or 3B4h/3B5h as the mode addresses
// it; at the other pair nothing answers and the bus floats high.
TEST(VideoPorts, EgaAndVgaAnswerAtTheMonochromeOrColourAddresses) {
  // At a pair that does not answer, both writes are lost as well, and the read gives FFh instead
  // of 34h.
  const auto cursor_low_at = [](pc::Machine& machine, std::uint16_t index_port) {
    machine.out8(index_port, 0x0F);
    machine.out8(static_cast<std::uint16_t>(index_port + 1), 0x34);
    return machine.in8(static_cast<std::uint16_t>(index_port + 1));
  };
  pc::Machine colour;
  EXPECT_EQ(cursor_low_at(colour, 0x3D4), 0x34);
  EXPECT_EQ(cursor_low_at(colour, 0x3B4), 0xFF);
  pc::Machine mono({.adapter = pc::Adapter::vga_mono});
  EXPECT_EQ(cursor_low_at(mono, 0x3B4), 0x34);
  EXPECT_EQ(cursor_low_at(mono, 0x3D4), 0xFF);
  set_mode(mono, 0x11);  // a colour-addressed mode
  EXPECT_EQ(cursor_low_at(mono, 0x3D4), 0x34);
}

TEST(VideoPorts, StatusRegistersFollowTheVirtualClock) {
  struct Case {
    pc::Adapter adapter;
    std::uint16_t port;
    std::uint8_t bit;
    bool moves;
  };
  for (const Case c : {Case{pc::Adapter::vga, 0x3DA, 0x08, true}, Case{pc::Adapter::cga, 0x3DA, 0x08, true},
                       Case{pc::Adapter::cga, 0x3DA, 0x01, true}, Case{pc::Adapter::hercules, 0x3BA, 0x80, true},
                       Case{pc::Adapter::mda, 0x3BA, 0x01, true}, Case{pc::Adapter::mda, 0x3BA, 0x80, false},
                       Case{pc::Adapter::ega_mono, 0x3BA, 0x80, false}}) {
    pc::Machine machine({.adapter = c.adapter});
    const std::uint8_t first = machine.in8(c.port) & c.bit;
    bool changed = false;
    // Only port reads happen here, so they alone must carry the clock on. The loop ends at the
    // first change; a bit that must stand still is read all 40000 times.
    for (int i = 0; i < 40000 && !changed; ++i) changed = (machine.in8(c.port) & c.bit) != first;
    EXPECT_EQ(changed, c.moves) << pc::adapter_name(c.adapter) << " bit " << static_cast<int>(c.bit);
  }
}

TEST(VideoPorts, MdaMemoryRepeatsEveryFourKilobytes) {
  pc::Machine machine({.adapter = pc::Adapter::mda});
  // 1000h is 4096, one whole repeat, so the byte lands in cell 0 and shows again at 7000h.
  machine.write8(0xB000, 0x1000, 'm');
  EXPECT_EQ(machine.read8(0xB000, 0), 'm');
  EXPECT_EQ(machine.read8(0xB000, 0x7000), 'm');
  EXPECT_EQ(machine.read8(0xB800, 0), 0xFF);
}

}  // namespace
