// Loads an EGA/VGA mode's registers through the card's ports, in the order the
// ROM code does: sequencer (held in reset), miscellaneous output, CRT
// controller, attribute controller, graphics controller, and on a VGA the DAC.
#include "pc/bios/ega_vga_modes.h"
#include "pc/bios/mode_setup.h"
#include "pc/machine/machine.h"
#include "pc/video/display_colours.h"
#include "pc/video/video_system.h"

namespace pc {
namespace {

constexpr std::uint16_t kAttributePort = 0x3C0;
constexpr std::uint16_t kMiscOutputPort = 0x3C2;
constexpr std::uint16_t kSequencerIndexPort = 0x3C4;
constexpr std::uint16_t kDacMaskPort = 0x3C6;
constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;
constexpr std::uint16_t kGraphicsIndexPort = 0x3CE;
constexpr int kDefaultDacEntries = 64;

// The index goes out first because it selects the register that the data port, one above, then
// reaches. The attribute controller takes index and data through the same port, so it can't be
// written this way.
void write_indexed(Machine& machine, std::uint16_t index_port, std::uint8_t index, std::uint8_t value) {
  machine.out8(index_port, index);
  machine.out8(static_cast<std::uint16_t>(index_port + 1), value);
}

void program_crtc(Machine& machine, std::uint16_t port, const EgaVgaModeRegisters& r, bool vga) {
  // The register holds the number of the last line, so 400 lines give 399 = 18Fh: 8Fh goes to the
  // vertical display end and bit 8 becomes bit 1 of the overflow register, 02h. Bit 9 has a place
  // there, bit 6, on the VGA alone.
  const int display_end = r.scan_lines - 1;
  std::uint8_t overflow = static_cast<std::uint8_t>(((display_end >> 8) & 1) << 1);
  if (vga) overflow = static_cast<std::uint8_t>(overflow | (((display_end >> 9) & 1) << 6));
  for (int reg = 0; reg < Crtc::kMaxRegisters; ++reg) {
    std::uint8_t value = 0;
    switch (reg) {
      case kCrtcHorizontalDisplayEnd: value = static_cast<std::uint8_t>(r.columns - 1); break;
      case kCrtcOverflow: value = overflow; break;
      case kCrtcMaxScanLine: value = r.max_scan_line; break;
      case kCrtcVerticalDisplayEnd: value = static_cast<std::uint8_t>(display_end); break;
      case kCrtcOffset: value = r.row_offset; break;
      case kCrtcUnderline: value = r.underline; break;
      case kCrtcModeControl: value = r.mode_control; break;
      default: break;  // timing registers, start address and cursor: 0
    }
    write_indexed(machine, port, static_cast<std::uint8_t>(reg), value);
  }
}

void program_attributes(Machine& machine, std::uint16_t status_port, const EgaVgaModeRegisters& r,
                        bool vga) {
  // Port 3C0h takes index and data in turn. Without this read the first index could be taken as
  // data, and all the writes after it would be off by one.
  machine.video().read_port(status_port);  // the flip-flop to the index
  for (int index = 0; index < 16; ++index) {
    machine.out8(kAttributePort, static_cast<std::uint8_t>(index));
    machine.out8(kAttributePort, r.palette[index]);
  }
  // Registers 10h to 14h. The fourth is the pixel panning: nine-dot characters (bit 0 of sequencer
  // register 1 clear) need 8 for no shift, eight-dot ones 0. The fifth exists on the VGA alone,
  // hence the loop's limit.
  const std::uint8_t rest[] = {r.attribute_mode, 0x00, r.colour_plane_enable,
                               static_cast<std::uint8_t>(r.sequencer[0] & 1 ? 0x00 : 0x08), 0x00};
  for (int i = 0; i < (vga ? 5 : 4); ++i) {
    machine.out8(kAttributePort, static_cast<std::uint8_t>(0x10 + i));
    machine.out8(kAttributePort, rest[i]);
  }
  // The indexes written above have bit 5 clear, which cuts the palette off from the display while
  // it is loaded; without this write the screen would stay blank.
  machine.out8(kAttributePort, 0x20);  // the palette back to the display
}

void load_dac(Machine& machine, DacTable table) {
  machine.out8(kDacMaskPort, 0xFF);
  machine.out8(kDacWriteIndexPort, 0);
  // The DAC steps to the next entry after three data writes, so the index is set once and the
  // order red, green, blue matters.
  for (int entry = 0; entry < kDefaultDacEntries; ++entry) {
    const auto value = static_cast<std::uint8_t>(entry);
    const DacColour colour = table == DacTable::cga    ? dac_cga_colour(value)
                             : table == DacTable::mono ? dac_mono_colour(value)
                                                       : dac_enhanced_colour(value);
    machine.out8(kDacDataPort, colour.r);
    machine.out8(kDacDataPort, colour.g);
    machine.out8(kDacDataPort, colour.b);
  }
}

}  // namespace

std::optional<BiosVideoMode> set_up_ega_vga_mode(Machine& machine, EgaVgaDisplay display,
                                                 std::uint8_t mode) {
  // The lookup comes before the first port write, so a refused mode leaves the card as it was.
  const auto found = ega_vga_mode(display, mode);
  if (!found) return std::nullopt;
  const EgaVgaModeRegisters& r = found->registers;
  const bool vga = is_vga_display(display);

  // The miscellaneous output register selects the dot clock, so it is changed while the sequencer
  // is stopped; 03h starts it again.
  write_indexed(machine, kSequencerIndexPort, 0, 0x01);  // synchronous reset
  for (int i = 0; i < 4; ++i) {
    write_indexed(machine, kSequencerIndexPort, static_cast<std::uint8_t>(i + 1), r.sequencer[i]);
  }
  machine.out8(kMiscOutputPort, r.misc_output);
  write_indexed(machine, kSequencerIndexPort, 0, 0x03);

  // Bit 0 of the miscellaneous output moves the CRT controller's ports, so that register must
  // already be written. 67h gives 3D4h with status port 3DAh, 66h gives 3B4h with 3BAh.
  const std::uint16_t crtc_port = (r.misc_output & 0x01) ? 0x3D4 : 0x3B4;
  program_crtc(machine, crtc_port, r, vga);
  program_attributes(machine, static_cast<std::uint16_t>(crtc_port + 6), r, vga);
  for (int reg = 0; reg < GraphicsController::kRegisterCount; ++reg) {
    write_indexed(machine, kGraphicsIndexPort, static_cast<std::uint8_t>(reg), r.graphics[reg]);
  }
  // An EGA has no DAC to load.
  if (vga) load_dac(machine, r.dac);
  return found->bios;
}

}  // namespace pc
