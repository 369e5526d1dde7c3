// The raster driver in every layout, checked in the decoded screen of the
// virtual PC: random pixels, runs, blocks and lines against a plain model of
// which pixels are lit.
#include <random>

#include "chart/display/line_stepper.h"
#include "chart/display/pixels.h"
#include "chart/display/spans.h"
#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::Rig;

struct ModeCase {
  const char* name;
  pc::MachineConfig config;
  // Passed to set_mode_class. A plain number depends on the adapter: 2 gives 640x200 on the CGA
  // and 720x348 on the Hercules.
  std::int16_t request;
  int width, height;
  std::uint16_t colour;  // a resolved colour that lights the pixel
};

const ModeCase kModes[] = {
    {"CGA 320x200x4", {.adapter = pc::Adapter::cga}, 1, 320, 200, 3},
    {"CGA 640x200x2", {.adapter = pc::Adapter::cga}, 2, 640, 200, 1},
    {"640x400x2", {.adapter = pc::Adapter::cga}, mode_class::explicit_mode(8), 640, 400, 1},
    {"Hercules 720x348", {.adapter = pc::Adapter::hercules}, 2, 720, 348, 1},
    {"EGA 320x200x16", {.adapter = pc::Adapter::ega}, mode_class::explicit_mode(0x0D), 320, 200, 15},
    {"EGA 640x200x16", {.adapter = pc::Adapter::ega}, mode_class::explicit_mode(0x0E), 640, 200, 14},
    {"EGA 640x350 mono", {.adapter = pc::Adapter::ega_mono}, 3, 640, 350, 1},
    {"EGA 640x350x16", {.adapter = pc::Adapter::ega}, 3, 640, 350, 12},
    {"VGA 640x480x2", {.adapter = pc::Adapter::vga}, mode_class::explicit_mode(0x11), 640, 480, 1},
    {"VGA 640x480x16", {.adapter = pc::Adapter::vga}, 4, 640, 480, 9},
};

// Which pixels should be lit.
class LitModel {
 public:
  // Every pixel starts dark, so the model agrees with the screen only if the mode set leaves it
  // blank.
  LitModel(int width, int height) : width_(width), height_(height), lit_(static_cast<std::size_t>(width * height)) {}
  void set(int x, int y, bool on) {
    // Points outside are dropped, so a test can mirror a clipped pixel without a check of its own.
    // Without the test on x, (-3, 1) at width 320 would land on index 317, a pixel of row 0.
    if (x >= 0 && x < width_ && y >= 0 && y < height_) lit_[static_cast<std::size_t>(y * width_ + x)] = on;
  }
  // The first pixel where the screen differs, as "x,y", or "" when none does.
  std::string first_difference(const pc::Image& image) const {
    // Comes before the loops because they read the image at the model's coordinates; a different
    // size would make those reads meaningless.
    if (image.width != width_ || image.height != height_) return "image size";
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (testing::lit(image, x, y) != static_cast<bool>(lit_[static_cast<std::size_t>(y * width_ + x)])) {
          return std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    return "";
  }

 private:
  int width_, height_;
  std::vector<char> lit_;
};

// Pairs one machine in one mode with the model of its screen. Each draw on engine() needs matching
// set() calls on model(), in the same order, before check() compares the two.
class Drawing {
 public:
  Drawing(const ModeCase& mode) : mode_(mode), rig_(mode.config), model_(mode.width, mode.height) {
    // An ASSERT cannot be used in a constructor, so a failed mode set is only recorded and the
    // test runs on.
    EXPECT_EQ(set_mode_class(rig_.engine, mode.request), 1) << mode.name;
    apply_palette(rig_.engine);
  }
  Engine& engine() { return rig_.engine; }
  LitModel& model() { return model_; }
  std::string check() {
    return model_.first_difference(pc::render_screen(rig_.machine));
  }
  std::uint16_t colour(bool on) const { return on ? mode_.colour : 0; }

