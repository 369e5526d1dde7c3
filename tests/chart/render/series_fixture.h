#pragma once
// A VGA with the engine started (data store and text pool), a chart set up
// and a graphics mode on, for drawing data: markers, bars, the legend and
// PLOT. Readers of the decoded screen come from the drawing tests' fixture.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/chart/draw/draw_fixture.h"

namespace chart::testing {

class SeriesTest : public DrawTest {
 protected:
  explicit SeriesTest(std::int16_t mode_class = 4,
                      pc::MachineConfig config = {.adapter = pc::Adapter::vga})
      : DrawTest(std::move(config), mode_class) {}

  // Start-up before the mode switch: VEKT_INIT leaves the driver in text.
  void SetUp() override {
    ASSERT_TRUE(call_int("VEKT_INIT", {num(16000), num(2000)}).has_value());
    DrawTest::SetUp();
  }

  static host::Argument ref(host::Value value) {
    return host::Argument::reference(std::move(value));
  }
  static host::Value date(std::string_view digits) {
    return host::Value::date(*host::parse_date_text(digits));
  }

  ChartRecord& chart() { return *chart_record(engine); }
  AxisRecord& axis(int a) { return *axis_record(engine, a); }
  SeriesRecord& series(int i) { return *series_record(engine, i); }

  // The last error as (code, class), then cleared.
  std::pair<int, int> take_error() {
    const std::pair<int, int> error{engine.errors.last_code, engine.errors.last_class};
    engine.errors.last_code = 0;
    engine.errors.last_class = 0;
    return error;
  }

  // A layout as a chart frame would leave it, for drawing without a frame:
  // the X axis over columns left..right and range x_min..x_max with its tick
  // count, the left Y axis from row bottom up to row top over y_min..y_max.
  void lay_out(double left, double right, double x_min, double x_max, double x_ticks, double bottom,
               double top, double y_min, double y_max, double y_ticks) {
    AxisRecord& x = axis(kXAxis);
    x.pixel_start = left;
    x.pixel_end = right;
    x.min = x_min;
    x.max = x_max;
    x.tick_count = x_ticks;
    for (int a : {kLeftYAxis, kSecondYAxis}) {
      AxisRecord& y = axis(a);
      y.pixel_start = bottom;
      y.pixel_end = top;
      y.min = y_min;
      y.max = y_max;
      y.tick_count = y_ticks;
    }
  }

  // Every pixel in colour c.
  void fill_screen(std::uint8_t c) {
    PlanarWriteBracket bracket(engine);
    raster_fill(engine, 0, 0, static_cast<std::int16_t>(driver.max_x + 1), c,
                static_cast<std::int16_t>(driver.max_y + 1));
  }

  // Whether every pixel of row y from x0 to x1 shows colour c.
  bool row_is(int y, int x0, int x1, std::uint8_t c) const {
    const pc::Image image = screen();
    for (int x = x0; x <= x1; ++x)
      if (!(image.at(x, y) == vga_colour(c))) return false;
    return true;
  }
  bool column_is(int x, int y0, int y1, std::uint8_t c) const {
    const pc::Image image = screen();
    for (int y = y0; y <= y1; ++y)
      if (!(image.at(x, y) == vga_colour(c))) return false;
    return true;
  }
  // The pixels of colour c within columns x0..x1 and rows y0..y1.
  int count_of(std::uint8_t c, int x0, int y0, int x1, int y1) const {
    const pc::Image image = screen();
    int count = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) count += image.at(x, y) == vga_colour(c) ? 1 : 0;
    return count;
  }
  // The bounding box of the lit pixels, "x0,y0-x1,y1", or "" when none.
  std::string lit_box() const {
    return box_of([](pc::Rgb rgb) { return !(rgb == pc::Rgb{}); });
  }
  // The bounding box of the pixels in colour c.
  std::string colour_box(std::uint8_t c) const {
    return box_of([c](pc::Rgb rgb) { return rgb == vga_colour(c); });
  }

 private:
  template <class Test>
  std::string box_of(Test test) const {
    const pc::Image image = screen();
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (test(image.at(x, y))) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    if (x1 < 0) return "";
    return std::to_string(x0) + "," + std::to_string(y0) + "-" + std::to_string(x1) + "," +
           std::to_string(y1);
  }
};

}  // namespace chart::testing
