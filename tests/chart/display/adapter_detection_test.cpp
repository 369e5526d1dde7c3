/*
 * Runs adapter detection on simulated machines and compares the flag word with the type codes that
 * callers get from DISP_TYPE and ADAPT_TYPE. A Rig is one machine with its own engine, so results
 * from one adapter do not carry over to another. The later tests look at single parts of this: the
 * Hercules probe, the EGA's active bit, and SET_ADAPT, which replaces the flags by hand.
 */
#include "chart/display/adapter_flags.h"

#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::Rig;

struct AdapterCase {
  pc::MachineConfig config;
  AdapterFlags flags;
  int display_type;
  int adapter_type;
};

// In these rows the display type follows the low byte of the flags and the adapter type the high
// byte: 0x0402 gives 1 and 3. A monochrome card beside the main one changes neither.
const AdapterCase kAdapters[] = {
    {{.adapter = pc::Adapter::vga}, 0x0808, 4, 4},
    {{.adapter = pc::Adapter::vga_mono}, 0x0801, 0, 4},
    {{.adapter = pc::Adapter::vga_mono, .vga_mono_reports_0b = true}, 0x0801, 0, 4},
    {{.adapter = pc::Adapter::ega}, 0x0404, 3, 3},
    {{.adapter = pc::Adapter::ega_cga}, 0x0402, 1, 3},
    {{.adapter = pc::Adapter::ega_mono}, 0x0401, 0, 3},
    {{.adapter = pc::Adapter::ega_mono_hercules}, 0x1401, 0, 3},
    {{.adapter = pc::Adapter::cga}, 0x0202, 1, 1},
    {{.adapter = pc::Adapter::hercules}, 0x1001, 0, 9},
    {{.adapter = pc::Adapter::mda}, 0x0101, 0, 0},
    {{.adapter = pc::Adapter::vga, .mono_beside = true}, 0x0808, 4, 4},
    {{.adapter = pc::Adapter::cga, .mono_beside = true}, 0x0202, 1, 1},
};

// The suffixes tell apart rows that share an adapter, such as the two for vga_mono.
std::string name_of(const pc::MachineConfig& config) {
  return std::string(pc::adapter_name(config.adapter)) + (config.mono_beside ? " + MDA" : "") +
         (config.vga_mono_reports_0b ? " (0Bh)" : "");
}

TEST(AdapterDetection, EveryAdapterGivesItsFlagsAndTypeCodes) {
  for (const AdapterCase& c : kAdapters) {
    Rig rig(c.config);
    // The MDA also answers 0 to both queries after detection, so in its row only the flags show
    // that detection has run.
    EXPECT_EQ(rig.call_int("DISP_TYPE"), 0) << "before detection";
    EXPECT_EQ(rig.call_int("ADAPT_TYPE"), 0);
    EXPECT_EQ(detect_adapter(rig.engine), c.flags) << name_of(c.config);
    EXPECT_EQ(rig.engine.display.adapter_flags, c.flags);
    EXPECT_EQ(rig.call_int("DISP_TYPE"), c.display_type) << name_of(c.config);
    EXPECT_EQ(rig.call_int("ADAPT_TYPE"), c.adapter_type) << name_of(c.config);
  }
}

TEST(AdapterDetection, HerculesProbeSeesTheRetraceBitChange) {
  Rig hercules({.adapter = pc::Adapter::hercules});
  Rig mda({.adapter = pc::Adapter::mda});
  EXPECT_EQ(probe_hercules(hercules.engine), 1);
  EXPECT_EQ(probe_hercules(mda.engine), 0);
}

TEST(AdapterDetection, AnInactiveEgaIsNotTakenForOne) {
  // Bit 3 of 0040h:0087h set: the EGA is not the active adapter.
  Rig rig({.adapter = pc::Adapter::ega});
  // The bit is added to the byte already there and has to be set before detection runs.
  rig.machine.write8(0x40, 0x87, static_cast<std::uint8_t>(rig.machine.read8(0x40, 0x87) | 0x08));
  EXPECT_NE(detect_adapter(rig.engine) & 0x0400, 0x0400);
}

TEST(AdapterDetection, SetAdaptOverridesTheFlags) {
  Rig rig({.adapter = pc::Adapter::vga});
  struct Case {
    double code;
    AdapterFlags flags;
  };
  // The cases share one rig, so their order counts: 9 sets 0x1001, and the unknown codes 2, 0 and
  // -1 must then leave it unchanged.
  for (const Case& c : {Case{1, 0x0202}, Case{3, 0x0404}, Case{4, 0x0808}, Case{9, 0x1001},
                        Case{2, 0x1001}, Case{0, 0x1001}, Case{-1, 0x1001}}) {
    EXPECT_EQ(rig.call("SET_ADAPT", {num(c.code)}).result, host::Result{});
    EXPECT_EQ(rig.engine.display.adapter_flags, c.flags) << c.code;
  }
  // Taken as the number 1, the string would have set 0x0202.
  rig.call("SET_ADAPT", {testing::str("1")});
  EXPECT_EQ(rig.engine.display.adapter_flags, 0x1001) << "a character code changes nothing";
  EXPECT_EQ(rig.call("SET_DEVICE", {num(3)}).result, host::Result{});
}

}  // namespace
}  // namespace chart
