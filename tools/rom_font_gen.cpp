// Placeholder generator: blank glyph tables until the converter lands.
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: rom_font_gen 8x8.psf.gz 8x14.psf.gz 8x16.psf.gz out.cpp\n");
    return 2;
  }
  std::ofstream out(argv[4]);
  out << "#include \"pc/rom_fonts.h\"\n#include <array>\nnamespace pc {\nnamespace {\n"
         "constexpr std::array<std::uint8_t, 256 * 8> k8{};\n"
         "constexpr std::array<std::uint8_t, 256 * 14> k14{};\n"
         "constexpr std::array<std::uint8_t, 256 * 16> k16{};\n}\n"
         "std::span<const std::uint8_t, 256 * 8> rom_font_8x8() { return k8; }\n"
         "std::span<const std::uint8_t, 256 * 14> rom_font_8x14() { return k14; }\n"
         "std::span<const std::uint8_t, 256 * 16> rom_font_8x16() { return k16; }\n}\n";
  return out ? 0 : 1;
}
