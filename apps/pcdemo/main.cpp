// The virtual PC's own demo: every video mode the chosen adapter offers, with a
// test picture, saved as a snapshot (in a window: one key per mode).
#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#include "pc/frontend/frontend.h"

namespace {

// The colour count sets both the width of the bars and the highest colour, which draws the frame
// and the diagonal.
struct DemoMode {
  std::uint8_t bios_mode;
  int width, height, colours;
};

// Modes the adapter does not take are skipped in demo, so one list serves every adapter.
constexpr std::array<DemoMode, 9> kModes = {{
    {0x04, 320, 200, 4},
    {0x06, 640, 200, 2},
    {0x0D, 320, 200, 16},
    {0x0E, 640, 200, 16},
    {0x0F, 640, 350, 2},
    {0x10, 640, 350, 16},
    {0x11, 640, 480, 2},
    {0x12, 640, 480, 16},
    {0x40, 640, 400, 2},
}};

std::uint8_t current_mode(pc::Machine& machine) {
  pc::Regs regs;
  regs.ax = 0x0F00;
  machine.interrupt(0x10, regs);
  return regs.al();
}

// Mode setting through INT 10h returns no status, so the mode is read back and compared; a
// mismatch tells demo to skip this mode. Assigning an 8-bit mode to AX leaves AH at 0, the
// set-mode function.
bool set_mode(pc::Machine& machine, std::uint8_t mode) {
  pc::Regs regs;
  regs.ax = mode;
  machine.interrupt(0x10, regs);
  return current_mode(machine) == mode;
}

// One pixel, by the memory layout of the mode (slow and plain: it is a demo).
void put_pixel(pc::Machine& machine, const DemoMode& mode, int x, int y, int colour) {
  // Several pixels share a byte, so only the bits under the mask are replaced and the neighbours
  // keep theirs.
  auto rmw = [&](std::uint16_t segment, std::uint16_t offset, std::uint8_t mask,
                 std::uint8_t bits) {
    const std::uint8_t old = machine.read8(segment, offset);
    machine.write8(segment, offset, static_cast<std::uint8_t>((old & ~mask) | (bits & mask)));
  };
  switch (mode.bios_mode) {
    case 0x04: {
      // Even rows start at 0, odd rows at 2000h, with four pixels to a byte, leftmost in the top
      // bits. For x=5, y=3 the offset is 2000h + 80 + 1 = 2051h and the shift is 4.
      const auto offset = static_cast<std::uint16_t>((y & 1) * 0x2000 + (y >> 1) * 80 + x / 4);
      const int shift = 6 - 2 * (x & 3);
      rmw(0xB800, offset, static_cast<std::uint8_t>(3 << shift),
          static_cast<std::uint8_t>((colour & 3) << shift));
      break;
    }
    case 0x06: {
      const auto offset = static_cast<std::uint16_t>((y & 1) * 0x2000 + (y >> 1) * 80 + x / 8);
      rmw(0xB800, offset, static_cast<std::uint8_t>(0x80 >> (x & 7)), colour ? 0xFF : 0);
      break;
    }
    case 0x40: {
      // Rows are spread over four banks by y mod 4. For x=17, y=6 the offset is 4000h + 80 + 2 =
      // 4052h and the mask is 40h.
      const auto offset = static_cast<std::uint16_t>((y & 3) * 0x2000 + (y >> 2) * 80 + x / 8);
      rmw(0xB800, offset, static_cast<std::uint8_t>(0x80 >> (x & 7)), colour ? 0xFF : 0);
      break;
    }
    case 0x09: {  // Hercules graphics
      // Four banks again, but a row of 720 pixels takes 90 bytes.
      const auto offset = static_cast<std::uint16_t>((y & 3) * 0x2000 + (y >> 2) * 90 + x / 8);
      rmw(0xB000, offset, static_cast<std::uint8_t>(0x80 >> (x & 7)), colour ? 0xFF : 0);
      break;
    }
    default: {  // EGA/VGA planes, through write mode 2
      const int bytes_per_row = mode.width / 8;
      const auto offset = static_cast<std::uint16_t>(y * bytes_per_row + x / 8);
      // In write mode 2 the low four bits of the written byte go to the four planes, at the pixels
      // the bit mask selects; the other pixels come back from the latches.
      machine.out8(0x3CE, 5);
      machine.out8(0x3CF, 2);
      machine.out8(0x3CE, 8);
      machine.out8(0x3CF, static_cast<std::uint8_t>(0x80 >> (x & 7)));
      machine.read8(0xA000, offset);  // loads the latches
      machine.write8(0xA000, offset, static_cast<std::uint8_t>(colour));
      // Index 8 is still selected, so this reopens the bit mask before write mode 0 is restored
      // for later plain writes.
      machine.out8(0x3CF, 0xFF);
      machine.out8(0x3CE, 5);
      machine.out8(0x3CF, 0);
      break;
    }
  }
}

// Colour bars, a frame and a diagonal.
void draw_test_picture(pc::Machine& machine, const DemoMode& mode) {
  for (int y = 0; y < mode.height; ++y) {
    for (int x = 0; x < mode.width; ++x) {
      // With 640 pixels and 16 colours each bar is 40 pixels wide: x=39 gives 0 and x=40 gives 1.
      int colour = (x * mode.colours) / mode.width;
      const bool edge = x == 0 || y == 0 || x == mode.width - 1 || y == mode.height - 1;
      if (edge || x == y) colour = mode.colours - 1;
      // Colour 0 is not drawn, which relies on the screen being cleared when the mode was set.
      if (colour) put_pixel(machine, mode, x, y, colour);
    }
  }
}

void hercules_graphics(pc::Machine& machine) {
  constexpr std::array<std::uint8_t, 12> kCrtc = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                                  0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  machine.out8(0x3BF, 0x03);
  // Selects graphics with the video off; the output is enabled only after the CRTC is programmed
  // and memory is cleared.
  machine.out8(0x3B8, 0x02);
  for (std::size_t i = 0; i < kCrtc.size(); ++i) {
    machine.out8(0x3B4, static_cast<std::uint8_t>(i));
    machine.out8(0x3B5, kCrtc[i]);
  }
  // Nothing else clears this memory, and draw_test_picture skips colour 0, so old contents would
  // show through. The 32 KB cover all four banks.
  for (std::uint32_t offset = 0; offset < 0x8000; ++offset) {
    machine.write8(0xB000, static_cast<std::uint16_t>(offset), 0);
  }
  machine.out8(0x3B8, 0x0A);
}

void write_text_screen(pc::Machine& machine, std::uint16_t segment) {
  const std::string title = pc::utf8_to_cp866(
      "╒══ Виртуальный ПК: текстовый режим ══╕  ↑↓ ░▒▓ █ АБВГДЕЖЗ абвгдежз");
  for (int i = 0; i < 80 * 25; ++i) {
    const auto character = static_cast<std::uint8_t>(i < 80 ? ' ' : (i - 80) % 256);
    // Below the title row, each run of 256 characters gets its own attribute: the first is 11h ^
    // 07h = 16h, the eighth 88h ^ 07h = 8Fh.
    const auto attribute = static_cast<std::uint8_t>(i < 80 ? 0x0F : ((i - 80) / 256 + 1) * 0x11 ^ 0x07);
    machine.write8(segment, static_cast<std::uint16_t>(2 * i), character);
    machine.write8(segment, static_cast<std::uint16_t>(2 * i + 1), attribute);
  }
  // CP866 uses one byte per character, so the index is also the screen column; anything past
  // column 79 is cut.
  for (std::size_t i = 0; i < title.size() && i < 80; ++i) {
    machine.write8(segment, static_cast<std::uint16_t>(2 * i), static_cast<std::uint8_t>(title[i]));
  }
}

// A failed snapshot is reported but does not stop the demo. Headless runs skip the key wait, since
// nobody is there to press one.
void show(pc::Machine& machine, pc::frontend::Session& session, const std::string& name) {
  if (auto error = session.snapshot(name)) std::cerr << "pcdemo: " << *error << "\n";
  if (!session.headless()) machine.read_key();
}

void demo(pc::Machine& machine, pc::frontend::Session& session) {
  const bool mono = pc::has_mono_display(machine.config().adapter);
  const std::uint8_t text_mode = mono ? 0x07 : 0x03;
  if (set_mode(machine, text_mode)) {
    write_text_screen(machine, mono ? 0xB000 : 0xB800);
    char name[16];
    std::snprintf(name, sizeof name, "mode-%02X", text_mode);
    show(machine, session, name);
  }
  for (const DemoMode& mode : kModes) {
    if (!set_mode(machine, mode.bios_mode)) continue;
    draw_test_picture(machine, mode);
    char name[16];
    std::snprintf(name, sizeof name, "mode-%02X", mode.bios_mode);
    show(machine, session, name);
  }
  const auto adapter = machine.config().adapter;
  if (adapter == pc::Adapter::hercules || adapter == pc::Adapter::ega_mono_hercules) {
    hercules_graphics(machine);
    // Mode 09h is not passed to the BIOS here; it only selects the Hercules case in put_pixel.
    draw_test_picture(machine, {0x09, 720, 348, 2});
    if (auto error = session.snapshot("hercules-graphics")) std::cerr << "pcdemo: " << *error << "\n";
  }
  set_mode(machine, text_mode);
}

}  // namespace

int main(int argc, char** argv) {
  return pc::frontend::run_main(argc, argv, {"pcdemo", "Virtual PC demo", "", ""}, demo);
}