 private:
  // Held by reference, so the case must outlive the Drawing; the entries of kModes do.
  const ModeCase& mode_;
  Rig rig_;
  LitModel model_;
};

TEST(RasterLayouts, RandomPixelsBlocksAndRunsMatchTheDecodedScreen) {
  for (const ModeCase& mode : kModes) {
    Drawing drawing(mode);
    Engine& engine = drawing.engine();
    // The fixed seed makes a failure repeatable. It starts afresh for each mode, but the
    // coordinates still differ because their ranges depend on the mode's size.
    std::mt19937 random(12345);
    auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 60; ++i) {
      // About one operation in four draws in colour 0, so erasing over earlier shapes is tested as
      // well as lighting.
      const bool on = in(0, 3) != 0;
      PlanarWriteBracket bracket(engine);
      switch (in(0, 2)) {
        case 0: {  // a pixel, sometimes outside the screen
          // Reaches three pixels past each side, so put_pixel's refusal is tested along with its
          // drawing.
          const int x = in(-3, mode.width + 2);
          const int y = in(-3, mode.height + 2);
          const int written = put_pixel(engine, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), drawing.colour(on));
          const bool inside = x >= 0 && x < mode.width && y >= 0 && y < mode.height;
          EXPECT_EQ(written, inside ? 1 : 0) << mode.name;
          drawing.model().set(x, y, on);
          break;
        }
        case 1: {  // a block of at least 8 pixels' width
          const int width = in(8, 120);
          const int rows = in(1, 40);
          // The upper limits keep the whole block on the screen, since the fill is not being
          // tested for clipping here. The vertical run below is bounded the same way.
          const int x = in(0, mode.width - width);
          const int y = in(0, mode.height - rows);
          raster_fill(engine, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      static_cast<std::int16_t>(width), drawing.colour(on), static_cast<std::int16_t>(rows));
          for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c) drawing.model().set(x + c, y + r, on);
          break;
        }
        default: {  // a vertical run
          const int count = in(1, mode.height / 2);
          const int x = in(0, mode.width - 1);
          const int y = in(0, mode.height - count);
          vertical_run(engine, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                       static_cast<std::uint16_t>(count), drawing.colour(on));
          for (int r = 0; r < count; ++r) drawing.model().set(x, y + r, on);
          break;
        }
      }
    }
    EXPECT_EQ(drawing.check(), "") << mode.name;
  }
}

// Diagonals through every row cross every bank boundary, up and down; steep
// lines step right and left across byte boundaries.
TEST(RasterLayouts, LinesCrossEveryBankBoundaryBothWays) {
  for (const ModeCase& mode : kModes) {
    Drawing drawing(mode);
    Engine& engine = drawing.engine();
    // One pixel per row makes each diagonal span the full height. The lines still fit across: the
    // one from x = 100 reaches 579 in the 480-row modes and 299 in the 320-pixel ones.
    const auto rows = static_cast<std::uint16_t>(mode.height);
    PlanarWriteBracket bracket(engine);
    // x major, a minor step at every pixel (the error never goes negative).
    line_stepper(engine, 0, 0, mode.colour, 0, 0, 0, kMinorForward, rows, false, 0xFFFF, 0);
    line_stepper(engine, 40, static_cast<std::int16_t>(rows - 1), mode.colour, 0, 0, 0, kMinorBackward,
                 rows, false, 0xFFFF, 0);
    // y major: one column right or left per row.
    line_stepper(engine, 100, 0, mode.colour, 0, 0, 0, kMinorForward, rows, true, 0xFFFF, 0);
    line_stepper(engine, static_cast<std::int16_t>(mode.width - 1), 0, mode.colour, 0, 0, 0,
                 kMinorBackward, rows, true, 0xFFFF, 0);
    // The lines cross one another, and the model keeps a crossing lit, so drawing over a lit pixel
    // must not turn it off.
    for (int k = 0; k < rows; ++k) {
      drawing.model().set(k, k, true);
      drawing.model().set(40 + k, rows - 1 - k, true);
      drawing.model().set(100 + k, k, true);
      drawing.model().set(mode.width - 1 - k, k, true);
    }
    EXPECT_EQ(drawing.check(), "") << mode.name;
  }
}

