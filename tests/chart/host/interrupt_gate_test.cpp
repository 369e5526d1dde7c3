/*
 * Tests the gate between the engine and the memory and interrupts of the virtual PC. Registers are
 * passed to an interrupt and copied back, with an optional data segment that replaces DS for one
 * call. Peeks, pokes, fills and copies take far pointers that lead either into real-mode memory,
 * where offsets wrap, or into a host block, where an access outside the block is dropped and
 * counted.
 */
#include <cstring>

#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using InterruptGate = testing::EngineTest;

TEST_F(InterruptGate, RegistersGoInAndComeOutOfTheVirtualPc) {
  InterruptRegs regs;
  // Function 2 in AH writes the character in DL to the console. The same structure serves as input
  // and output, so the results replace the request.
  regs.ax = 0x0200;
  regs.dx = 'A';
  const std::uint16_t flags = call_interrupt(engine, 0x21, regs, regs);
  EXPECT_EQ(machine.console_output(), "A");
  EXPECT_EQ(regs.ax & 0xFF, 'A');
  EXPECT_EQ(flags & pc::kCarryFlag, 0);

  // An interrupt without a handler returns every register as it went in.
  InterruptRegs in{1, 2, 3, 4, 5, 6, 7, 8, 9};
  InterruptRegs out;
  call_interrupt(engine, 0x60, in, out);
  EXPECT_EQ(out.bp, 7);
  EXPECT_EQ(out.ds, 8);
  EXPECT_EQ(out.es, 9);
  EXPECT_EQ(out.di, 6);
}

TEST_F(InterruptGate, Int21CallSetsAhAndDx) {
  int21_call(engine, 0x02, 'z');
  EXPECT_EQ(machine.console_output(), "z");
}

TEST_F(InterruptGate, APendingDataSegmentIsConsumedByTheNextCall) {
  // An invalid function leaves DS as it was loaded, so the block shows it.
  set_pending_data_segment(engine, 0x1234);
  InterruptRegs regs;
  regs.ax = 0x7700;
  regs.ds = 0x0042;
  call_interrupt(engine, 0x60, regs, regs);
  // The pending segment wins over the 0x0042 set in the registers.
  EXPECT_EQ(regs.ds, 0x1234);
  regs.ds = 0x0042;
  call_interrupt(engine, 0x60, regs, regs);
  EXPECT_EQ(regs.ds, 0x0042) << "the second call has no pending segment";
  EXPECT_EQ(engine.interrupt_gate.pending_segment, 0);
}

TEST_F(InterruptGate, PeekAndPokeReachTheBiosDataArea) {
  poke_word(engine, 0x0040, 0x0010, 0x1234);
  EXPECT_EQ(machine.read16(0x0040, 0x0010), 0x1234);
  poke_byte(engine, 0x0040, 0x0049, 0x12);
  EXPECT_EQ(peek_byte(engine, 0x0040, 0x0049), 0x12);
  EXPECT_EQ(peek_byte(engine, FarPtr::real(0x0040, 0x0049)), 0x12);
  // The 8x8 ROM table, where the font Parts read glyphs.
  const auto font = pc::rom_font_8x8();
  for (int i = 0; i < 8; ++i) {
    // Each glyph takes 8 bytes, so 'A' (65) starts at 65 * 8 = 520 in the table.
    EXPECT_EQ(peek_byte(engine, FarPtr::real(0xF000, 0xFA6E) + ('A' * 8 + i)), font['A' * 8 + i]);
  }
}

TEST_F(InterruptGate, RealModeOffsetsWrapWithinTheirSegment) {
  const FarPtr end = FarPtr::real(0x2000, 0xFFFF);
  EXPECT_EQ(end + 1, FarPtr::real(0x2000, 0x0000));
  // The low byte goes to the last offset of the segment and the high byte wraps to offset 0, not
  // into the next segment.
  poke_word(engine, end, 0xBBAA);
  EXPECT_EQ(machine.read8(0x2000, 0xFFFF), 0xAA);
  EXPECT_EQ(machine.read8(0x2000, 0x0000), 0xBB);
}

TEST_F(InterruptGate, HostBlockAccessesStayInsideTheirBlock) {
  host::HostMemory& memory = runtime.memory();
  const FarPtr block = host_alloc(engine, 4);
  fill_bytes(engine, block, 4, 0x11);
  poke_byte(engine, block + 4, 0x99);
  EXPECT_EQ(peek_byte(engine, block + 4), 0);
  EXPECT_EQ(peek_byte(engine, block - 1), 0);
  EXPECT_EQ(peek_byte(engine, FarPtr::null()), 0);
  // One stray poke and three stray peeks; the refused reads gave 0.
  EXPECT_EQ(memory.stray_accesses(), 4u);
  fill_bytes(engine, block + 2, 4, 0x22);  // two bytes inside, two outside
  EXPECT_EQ(peek_word(engine, block), 0x1111);
  EXPECT_EQ(peek_word(engine, block + 2), 0x2222);
  // The fill writes its two bytes inside the block and adds one stray access for each of the two
  // outside, so 4 becomes 6.
  EXPECT_EQ(memory.stray_accesses(), 6u);
  host_free(engine, block);
  EXPECT_EQ(peek_byte(engine, block), 0) << "a freed block is gone";
}

TEST_F(InterruptGate, FarCopyCopiesFirstByteFirstAcrossBothKindsOfMemory) {
  const FarPtr block = host_alloc(engine, 8);
  const std::uint8_t text[] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::memcpy(runtime.memory().bytes(block, 8).data(), text, 8);
  // Overlapping, destination above the source: the leading bytes repeat.
  far_copy(engine, block, block + 2, 6);
  // Byte 2 takes the 1 from byte 0 and byte 3 the 2 from byte 1; byte 4 then reads the new byte 2,
  // and so the pair repeats. A copy that allowed for overlap would give 1 2 1 2 3 4 5 6.
  const auto bytes = runtime.memory().bytes(block, 8);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            (std::vector<std::uint8_t>{1, 2, 1, 2, 1, 2, 1, 2}));

  far_copy(engine, block, FarPtr::real(0x3000, 0x0010), 8);
  EXPECT_EQ(machine.read8(0x3000, 0x0011), 2);
  fill_bytes(engine, FarPtr::real(0x3000, 0x0010), 3, 0xEE);
  // Fills bytes 5 to 7, the last three of the block.
  far_copy(engine, FarPtr::real(0x3000, 0x0010), block + 5, 3);
  EXPECT_EQ(peek_byte(engine, block + 7), 0xEE);
}

}  // namespace
}  // namespace chart
