#include "pc/files/png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "pc/files/output_file.h"

namespace pc {
namespace {

// Every screen shows at most 16 colours: 4 bits a pixel number them all.
constexpr int kBitsPerPixel = 4;
constexpr std::size_t kMaxPalette = 16;
// Screens are runs of one colour, rows like the row above and patterns that
// repeat along a row: zlib's level 3 over rows filtered "up" finds enough of
// them to give files smaller than 24-bit ones at the default level, in about
// a third of the time of the default level. One filter for every row spares
// libpng trying others for each (which shrinks the file by a few percent).
constexpr int kCompressionLevel = 3;
constexpr int kRowFilters = PNG_FILTER_UP;
// An 8 KB window (25 rows of a 640-pixel screen at 4 bits; what lies further
// up the "up" filter has found already) and a hash table to match: a quarter
// of the memory zlib takes by default, fresh for every file, to touch and
// keep in cache, for files a few percent larger.
constexpr int kWindowBits = 13;
constexpr int kMemoryLevel = 6;

// Row y at 4 bits a pixel with the picture's own numbers, so with its palette
// as the file's: a loop the compiler makes wide. Returns the highest number
// in the row.
std::uint8_t nibble_row(const IndexedImage& image, int y, std::uint8_t* out) {
  const auto width = static_cast<std::size_t>(image.width);
  const std::size_t pairs = width / 2;
  const std::uint8_t* in = image.row(y);
  std::uint8_t highest = 0;
  for (std::size_t k = 0; k < pairs; ++k) {
    const std::uint8_t left = in[2 * k];
    const std::uint8_t right = in[2 * k + 1];
    highest = std::max(highest, std::max(left, right));
    out[k] = static_cast<std::uint8_t>(left << 4 | right);
  }
  if (width % 2) {
    highest = std::max(highest, in[width - 1]);
    out[pairs] = static_cast<std::uint8_t>(in[width - 1] << 4);
  }
  return highest;
}

void append_to_buffer(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;  // no exception may cross libpng's C frames
  }
  if (!stored) png_error(png, "out of memory");
}

void no_flush(png_structp) {}

// Runs libpng over the picture, packing its rows one at a time into
// `buffer` (a packed row long): the picture takes no copy of its own in the
// file's layout. The highest palette number met goes to `highest`. False when
// libpng fails. It reports errors by longjmp, so this frame holds nothing
// that a jump could skip or clobber.
bool encode_rows(const IndexedImage& image, std::uint8_t* buffer, std::uint8_t& highest,
                 std::vector<std::uint8_t>& file) {
  std::array<png_color, kMaxPalette> palette{};
  std::transform(image.palette.begin(), image.palette.end(), palette.begin(), [](Rgb c) {
    return png_color{c.r, c.g, c.b};
  });
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, append_to_buffer, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), kBitsPerPixel, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(image.palette.size()));
  png_set_compression_level(png, kCompressionLevel);
  png_set_compression_window_bits(png, kWindowBits);
  png_set_compression_mem_level(png, kMemoryLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilters);
  // The palette numbers are checked against the palette by the caller:
  // libpng need not look at every pixel again.
  png_set_check_for_invalid_index(png, 0);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    highest = std::max(highest, nibble_row(image, y, buffer));
    png_write_row(png, buffer);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const IndexedImage& image) {
  std::vector<std::uint8_t> file;
  if (image.width <= 0 || image.height <= 0 || image.palette.empty() ||
      image.palette.size() > kMaxPalette) {
    return file;
  }
  std::vector<std::uint8_t> buffer((static_cast<std::size_t>(image.width) + 1) / 2);
  std::uint8_t highest = 0;
  if (!encode_rows(image, buffer.data(), highest, file) || highest >= image.palette.size()) {
    file.clear();
  }
  return file;
}

std::optional<std::string> write_png(const IndexedImage& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) return "empty image";
  const std::vector<std::uint8_t> file = encode_png(image);
  if (file.empty()) return "cannot encode " + path.string();
  return write_output_file(path, file);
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
  if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr)) {
    result.error = path.string() + ": " + reader.message;
    png_image_free(&reader);
    return result;
  }
  result.image = std::move(image);
  return result;
}

}  // namespace pc
