#pragma once
// A VGA in 640x480x16 with the state record made, for the drawing primitives,
// and readers of the decoded screen: a row as text ('#' lit, '.' dark) and
// the colour shown at a pixel.

#include <string>

#include "tests/chart/display/display_fixture.h"

namespace chart::testing {

class DrawTest : public DisplayTest {
 protected:
  explicit DrawTest(pc::MachineConfig config = {.adapter = pc::Adapter::vga},
                    std::int16_t mode_class = 4)
      : DisplayTest(std::move(config)), mode_class_(mode_class) {}

  void SetUp() override {
    ASSERT_NE(ensure_chart_state(engine), nullptr);
    graphics(mode_class_);
  }

  ChartState& state() { return *engine.model.state; }
  // Complete two-tone beeps sounded so far.
  std::size_t beeps() const { return machine.speaker().tone_count() / 2; }
  std::size_t live_blocks() const { return rig.runtime.memory().live_blocks(); }
  static bool no_result(const host::Frame& frame) {
    return std::holds_alternative<std::monostate>(frame.result);
  }

  // Every pixel back to colour 0.
  void clear() {
    PlanarWriteBracket bracket(engine);
    raster_fill(engine, 0, 0, static_cast<std::int16_t>(driver.max_x + 1), 0,
                static_cast<std::int16_t>(driver.max_y + 1));
  }

  // Pixels x0..x1 of row y in the decoded screen.
  std::string row(int y, int x0, int x1) const {
    const pc::Image image = screen();
    std::string text;
    for (int x = x0; x <= x1; ++x) text += lit(image, x, y) ? '#' : '.';
    return text;
  }
  // Pixels y0..y1 of column x.
  std::string column(int x, int y0, int y1) const {
    const pc::Image image = screen();
    std::string text;
    for (int y = y0; y <= y1; ++y) text += lit(image, x, y) ? '#' : '.';
    return text;
  }
  // The lit pixels of the whole screen.
  int lit_count() const {
    const pc::Image image = screen();
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) count += lit(image, x, y) ? 1 : 0;
    return count;
  }
  pc::Rgb at(int x, int y) const { return screen().at(x, y); }

  // What the span pass or a fill left in row y as the runs of lit pixels,
  // "a-b c-d", for rows whose runs are the point of a test.
  std::string runs(int y, int x0 = 0, int x1 = 60) const {
    const std::string text = row(y, x0, x1);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] != '#') {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j + 1 < text.size() && text[j + 1] == '#') ++j;
      if (!out.empty()) out += ' ';
      out +=
          std::to_string(x0 + static_cast<int>(i)) + "-" + std::to_string(x0 + static_cast<int>(j));
      i = j + 1;
    }
    return out;
  }

 private:
  std::int16_t mode_class_;
};

}  // namespace chart::testing
