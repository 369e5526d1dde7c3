#pragma once
// PNG files of screen pictures.

#include <filesystem>
#include <optional>
#include <string>

#include "pc/image.h"

namespace pc {

// Returns an error message, or nothing when the file was written.
std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path);

// Reads an 8-bit RGB or RGBA PNG; an error message names what was wrong.
struct PngResult {
  std::optional<Image> image;
  std::string error;
};
PngResult read_png(const std::filesystem::path& path);

}  // namespace pc
