/*
 * Answers INT 10h by dispatching on AH, and sets modes, drives the cursor and reports on fonts and
 * adapters. A mode set programs the card first, then clears its memory, then records the mode in
 * the BIOS data area. That area is the shared state: the cursor code reads the shape, position,
 * column count and CRTC port back from it, so those fields must be written before the cursor is
 * programmed. A member remembers whether the primary or the secondary screen took the last mode
 * set. Power-on must run before the first interrupt, because it loads the ROM tables and fills
 * these fields.
 */
#include "pc/bios/video_bios.h"

#include "pc/bios/bios_data_area.h"
#include "pc/bios/mode_setup.h"
#include "pc/bios/video_rom.h"
#include "pc/machine/machine.h"
#include "pc/video/text_cells.h"

namespace pc {
namespace {

// Adapters without an EGA or VGA also land in the default. That does no harm, because the value is
// consulted only once the family is known to be EGA/VGA.
EgaVgaDisplay ega_vga_display_of(Adapter adapter) {
  switch (adapter) {
    case Adapter::vga_mono: return EgaVgaDisplay::vga_mono;
    case Adapter::ega: return EgaVgaDisplay::ega_enhanced;
    case Adapter::ega_cga: return EgaVgaDisplay::ega_cga;
    case Adapter::ega_mono:
    case Adapter::ega_mono_hercules: return EgaVgaDisplay::ega_mono;
    default: return EgaVgaDisplay::vga_colour;
  }
}

// Display combination codes.
constexpr std::uint8_t kDisplayNone = 0x00;
constexpr std::uint8_t kDisplayMda = 0x01;
constexpr std::uint8_t kDisplayVgaMono = 0x07;
constexpr std::uint8_t kDisplayVgaColour = 0x08;
constexpr std::uint8_t kDisplayVgaMonoAlternative = 0x0B;

// Bits of the EGA information byte, put together in record_mode: a colour display set up with
// memory kept gives 60h | 80h = E0h.
constexpr std::uint8_t kEgaInfoKeepMemory = 0x80;
constexpr std::uint8_t kEgaInfo256K = 0x60;
constexpr std::uint8_t kEgaInfoInactive = 0x08;
constexpr std::uint8_t kEgaInfoMonochrome = 0x02;
constexpr std::uint16_t kVgaFlags = 0x89;  // BDA byte: VGA active, 400-line text

}  // namespace

// The card beside counts as an MDA only when the main adapter has no monochrome display of its
// own. The Hercules card beside a monochrome EGA has a separate flag: it is started at power-on
// but is not a target for later mode sets.
VideoBios::VideoBios(Machine& machine, const MachineConfig& config)
    : machine_(machine),
      family_(has_ega_vga(config.adapter)      ? Family::ega_vga
              : config.adapter == Adapter::cga ? Family::cga
                                               : Family::monochrome),
      display_(ega_vga_display_of(config.adapter)),
      mda_beside_(config.mono_beside && !has_mono_display(config.adapter)),
      hercules_beside_(config.adapter == Adapter::ega_mono_hercules),
      reports_0b_(config.vga_mono_reports_0b) {}

std::uint8_t VideoBios::bda8(std::uint16_t offset) const {
  return machine_.read8(bda::kSegment, offset);
}
std::uint16_t VideoBios::bda16(std::uint16_t offset) const {
  return machine_.read16(bda::kSegment, offset);
}
void VideoBios::set_bda8(std::uint16_t offset, std::uint8_t value) {
  machine_.write8(bda::kSegment, offset, value);
}
void VideoBios::set_bda16(std::uint16_t offset, std::uint16_t value) {
  machine_.write16(bda::kSegment, offset, value);
}

// The low four bits of the switch byte, which ega_information later hands back in CL.
std::uint8_t VideoBios::switch_setting() const {
  switch (display_) {
    case EgaVgaDisplay::ega_cga: return 0x08;
    case EgaVgaDisplay::vga_mono:
    case EgaVgaDisplay::ega_mono: return 0x0B;
    default: return 0x09;
  }
}

// The equipment word must already be in the data area, since it decides the first mode.
void VideoBios::power_on() {
  if (has_ega_vga_bios()) {
    video_rom::load(machine_, vga());
    set_bda8(bda::kEgaSwitches, switch_setting());  // feature bits 0
    if (vga()) set_bda8(kVgaFlags, 0x11);
  }
  // This calls the set-up directly and skips record_mode, so the data area and the active screen
  // do not change to the card beside.
  if (mda_beside_ || hercules_beside_) {
    // The monochrome card beside starts in its text mode; the primary one is set up last.
    if (const auto mode = set_up_monochrome_mode(machine_, 7)) clear_screen(*mode);
  }
  const bool mono = (bda16(bda::kEquipment) & bda::kEquipmentVideoMask) == bda::kEquipmentMono80;
  set_mode_on(Screen::primary, mono ? 7 : 3, false);
}

void VideoBios::interrupt(Regs& regs) {
  switch (regs.ah()) {
    case 0x00: set_mode(regs.al()); break;
    case 0x01: set_cursor_shape(regs.cx); break;
    case 0x02: set_cursor_position(regs.bh(), regs.dx); break;
    case 0x03:
      // The mask keeps the page within the eight stored cursor words: page 9 reads the word of
      // page 1. Each word holds the row in its high byte and the column in its low byte.
      regs.dx = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * (regs.bh() & 7)));
      regs.cx = bda16(bda::kCursorShape);
      break;
    case 0x06: scroll(regs, true); break;
    case 0x07: scroll(regs, false); break;
    case 0x08: read_character(regs); break;
    case 0x09: write_character(regs, true); break;
    case 0x0A: write_character(regs, false); break;
    case 0x0B: set_cga_colours(regs.bh(), regs.bl()); break;
    case 0x0E: teletype(regs.al()); break;
    case 0x0F: get_mode(regs); break;
    case 0x10:
      if (has_ega_vga_bios()) palette_function(regs);
      break;
    case 0x11:
      if (has_ega_vga_bios() && regs.al() == 0x30) font_information(regs);
      break;
    case 0x12:
      if (has_ega_vga_bios() && regs.bl() == 0x10) ega_information(regs);
      break;
    case 0x1A:
      if (vga() && regs.al() == 0x00) display_combination(regs);
      break;
    default:
      break;  // not offered: the registers come back as they went in
  }
}

