/*
 * Writes and reads pictures as RGB PNG files through libpng, returning failures as message text.
 * Writing goes row by row, and its errors jump back to a setjmp point; reading uses the simplified
 * png_image calls, which return zero and leave their message in the reader.
 */
#include "pc/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace pc {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path) {
  // Checked before the file is opened, so an empty image neither creates nor truncates anything.
  if (image.width <= 0 || image.height <= 0) return "empty image";
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return "cannot create " + path.string();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // This accepts null pointers, so one call covers the failure of either allocation.
    png_destroy_write_struct(&png, &info);
    return "out of memory writing " + path.string();
  }
  // libpng reports errors by longjmp; only plain data lives in this frame.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "cannot write " + path.string();
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // Rows are packed without padding: at width 640, row 2 starts at pixel 1280. Passing them as
    // bytes relies on the three-byte Rgb asserted in read_png.
    auto* row = reinterpret_cast<png_bytep>(
        const_cast<Rgb*>(image.pixels.data() + static_cast<std::size_t>(y) * image.width));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::nullopt;
}

PngResult read_png(const std::filesystem::path& path) {
  PngResult result;
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&reader, path.c_str())) {
    result.error = path.string() + ": " + reader.message;
    return result;
  }
  reader.format = PNG_FORMAT_RGB;
  Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
  static_assert(sizeof(Rgb) == 3);
  // Stride 0 means tightly packed rows. With a null background, libpng blends transparent pixels
  // over what the buffer already holds.
  if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr)) {
    result.error = path.string() + ": " + reader.message;
    png_image_free(&reader);
    return result;
  }
  result.image = std::move(image);
  return result;
}

}  // namespace pc
