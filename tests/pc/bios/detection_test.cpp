// Each adapter answers the detection questions as its hardware does: a small
// detector built from the chart engine's rules must find the right flags.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

// Reads port 3BAh and then up to 32768 times more: a Hercules card's bit 7 changes.
bool probe_hercules(pc::Machine& machine) {
  // Only a change from this first reading counts, so it does not matter whether the bit starts set
  // or clear.
  const std::uint8_t first = machine.in8(0x3BA) & 0x80;
  for (int i = 0; i < 32768; ++i) {
    if ((machine.in8(0x3BA) & 0x80) != first) return true;
  }
  return false;
}

// Asks the newest service first and falls back step by step. The order matters: a VGA also answers
// function 12h with switches 9, so asking that first would report it as 0x0404.
std::uint16_t detect_adapter(pc::Machine& machine) {
  pc::Regs regs = int10(machine, 0x1A00);
  std::uint8_t display = regs.bl();
  // Some monochrome VGAs report 0Bh; both codes lead to the same flags.
  if (display == 0x0B) display = 0x07;
  // AL comes back as 1Ah only if the service exists; otherwise it keeps the 00h it was called
  // with.
  if (regs.al() == 0x1A && display == 0x07) return 0x0801;
  if (regs.al() == 0x1A && display == 0x08) return 0x0808;

  // BH = FFh and CL = 0Fh are deliberately impossible answers: if the service is absent they stay
  // as they are, and the range checks below fail.
  regs = int10(machine, 0x1200, 0xFF10, 0x000F);
  const std::uint8_t switches = regs.cl();
  // Bit 3 of the BIOS data byte at 0040:0087 is set while the EGA is not the active adapter.
  const bool ega_active = (machine.read8(0x40, 0x87) & 0x08) == 0;
  if (switches >= 6 && switches <= 12 && regs.bh() < 2 && regs.bl() < 4 && ega_active) {
    // The switch setting tells the monitor: 8 gives 0x0402, 9 gives 0x0404, and 0Bh goes on to the
    // monochrome flags.
    if (switches < 9) return 0x0402;
    if (switches == 9) return 0x0404;
    return probe_hercules(machine) ? 0x1401 : 0x0401;
  }

  pc::Regs equipment;
  machine.interrupt(0x11, equipment);
  // Bits 4 and 5 of the equipment word, both set, mean a monochrome start-up mode. A Hercules card
  // and an MDA look alike here, so the status port has to decide.
  if ((equipment.ax & 0x30) == 0x30) return probe_hercules(machine) ? 0x1001 : 0x0101;
  return 0x0202;
}

struct DetectionCase {
  pc::MachineConfig config;
  std::uint16_t flags;
};

TEST(Detection, EveryAdapterGivesItsFlags) {
  // The last three cases add a second, monochrome adapter, which must not change the flags of the
  // main one.
  const DetectionCase cases[] = {
      {{.adapter = pc::Adapter::vga}, 0x0808},
      {{.adapter = pc::Adapter::vga_mono}, 0x0801},
      {{.adapter = pc::Adapter::vga_mono, .vga_mono_reports_0b = true}, 0x0801},
      {{.adapter = pc::Adapter::ega}, 0x0404},
      {{.adapter = pc::Adapter::ega_cga}, 0x0402},
      {{.adapter = pc::Adapter::ega_mono}, 0x0401},
      {{.adapter = pc::Adapter::ega_mono_hercules}, 0x1401},
      {{.adapter = pc::Adapter::cga}, 0x0202},
      {{.adapter = pc::Adapter::hercules}, 0x1001},
      {{.adapter = pc::Adapter::mda}, 0x0101},
      {{.adapter = pc::Adapter::vga, .mono_beside = true}, 0x0808},
      {{.adapter = pc::Adapter::ega, .mono_beside = true}, 0x0404},
      {{.adapter = pc::Adapter::cga, .mono_beside = true}, 0x0202},
  };
  for (const DetectionCase& c : cases) {
    pc::Machine machine(c.config);
    EXPECT_EQ(detect_adapter(machine), c.flags)
        << pc::adapter_name(c.config.adapter) << (c.config.mono_beside ? " with an MDA beside" : "");
  }
}

