/*
 * Writes single pixels and vertical runs through VideoMemory, using the address rules for the
 * current layout. Both functions return early when the raster is inactive; put_pixel clips and
 * reports whether it wrote, while vertical_run leaves clipping to its caller.
 */
#include "chart/display/pixels.h"

#include "chart/display/video_memory.h"
#include "chart/engine.h"

namespace chart {

int put_pixel(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver)) return 0;
  const std::optional<PixelAddress> address = clip_pixel_address(driver, x, y);
  if (!address) return 0;
  VideoMemory(engine).write_pixel(*address, colour_byte(address->format, colour));
  return 1;
}

void vertical_run(Engine& engine, std::int16_t x, std::int16_t y, std::uint16_t count,
                  std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  if (!raster_active(driver) || count == 0) return;
  const VideoMemory video(engine);
  PixelAddress address = pixel_address(driver, x, y);
  const std::uint8_t fill = colour_byte(address.format, colour);
  if (address.format == pixel_format_code::kLinear) {
    pc::Machine& machine = engine.machine();
    // Inside the write-mode-2 bracket interrupts are already off and stay off
    // until gc_write_mode0; outside it the run turns them on again at its end.
    const bool enabled = machine.interrupts_enabled();
    machine.cli();
    // One mask serves the whole run, because moving down a row changes the offset but not the
    // pixel's place in its byte.
    video.set_bit_mask(address.mask);
    for (std::uint16_t i = 0; i < count; ++i) {
      video.planar_write(address.offset, fill);
      address.offset = row_down(driver, address.offset);
    }
    if (enabled) machine.sti();
    return;
  }
  for (std::uint16_t i = 0; i < count; ++i) {
    // Outside the linear format the mask goes with each write, so this path needs no controller
    // setup and leaves interrupts alone.
    video.merge(address.offset, address.mask, fill);
    address.offset = row_down(driver, address.offset);
  }
}

}  // namespace chart
