// Build-time converter: the console fonts' glyphs as the virtual PC's ROM
// tables in code page 866.
//
//   rom_font_gen [--verbose] 8x8.psf.gz 8x14.psf.gz 8x16.psf.gz out.cpp
//
// Characters no font has are drawn by a stand-in, with a warning; --verbose
// also lists the glyphs taken from another size.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "pc/cp866.h"
#include "tools/font_error.h"
#include "tools/psf_font.h"
#include "tools/rom_font_builder.h"
#include "tools/rom_font_source.h"

namespace {

void print_derived(const font_gen::BuildReport& report) {
  for (const auto& glyph : report.derived) {
    std::string ch;
    pc::append_utf8(ch, glyph.ch);
    std::fprintf(stderr, "rom_font_gen: note: 8x%d glyph %02Xh %s taken from 8x%d\n", glyph.height,
                 glyph.code, ch.c_str(), glyph.from_height);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool verbose = false;
  if (!args.empty() && args.front() == "--verbose") {
    verbose = true;
    args.erase(args.begin());
  }
  if (args.size() != 4) {
    std::fprintf(stderr,
                 "usage: rom_font_gen [--verbose] 8x8.psf.gz 8x14.psf.gz 8x16.psf.gz out.cpp\n");
    return 2;
  }
  try {
    const font_gen::PsfFont font8 = font_gen::load_psf_font(args[0], 8);
    const font_gen::PsfFont font14 = font_gen::load_psf_font(args[1], 14);
    const font_gen::PsfFont font16 = font_gen::load_psf_font(args[2], 16);
    font_gen::BuildReport report;
    const auto tables = font_gen::build_rom_font_tables({&font8, &font14, &font16}, report);
    for (const std::string& warning : report.warnings) {
      std::fprintf(stderr, "rom_font_gen: warning: %s\n", warning.c_str());
    }
    if (verbose) print_derived(report);
    font_gen::write_rom_font_source(args[3], tables);
  } catch (const font_gen::FontError& error) {
    std::fprintf(stderr, "rom_font_gen: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rom_font_gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
