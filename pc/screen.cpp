/*
 * Presents the machine's display as a picture, as cells or as UTF-8 lines, and saves it to disk.
 * The lines are built from the cells, and a snapshot combines them with the picture; a graphics
 * mode has no cells and therefore yields no lines.
 */
#include "pc/screen.h"

#include <fstream>

#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/png.h"
#include "pc/video_system.h"

namespace pc {

Image render_screen(const Machine& machine, Screen screen) { return machine.video().render(screen); }

std::optional<TextScreen> text_cells(const Machine& machine, Screen screen) {
  return machine.video().text(screen);
}

std::vector<std::string> text_screen(const Machine& machine, Screen screen) {
  std::vector<std::string> lines;
  const auto cells = text_cells(machine, screen);
  if (!cells) return lines;
  for (int row = 0; row < cells->rows; ++row) {
    std::string line;
    for (int column = 0; column < cells->columns; ++column) {
      // One character may take several UTF-8 bytes, so a line can be longer in bytes than in
      // columns.
      append_utf8(line, cp866_to_unicode(cells->character(column, row)));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> save_snapshot(const Machine& machine, const std::filesystem::path& folder,
                                         const std::string& name) {
  std::error_code error;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot create the snapshot folder " + folder.string() + ": " + error.message();
  if (auto failure = write_png(render_screen(machine), folder / (name + ".png"))) return failure;
  const auto lines = text_screen(machine);
  if (lines.empty()) return std::nullopt;
  std::ofstream text(folder / (name + ".txt"), std::ios::binary);
  for (const auto& line : lines) text << line << '\n';
  // Stream failure is sticky, so this one test also catches a failed open.
  if (!text) return "cannot write " + (folder / (name + ".txt")).string();
  return std::nullopt;
}

}  // namespace pc