TEST(RasterLayouts, LinePatternsStartAtThePhaseForAnyPhase) {
  for (const ModeCase& mode : kModes) {
    Drawing drawing(mode);
    Engine& engine = drawing.engine();
    PlanarWriteBracket bracket(engine);
    // Horizontal (the error stays negative, no minor steps), 40 pixels.
    line_stepper(engine, 3, 10, mode.colour, -1, 0, 0, kMinorForward, 40, false, 0xF0F0, 4);
    // -12 and 4 are the same phase modulo 16, so rows 10 and 12 must come out alike. A remainder
    // that stays negative would break this.
    line_stepper(engine, 3, 12, mode.colour, -1, 0, 0, kMinorForward, 40, false, 0xF0F0, -12);
    line_stepper(engine, 3, 14, mode.colour, -1, 0, 0, kMinorForward, 40, false, 0x8000, 0);
    // An all-zero pattern draws nothing. Row 16 is never set in the model, so any lit pixel there
    // is reported.
    line_stepper(engine, 3, 16, mode.colour, -1, 0, 0, kMinorForward, 40, false, 0x0000, 0);
    for (int k = 0; k < 40; ++k) {
      // The pattern is read from its top bit down. k = 0 takes bit 11, which is 0, and k = 4 takes
      // bit 7, which is 1, so the line starts with four dark pixels and then four lit ones.
      const bool on = (0xF0F0 >> (15 - (4 + k) % 16)) & 1;
      drawing.model().set(3 + k, 10, on);
      drawing.model().set(3 + k, 12, on);
      drawing.model().set(3 + k, 14, k % 16 == 0);
    }
    EXPECT_EQ(drawing.check(), "") << mode.name;
  }
}

TEST(RasterLayouts, PatternRunsDrawOnlyTheForegroundInsideTheSpan) {
  for (const ModeCase& mode : kModes) {
    Drawing drawing(mode);
    Engine& engine = drawing.engine();
    const std::uint8_t row[2] = {0xF1, 0x3C};
    // Pixels 13..42 of row 7, both ends inside a byte; in the four-colour
    // layout 4 pixels a byte, else 8.
    const bool two_bit = mode.request == 1;
    const int per_byte = two_bit ? 4 : 8;
    const int first = 13, last = 42;
    // The distance from the first byte to the last, not the number of bytes: 42 / 8 - 13 / 8 = 4
    // for five bytes, or 10 - 3 = 7 for eight in the four-colour layout.
    const auto bytes = static_cast<std::uint16_t>(last / per_byte - first / per_byte);
    PlanarWriteBracket bracket(engine);
    if (two_bit) {
      // The widened row; its outside masks have 1 bits for pixels outside.
      std::uint8_t wide[4];
      // Each pattern bit becomes a two-bit pixel, so two bytes widen to four.
      widen_pattern(row, wide, 2);
      const auto left_outside = static_cast<std::uint8_t>(~kLeftMask[2 * (first % 4)]);
      // 43 % 4 = 3 pixels of the last byte belong to the span. A remainder of 0 would mean that
      // the byte is wholly inside, so its outside mask is 0 and the table is not used.
      const int last_pixels = (last + 1) % 4;
      const auto right_outside =
          static_cast<std::uint8_t>(last_pixels ? ~kRightMask[2 * last_pixels] : 0x00);
      pattern_run(engine, first, 7, 0xFF, bytes, wide, 2, (first / 4) % 4, right_outside, left_outside);
    } else {
      const std::uint8_t left_inside = kLeftMask[first % 8];
      // The masks here mark the pixels inside, the reverse of the four-colour branch. 43 % 8 = 3
      // picks the entry for three pixels; a remainder of 0 needs the full byte, FFh.
      const std::uint8_t right_inside = ((last + 1) % 8) ? kRightMask[(last + 1) % 8] : 0xFF;
      pattern_run(engine, first, 7, mode.colour, bytes, row, 2, (first / 8) % 2, right_inside, left_inside);
    }
    for (int x = first; x <= last; ++x) {
      // The pattern is tied to the screen and not to the start of the span: x = 13 reads bit 2 of
      // 3Ch, which is 1, and x = 14 reads bit 1, which is 0.
      drawing.model().set(x, 7, (row[(x / 8) % 2] >> (7 - x % 8)) & 1);
    }
    EXPECT_EQ(drawing.check(), "") << mode.name;
  }
}

}  // namespace
}  // namespace chart
