#pragma once
// Writes the C++ source that defines pc/bios/rom_fonts.h from the built tables.

#include <string>

#include "tools/rom_font_builder.h"

namespace font_gen {

// Writes beside path first and renames, so a failed run leaves no partial
// source that a later build could take as up to date. Throws FontError.
void write_rom_font_source(const std::string& path, const RomFontTables& tables);

}  // namespace font_gen
