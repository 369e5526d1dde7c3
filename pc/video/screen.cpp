/*
 * Turns what a machine's displays hold into pictures, cells, UTF-8 lines and snapshot files. The
 * machine's video system does the decoding, and the other forms are built on its results. Saving
 * takes a picture and rows decoded beforehand, so it does not touch the machine.
 */
#include "pc/video/screen.h"

#include "pc/cp866.h"
#include "pc/files/output_file.h"
#include "pc/files/png.h"
#include "pc/machine/machine.h"
#include "pc/video/video_system.h"

namespace pc {

IndexedImage decode_screen(const Machine& machine, Screen screen) {
  return machine.video().render(screen);
}

Image render_screen(const Machine& machine, Screen screen) { return decode_screen(machine, screen).to_rgb(); }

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
      // A line can hold more bytes than there are columns, since characters beyond ASCII take
      // several bytes in UTF-8.
      append_utf8(line, cp866_to_unicode(cells->character(column, row)));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> save_snapshot(const IndexedImage& image, const std::vector<std::string>& text,
                                         const std::filesystem::path& folder,
                                         const std::string& name) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot create the snapshot folder " + folder.string() + ": " + error.message();
  if (auto failure = write_png(image, folder / (name + ".png"))) return failure;
  if (text.empty()) return std::nullopt;
  std::string lines;
  for (const auto& line : text) lines.append(line).push_back('\n');
  // The PNG has been written by now, so a failure here leaves the picture on disk without its
  // text.
  return write_output_file(folder / (name + ".txt"), lines);
}

}  // namespace pc
