#include "pc/video/ega_vga/ega_vga_card.h"

#include <algorithm>

#include "pc/video/display_colours.h"
#include "pc/video/ega_vga/ega_vga_scan_out.h"
#include "pc/video/retrace_timing.h"

namespace pc {
namespace {

constexpr std::uint16_t kAttributePort = 0x3C0;
constexpr std::uint16_t kAttributeReadPort = 0x3C1;
constexpr std::uint16_t kMiscOutputPort = 0x3C2;  // read: input status 0
constexpr std::uint16_t kDacMaskPort = 0x3C6;
constexpr std::uint16_t kDacReadIndexPort = 0x3C7;
constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;
constexpr std::uint16_t kMiscOutputReadPort = 0x3CC;  // VGA
constexpr std::uint16_t kStatusOffset = 6;  // input status 1 at 3BAh or 3DAh

}  // namespace

EgaVgaCard::EgaVgaCard(EgaVgaDisplay display, const VirtualClock& clock)
    : display_(display),
      clock_(clock),
      attributes_(is_vga_display(display)),
      crtc_(Crtc::kMaxRegisters, is_vga_display(display) ? kCrtcVgaReadable : kCrtcEgaReadable),
      misc_output_(is_mono_display(display) ? 0x02 : 0x03),
      planes_(kPlaneSize) {
  derive_memory_access();
}

void EgaVgaCard::derive_memory_access() {
  window_ = graphics_.misc().memory_map();
  write_planes_ = sequencer_.write_planes();
  odd_even_writes_ = !sequencer_.memory_mode().sequential();
  odd_even_reads_ = graphics_.mode().odd_even();
  read_plane_ = graphics_.read_plane();
}

void EgaVgaCard::fill_memory(std::uint32_t address, std::uint32_t count, std::uint8_t even,
                             std::uint8_t odd) {
  // No read comes between the writes, so the latches, and with them what
  // each of the two bytes stores, stay as they are.
  const PlaneBytes data[2] = {graphics_.write(latches_, even), graphics_.write(latches_, odd)};
  // The writes that land in the window: from its start or the fill's, to its
  // end or the fill's; write i of the fill stores data[i & 1].
  const std::uint64_t window_end = std::uint64_t{window_.base} + window_.size;
  const std::uint64_t fill_end = std::uint64_t{address} + count;
  const std::uint32_t first = address < window_.base ? window_.base - address : 0;
  const std::uint64_t last = std::min(fill_end, window_end);
  if (address + std::uint64_t{first} >= last) return;
  std::uint32_t offset = address + first - window_.base;
  const auto end = static_cast<std::uint32_t>(last - window_.base);
  std::uint32_t i = first;

  // A fill stores the same into every cell it reaches (the BIOS clearing the
  // screen at a mode set): cell by cell, as a loop the compiler makes wide,
  // rather than byte by byte through store(). Each cell ends as the bytes
  // stored into it one after the other would leave it.
  if (odd_even_writes_) {
    // An even and an odd offset share a cell, the even one's planes 0 and 2,
    // the odd one's 1 and 3.
    if (offset & 1) store(offset++, data[i++ & 1]);
    const PlaneBytes even_planes = write_planes_ & 0x00FF00FFu;
    const PlaneBytes odd_planes = write_planes_ & 0xFF00FF00u;
    const PlaneBytes keep = ~(even_planes | odd_planes);
    const PlaneBytes set = (data[i & 1] & even_planes) | (data[(i + 1) & 1] & odd_planes);
    for (; offset + 2 <= end; offset += 2, i += 2) {
      PlaneBytes& cell = planes_[offset & (kPlaneSize - 1)];
      cell = (cell & keep) | set;
    }
    if (offset < end) store(offset, data[i & 1]);
    return;
  }
  if (data[0] != data[1]) {
    for (; offset < end; ++offset, ++i) store(offset, data[i & 1]);
    return;
  }
  const PlaneBytes keep = ~write_planes_;
  const PlaneBytes set = data[0] & write_planes_;
  while (offset < end) {
    // Up to the end of the planes, where the offsets wrap.
    const std::uint32_t run_end = std::min(end, (offset | (kPlaneSize - 1)) + 1);
    PlaneBytes* cells = &planes_[offset & (kPlaneSize - 1)];
    const std::uint32_t count = run_end - offset;
    if (keep == 0) {
      // Every plane written: the cells are stored without being read, so that
      // planes never touched yet are not first mapped for a read.
      std::fill_n(cells, count, set);
    } else {
      for (std::uint32_t k = 0; k < count; ++k) cells[k] = (cells[k] & keep) | set;
    }
    offset = run_end;
  }
}

std::uint8_t EgaVgaCard::input_status() {
  attributes_.reset_flip_flop();
  const RetraceTiming& timing = vga() ? kVgaDisplayTiming : kColourDisplayTiming;
  const std::uint64_t now = clock_.now_ns();
  const bool vertical = timing.vertical_retrace(now);
  std::uint8_t status = 0;
  if (vertical || timing.horizontal_blank(now)) status |= 0x01;  // display disabled
  if (vertical) status |= 0x08;
  return status;
}

std::optional<std::uint8_t> EgaVgaCard::read_port(std::uint16_t port) {
  const std::uint16_t base = crtc_base();
  if (port == base + kStatusOffset) return input_status();
  if (port == base + 1) return crtc_.read_data();
  // The EGA's other registers are write-only; the bus floats high.
  const bool readable = vga();
  if (port == base) return readable ? crtc_.index() : 0xFF;
  switch (port) {
    case kAttributePort: return readable ? attributes_.read_index() : 0xFF;
    case kAttributeReadPort: return readable ? attributes_.read_data() : 0xFF;
    case kMiscOutputPort: return 0x00;  // input status 0: no interrupt pending
    case kSequencerIndexPort: return readable ? sequencer_.index() : 0xFF;
    case kSequencerDataPort: return readable ? sequencer_.read_data() : 0xFF;
    case kDacMaskPort: return readable ? dac_.pixel_mask() : 0xFF;
    case kDacReadIndexPort: return readable ? dac_.state() : 0xFF;
    case kDacWriteIndexPort: return readable ? dac_.write_index_value() : 0xFF;
    case kDacDataPort: return readable ? dac_.read_data() : 0xFF;
    case kMiscOutputReadPort: return readable ? misc_output_ : 0xFF;
    case kGraphicsIndexPort: return readable ? graphics_.index() : 0xFF;
    case kGraphicsDataPort: return readable ? graphics_.read_data() : 0xFF;
    default: break;
  }
  // The card decodes all of 3C0h..3CFh; the ports above are all it answers.
  if (port >= 0x3C0 && port <= 0x3CF) return 0xFF;
  return std::nullopt;
}

void EgaVgaCard::write_other_port(std::uint16_t port, std::uint8_t value) {
  const std::uint16_t base = crtc_base();
  if (port == base) {
    crtc_.write_index(value);
    return;
  }
  if (port == base + 1) {
    crtc_.write_data(value);
    return;
  }
  switch (port) {
    case kAttributePort:
      attributes_.write(value);
      break;
    case kMiscOutputPort:
      misc_output_ = value;
      break;
    default:
      if (!vga()) break;
      if (port == kDacMaskPort) dac_.write_pixel_mask(value);
      if (port == kDacReadIndexPort) dac_.read_index(value);
      if (port == kDacWriteIndexPort) dac_.write_index(value);
      if (port == kDacDataPort) dac_.write_data(value);
      break;
  }
}

Rgb EgaVgaCard::display_colour(std::uint8_t value, int lines) const {
  switch (display_) {
    case EgaVgaDisplay::vga_colour: return dac_.rgb(value);
    case EgaVgaDisplay::vga_mono: return grey_of(dac_.rgb(value));
    case EgaVgaDisplay::ega_enhanced:
      return lines > 300 ? ega_enhanced_colour(value) : ega_cga_colour(value);
    case EgaVgaDisplay::ega_cga: return ega_cga_colour(value);
    case EgaVgaDisplay::ega_mono: return ega_mono_colour(value);
  }
  return {};
}

IndexedImage EgaVgaCard::render() const { return render_ega_vga(*this); }

std::optional<TextScreen> EgaVgaCard::text() const { return ega_vga_text(*this); }

}  // namespace pc
