#include "chart/display/video_memory.h"

#include "chart/display/graphics_controller.h"
#include "chart/engine.h"

namespace chart {

VideoMemory::VideoMemory(Engine& engine)
    : machine_(engine.machine()), segment_(engine.display.driver.screen_segment) {}

void VideoMemory::set_bit_mask(std::uint8_t mask) const {
  machine_.out8(0x3CF, mask);  // the index register stays at the bit mask in write mode 2
}

}  // namespace chart
