#pragma once
// Checks of snapshot PNG files against the screen they show: the file is
// decoded by libpng as any viewer decodes it and compared pixel for pixel
// with the screen as the display decodes it.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "pc/pc.h"

namespace png_check {

// The fields of the header chunk that say how the pixels are stored.
struct PngHeader {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  int colour_type = 0;  // 2 RGB, 3 indexed colour
};

inline std::optional<PngHeader> read_header(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes.begin()) ||
      std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
    return std::nullopt;
  }
  const auto word = [&](std::size_t at) {
    return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
  };
  return PngHeader{word(16), word(20), bytes[24], bytes[25]};
}

// "" when the file decodes to exactly `expected`; else what differs.
inline std::string compare_with(const std::filesystem::path& path, const pc::Image& expected) {
  const pc::PngResult png = pc::read_png(path);
  if (!png.image) return png.error;
  const pc::Image& got = *png.image;
  if (got.width != expected.width || got.height != expected.height) {
    return "the file is " + std::to_string(got.width) + "x" + std::to_string(got.height) +
           ", the screen " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      if (!(got.at(x, y) == expected.at(x, y))) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
      }
    }
  }
  return "";
}

// The number of different colours in a picture.
inline std::size_t colour_count(const pc::Image& image) {
  std::vector<std::uint32_t> colours;
  for (const pc::Rgb c : image.pixels) colours.push_back(c.r << 16 | c.g << 8 | c.b);
  std::sort(colours.begin(), colours.end());
  return static_cast<std::size_t>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

}  // namespace png_check
