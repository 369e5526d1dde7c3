/*
 * Stores register writes, ignoring out-of-range indexes, and refreshes the cached plane mask.
 */
#include "pc/sequencer.h"

namespace pc {

void Sequencer::write_register(int index, std::uint8_t value) {
  if (index < 0 || index >= kRegisterCount) return;
  regs_[index] = value;
  derive();
}

}  // namespace pc
