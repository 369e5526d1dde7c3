#pragma once
// The Hercules graphics card: MDA-compatible text, and 720x348 graphics in
// four banks of 2000h, 90 bytes a row, in two pages of 32 KB (the second at
// B8000h, decoded only when the configuration switch enables it). Its status
// bit 7 follows the vertical retrace.

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/machine/clock.h"
#include "pc/video/crtc.h"
#include "pc/video/mda_card.h"
#include "pc/video/video_card.h"

namespace pc {

// Port 3BFh.
struct HerculesConfigSwitch {
  std::uint8_t raw = 0;
  bool graphics_allowed() const { return (raw & 0x01) != 0; }
  bool second_page_enabled() const { return (raw & 0x02) != 0; }
};

class HerculesCard final : public VideoCard {
 public:
  static constexpr std::uint32_t kBase = 0xB0000;
  static constexpr std::uint32_t kPageSize = 0x8000;
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 348;
  static constexpr int kRowBytes = 90;
  static constexpr std::uint32_t kBankSize = 0x2000;

  explicit HerculesCard(const VirtualClock& clock);

  std::optional<std::uint8_t> read_memory(std::uint32_t address) override;
  void write_memory(std::uint32_t address, std::uint8_t value) override;
  std::optional<std::uint8_t> read_port(std::uint16_t port) override;
  void write_port(std::uint16_t port, std::uint8_t value) override;
  IndexedImage render() const override;
  std::optional<TextScreen> text() const override;

  bool shows_graphics() const { return mode_.graphics() && config_.graphics_allowed(); }

 private:
  std::uint32_t decoded_size() const { return config_.second_page_enabled() ? 2 * kPageSize : kPageSize; }
  std::uint32_t shown_page() const {
    return mode_.second_page() && config_.second_page_enabled() ? kPageSize : 0;
  }

  const VirtualClock& clock_;
  Crtc crtc_;
  MonochromeModeControl mode_;
  HerculesConfigSwitch config_;
  std::vector<std::uint8_t> memory_;
};

}  // namespace pc
