#pragma once
// PNG files of screen pictures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/image.h"

namespace pc {

// The PNG file of a picture, in memory. A screen shows few colours, so the
// file is indexed colour with the palette of the colours the picture shows:
// 4 bits a pixel for up to 16 colours, 8 bits for up to 256; a picture with
// more is written as 8-bit RGB. An empty picture gives an empty file.
std::vector<std::uint8_t> encode_png(const Image& image);

// Writes the PNG file (as write_output_file does: whole or not at all).
// Returns an error message, or nothing when the file was written.
std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path);

// Reads a PNG of any colour type as 8-bit RGB; an error message names what was wrong.
struct PngResult {
  std::optional<Image> image;
  std::string error;
};
PngResult read_png(const std::filesystem::path& path);

}  // namespace pc
