// The machine's display adapters on the bus: the primary card per the
// configuration, and the monochrome card beside it when there is one.
#include "pc/video/video_system.h"

#include "pc/bios/video_bios.h"
#include "pc/machine/machine.h"
#include "pc/video/cga_card.h"
#include "pc/video/ega_vga/ega_vga_card.h"
#include "pc/video/hercules_card.h"
#include "pc/video/mda_card.h"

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

VideoSystem::VideoSystem(Machine& machine)
    : primary_(make_primary(machine.config().adapter, machine.clock())),
      ega_vga_(dynamic_cast<EgaVgaCard*>(primary_.get())),
      secondary_(make_secondary(machine.config(), machine.clock())),
      bios_(std::make_unique<VideoBios>(machine, machine.config())) {}
VideoSystem::~VideoSystem() = default;

void VideoSystem::power_on() { bios_->power_on(); }

std::uint8_t VideoSystem::read_port(std::uint16_t port) {
  // Where both cards decode a port (the monochrome EGA and the Hercules card
  // at 3BAh), both see the read and the card beside drives the answer.
  std::optional<std::uint8_t> answer;
  if (secondary_) answer = secondary_->read_port(port);
  const std::optional<std::uint8_t> primary = primary_->read_port(port);
  return answer.value_or(primary.value_or(0xFF));
}

void VideoSystem::bios_interrupt(Regs& regs) { bios_->interrupt(regs); }

IndexedImage VideoSystem::render(Screen screen) const {
  const VideoCard* shown = card(screen);
  return shown ? shown->render() : IndexedImage();
}

std::optional<TextScreen> VideoSystem::text(Screen screen) const {
  const VideoCard* shown = card(screen);
  if (!shown) return std::nullopt;
  auto cells = shown->text();
  if (cells && bios_->active_screen() == screen) bios_->apply_bios_cursor(*cells);
  return cells;
}

}  // namespace pc