// --- Modes ---------------------------------------------------------------

void VideoBios::set_mode(std::uint8_t al) {
  // Bit 7 of AL asks for video memory to be kept: 83h sets mode 3 without clearing.
  const std::uint8_t mode = al & 0x7F;
  const bool keep_memory = (al & 0x80) != 0;
  // With a monochrome card beside, the equipment word picks the adapter for mode 7.
  const bool mono_selected =
      (bda16(bda::kEquipment) & bda::kEquipmentVideoMask) == bda::kEquipmentMono80;
  // Mode 7 goes to the MDA only if the equipment word selects monochrome; otherwise the primary
  // adapter gets it and may refuse it.
  const Screen target = mda_beside_ && mode == 7 && mono_selected ? Screen::secondary : Screen::primary;
  set_mode_on(target, mode, keep_memory);
}

// Returns false if the adapter lacks the mode; the memory, the data area and the active screen are
// then as before.
bool VideoBios::set_mode_on(Screen target, std::uint8_t mode, bool keep_memory) {
  std::optional<BiosVideoMode> set_up;
  if (target == Screen::secondary) {
    set_up = set_up_monochrome_mode(machine_, mode);
  } else {
    switch (family_) {
      case Family::ega_vga: set_up = set_up_ega_vga_mode(machine_, display_, mode); break;
      case Family::cga: set_up = set_up_cga_mode(machine_, mode); break;
      case Family::monochrome: set_up = set_up_monochrome_mode(machine_, mode); break;
    }
  }
  if (!set_up) return false;  // a mode the adapter lacks: nothing changes
  if (!keep_memory) clear_screen(*set_up);
  record_mode(*set_up, keep_memory, target);
  return true;
}

// The fill word is split low byte first, as it lies in memory: 0720h passes 20h, a blank, then
// 07h, its attribute.
void VideoBios::clear_screen(const BiosVideoMode& mode) {
  machine_.fill_linear(Machine::linear(mode.segment, 0), mode.clear_bytes,
                       static_cast<std::uint8_t>(mode.clear_word),
                       static_cast<std::uint8_t>(mode.clear_word >> 8));
}