TEST(Detection, DisplayCombinationCodes) {
  struct Case {
    pc::MachineConfig config;
    std::uint16_t bx;
  };
  // BL is the active display and BH the other one, so 0x0108 is a colour VGA with an MDA beside
  // it.
  for (const Case& c : {Case{{.adapter = pc::Adapter::vga}, 0x0008},
                        Case{{.adapter = pc::Adapter::vga_mono}, 0x0007},
                        Case{{.adapter = pc::Adapter::vga_mono, .vga_mono_reports_0b = true}, 0x000B},
                        Case{{.adapter = pc::Adapter::vga, .mono_beside = true}, 0x0108}}) {
    pc::Machine machine(c.config);
    // BX starts as 0x1234, so a zero in BH must have been written by the service.
    const pc::Regs regs = int10(machine, 0x1A00, 0x1234);
    EXPECT_EQ(regs.al(), 0x1A);
    EXPECT_EQ(regs.bx, c.bx) << pc::adapter_name(c.config.adapter);
  }
}

// detect_adapter depends on this: it recognises an absent service by its own input values coming
// back.
TEST(Detection, AdaptersWithoutAServiceLeaveTheRegistersAsTheyWere) {
  for (const pc::Adapter adapter : pc::all_adapters()) {
    pc::Machine machine({.adapter = adapter});
    const auto name = pc::adapter_name(adapter);
    if (!pc::is_vga(adapter)) {
      const pc::Regs regs = int10(machine, 0x1A00, 0x1234, 0x5678);
      EXPECT_EQ(regs.ax, 0x1A00) << name;
      EXPECT_EQ(regs.bx, 0x1234) << name;
    }
    if (!pc::has_ega_vga(adapter)) {
      const pc::Regs regs = int10(machine, 0x1200, 0xFF10, 0x000F);
      EXPECT_EQ(regs.ax, 0x1200) << name;
      EXPECT_EQ(regs.bx, 0xFF10) << name;
      EXPECT_EQ(regs.cx, 0x000F) << name;
    }
  }
}

TEST(Detection, EgaInformationAndTheBiosDataByte) {
  struct Case {
    pc::Adapter adapter;
    std::uint8_t mono;
    std::uint8_t switches;
    std::uint8_t info;
  };
  // In the last column bits 5 and 6 hold the memory size, 3 for 256 KB, which gives 0x60; a
  // monochrome monitor adds bit 1, giving 0x62. Bit 3 is clear throughout, so these adapters count
  // as active.
  for (const Case c : {Case{pc::Adapter::vga, 0, 0x09, 0x60}, Case{pc::Adapter::ega, 0, 0x09, 0x60},
                       Case{pc::Adapter::ega_cga, 0, 0x08, 0x60},
                       Case{pc::Adapter::ega_mono, 1, 0x0B, 0x62},
                       Case{pc::Adapter::vga_mono, 1, 0x0B, 0x62}}) {
    pc::Machine machine({.adapter = c.adapter});
    const pc::Regs regs = int10(machine, 0x1200, 0xFF10, 0x000F);
    const auto name = pc::adapter_name(c.adapter);
    EXPECT_EQ(regs.bh(), c.mono) << name;
    EXPECT_EQ(regs.bl(), 0x03) << name << ": 256 KB";
    EXPECT_EQ(regs.ch(), 0x00) << name;
    EXPECT_EQ(regs.cl(), c.switches) << name;
    EXPECT_EQ(machine.read8(0x40, 0x87), c.info) << name;
  }
}

// For the cards that are not Hercules the probe has to run through all its reads without seeing a
// change, so a single stray flip of bit 7 would fail the test.
TEST(Detection, OnlyAHerculesCardMovesStatusBitSeven) {
  for (const pc::Adapter adapter : {pc::Adapter::hercules, pc::Adapter::ega_mono_hercules,
                                    pc::Adapter::mda, pc::Adapter::ega_mono, pc::Adapter::vga_mono}) {
    pc::Machine machine({.adapter = adapter});
    const bool hercules = adapter == pc::Adapter::hercules || adapter == pc::Adapter::ega_mono_hercules;
    EXPECT_EQ(probe_hercules(machine), hercules) << pc::adapter_name(adapter);
  }
}

}  // namespace
