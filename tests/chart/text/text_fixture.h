#pragma once
// A fresh virtual PC with a chosen adapter, a DOS directory of the test's own
// that holds the font files it writes or copies, and a chart engine; with
// helpers for synthetic font files and the decoded screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "pc/video/display_colours.h"
#include "tests/test_folder.h"

namespace chart::testing {

// A font file of the test's own making. bytes() lays it out as header,
// index table, advance widths (scalable only) and glyph data, with the
// header's offsets and sizes pointing at them unless overridden.
struct FontFile {
  std::uint16_t kind_word = 0;
  std::uint16_t first = 32;
  std::uint16_t last = 32;
  std::uint16_t ascent = 6;
  std::uint16_t descent = 2;
  std::uint16_t cell_width = 8;
  std::uint16_t underline = 1;
  std::uint16_t glyph_height = 8;
  std::uint16_t strip_bytes = 1;  // bitmap: strip bytes per row
  std::vector<std::uint16_t> index;   // last - first + 2 entries
  std::vector<std::uint16_t> widths;  // scalable: advance widths
  std::vector<std::uint8_t> data;     // strip rows, or stroke words as bytes
  // Overrides (when set) of what the header claims.
  std::optional<std::uint32_t> index_offset, second_offset, data_offset;
  std::optional<std::uint16_t> word_50h;
  // Bytes cut off the end of the file.
  std::size_t truncate = 0;

  static void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  static void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    put16(out, at, static_cast<std::uint16_t>(v));
    put16(out, at + 2, static_cast<std::uint16_t>(v >> 16));
  }
  bool scalable() const { return kind_word == 0xF060; }

  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> out(84, 0);
    const std::uint32_t index_at = 84;
    const std::uint32_t second_at = index_at + static_cast<std::uint32_t>(index.size() * 2);
    const std::uint32_t data_at = second_at + static_cast<std::uint32_t>(widths.size() * 2);
    put16(out, 0x00, kind_word);
    put16(out, 0x24, first);
    put16(out, 0x26, last);
    put16(out, 0x2A, ascent);
    put16(out, 0x2E, descent);
    put16(out, 0x34, cell_width);
    put16(out, 0x3C, underline);
    put32(out, 0x44, second_offset.value_or(scalable() ? second_at : 0));
    put32(out, 0x48, index_offset.value_or(index_at));
    put32(out, 0x4C, data_offset.value_or(data_at));
    put16(out, 0x50, word_50h.value_or(scalable() ? static_cast<std::uint16_t>(data.size()) : strip_bytes));
    put16(out, 0x52, glyph_height);
    for (std::uint16_t v : index) out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    for (std::uint16_t v : widths) out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    out.insert(out.end(), data.begin(), data.end());
    out.resize(out.size() - std::min(truncate, out.size()));
    return out;
  }
};

// A bitmap font of `glyphs` (one strip row string per glyph row, '#' set),
// characters from `first` on, all glyphs in one strip of `height` rows.
FontFile bitmap_font(std::uint16_t first, const std::vector<std::vector<std::string>>& glyphs);

// A stroke word: x, y on the 128-grid, draw and keep-pen bits.
constexpr std::uint16_t stroke(int x, int y, bool draw, bool keep_pen = false) {
  return static_cast<std::uint16_t>((draw ? 0x8000 : 0) | (keep_pen ? 0x4000 : 0) | (x << 7) | y);
}

// The directory the real bitmap font files are kept in.
inline std::filesystem::path font_fixture_dir() {
  return std::filesystem::path(LABSUITE_SOURCE_DIR) / "tests/fixtures/fonts";
}

struct TextRig {
  explicit TextRig(pc::Adapter adapter = pc::Adapter::vga)
      : machine(pc::MachineConfig{.adapter = adapter, .dos_directory = dos_directory.path()}),
        engine(machine, runtime) {}

  host::Frame call(std::string_view name, std::vector<host::Argument> args = {}) {
    return engine.call(name, std::move(args));
  }
  std::optional<std::int32_t> call_int(std::string_view name, std::vector<host::Argument> args = {}) {
    const host::Frame frame = call(name, std::move(args));
    if (const auto* value = std::get_if<std::int32_t>(&frame.result)) return *value;
    return std::nullopt;
  }
  // Writes a font file into the DOS directory.
  void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(machine.config().dos_directory / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void write_font(const std::string& name, const FontFile& font) { write_file(name, font.bytes()); }
  // Copies one of the real font files into the DOS directory.
  void copy_fixture(const std::string& name) {
    std::filesystem::copy_file(font_fixture_dir() / name, machine.config().dos_directory / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::int32_t font_open(const std::string& name) { return call_int("FONT_OPEN", {host::Value::character(name)}).value_or(-99); }
  // The last error as (code, class), cleared.
  std::pair<int, int> take_error() {
    const std::pair<int, int> error{engine.errors.last_code, engine.errors.last_class};
    engine.errors.last_code = 0;
    engine.errors.last_class = 0;
    return error;
  }
  // Switches to a graphics mode class as PLOT does.
  void graphics(std::int16_t mode_class) {
    ASSERT_EQ(set_mode_class(engine, mode_class), 1);
    apply_palette(engine);
  }
  // Switches through text mode back to a graphics mode, which clears the screen.
  void fresh_graphics(std::int16_t mode_class) {
    set_mode_class(engine, mode_class::kText);
    graphics(mode_class);
  }
  pc::Image screen() const { return pc::render_screen(machine); }
  // Interrupt vector 1Fh back to 0000h:0000h, as on a machine whose start-up
  // loaded no table of characters 128..255 (before the first text).
  void clear_graphics_characters_vector() {
    machine.write16(0, 0x1F * 4, 0);
    machine.write16(0, 0x1F * 4 + 2, 0);
  }

  const labtest::TestFolder dos_directory;  // first: the machine is built on it
  pc::Machine machine;
  host::Runtime runtime;
  Engine engine;
};

inline host::Value num(double v) { return host::Value::numeric(v); }
inline host::Value str(std::string s) { return host::Value::character(std::move(s)); }
inline host::Argument ref(double v) { return host::Argument::reference(host::Value::numeric(v)); }

inline bool lit(const pc::Image& image, int x, int y) { return !(image.at(x, y) == pc::Rgb{}); }

// The lit pixels of a screen rectangle as rows of '#' and '.'.
std::vector<std::string> picture(const pc::Image& image, int x, int y, int width, int height);
// The bounding box (left, top, right, bottom) of every lit pixel; all -1 when none.
std::array<int, 4> lit_bounds(const pc::Image& image);

}  // namespace chart::testing