// The active screen is set first and the cursor programmed last: the cursor routines choose their
// register format by the active screen and take the CRTC port from the data area.
void VideoBios::record_mode(const BiosVideoMode& mode, bool keep_memory, Screen target) {
  active_ = target;
  // A mode set on the secondary screen leaves these two alone, so the palette services can still
  // reach the EGA/VGA through its own port.
  if (target == Screen::primary && has_ega_vga_bios()) {
    ega_vga_mode_ = mode.number;
    ega_vga_crtc_port_ = mode.crtc_port;
  }
  set_bda8(bda::kVideoMode, mode.number);
  set_bda16(bda::kColumns, mode.columns);
  set_bda16(bda::kPageSize, mode.page_size);
  set_bda16(bda::kPageStart, 0);
  for (std::uint16_t page = 0; page < 8; ++page) {
    set_bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * page), 0);
  }
  set_bda16(bda::kCursorShape, mode.cursor_shape);
  set_bda8(bda::kActivePage, 0);
  set_bda16(bda::kCrtcPort, mode.crtc_port);
  // For other mode numbers the two CGA/MDA register copies keep their earlier values.
  if (mode.number <= 7 || mode.number == 0x40) {
    set_bda8(bda::kModeSelect, mode.mode_select);
    set_bda8(bda::kCgaPalette, mode.cga_palette);
  }
  if (has_ega_vga_bios()) {
    // Stored as the number of the last row: 25 rows give 24, and text_page adds the one back.
    set_bda8(bda::kRows, static_cast<std::uint8_t>(mode.rows - 1));
    set_bda16(bda::kCharHeight, mode.cell_height);
    std::uint8_t info = kEgaInfo256K;
    if (keep_memory) info |= kEgaInfoKeepMemory;
    if (is_mono_display(display_)) info |= kEgaInfoMonochrome;
    if (target == Screen::secondary) info |= kEgaInfoInactive;
    set_bda8(bda::kEgaInfo, info);
  }
  program_cursor_shape();
  program_cursor_position();
}

void VideoBios::get_mode(Regs& regs) const {
  std::uint8_t mode = bda8(bda::kVideoMode);
  // Bit 7 comes back as the mode was requested: mode 3 set with memory kept reads as 83h.
  if (has_ega_vga_bios()) mode |= bda8(bda::kEgaInfo) & kEgaInfoKeepMemory;
  regs.set_al(mode);
  regs.set_ah(static_cast<std::uint8_t>(bda16(bda::kColumns)));
  regs.set_bh(bda8(bda::kActivePage));
}

// --- Cursor --------------------------------------------------------------

void VideoBios::set_cursor_shape(std::uint16_t shape) {
  set_bda16(bda::kCursorShape, shape);
  program_cursor_shape();
}

// The position is stored for whichever page is named, but the hardware cursor moves only if that
// page is on display.
void VideoBios::set_cursor_position(std::uint8_t page, std::uint16_t position) {
  set_bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * (page & 7)), position);
  if ((page & 7) == bda8(bda::kActivePage)) program_cursor_position();
}

// The port is read from the data area each time, so the write follows the card that took the last
// mode set, 3B4h or 3D4h for example.
void VideoBios::write_crtc(std::uint8_t index, std::uint8_t value) {
  const std::uint16_t port = bda16(bda::kCrtcPort);
  machine_.out8(port, index);
  machine_.out8(static_cast<std::uint16_t>(port + 1), value);
}

// On a CGA or MDA the two shape bytes go to the registers as they are. On an EGA or VGA they are
// first fitted to the character height, and a hidden cursor is expressed by bit 5 of the start
// register.
void VideoBios::program_cursor_shape() {
  const std::uint16_t shape = bda16(bda::kCursorShape);
  if (!active_is_ega_vga()) {
    write_crtc(kCrtcCursorStart, static_cast<std::uint8_t>(shape >> 8));
    write_crtc(kCrtcCursorEnd, static_cast<std::uint8_t>(shape));
    return;
  }
  const CursorLines lines = bios_cursor_lines(shape, bda16(bda::kCharHeight));
  write_crtc(kCrtcCursorStart, static_cast<std::uint8_t>(lines.start | (lines.visible ? 0 : 0x20)));
  write_crtc(kCrtcCursorEnd, static_cast<std::uint8_t>(lines.end));
}

