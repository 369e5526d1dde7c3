/*
 * The constructor copies the screen segment, so an existing accessor does not follow later changes
 * to it.
 */
#include "chart/display/video_memory.h"

#include "chart/display/planar_write_bracket.h"
#include "chart/engine.h"

namespace chart {

VideoMemory::VideoMemory(Engine& engine)
    : machine_(engine.machine()), segment_(engine.display.driver.screen_segment) {}

}  // namespace chart
