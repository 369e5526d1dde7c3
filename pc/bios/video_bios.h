#pragma once
// The video BIOS (INT 10h) of the configured adapters: the EGA/VGA ROM's
// services where the machine has one, else the system BIOS's CGA and MDA
// services. It reaches the cards only through their ports and video memory,
// as ROM code does, and keeps the BIOS data area's video fields. Its own port
// reads go straight to the cards: a BIOS call takes no virtual time.

#include <cstdint>

#include "pc/bios/bios_video_mode.h"
#include "pc/machine/machine_config.h"
#include "pc/machine/registers.h"
#include "pc/video/ega_vga/ega_vga_card.h"
#include "pc/video/screen.h"

namespace pc {

class Machine;

class VideoBios {
 public:
  VideoBios(Machine& machine, const MachineConfig& config);

  // The ROM tables, the monochrome card beside (if any) and the power-on mode:
  // 7 when the equipment word says monochrome, else 3.
  void power_on();
  void interrupt(Regs& regs);

  // The display the last mode set went to.
  Screen active_screen() const { return active_; }
  // The cursor the BIOS data area holds for the active display, put into its text screen.
  void apply_bios_cursor(TextScreen& screen) const;

 private:
  enum class Family { ega_vga, cga, monochrome };

  bool has_ega_vga_bios() const { return family_ == Family::ega_vga; }
  bool vga() const { return has_ega_vga_bios() && is_vga_display(display_); }
  bool active_is_ega_vga() const { return has_ega_vga_bios() && active_ == Screen::primary; }
  std::uint8_t switch_setting() const;

  // Modes (AH 00h, 0Fh).
  void set_mode(std::uint8_t al);
  bool set_mode_on(Screen target, std::uint8_t mode, bool keep_memory);
  void clear_screen(const BiosVideoMode& mode);
  void record_mode(const BiosVideoMode& mode, bool keep_memory, Screen target);
  void get_mode(Regs& regs) const;

  // Cursor (AH 01h..03h).
  void set_cursor_shape(std::uint16_t shape);
  void set_cursor_position(std::uint8_t page, std::uint16_t position);
  void program_cursor_shape();
  void program_cursor_position();
  void write_crtc(std::uint8_t index, std::uint8_t value);

  // Text (AH 06h..0Ah, 0Eh), in video_bios_text.cpp.
  struct TextPage;
  bool text_page(std::uint8_t page, TextPage& out) const;
  void scroll(const Regs& regs, bool up);
  void read_character(Regs& regs) const;
  void write_character(const Regs& regs, bool with_attribute);
  void teletype(std::uint8_t character);

  // Colours (AH 0Bh, 10h), in video_bios_palette.cpp.
  void set_cga_colours(std::uint8_t function, std::uint8_t value);
  void palette_function(Regs& regs);
  void write_attribute_register(std::uint8_t index, std::uint8_t value);
  std::uint8_t read_attribute_register(std::uint8_t index);

  // EGA/VGA information (AX 1130h, AH 12h, AX 1A00h).
  void font_information(Regs& regs) const;
  void ega_information(Regs& regs) const;
  void display_combination(Regs& regs) const;

  std::uint8_t bda8(std::uint16_t offset) const;
  std::uint16_t bda16(std::uint16_t offset) const;
  void set_bda8(std::uint16_t offset, std::uint8_t value);
  void set_bda16(std::uint16_t offset, std::uint16_t value);

  Machine& machine_;
  Family family_;
  EgaVgaDisplay display_ = EgaVgaDisplay::vga_colour;
  bool mda_beside_;       // an MDA beside the colour adapter, driven by INT 10h mode 7
  bool hercules_beside_;  // a Hercules card beside a monochrome EGA
  bool reports_0b_;
  Screen active_ = Screen::primary;
  // The EGA/VGA's own mode and CRTC port, which stay when the MDA beside becomes active.
  std::uint8_t ega_vga_mode_ = 3;
  std::uint16_t ega_vga_crtc_port_ = 0x3D4;
};

}  // namespace pc
