#pragma once
// A fresh virtual PC with a chosen adapter and a chart engine on it, with
// the helpers the display tests share: mode switching, the decoded screen
// and the EGA/VGA registers as the hardware holds them.

#include <gtest/gtest.h>

#include <memory>

#include "chart/chart.h"
#include "pc/video/display_colours.h"

namespace chart::testing {

// One machine, runtime and engine, for tables of adapter configurations.
struct Rig {
  explicit Rig(pc::MachineConfig config) : machine(std::move(config)), engine(machine, runtime) {}

  host::Frame call(std::string_view name, std::vector<host::Argument> args = {}) {
    return engine.call(name, std::move(args));
  }
  std::optional<std::int32_t> call_int(std::string_view name, std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    if (const auto* value = std::get_if<std::int32_t>(&frame.result)) return *value;
    return std::nullopt;
  }
  std::uint8_t bios_mode() { return machine.read8(0x40, 0x49); }
  // Runs a mode request, catching a program exit; returns its exit code.
  std::optional<int> exit_code_of_mode_request(std::int16_t mode_class) {
    try {
      set_mode_class(engine, mode_class);
    } catch (const pc::ProgramExit& exit) {
      return exit.code;
    }
    return std::nullopt;
  }

  pc::Machine machine;
  host::Runtime runtime;
  Engine engine;
};

inline host::Value num(double v) { return host::Value::numeric(v); }
inline host::Value str(std::string s) { return host::Value::character(std::move(s)); }

class DisplayTest : public ::testing::Test {
 protected:
  explicit DisplayTest(pc::MachineConfig config = {}) : rig(std::move(config)) {}

  // Switches to a mode class as PLOT does (mode, then palette).
  void graphics(std::int16_t mode_class) {
    ASSERT_EQ(set_mode_class(engine, mode_class), 1);
    apply_palette(engine);
  }
  host::Frame call(std::string_view name, std::vector<host::Argument> args = {}) {
    return rig.call(name, std::move(args));
  }
  std::optional<std::int32_t> call_int(std::string_view name, std::vector<host::Argument> args = {}) {
    return rig.call_int(name, std::move(args));
  }
  pc::Image screen() const { return pc::render_screen(machine); }
  // A graphics controller register (readable on a VGA).
  std::uint8_t gc_register(std::uint8_t index) {
    machine.out8(0x3CE, index);
    return machine.in8(0x3CF);
  }
  std::uint8_t video_byte(std::uint16_t offset) {
    return machine.read8(engine.display.driver.screen_segment, offset);
  }
  // The byte of one EGA/VGA plane at an offset of A000h.
  std::uint8_t plane_byte(int plane, std::uint16_t offset) {
    machine.out8(0x3CE, 4);
    machine.out8(0x3CF, static_cast<std::uint8_t>(plane));
    const std::uint8_t value = machine.read8(0xA000, offset);
    machine.out8(0x3CF, 0);
    return value;
  }
  // The graphics controller as gc_write_mode0 leaves it, interrupts enabled.
  void expect_write_mode0_restored() {
    EXPECT_EQ(gc_register(5) & 3, 0) << "write mode";
    EXPECT_EQ(gc_register(3), 0) << "rotate and function";
    EXPECT_EQ(gc_register(8), 0xFF) << "bit mask";
    EXPECT_TRUE(machine.interrupts_enabled());
  }

  Rig rig;
  pc::Machine& machine = rig.machine;
  Engine& engine = rig.engine;
  DriverState& driver = rig.engine.display.driver;
};

// The colour a 16-colour EGA/VGA mode shows for colour c with the palette of
// apply_palette (the BIOS's default palette).
inline pc::Rgb vga_colour(std::uint8_t c) {
  static constexpr std::uint8_t kPalette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
  return pc::dac_rgb(pc::dac_enhanced_colour(kPalette[c & 15]));
}

inline bool lit(const pc::Image& image, int x, int y) { return !(image.at(x, y) == pc::Rgb{}); }

}  // namespace chart::testing
