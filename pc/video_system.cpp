// Placeholder until the display adapters land: plain memory, no ports, no BIOS.
#include "pc/video_system.h"

#include <vector>

#include "pc/machine.h"

namespace pc {

struct VideoSystem::Impl {
  std::vector<std::uint8_t> window = std::vector<std::uint8_t>(0x20000, 0);
};

VideoSystem::VideoSystem(Machine& machine) : machine_(machine), impl_(std::make_unique<Impl>()) {}
VideoSystem::~VideoSystem() = default;
void VideoSystem::power_on() {}
std::uint8_t VideoSystem::read_memory(std::uint32_t address) { return impl_->window[address - 0xA0000]; }
void VideoSystem::write_memory(std::uint32_t address, std::uint8_t value) {
  impl_->window[address - 0xA0000] = value;
}
bool VideoSystem::claims_port(std::uint16_t) const { return false; }
std::uint8_t VideoSystem::read_port(std::uint16_t) { return 0xFF; }
void VideoSystem::write_port(std::uint16_t, std::uint8_t) {}
void VideoSystem::bios_interrupt(Regs&) {}
Image VideoSystem::render(Screen) const { return Image(640, 400); }
std::optional<TextScreen> VideoSystem::text(Screen) const { return std::nullopt; }

}  // namespace pc
