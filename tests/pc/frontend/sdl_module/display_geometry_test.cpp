/*
 * Checks the arithmetic that places the virtual PC's picture in a window. A mode's size becomes a
 * 4:3 display size, the display size gives a default scale and a centred area, and parts of the
 * picture, such as the cursor's box, are scaled into that area. The painter's prescaling by whole
 * factors is checked pixel by pixel.
 */
#include "pc/frontend/sdl_module/display_geometry.h"

#include <gtest/gtest.h>

#include "pc/frontend/sdl_module/frame_painter.h"
#include "pc/frontend/window_run/cursor_box.h"

namespace {

using namespace pc::frontend;

TEST(DisplayGeometry, EveryModeShowsAtFourToThree) {
  struct Case {
    int width, height;
    Size expected;
  };
  // The width sets the height at three quarters: 640 gives 480 and 720 gives 540, whatever the
  // mode's own line count. The 320 wide mode is doubled first.
  const Case cases[] = {
      {640, 480, {640, 480}}, {640, 350, {640, 480}}, {640, 200, {640, 480}},
      {320, 200, {640, 480}}, {720, 400, {720, 540}}, {720, 348, {720, 540}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(display_size(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(DisplayGeometry, DefaultScaleIsTheLargestThatFits) {
  // The tighter direction decides: 1920 / 640 is 3, but 1016 / 480 is only 2.1, so the scale is 2.
  EXPECT_EQ(default_scale({640, 480}, {1920, 1016}), 2);
  EXPECT_EQ(default_scale({640, 480}, {3840, 2100}), 4);
  EXPECT_EQ(default_scale({720, 540}, {800, 500}), 1);  // never below 1
}

TEST(DisplayGeometry, PictureAreaKeepsTheAspectCentred) {
  EXPECT_EQ(picture_area({640, 480}, {1280, 960}), (Rect{0, 0, 1280, 960}));
  // The full height of 1080 allows a width of 1440; the 480 columns left over are split into 240
  // on each side.
  EXPECT_EQ(picture_area({640, 480}, {1920, 1080}), (Rect{240, 0, 1440, 1080}));
  EXPECT_EQ(picture_area({640, 480}, {800, 1000}), (Rect{0, 200, 800, 600}));
}

TEST(FramePainter, PrescaleRepeatsPixels) {
  pc::Image image(2, 2);
  image.at(1, 0) = {255, 0, 0};
  image.at(0, 1) = {0, 0, 255};
  // 1280 / 640 is 2 exactly; 960 / 350 is about 2.7 and gives 3.
  EXPECT_EQ(prescale_factors({640, 350}, {1280, 960}), (Size{2, 3}));
  const Prescaled out = prescale(image, {2, 3});
  ASSERT_EQ(out.size, (Size{4, 6}));
  // The index is row * 4 + column and the value is alpha, red, green, blue from the top byte.
  // Source pixel (1, 0) covers columns 2 and 3 of rows 0 to 2.
  EXPECT_EQ(out.pixels[0 * 4 + 2], 0xFFFF0000u);  // red, repeated right and down
  EXPECT_EQ(out.pixels[2 * 4 + 3], 0xFFFF0000u);
  EXPECT_EQ(out.pixels[3 * 4 + 0], 0xFF0000FFu);  // blue
  EXPECT_EQ(out.pixels[5 * 4 + 1], 0xFF0000FFu);
  EXPECT_EQ(out.pixels[5 * 4 + 2], 0xFF000000u);
}

// The cursor is drawn over the picture where its cell shows in the window:
// a text mode's 720x400 picture in an area of 1280x960 from (40, 20).
TEST(DisplayGeometry, APartOfThePictureScalesWithItIntoItsArea) {
  const Rect area{40, 20, 1280, 960};
  // Across, 45 * 1280 / 720 + 40 is 120. Down, the edges 168.8 and 173.6 are cut to 168 and 173,
  // which makes 5 rows; scaling the height alone would give 4.8.
  EXPECT_EQ(area_of_part({45, 62, 9, 2}, {720, 400}, area), (Rect{120, 168, 16, 5}));
  EXPECT_EQ(area_of_part({0, 0, 720, 400}, {720, 400}, area), area);
  EXPECT_EQ(area_of_part({711, 398, 9, 2}, {720, 400}, area), (Rect{1304, 975, 16, 5}));
}

TEST(FramePainter, CursorSitsOnItsLinesInItsCellsColour) {
  pc::TextScreen text;
  text.cells.assign(80 * 25, 0x0720);
  text.cells[3 * 80 + 5] = 0x1E41;  // yellow on blue
  text.cursor_column = 5;
  text.cursor_row = 3;
  text.cursor_start_line = 14;
  text.cursor_end_line = 15;
  const pc::Image image(720, 400);
  auto box = cursor_box(text, image, pc::Adapter::vga);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->area, (Rect{45, 3 * 16 + 14, 9, 2}));
  EXPECT_EQ(box->colour, (pc::Rgb{0xFF, 0xFF, 0x55}));
  text.cursor_start_line = 9;  // a start below the end hides it
  text.cursor_end_line = 2;
  EXPECT_FALSE(cursor_box(text, image, pc::Adapter::vga));
  text.cursor_start_line = 6;
  text.cursor_row = 25;  // parked below the screen
  EXPECT_FALSE(cursor_box(text, image, pc::Adapter::vga));
}

}  // namespace
