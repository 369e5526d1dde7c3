// The machine's display adapters on the bus: the primary card per the
// configuration, and the monochrome card beside it when there is one.
#include "pc/video_system.h"

#include "pc/cga_card.h"
#include "pc/ega_vga_card.h"
#include "pc/hercules_card.h"
#include "pc/machine.h"
#include "pc/mda_card.h"
#include "pc/video_bios.h"
#include "pc/video_card.h"

namespace pc {
namespace {

std::unique_ptr<VideoCard> make_primary(Adapter adapter, const VirtualClock& clock) {
  switch (adapter) {
    case Adapter::vga: return std::make_unique<EgaVgaCard>(EgaVgaDisplay::vga_colour, clock);
    case Adapter::vga_mono: return std::make_unique<EgaVgaCard>(EgaVgaDisplay::vga_mono, clock);
    case Adapter::ega: return std::make_unique<EgaVgaCard>(EgaVgaDisplay::ega_enhanced, clock);
    case Adapter::ega_cga: return std::make_unique<EgaVgaCard>(EgaVgaDisplay::ega_cga, clock);
    case Adapter::ega_mono:
    case Adapter::ega_mono_hercules: return std::make_unique<EgaVgaCard>(EgaVgaDisplay::ega_mono, clock);
    case Adapter::cga: return std::make_unique<CgaCard>(clock);
    case Adapter::hercules: return std::make_unique<HerculesCard>(clock);
    case Adapter::mda: return std::make_unique<MdaCard>(clock);
  }
  return nullptr;
}

// A monochrome card beside a colour adapter is an MDA; beside the monochrome
// EGA it is a Hercules card. A monochrome primary leaves no room for another.
std::unique_ptr<VideoCard> make_secondary(const MachineConfig& config, const VirtualClock& clock) {
  if (config.adapter == Adapter::ega_mono_hercules) return std::make_unique<HerculesCard>(clock);
  if (config.mono_beside && !has_mono_display(config.adapter)) return std::make_unique<MdaCard>(clock);
  return nullptr;
}

}  // namespace

struct VideoSystem::Impl {
  Impl(Machine& machine)
      : primary(make_primary(machine.config().adapter, machine.clock())),
        secondary(make_secondary(machine.config(), machine.clock())),
        bios(machine, machine.config()) {}

  VideoCard* card(Screen screen) const {
    return screen == Screen::primary ? primary.get() : secondary.get();
  }

  std::unique_ptr<VideoCard> primary;
  std::unique_ptr<VideoCard> secondary;
  VideoBios bios;
};

VideoSystem::VideoSystem(Machine& machine) : machine_(machine), impl_(std::make_unique<Impl>(machine)) {}
VideoSystem::~VideoSystem() = default;

void VideoSystem::power_on() { impl_->bios.power_on(); }

std::uint8_t VideoSystem::read_memory(std::uint32_t address) {
  if (const auto value = impl_->primary->read_memory(address)) return *value;
  if (impl_->secondary) {
    if (const auto value = impl_->secondary->read_memory(address)) return *value;
  }
  return 0xFF;  // no card decodes it: the bus floats high
}

void VideoSystem::write_memory(std::uint32_t address, std::uint8_t value) {
  impl_->primary->write_memory(address, value);
  if (impl_->secondary) impl_->secondary->write_memory(address, value);
}

bool VideoSystem::claims_port(std::uint16_t port) const {
  return impl_->primary->claims_port(port) || (impl_->secondary && impl_->secondary->claims_port(port));
}

std::uint8_t VideoSystem::read_port(std::uint16_t port) {
  // Where both cards decode a port (the monochrome EGA and the Hercules card
  // at 3BAh), both see the read and the card beside drives the answer.
  std::optional<std::uint8_t> answer;
  if (impl_->secondary && impl_->secondary->claims_port(port)) answer = impl_->secondary->read_port(port);
  if (impl_->primary->claims_port(port)) {
    const std::uint8_t value = impl_->primary->read_port(port);
    if (!answer) answer = value;
  }
  return answer.value_or(0xFF);
}

void VideoSystem::write_port(std::uint16_t port, std::uint8_t value) {
  if (impl_->primary->claims_port(port)) impl_->primary->write_port(port, value);
  if (impl_->secondary && impl_->secondary->claims_port(port)) impl_->secondary->write_port(port, value);
}

void VideoSystem::bios_interrupt(Regs& regs) { impl_->bios.interrupt(regs); }

Image VideoSystem::render(Screen screen) const {
  const VideoCard* card = impl_->card(screen);
  return card ? card->render() : Image();
}

std::optional<TextScreen> VideoSystem::text(Screen screen) const {
  const VideoCard* card = impl_->card(screen);
  if (!card) return std::nullopt;
  auto cells = card->text();
  if (cells && impl_->bios.active_screen() == screen) impl_->bios.apply_bios_cursor(*cells);
  return cells;
}

}  // namespace pc
