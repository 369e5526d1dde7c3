#pragma once
// A CGA card with the 32 KB of the double-scan boards: 40- and 80-column
// text, 320x200 in four colours, 640x200 in two, and 640x400 in two colours
// (four banks) when the second mode register (3DEh) says so.

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/machine/clock.h"
#include "pc/video/crtc.h"
#include "pc/video/video_card.h"

namespace pc {

// Port 3D8h.
struct CgaModeRegister {
  std::uint8_t raw = 0;
  bool eighty_columns() const { return (raw & 0x01) != 0; }
  bool graphics() const { return (raw & 0x02) != 0; }
  bool no_colour_burst() const { return (raw & 0x04) != 0; }  // 320x200: the cyan, red, white palette
  bool video_enabled() const { return (raw & 0x08) != 0; }
  bool two_colour() const { return (raw & 0x10) != 0; }  // 640 pixels a row
  bool blink() const { return (raw & 0x20) != 0; }
};

// Port 3D9h.
struct CgaColourRegister {
  std::uint8_t raw = 0;
  // Text: the border; 320x200: the background; 640 wide: the foreground.
  std::uint8_t colour() const { return raw & 0x0F; }
  bool bright_palette() const { return (raw & 0x10) != 0; }
  bool second_palette() const { return (raw & 0x20) != 0; }  // cyan, magenta, white
};

// Port 3DEh of the double-scan boards.
struct CgaExtendedModeRegister {
  std::uint8_t raw = 0;
  bool four_hundred_lines() const { return (raw & 0x01) != 0; }
};

class CgaCard final : public VideoCard {
 public:
  static constexpr std::uint32_t kBase = 0xB8000;
  static constexpr std::uint32_t kSize = 0x8000;

  explicit CgaCard(const VirtualClock& clock);

  std::optional<std::uint8_t> read_memory(std::uint32_t address) override;
  void write_memory(std::uint32_t address, std::uint8_t value) override;
  std::optional<std::uint8_t> read_port(std::uint16_t port) override;
  void write_port(std::uint16_t port, std::uint8_t value) override;
  IndexedImage render() const override;
  std::optional<TextScreen> text() const override;

  CgaModeRegister mode() const { return mode_; }
  CgaColourRegister colour() const { return colour_; }

 private:
  std::uint8_t byte_at(std::uint32_t offset) const { return memory_[offset & (kSize - 1)]; }
  // The sixteen colours of text mode, and the four of 320x200 graphics.
  static std::vector<Rgb> standard_colours();
  std::vector<Rgb> four_colours() const;
  void render_text(IndexedImage& image) const;
  void render_four_colour(IndexedImage& image) const;
  void render_two_colour(IndexedImage& image, int banks) const;

  const VirtualClock& clock_;
  Crtc crtc_;
  CgaModeRegister mode_;
  CgaColourRegister colour_;
  CgaExtendedModeRegister extended_;
  std::vector<std::uint8_t> memory_;
};

}  // namespace pc
