#include "pc/png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "pc/output_file.h"

namespace pc {
namespace {

constexpr std::size_t kMaxPalette = 256;
constexpr std::size_t kSmallPalette = 16;  // the most that 4 bits a pixel number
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

// The palette numbers of an RGB picture's colours, in the order they first
// appear; nothing when it shows more than 256. The colour of the last pixel
// is looked up once for its whole run.
std::optional<IndexedImage> index_colours(const Image& image) {
  IndexedImage indexed(image.width, image.height, {});
  std::vector<std::uint32_t> keys;
  std::uint32_t last_key = ~std::uint32_t{0};  // no colour: keys have 24 bits
  std::uint8_t last = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb c = image.pixels[i];
    const std::uint32_t key = static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
    if (key != last_key) {
      auto found = std::find(keys.begin(), keys.end(), key);
      if (found == keys.end()) {
        if (keys.size() == kMaxPalette) return std::nullopt;
        keys.push_back(key);
        indexed.palette.push_back(c);
        found = keys.end() - 1;
      }
      last_key = key;
      last = static_cast<std::uint8_t>(found - keys.begin());
    }
    indexed.pixels[i] = last;
  }
  return indexed;
}

// A picture's palette cut down to the colours its pixels show, each once:
// `renumber` takes a pixel's number to its number in `palette`.
struct UsedColours {
  std::vector<Rgb> palette;
  std::array<std::uint8_t, kMaxPalette> renumber{};
};

// Eight pixels at once, the left one in the low byte.
std::uint64_t eight_pixels(const std::uint8_t* pixels) {
  std::uint64_t eight = 0;
  std::memcpy(&eight, pixels, sizeof eight);
  return eight;
}

// Nothing when a pixel's number lies beyond the palette.
std::optional<UsedColours> used_colours(const IndexedImage& image) {
  std::array<bool, kMaxPalette> shown{};
  const std::uint8_t* pixels = image.pixels.data();
  const std::size_t count = image.pixels.size();
  // Eight pixels like the eight before add no colour: a screen is mostly runs.
  std::size_t i = 0;
  for (std::uint64_t before = 0; i + 8 <= count; i += 8) {
    const std::uint64_t eight = eight_pixels(pixels + i);
    if (i > 0 && eight == before) continue;
    before = eight;
    for (std::size_t k = 0; k < 8; ++k) shown[pixels[i + k]] = true;
  }
  for (; i < count; ++i) shown[pixels[i]] = true;
  if (std::find(shown.begin() + static_cast<std::ptrdiff_t>(image.palette.size()), shown.end(),
                true) != shown.end()) {
    return std::nullopt;
  }
  UsedColours used;
  for (std::size_t entry = 0; entry < image.palette.size(); ++entry) {
    if (!shown[entry]) continue;
    const Rgb colour = image.palette[entry];
    auto same = std::find(used.palette.begin(), used.palette.end(), colour);
    if (same == used.palette.end()) same = used.palette.insert(used.palette.end(), colour);
    used.renumber[entry] = static_cast<std::uint8_t>(same - used.palette.begin());
  }
  return used;
}

// Row y as the file stores it, with the pixels' numbers as `to` renumbers
// them: with `bits` 4, two pixels a byte, the left one in the high half.
void renumber_row(const IndexedImage& image, const UsedColours& used, int bits, int y,
                  std::uint8_t* out) {
  const auto width = static_cast<std::size_t>(image.width);
  const std::array<std::uint8_t, kMaxPalette> to = used.renumber;  // a copy no store can alias
  const std::uint8_t* in = image.row(y);
  if (bits == 8) {
    for (std::size_t x = 0; x < width; ++x) out[x] = to[in[x]];
    return;
  }
  // Eight pixels like the eight before make the same four bytes.
  std::size_t x = 0;
  std::uint64_t before = 0;
  std::array<std::uint8_t, 4> packed{};
  for (; x + 8 <= width; x += 8, out += 4) {
    const std::uint64_t eight = eight_pixels(in + x);
    if (x == 0 || eight != before) {
      before = eight;
      for (std::size_t k = 0; k < 4; ++k) {
        packed[k] = static_cast<std::uint8_t>(to[in[x + 2 * k]] << 4 | to[in[x + 2 * k + 1]]);
      }
    }
    std::memcpy(out, packed.data(), packed.size());
  }
  for (; x + 1 < width; x += 2) *out++ = static_cast<std::uint8_t>(to[in[x]] << 4 | to[in[x + 1]]);
  if (width % 2) *out = static_cast<std::uint8_t>(to[in[width - 1]] << 4);
}

// Row y of a picture whose palette has at most 16 colours (every screen's)
// at 4 bits a pixel with its own numbers, so with its palette as the file's:
// no pass to find the colours shown and no renumbering, a loop the compiler
// makes wide. Returns the highest number in the row.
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

// What goes into the file, laid out as it stores it.
struct PngLayout {
  int width = 0;
  int height = 0;
  int bits = 8;
  const std::vector<Rgb>* palette = nullptr;  // null: RGB
  std::size_t row_bytes = 0;
};

// Runs libpng over the layout, handing it the rows one at a time as
// `row(y, buffer)` gives them: the row as the file stores it, packed into
// `buffer` (row_bytes long) or where it lies in the picture. Packed row by
// row, a picture takes no copy of its own in the file's layout. False when
// libpng fails. It reports errors by longjmp, so this frame holds nothing
// that a jump could skip or clobber.
template <class Rows>
bool encode_layout(const PngLayout& layout, const Rows& row, std::uint8_t* buffer,
                   std::vector<std::uint8_t>& file) {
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
  png_set_compression_level(png, kCompressionLevel);
  png_set_compression_window_bits(png, kWindowBits);
  png_set_compression_mem_level(png, kMemoryLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilters);
  // The palette numbers are checked against the palette here: libpng need
  // not look at every pixel again.
  if (layout.palette) png_set_check_for_invalid_index(png, 0);
  png_write_info(png, info);
  for (int y = 0; y < layout.height; ++y) png_write_row(png, const_cast<png_bytep>(row(y, buffer)));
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
  const auto width = static_cast<std::size_t>(image.width);
  PngLayout layout{.width = image.width, .height = image.height, .bits = 4};
  layout.row_bytes = (width + 1) / 2;
  if (image.palette.size() <= kSmallPalette) {
    layout.palette = &image.palette;
    std::vector<std::uint8_t> buffer(layout.row_bytes);
    std::uint8_t highest = 0;
    const auto row = [&](int y, std::uint8_t* out) {
      highest = std::max(highest, nibble_row(image, y, out));
      return out;
    };
    if (!encode_layout(layout, row, buffer.data(), file) || highest >= image.palette.size()) {
      file.clear();
    }
    return file;
  }
  const std::optional<UsedColours> shown = used_colours(image);
  if (!shown) return file;
  layout.palette = &shown->palette;
  if (shown->palette.size() > kSmallPalette) {
    layout.bits = 8;
    layout.row_bytes = width;
  }
  std::vector<std::uint8_t> buffer(layout.row_bytes);
  const auto row = [&](int y, std::uint8_t* out) {
    renumber_row(image, *shown, layout.bits, y, out);
    return out;
  };
  if (!encode_layout(layout, row, buffer.data(), file)) file.clear();
  return file;
}

std::vector<std::uint8_t> encode_png(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  if (const auto indexed = index_colours(image)) return encode_png(*indexed);
  std::vector<std::uint8_t> file;
  static_assert(sizeof(Rgb) == 3);
  const auto width = static_cast<std::size_t>(image.width);
  const PngLayout layout{
      .width = image.width, .height = image.height, .bits = 8, .row_bytes = 3 * width};
  const auto row = [&](int y, std::uint8_t*) {
    return reinterpret_cast<const std::uint8_t*>(image.pixels.data() +
                                                 static_cast<std::size_t>(y) * width);
  };
  if (!encode_layout(layout, row, nullptr, file)) file.clear();
  return file;
}

namespace {

template <class Picture>
std::optional<std::string> write_picture(const Picture& picture, const std::filesystem::path& path) {
  if (picture.width <= 0 || picture.height <= 0) return "empty image";
  const std::vector<std::uint8_t> file = encode_png(picture);
  if (file.empty()) return "cannot encode " + path.string();
  return write_output_file(path, file);
}

}  // namespace

std::optional<std::string> write_png(const IndexedImage& image, const std::filesystem::path& path) {
  return write_picture(image, path);
}

std::optional<std::string> write_png(const Image& image, const std::filesystem::path& path) {
  return write_picture(image, path);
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
