#include "pc/png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "pc/output_file.h"

namespace pc {
namespace {

constexpr std::size_t kMaxPalette = 256;
// Screens are runs of one colour and rows like the row above: run-length
// matching over rows filtered by "none" or "up" gives smaller files than
// zlib's default search, in a quarter of its time.
constexpr int kCompressionStrategy = Z_RLE;
constexpr int kRowFilters = PNG_FILTER_NONE | PNG_FILTER_UP;

// Palette indices by colour, for pictures that show few colours in long
// runs: the colour of the last pixel is looked up once for its whole run.
class PaletteBuilder {
 public:
  explicit PaletteBuilder(std::size_t limit) : limit_(limit) {}

  // The index of a pixel's colour; false when the palette is full without it.
  bool index_of(Rgb colour, std::uint8_t& index) {
    const std::uint32_t key = key_of(colour);
    if (key != last_key_ && !look_up(key, colour)) return false;
    index = last_index_;
    return true;
  }
  const std::vector<Rgb>& colours() const { return colours_; }

 private:
  static std::uint32_t key_of(Rgb c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
  }
  // A colour other than the last one: found in the palette, or added to it.
  // Kept out of line, so that index_of, taken for every pixel, stays small
  // enough to inline.
  [[gnu::noinline]] bool look_up(std::uint32_t key, Rgb colour) {
    auto found = std::find(keys_.begin(), keys_.end(), key);
    if (found == keys_.end()) {
      if (keys_.size() == limit_) return false;
      keys_.push_back(key);
      colours_.push_back(colour);
      found = keys_.end() - 1;
    }
    last_key_ = key;
    last_index_ = static_cast<std::uint8_t>(found - keys_.begin());
    return true;
  }

  std::size_t limit_;
  std::vector<std::uint32_t> keys_;
  std::vector<Rgb> colours_;
  std::uint32_t last_key_ = ~std::uint32_t{0};  // no colour: keys have 24 bits
  std::uint8_t last_index_ = 0;
};

// The rows as the file stores them, and the palette of the colours the
// picture shows in the order they first appear: with `bits` 4, two pixels a
// byte, the left one in the high half. False when the picture shows more
// colours than `bits` can number.
bool pack_indexed(const Image& image, int bits, std::size_t row_bytes, std::vector<Rgb>& palette,
                  std::vector<std::uint8_t>& rows) {
  PaletteBuilder colours(std::size_t{1} << bits);
  rows.resize(row_bytes * static_cast<std::size_t>(image.height));
  const auto width = static_cast<std::size_t>(image.width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    const Rgb* in = image.pixels.data() + y * width;
    std::uint8_t* out = rows.data() + y * row_bytes;
    std::uint8_t left = 0;
    std::uint8_t right = 0;
    if (bits == 8) {
      for (std::size_t x = 0; x < width; ++x) {
        if (!colours.index_of(in[x], out[x])) return false;
      }
      continue;
    }
    for (std::size_t x = 0; x + 1 < width; x += 2) {
      if (!colours.index_of(in[x], left) || !colours.index_of(in[x + 1], right)) return false;
      *out++ = static_cast<std::uint8_t>(left << 4 | right);
    }
    if (width % 2) {
      if (!colours.index_of(in[width - 1], left)) return false;
      *out = static_cast<std::uint8_t>(left << 4);
    }
  }
  palette = colours.colours();
  return true;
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
  const auto width = static_cast<std::size_t>(image.width);
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> rows;
  PngLayout layout{.width = image.width, .height = image.height, .bits = 4, .palette = &palette};
  std::size_t row_bytes = (width + 1) / 2;
  if (!pack_indexed(image, 4, row_bytes, palette, rows)) {
    layout.bits = 8;
    row_bytes = width;
    if (!pack_indexed(image, 8, row_bytes, palette, rows)) {
      layout.palette = nullptr;
      row_bytes = 3 * width;
      static_assert(sizeof(Rgb) == 3);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
      rows.assign(bytes, bytes + image.pixels.size() * sizeof(Rgb));
    }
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
