#include "pc/png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "pc/output_file.h"

namespace pc {
namespace {

constexpr std::size_t kMaxPalette = 256;
constexpr std::size_t kSmallPalette = 16;
// Screens are runs of one colour and rows like the row above: run-length
// matching over rows filtered by "none" or "up" gives smaller files than
// zlib's default search, in a quarter of its time.
constexpr int kCompressionStrategy = Z_RLE;
constexpr int kRowFilters = PNG_FILTER_NONE | PNG_FILTER_UP;

// The picture as palette indices and the palette of the colours it shows,
// in the order they first appear.
struct IndexedImage {
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;
};

std::optional<IndexedImage> index_colours(const Image& image) {
  IndexedImage indexed;
  indexed.indices.resize(image.pixels.size());
  Rgb last = image.pixels.front();
  std::uint8_t last_index = 0;
  indexed.palette.push_back(last);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb colour = image.pixels[i];
    if (!(colour == last)) {
      const auto found = std::find(indexed.palette.begin(), indexed.palette.end(), colour);
      if (found == indexed.palette.end()) {
        if (indexed.palette.size() == kMaxPalette) return std::nullopt;
        indexed.palette.push_back(colour);
      }
      last = colour;
      last_index = static_cast<std::uint8_t>(
          std::find(indexed.palette.begin(), indexed.palette.end(), colour) - indexed.palette.begin());
    }
    indexed.indices[i] = last_index;
  }
  return indexed;
}

// The rows as the file stores them: `bits` 4 packs two pixels a byte, the
// left one in the high half.
std::vector<std::uint8_t> packed_rows(const Image& image, const IndexedImage& indexed, int bits,
                                      std::size_t row_bytes) {
  std::vector<std::uint8_t> rows(row_bytes * static_cast<std::size_t>(image.height));
  const auto width = static_cast<std::size_t>(image.width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    const std::uint8_t* in = indexed.indices.data() + y * width;
    std::uint8_t* out = rows.data() + y * row_bytes;
    if (bits == 8) {
      std::copy_n(in, width, out);
      continue;
    }
    for (std::size_t x = 0; x + 1 < width; x += 2) {
      *out++ = static_cast<std::uint8_t>(in[x] << 4 | in[x + 1]);
    }
    if (width % 2) *out = static_cast<std::uint8_t>(in[width - 1] << 4);
  }
  return rows;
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

// What goes into the file, laid out as it stores it.
struct PngLayout {
  int width = 0;
  int height = 0;
  int bits = 8;
  const std::vector<Rgb>* palette = nullptr;  // null: RGB
  std::vector<png_bytep> rows;
};

// Runs libpng over the layout; false when it fails. libpng reports errors by
// longjmp, so this frame holds nothing that a jump could skip or clobber.
bool encode_layout(const PngLayout& layout, std::vector<std::uint8_t>& file) {
  std::array<png_color, kMaxPalette> palette{};
  if (layout.palette) {
    std::transform(layout.palette->begin(), layout.palette->end(), palette.begin(),
                   [](Rgb c) { return png_color{c.r, c.g, c.b}; });
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, append_to_buffer, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width),
               static_cast<png_uint_32>(layout.height), layout.bits,
               layout.palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.palette) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(layout.palette->size()));
  }
  png_set_compression_strategy(png, kCompressionStrategy);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilters);
  png_set_rows(png, info, const_cast<png_bytepp>(layout.rows.data()));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Image& image) {
  std::vector<std::uint8_t> file;
  if (image.width <= 0 || image.height <= 0) return file;
  const std::optional<IndexedImage> indexed = index_colours(image);
  PngLayout layout{.width = image.width,
                   .height = image.height,
                   .bits = indexed && indexed->palette.size() <= kSmallPalette ? 4 : 8,
                   .palette = indexed ? &indexed->palette : nullptr};
  const auto width = static_cast<std::size_t>(image.width);
  const std::size_t row_bytes = !indexed ? 3 * width : layout.bits == 4 ? (width + 1) / 2 : width;
  std::vector<std::uint8_t> rows;
  if (indexed) {
    rows = packed_rows(image, *indexed, layout.bits, row_bytes);
  } else {
    static_assert(sizeof(Rgb) == 3);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    rows.assign(bytes, bytes + image.pixels.size() * sizeof(Rgb));
  }
  layout.rows.resize(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < layout.rows.size(); ++y) layout.rows[y] = rows.data() + y * row_bytes;
  if (!encode_layout(layout, file)) file.clear();
  return file;
}

std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) return "empty image";
  const std::vector<std::uint8_t> file = encode_png(image);
  if (file.empty()) return "out of memory writing " + path.string();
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
