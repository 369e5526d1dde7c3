// Snapshot PNGs decode to the very pixels of the screen, 4 bits a pixel.
#include <gtest/gtest.h>

#include "pc/frontend/frontend.h"
#include "tests/pc/png_check.h"
#include "tests/pc/video_test_support.h"
#include "tests/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Every character in every attribute, with the cursor on.
void all_attributes(pc::Machine& machine, std::uint16_t segment) {
  // A text cell is a character byte followed by its attribute byte, so steps of 4 bytes fill every
  // other cell and leave the one between as it was. Character and attribute both take the number
  // i, which makes 256 pairs: i = 255 goes to offsets 1020 and 1021.
  for (int i = 0; i < 256; ++i) {
    const auto offset = static_cast<std::uint16_t>(4 * i);
    machine.write8(segment, offset, static_cast<std::uint8_t>(i));
    machine.write8(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(i));
  }
}
// Colour adapters keep text at B800 and the monochrome one at B000. A screen drawn at the wrong
// segment would not show, so each adapter in the cases below needs its own function.
void colour_text(pc::Machine& machine) { all_attributes(machine, 0xB800); }
void mono_text(pc::Machine& machine) { all_attributes(machine, 0xB000); }

// Mode 12h: the sixteen colours in bands, each a pixel wider than the last.
void sixteen_colours(pc::Machine& machine) {
  video_test::set_mode(machine, 0x12);
  // Colour c takes 3c + 2 columns: 2 for colour 0, 47 for colour 15. Together that is 392, so all
  // sixteen bands fit into the 640 columns.
  for (int x = 0, colour = 0; x < 640 && colour < 16; ++colour) {
    for (int width = 0; width <= colour * 3 + 1 && x < 640; ++width, ++x) {
      for (int y = 0; y < 480; y += 7) video_test::put_planar_pixel(machine, x, y, static_cast<std::uint8_t>(colour));
    }
  }
}

void cga_four_colours(pc::Machine& machine) {
  video_test::set_mode(machine, 0x04);
  // The first 8 KB hold the even scan lines of a CGA graphics screen; the odd lines start at
  // 0x2000 and are not written. As 37 is odd, any 256 bytes in a row take 256 different values.
  for (std::uint16_t offset = 0; offset < 0x2000; ++offset) {
    machine.write8(0xB800, offset, static_cast<std::uint8_t>(offset * 37));
  }
}

TEST(SnapshotPng, TheFileShowsTheScreenPixelForPixel) {
  struct Case {
    const char* what;
    pc::Adapter adapter;
    void (*screen)(pc::Machine&);
  };
  // The cases share one folder and one snapshot name, so each must check shot.png before the next
  // one writes it again.
  const labtest::TestFolder folder;
  for (const Case& c : {Case{"text screen", pc::Adapter::vga, colour_text},
                        Case{"monochrome text screen", pc::Adapter::mda, mono_text},
                        Case{"CGA 320x200", pc::Adapter::cga, cga_four_colours},
                        Case{"VGA 640x480", pc::Adapter::vga, sixteen_colours}}) {
    SCOPED_TRACE(c.what);
    // The program only draws and returns without reading a key, so the snapshot is the one taken
    // at the program's end.
    const auto result =
        pc::frontend::run_headless({.machine = {.adapter = c.adapter},
                                    .keys = "{snap shot}",
                                    .snapshot_folder = folder.path()},
                                   [&](pc::Machine& machine, auto&) { c.screen(machine); });
    ASSERT_EQ(result.exit_code, 0) << result.messages;
    const pc::Image& screen = result.snapshots.at("shot").image;
    EXPECT_EQ(png_check::compare_with(folder / "shot.png", screen), "");
    const auto header = png_check::read_header(folder / "shot.png");
    ASSERT_TRUE(header);
    // Colour type 3 is a PNG with a palette; 4 bits a pixel can number 16 entries.
    EXPECT_EQ(header->colour_type, 3);
    EXPECT_EQ(header->bit_depth, 4);
    // A blank screen would match its file too, so the picture must have at least two colours for
    // the comparison to mean something.
    EXPECT_GT(png_check::colour_count(screen), 1u);
  }
}

// Pictures no screen mode makes: an odd width keeps its last column; a
// palette of more than 16 colours, or a pixel numbered beyond the palette,
// makes no file; a picture with such a pixel has no RGB form either.
TEST(SnapshotPng, PicturesOfAnySizeAndPaletteNumber) {
  struct Case {
    int width, height, colours, highest_number;
    bool written;
  };
  const labtest::TestFolder folder;
  const fs::path file = folder / "pictures.png";
  // The fourth case fails by its 17 colours alone, since its numbers stay within the palette. The
  // fifth has few enough colours, but pixel number 3 lies beyond entries 0 to 2.
  for (const Case& c : {Case{3, 2, 3, 2, true}, Case{1, 1, 1, 0, true}, Case{17, 3, 16, 15, true},
                        Case{40, 10, 17, 16, false}, Case{5, 5, 3, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                 std::to_string(c.colours) + " colours, numbers to " +
                 std::to_string(c.highest_number));
    std::vector<pc::Rgb> palette;
    for (int k = 0; k < c.colours; ++k)
      palette.push_back({static_cast<std::uint8_t>(k * 15), 7, 99});
    pc::IndexedImage image(c.width, c.height, palette);
    // Pixels count 0 to highest_number and start again. Every case has more pixels than that or
    // just as many, so its highest number does occur in the picture.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      image.pixels[i] =
          static_cast<std::uint8_t>(i % static_cast<std::size_t>(c.highest_number + 1));
    }
    // A file left by the case before would make the check that nothing was written fail. Removing
    // a file that does not exist is no error.
    fs::remove(file);
    const auto failure = pc::write_png(image, file);
    if (!c.written) {
      EXPECT_NE(failure, std::nullopt);
      EXPECT_FALSE(fs::exists(file));
      if (c.highest_number >= c.colours) {
        EXPECT_EQ(image.to_rgb().pixels.size(), 0u);
      }
      continue;
    }
    ASSERT_EQ(failure, std::nullopt);
    // At 4 bits a pixel, a row of 17 takes 9 bytes, the last of them half used; a writer that
    // rounded down would lose that column.
    EXPECT_EQ(png_check::compare_with(file, image.to_rgb()), "");
    const auto header = png_check::read_header(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->bit_depth, 4);
    EXPECT_EQ(header->colour_type, 3);
  }
}

}  // namespace
