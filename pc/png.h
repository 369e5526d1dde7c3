#pragma once
// PNG files of screen pictures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/image.h"

namespace pc {

// The PNG file of a picture, in memory: indexed colour, 4 bits a pixel with
// the picture's own palette when that has at most 16 colours (every screen's
// has), else with the palette of the colours the pixels show, 4 bits a pixel
// for up to 16 of them, 8 bits for more. An RGB picture is numbered first;
// one with more than 256 colours is written as 8-bit RGB. An empty picture
// (or a bad palette number) gives an empty file.
std::vector<std::uint8_t> encode_png(const IndexedImage& image);
std::vector<std::uint8_t> encode_png(const Image& image);

// Writes the PNG file (as write_output_file does: whole or not at all).
// Returns an error message, or nothing when the file was written.
std::optional<std::string> write_png(const IndexedImage& image, const std::filesystem::path& path);
std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path);

// Reads a PNG of any colour type as 8-bit RGB; an error message names what was wrong.
struct PngResult {
  std::optional<Image> image;
  std::string error;
};
PngResult read_png(const std::filesystem::path& path);

}  // namespace pc
