/*
 * Turns the three glyph tables into the text of a C++ source file and puts it at the output path.
 * The text is built in memory, written to a temporary file beside the target and renamed over it
 * only after a successful close, so a failed write leaves an earlier output as it was. File errors
 * are thrown as FontError.
 */
#include "tools/rom_font_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/font_error.h"

namespace font_gen {
namespace {

// Indexed by size like kRomFontHeights, so the two must keep the same order: entry 1 goes with
// height 14.
constexpr const char* kFunctionNames[] = {"rom_font_8x8", "rom_font_8x14", "rom_font_8x16"};

void write_table(std::ostream& out, std::size_t size, const std::vector<std::uint8_t>& glyphs) {
  const int height = kRomFontHeights[size];
  out << "constexpr std::array<std::uint8_t, 256 * " << height << "> kGlyphs8x" << height
      << " = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "    ";
    for (int row = 0; row < height; ++row) {
      char byte[8];
      // glyphs must hold 256 * height bytes, one code's rows after another's: in the 8x14 table,
      // row 3 of code 41h is byte 65 * 14 + 3 = 913.
      std::snprintf(byte, sizeof byte, "0x%02X,",
                    glyphs[static_cast<std::size_t>(code * height + row)]);
      out << byte;
    }
    char comment[16];
    std::snprintf(comment, sizeof comment, "  // %02Xh\n", code);
    out << comment;
  }
  out << "};\n\n";
}

std::string source_text(const RomFontTables& tables) {
  std::ostringstream out;
  out << "// Generated at build time by tools/rom_font_gen from the console fonts.\n"
         "#include \"pc/bios/rom_fonts.h\"\n\n#include <array>\n\nnamespace pc {\nnamespace {\n\n";
  for (std::size_t size = 0; size < tables.glyphs.size(); ++size) {
    write_table(out, size, tables.glyphs[size]);
  }
  out << "}  // namespace\n\n";
  for (std::size_t size = 0; size < tables.glyphs.size(); ++size) {
    const int height = kRomFontHeights[size];
    out << "std::span<const std::uint8_t, 256 * " << height << "> " << kFunctionNames[size]
        << "() { return kGlyphs8x" << height << "; }\n";
  }
  out << "\n}  // namespace pc\n";
  return out.str();
}

}  // namespace

void write_rom_font_source(const std::string& path, const RomFontTables& tables) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FontError(temporary, std::string("cannot create: ") + std::strerror(errno));
    out << source_text(tables);
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails only now, as on a full disk.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw FontError(temporary, "write failed");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    throw FontError(path, "cannot replace: " + error.message());
  }
}

}  // namespace font_gen
