// The start-up table of the 8x8 glyphs of characters 128..255 behind
// interrupt vector 1Fh, on the machines whose adapter has no video BIOS.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

constexpr std::uint16_t kVector1F = 0x1F * 4;
constexpr std::uint32_t kTopKilobyte = 0x9FC00;

TEST(GraphicsCharacters, AdaptersWithoutAVideoBiosGetTheTableInTheTopKilobyteOfRam) {
  const auto upper = pc::rom_font_8x8().subspan(128 * 8, 128 * 8);
  for (const pc::Adapter adapter : {pc::Adapter::cga, pc::Adapter::hercules, pc::Adapter::mda}) {
    SCOPED_TRACE(std::string(pc::adapter_name(adapter)));
    pc::Machine machine({.adapter = adapter});
    const std::uint16_t offset = machine.read16(0, kVector1F);
    const std::uint16_t segment = machine.read16(0, kVector1F + 2);
    EXPECT_EQ(pc::Machine::linear(segment, offset), kTopKilobyte);
    for (std::size_t i = 0; i < upper.size(); ++i) {
      ASSERT_EQ(machine.read8(segment, static_cast<std::uint16_t>(offset + i)), upper[i]) << i;
    }
    // RAM: a program may load a table of its own there.
    machine.write8(segment, offset, 0x5A);
    EXPECT_EQ(machine.read8(segment, offset), 0x5A);
  }
}

TEST(GraphicsCharacters, EgaAndVgaKeepTheVectorNullAndTheirOwnFonts) {
  for (const pc::Adapter adapter : pc::all_adapters()) {
    if (!pc::has_ega_vga(adapter)) continue;
    SCOPED_TRACE(std::string(pc::adapter_name(adapter)));
    pc::Machine machine({.adapter = adapter});
    EXPECT_EQ(machine.read16(0, kVector1F), 0);
    EXPECT_EQ(machine.read16(0, kVector1F + 2), 0);
    for (std::uint32_t at = kTopKilobyte; at < 0xA0000; ++at) {
      ASSERT_EQ(machine.read_linear(at), 0) << std::hex << at;
    }
    // The font service's user table (INT 1Fh) is null; its upper 8x8 table is in the video ROM.
    const pc::Regs user = video_test::int10(machine, 0x1130, 0x0000);
    EXPECT_EQ(user.es, 0);
    EXPECT_EQ(user.bp, 0);
    const pc::Regs upper = video_test::int10(machine, 0x1130, 0x0400);
    EXPECT_EQ(upper.es, 0xC000);
  }
}

}  // namespace
