#pragma once
// Pictures of a screen: RGB, and as the display decodes it.

#include <cstdint>
#include <utility>
#include <vector>

namespace pc {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row, top row first

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture as a display decodes it: each pixel the number of its colour in
// a palette of the colours the screen can show now (at most 256). A snapshot
// stores it as it is; the window and the tests take it as RGB.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;  // palette numbers, row by row, top row first

  IndexedImage() = default;
  // All pixels colour 0 of `palette` (black, when it is a screen turned off).
  IndexedImage(int w, int h, std::vector<Rgb> colours)
      : width(w), height(h), palette(std::move(colours)), pixels(static_cast<std::size_t>(w) * h) {}
  std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

  // The picture in RGB; an empty picture when a pixel's number lies beyond
  // the palette, as the PNG writer writes no file of it.
  Image to_rgb() const {
    Image image(width, height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] >= palette.size()) return Image();
      image.pixels[i] = palette[pixels[i]];
    }
    return image;
  }
};

}  // namespace pc
