#pragma once
// An EGA or VGA card: 256 KB in four planes of 64 KB, reached through the
// sequencer and the graphics controller, shown through the attribute
// controller (and on a VGA the DAC) on the display it is set up for.

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/machine/clock.h"
#include "pc/machine/zeroed_array.h"
#include "pc/video/crtc.h"
#include "pc/video/ega_vga/attribute_controller.h"
#include "pc/video/ega_vga/graphics_controller.h"
#include "pc/video/ega_vga/plane_bytes.h"
#include "pc/video/ega_vga/sequencer.h"
#include "pc/video/ega_vga/vga_dac.h"
#include "pc/video/video_card.h"

namespace pc {

// The card and the display it drives.
enum class EgaVgaDisplay {
  vga_colour,    // VGA, colour analog display
  vga_mono,      // VGA, monochrome analog display
  ega_enhanced,  // EGA, enhanced colour display in its 350-line setting
  ega_cga,       // EGA, display in the CGA-compatible 200-line setting
  ega_mono,      // EGA, monochrome display
};
constexpr bool is_vga_display(EgaVgaDisplay d) {
  return d == EgaVgaDisplay::vga_colour || d == EgaVgaDisplay::vga_mono;
}
constexpr bool is_mono_display(EgaVgaDisplay d) {
  return d == EgaVgaDisplay::vga_mono || d == EgaVgaDisplay::ega_mono;
}

class EgaVgaCard final : public VideoCard {
 public:
  static constexpr std::uint32_t kPlaneSize = 0x10000;

  EgaVgaCard(EgaVgaDisplay display, const VirtualClock& clock);

  // The per-byte path and the controllers' ports, inline: a program drawing
  // in a planar mode sets the bit mask, reads and writes for every pixel.
  std::optional<std::uint8_t> read_memory(std::uint32_t address) override {
    std::uint32_t offset = address - window_.base;
    if (offset >= window_.size) return std::nullopt;
    int plane = read_plane_;
    if (odd_even_reads_) {
      // Address bit 0 picks the odd or even plane of the pair that read map select names.
      plane = (read_plane_ & 2) | static_cast<int>(offset & 1);
      offset &= ~1u;
    }
    latches_ = planes_[offset & (kPlaneSize - 1)];
    return graphics_.read(latches_, plane);
  }
  void write_memory(std::uint32_t address, std::uint8_t value) override {
    const std::uint32_t offset = address - window_.base;
    if (offset < window_.size) store(offset, graphics_.write(latches_, value));
  }
  void fill_memory(std::uint32_t address, std::uint32_t count, std::uint8_t even,
                   std::uint8_t odd) override;
  std::optional<std::uint8_t> read_port(std::uint16_t port) override;
  void write_port(std::uint16_t port, std::uint8_t value) override {
    switch (port) {
      case kSequencerIndexPort: sequencer_.write_index(value); break;
      case kSequencerDataPort:
        sequencer_.write_data(value);
        if (Sequencer::feeds_memory_access(sequencer_.index())) derive_memory_access();
        break;
      case kGraphicsIndexPort: graphics_.write_index(value); break;
      case kGraphicsDataPort:
        graphics_.write_data(value);
        if (GraphicsController::feeds_memory_access(graphics_.index())) derive_memory_access();
        break;
      default: write_other_port(port, value); break;
    }
  }
  IndexedImage render() const override;
  std::optional<TextScreen> text() const override;

  EgaVgaDisplay display() const { return display_; }
  bool vga() const { return is_vga_display(display_); }
  const Sequencer& sequencer() const { return sequencer_; }
  const GraphicsController& graphics() const { return graphics_; }
  const AttributeController& attributes() const { return attributes_; }
  const Crtc& crtc() const { return crtc_; }
  const VgaDac& dac() const { return dac_; }
  std::uint8_t misc_output() const { return misc_output_; }
  PlaneBytes latches() const { return latches_; }
  // The four plane bytes at a plane offset (wraps at 64 KB).
  PlaneBytes plane_bytes(std::uint32_t offset) const { return planes_[offset & (kPlaneSize - 1)]; }
  // The colour a display value (6-bit on an EGA, a DAC index on a VGA) shows
  // on this card's display; `lines` is the number of displayed scan lines.
  Rgb display_colour(std::uint8_t value, int lines) const;

 private:
  // A write's plane bytes at a window offset, into the planes the map mask
  // (and in odd/even mode the address) lets it reach.
  void store(std::uint32_t offset, PlaneBytes data) {
    PlaneBytes planes = write_planes_;
    if (odd_even_writes_) {
      planes &= (offset & 1) ? 0xFF00FF00u : 0x00FF00FFu;
      offset &= ~1u;
    }
    PlaneBytes& cell = planes_[offset & (kPlaneSize - 1)];
    cell = (cell & ~planes) | (data & planes);
  }

  static constexpr std::uint16_t kSequencerIndexPort = 0x3C4;
  static constexpr std::uint16_t kSequencerDataPort = 0x3C5;
  static constexpr std::uint16_t kGraphicsIndexPort = 0x3CE;
  static constexpr std::uint16_t kGraphicsDataPort = 0x3CF;
  void write_other_port(std::uint16_t port, std::uint8_t value);
  std::uint16_t crtc_base() const { return (misc_output_ & 0x01) ? 0x3D4 : 0x3B4; }
  void derive_memory_access();
  std::uint8_t input_status();

  EgaVgaDisplay display_;
  const VirtualClock& clock_;
  Sequencer sequencer_;
  GraphicsController graphics_;
  AttributeController attributes_;
  Crtc crtc_;
  VgaDac dac_;
  std::uint8_t misc_output_ = 0;
  ZeroedArray<PlaneBytes> planes_;
  PlaneBytes latches_ = 0;

  // Derived from the sequencer and graphics controller for the per-byte path.
  MemoryMap window_;
  PlaneBytes write_planes_ = 0;
  bool odd_even_writes_ = false;
  bool odd_even_reads_ = false;
  int read_plane_ = 0;
};

}  // namespace pc
