#include "pc/graphics_controller.h"

namespace pc {

void GraphicsController::write_register(int index, std::uint8_t value) {
  if (index < 0 || index >= kRegisterCount) return;  // no such register: the write goes nowhere
  regs_[index] = value;
  derive();
}

void GraphicsController::derive() {
  set_reset_ = spread_planes(regs_[kSetReset] & 0x0F);
  enable_set_reset_ = spread_planes(regs_[kEnableSetReset] & 0x0F);
  colour_compare_ = spread_planes(regs_[kColourCompare] & 0x0F);
  colour_care_ = spread_planes(regs_[kColourDontCare] & 0x0F);
  bit_mask_ = spread_byte(regs_[kBitMask]);
  const DataRotateRegister rotate{regs_[kDataRotate]};
  rotate_count_ = rotate.rotate_count();
  function_ = rotate.function();
  write_mode_ = mode().write_mode();
  read_compares_ = mode().read_compares();
}

PlaneBytes GraphicsController::combine(PlaneBytes data, PlaneBytes latches) const {
  switch (function_) {
    case LogicalFunction::replace: return data;
    case LogicalFunction::and_latches: return data & latches;
    case LogicalFunction::or_latches: return data | latches;
    case LogicalFunction::xor_latches: return data ^ latches;
  }
  return data;
}

PlaneBytes GraphicsController::write(PlaneBytes latches, std::uint8_t cpu_byte) const {
  PlaneBytes data = 0;
  PlaneBytes mask = bit_mask_;
  switch (write_mode_) {
    case 0:
      // The rotated byte in every plane, but set/reset in the planes it is enabled for.
      data = (spread_byte(rotate(cpu_byte)) & ~enable_set_reset_) | (set_reset_ & enable_set_reset_);
      break;
    case 1:
      return latches;  // the latches as they are: bit mask and function play no part
    case 2:
      data = spread_planes(cpu_byte & 0x0F);  // the low nibble is the colour
      break;
    default:
      // Write mode 3: set/reset is the colour, the rotated byte ANDed with the bit mask the mask.
      data = set_reset_;
      mask &= spread_byte(rotate(cpu_byte));
      break;
  }
  data = combine(data, latches);
  return (data & mask) | (latches & ~mask);
}

std::uint8_t GraphicsController::read(PlaneBytes latches, int plane) const {
  if (!read_compares_) return plane_byte(latches, plane);
  // Read mode 1: a bit is set where every plane that counts matches the compare colour.
  const PlaneBytes differs = (latches ^ colour_compare_) & colour_care_;
  const std::uint8_t any = static_cast<std::uint8_t>(differs | (differs >> 8) | (differs >> 16) |
                                                     (differs >> 24));
  return static_cast<std::uint8_t>(~any);
}

}  // namespace pc
