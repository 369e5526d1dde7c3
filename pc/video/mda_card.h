#pragma once
// The monochrome display adapter: 4 KB of text memory repeated through
// B0000h..B7FFFh, mode control 3B8h, CRTC 3B4h/3B5h and status 3BAh, whose
// bit 7 never changes.

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/machine/clock.h"
#include "pc/video/crtc.h"
#include "pc/video/video_card.h"

namespace pc {

// The ports of the MDA, which the Hercules card shares.
namespace monochrome_ports {
inline constexpr std::uint16_t kCrtcIndex = 0x3B4;
inline constexpr std::uint16_t kCrtcData = 0x3B5;
inline constexpr std::uint16_t kModeControl = 0x3B8;
inline constexpr std::uint16_t kStatus = 0x3BA;
inline constexpr int kCrtcRegisters = 18;
}  // namespace monochrome_ports

// Port 3B8h of the MDA and the Hercules card.
struct MonochromeModeControl {
  std::uint8_t raw = 0;
  bool graphics() const { return (raw & 0x02) != 0; }  // Hercules, when the switch allows it
  bool display_on() const { return (raw & 0x08) != 0; }
  bool blink() const { return (raw & 0x20) != 0; }
  bool second_page() const { return (raw & 0x80) != 0; }  // Hercules
};

class MdaCard final : public VideoCard {
 public:
  static constexpr std::uint32_t kBase = 0xB0000;
  static constexpr std::uint32_t kDecoded = 0x8000;
  static constexpr std::uint32_t kMemorySize = 0x1000;

  explicit MdaCard(const VirtualClock& clock);

  std::optional<std::uint8_t> read_memory(std::uint32_t address) override;
  void write_memory(std::uint32_t address, std::uint8_t value) override;
  std::optional<std::uint8_t> read_port(std::uint16_t port) override;
  void write_port(std::uint16_t port, std::uint8_t value) override;
  IndexedImage render() const override;
  std::optional<TextScreen> text() const override;

 private:
  const VirtualClock& clock_;
  Crtc crtc_;
  MonochromeModeControl mode_;
  std::vector<std::uint8_t> memory_;
};

}  // namespace pc
