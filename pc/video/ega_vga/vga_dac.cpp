/*
 * Turns the byte stream of the data port into palette entries and back, three components to an
 * entry. Reads and writes have separate indexes but share one component counter, which selecting
 * either index resets to red. Changes to entries go through set(), which keeps the derived RGB
 * table in step.
 */
#include "pc/video/ega_vga/vga_dac.h"

namespace pc {

VgaDac::VgaDac() {
  for (int i = 0; i < kEntries; ++i) set(i, dac_enhanced_colour(static_cast<std::uint8_t>(i & 0x3F)));
}

void VgaDac::write_index(std::uint8_t index) {
  write_index_ = index;
  component_ = 0;
  reading_ = false;
}

void VgaDac::read_index(std::uint8_t index) {
  read_index_ = index;
  component_ = 0;
  reading_ = true;
}

void VgaDac::write_data(std::uint8_t value) {
  // The entry changes once all three components have arrived.
  pending_[component_] = value & 0x3F;
  if (++component_ < 3) return;
  component_ = 0;
  set(write_index_, {pending_[0], pending_[1], pending_[2]});
  // The 8-bit index wraps from 255 to 0, so a stream may run past the last entry.
  ++write_index_;
}

std::uint8_t VgaDac::read_data() {
  const DacColour& colour = entries_[read_index_];
  const std::uint8_t value = component_ == 0 ? colour.r : component_ == 1 ? colour.g : colour.b;
  if (++component_ == 3) {
    component_ = 0;
    ++read_index_;
  }
  return value;
}

void VgaDac::set(int index, DacColour colour) {
  const int i = index & 0xFF;
  entries_[i] = {static_cast<std::uint8_t>(colour.r & 0x3F), static_cast<std::uint8_t>(colour.g & 0x3F),
                 static_cast<std::uint8_t>(colour.b & 0x3F)};
  rgb_[i] = dac_rgb(entries_[i]);
}

}  // namespace pc