void VideoBios::program_cursor_position() {
  const std::uint8_t page = bda8(bda::kActivePage) & 7;
  const std::uint16_t position = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * page));
  const int column = position & 0xFF;
  const int row = position >> 8;
  // The page start counts bytes, while the CRTC counts cells of two bytes, hence the halving. With
  // page start 0 and 80 columns, row 2, column 5 gives 165 = 00A5h.
  const auto address = static_cast<std::uint16_t>(bda16(bda::kPageStart) / 2 +
                                                  row * bda16(bda::kColumns) + column);
  write_crtc(kCrtcCursorHigh, static_cast<std::uint8_t>(address >> 8));
  write_crtc(kCrtcCursorLow, static_cast<std::uint8_t>(address));
}

// Works from the data area alone and reads no CRTC register. The cell height is the given
// screen's, not the stored one, so that the lines fit the picture being drawn.
void VideoBios::apply_bios_cursor(TextScreen& screen) const {
  const std::uint8_t page = bda8(bda::kActivePage) & 7;
  const std::uint16_t position = bda16(static_cast<std::uint16_t>(bda::kCursorPositions + 2 * page));
  const std::uint16_t shape = bda16(bda::kCursorShape);
  const CursorLines lines = active_is_ega_vga()
                                ? bios_cursor_lines(shape, screen.cell_height)
                                : crtc_cursor_lines(static_cast<std::uint8_t>(shape >> 8),
                                                    static_cast<std::uint8_t>(shape));
  screen.cursor_column = position & 0xFF;
  screen.cursor_row = position >> 8;
  // A position outside the screen hides the cursor: column 80 on an 80-column screen, for
  // instance.
  screen.cursor_visible =
      lines.visible && screen.cursor_column < screen.columns && screen.cursor_row < screen.rows;
  screen.cursor_start_line = lines.start;
  screen.cursor_end_line = lines.end;
}

// --- EGA/VGA information -------------------------------------------------

void VideoBios::font_information(Regs& regs) const {
  std::uint16_t segment = video_rom::kSegment;
  std::uint16_t offset = 0;
  switch (regs.bh()) {
    case 0x00:  // the user graphics glyphs (INT 1Fh vector)
    case 0x01: {  // the graphics-mode glyphs (INT 43h vector)
      // Each vector takes four bytes in segment 0, offset word first: 43h lies at 10Ch, its
      // segment at 10Eh.
      const std::uint16_t vector = regs.bh() == 0 ? 0x1F * 4 : 0x43 * 4;
      offset = machine_.read16(0, vector);
      segment = machine_.read16(0, static_cast<std::uint16_t>(vector + 2));
      break;
    }
    case 0x02: offset = video_rom::kFont8x14; break;
    case 0x03: offset = video_rom::kFont8x8; break;
    case 0x04: offset = video_rom::kFont8x8Upper; break;
    case 0x06:
      // This return and the default one leave before any register is written, so a caller sees its
      // own values again.
      if (!vga()) return;
      offset = video_rom::kFont8x16;
      break;
    default:
      return;
  }
  regs.es = segment;
  regs.bp = offset;
  // The current screen font's height and the screen's last row, whichever table was asked for.
  regs.cx = bda16(bda::kCharHeight);
  regs.set_dl(bda8(bda::kRows));
}

void VideoBios::ega_information(Regs& regs) const {
  const std::uint8_t switches = bda8(bda::kEgaSwitches);
  regs.set_bh((bda8(bda::kEgaInfo) & kEgaInfoMonochrome) ? 1 : 0);
  regs.set_bl(0x03);  // 256 KB
  // The feature bits are the high half of the byte and the switches the low half: 09h gives CH = 0
  // and CL = 9.
  regs.set_ch(static_cast<std::uint8_t>(switches >> 4));
  regs.set_cl(static_cast<std::uint8_t>(switches & 0x0F));
}

// AL = 1Ah tells the caller that the function exists. BL describes the active display and BH the
// other: a colour VGA with an MDA beside gives BL = 08h, BH = 01h, and the two swap once mode 7 is
// set on the MDA.
void VideoBios::display_combination(Regs& regs) const {
  std::uint8_t vga_code = kDisplayVgaColour;
  if (is_mono_display(display_)) vga_code = reports_0b_ ? kDisplayVgaMonoAlternative : kDisplayVgaMono;
  const std::uint8_t other = mda_beside_ ? kDisplayMda : kDisplayNone;
  regs.set_al(0x1A);
  regs.set_bl(active_ == Screen::primary ? vga_code : other);
  regs.set_bh(active_ == Screen::primary ? other : vga_code);
}

}  // namespace pc
