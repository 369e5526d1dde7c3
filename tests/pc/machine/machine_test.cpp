/*
 * Exercises the emulated PC the way a program would, through segmented memory, BIOS and DOS
 * interrupts, and I/O ports, then compares the visible results with fixed values. Each test builds
 * its own machine, so memory, clock, queued keys and speaker history start fresh. Time is virtual:
 * port reads and waits advance a nanosecond clock by exact amounts, which is why the tests can
 * demand equality and derive tone pitch from loop counts. A program's end arrives as a thrown
 * pc::ProgramExit carrying the exit code.
 */
#include <gtest/gtest.h>

#include "pc/pc.h"

namespace {

TEST(Machine, MemoryIsAddressedAsSegmentAndOffset) {
  pc::Machine machine;
  machine.write8(0x1234, 0x0010, 0xAB);
  EXPECT_EQ(machine.read8(0x1235, 0x0000), 0xAB);  // the same linear address 12350h
  machine.write16(0x2000, 0xFFFF, 0xBEEF);         // the second byte wraps within the segment
  EXPECT_EQ(machine.read8(0x2000, 0xFFFF), 0xEF);
  // A linear carry would have put BEh at 30000h; the offset wraps from FFFFh to 0 instead, so it
  // lands at 2000:0000.
  EXPECT_EQ(machine.read8(0x2000, 0x0000), 0xBE);
}

TEST(Machine, RomIgnoresWritesAndHoldsThe8x8Font) {
  pc::Machine machine;
  const auto font = pc::rom_font_8x8();
  for (int i = 0; i < 128 * 8; ++i) {
    ASSERT_EQ(machine.read8(0xF000, static_cast<std::uint16_t>(0xFA6E + i)), font[i]) << i;
  }
  // Writing the complement guarantees a value that differs from the stored one, so an accepted
  // write could not go unnoticed.
  const std::uint8_t before = machine.read8(0xF000, 0xFA6E + 8 * 'A');
  machine.write8(0xF000, 0xFA6E + 8 * 'A', static_cast<std::uint8_t>(~before));
  EXPECT_EQ(machine.read8(0xF000, 0xFA6E + 8 * 'A'), before);
}

TEST(Machine, EquipmentWordComesFromTheBiosDataArea) {
  struct Case {
    pc::Adapter adapter;
    std::uint16_t video_bits;
  };
  for (const Case c : {Case{pc::Adapter::mda, 0x30}, Case{pc::Adapter::hercules, 0x30},
                       Case{pc::Adapter::cga, 0x20}, Case{pc::Adapter::vga, 0x20}}) {
    pc::Machine machine({.adapter = c.adapter});
    pc::Regs regs;
    machine.interrupt(0x11, regs);
    // Bits 4-5 give the initial video mode: 30h is monochrome 80x25, 20h is colour 80x25.
    EXPECT_EQ(regs.ax & 0x30, c.video_bits) << pc::adapter_name(c.adapter);
    machine.write16(0x40, 0x10, 0x1234);  // a program may change it; INT 11h follows
    machine.interrupt(0x11, regs);
    EXPECT_EQ(regs.ax, 0x1234);
  }
}

TEST(Machine, UnclaimedPortsFloatHighAndReadsTakeTime) {
  pc::Machine machine;
  const auto before = machine.clock().now_ns();
  EXPECT_EQ(machine.in8(0x2F8), 0xFF);
  EXPECT_EQ(machine.clock().now_ns() - before, pc::kPortReadNs);
}

TEST(Machine, WaitsAdvanceTheVirtualClock) {
  pc::Machine machine;
  machine.delay(6);
  EXPECT_EQ(machine.clock().now_ns(), 6'000'000u);
  // Unlike delay, which takes milliseconds, busy_wait takes loop iterations, so 900 adds 900 *
  // kBusyLoopIterationNs.
  machine.busy_wait(900);
  EXPECT_EQ(machine.clock().now_ns(), 6'000'000u + 900 * pc::kBusyLoopIterationNs);
}

TEST(Machine, InterruptFlagFollowsCliAndSti) {
  pc::Machine machine;
  EXPECT_TRUE(machine.interrupts_enabled());
  machine.cli();
  EXPECT_FALSE(machine.interrupts_enabled());
  machine.sti();
  EXPECT_TRUE(machine.interrupts_enabled());
}

TEST(Machine, KeyboardBiosReadsAndPeeks) {
  pc::Machine machine;
  machine.keyboard().push({'a', 0x1E});
  machine.keyboard().push({0, 0x48});
  pc::Regs regs;
  regs.ax = 0x0100;  // peek: the key stays
  machine.interrupt(0x16, regs);
  EXPECT_FALSE(regs.zero());
  // The scan code is in AH and the character in AL: 1Eh and 61h ('a') make 1E61h.
  EXPECT_EQ(regs.ax, 0x1E61);
  // AX carried the peeked key back, so the function number has to be loaded again before each
  // call.
  regs.ax = 0x0000;
  machine.interrupt(0x16, regs);
  EXPECT_EQ(regs.ax, 0x1E61);
  regs.ax = 0x0000;
  machine.interrupt(0x16, regs);
  EXPECT_EQ(regs.ax, 0x4800);  // an extended key: character 0, scan code 48h
  regs.ax = 0x0100;
  machine.interrupt(0x16, regs);
  EXPECT_TRUE(regs.zero());
}

TEST(Machine, KeyWaitWithoutAnyKeyEndsWithCode3) {
  pc::Machine machine;
  try {
    machine.read_key();
    FAIL() << "read_key returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 3);
  }
}

TEST(Machine, ExitUnwindsWithItsCode) {
  pc::Machine machine;
  pc::Regs regs;
  // AH = 4Ch is DOS terminate and AL is the exit code, here 7.
  regs.ax = 0x4C07;
  try {
    machine.interrupt(0x21, regs);
    FAIL() << "DOS exit returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 7);
  }
}

TEST(Machine, DosCharacterOutputIsRecorded) {
  pc::Machine machine;
  for (const char c : std::string("Hi\n")) {
    pc::Regs regs;
    regs.ax = 0x0200;
    // DL holds the character; going through uint8_t keeps a negative char from sign-extending into
    // DH.
    regs.dx = static_cast<std::uint8_t>(c);
    machine.interrupt(0x21, regs);
  }
  EXPECT_EQ(machine.console_output(), "Hi\n");
}

TEST(Speaker, DirectlyDrivenTogglesFormTones) {
  pc::Machine machine;
  auto toggle = [&](int cycles, std::uint32_t on, std::uint32_t off) {
    for (int i = 0; i < cycles; ++i) {
      // Bit 1 moves the speaker directly while bit 0, the timer 2 gate, stays clear.
      machine.out8(0x61, 0x02);
      machine.busy_wait(on);
      machine.out8(0x61, 0x00);
      machine.busy_wait(off);
    }
  };
  toggle(30, 900, 900);
  // The period changes from 1800 to 1700 iterations, which starts a second tone; its duty is 1100
  // / 1700 = 11/17.
  toggle(30, 1100, 600);
  const auto tones = machine.speaker().recent_tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_NEAR(tones[0].frequency_hz, 1e9 / (1800.0 * pc::kBusyLoopIterationNs), 1.0);
  EXPECT_NEAR(tones[0].duty, 0.5, 0.01);
  EXPECT_NEAR(tones[0].duration_ms, 30 * 1800.0 * pc::kBusyLoopIterationNs / 1e6, 0.1);
  EXPECT_NEAR(tones[1].duty, 11.0 / 17.0, 0.01);
}

// However long a program beeps, every tone is counted and the last ones are
// kept, oldest first.
TEST(Speaker, CountsEveryToneAndKeepsTheLast) {
  pc::Machine machine;
  constexpr int kTones = 20;
  // Every tone gets its own pitch, from 500 to 2400 iterations per half period, so neighbours
  // cannot merge and each can be recognised by frequency.
  auto half_period = [](int tone) { return static_cast<std::uint32_t>(500 + 100 * tone); };
  for (int tone = 0; tone < kTones; ++tone) {
    for (int i = 0; i < 10; ++i) {
      machine.out8(0x61, 0x02);
      machine.busy_wait(half_period(tone));
      machine.out8(0x61, 0x00);
      machine.busy_wait(half_period(tone));
    }
  }
  EXPECT_EQ(machine.speaker().tone_count(), static_cast<std::uint64_t>(kTones));
  const auto tones = machine.speaker().recent_tones();
  ASSERT_EQ(tones.size(), pc::ToneTracker::kKeptTones);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // With n tones kept, index 0 must be tone 20 - n and the last index tone 19.
    const int tone = kTones - static_cast<int>(tones.size()) + static_cast<int>(i);
    EXPECT_NEAR(tones[i].frequency_hz, 1e9 / (2.0 * half_period(tone) * pc::kBusyLoopIterationNs),
                1.0)
        << i;
  }
}

TEST(Speaker, TimerGateSilencesTheDataBit) {
  pc::Machine machine;
  machine.speaker().keep_edges();
  machine.out8(0x61, 0x03);  // driven by timer 2, which is not modelled: no edges
  machine.out8(0x61, 0x01);
  std::vector<pc::SpeakerEdge> edges;
  machine.speaker().take_edges(edges);
  EXPECT_TRUE(edges.empty());
  // The port still reads back the last value written, although the speaker recorded nothing.
  EXPECT_EQ(machine.in8(0x61), 0x01);
}

}  // namespace
