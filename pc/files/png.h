#pragma once
// PNG files of screen pictures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/video/image.h"

namespace pc {

// The PNG file of a screen's picture, in memory: indexed colour, 4 bits a
// pixel, with the picture's own palette and numbers. An empty picture, one
// whose palette is empty or has more than the 16 colours a screen can show,
// or one with a pixel whose number lies beyond the palette gives an empty
// file.
std::vector<std::uint8_t> encode_png(const IndexedImage& image);

// Writes the PNG file (as write_output_file does: whole or not at all).
// Returns an error message, or nothing when the file was written.
std::optional<std::string> write_png(const IndexedImage& image, const std::filesystem::path& path);

// Reads a PNG of any colour type as 8-bit RGB; an error message names what was wrong.
struct PngResult {
  std::optional<Image> image;
  std::string error;
};
PngResult read_png(const std::filesystem::path& path);

}  // namespace pc
