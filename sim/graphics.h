#pragma once
// The simulators' graphics: detection and mode switch, lines, outlines, solid
// bars, pixels and 8x8 text, drawn straight into the adapter's video memory.
// Colours are numbers of the 16-colour palette; on two-colour screens every
// colour but black draws white, and bars in a dark colour fill black, so that
// texts on them stay readable.

#include <cstdint>
#include <memory>
#include <string_view>

#include "sim/graphics_adapter.h"

namespace pc {
class Machine;
}

namespace sim {

class Raster;

inline constexpr int kWhite = 15;

class Graphics {
 public:
  explicit Graphics(pc::Machine& machine);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Detects the adapter and switches to its graphics mode: a black screen and
  // the drawing colour white. False, and still in text mode, when the adapter
  // has no graphics.
  bool open();
  // Back to the text mode that was on before open(); nothing when not open.
  void close();
  bool is_open() const { return raster_ != nullptr; }

  int max_x() const { return width_ - 1; }
  int max_y() const { return height_ - 1; }

  void set_colour(int colour) { colour_ = colour & 0x0F; }
  int colour() const { return colour_; }
  void set_fill_colour(int colour) { fill_colour_ = colour & 0x0F; }

  // Shapes take device pixels; whatever lies off the screen is clipped away.
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2);  // outline in the drawing colour
  void bar(int x1, int y1, int x2, int y2);        // filled, no outline
  void put_pixel(int x, int y, int colour);
  // Code page 866 text in the 8x8 font, (x, y) the top left of the first
  // glyph; only the glyphs' own pixels are drawn.
  void text(int x, int y, std::string_view cp866);

 private:
  std::uint8_t device_colour(int colour, bool fill) const;
  // A run of pixels on one row, both ends inside the screen.
  void span(int x1, int x2, int y, std::uint8_t colour);
  void pixel(int x, int y, std::uint8_t colour);
  void clipped_line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  bool enter_mode();

  pc::Machine& machine_;
  std::unique_ptr<Raster> raster_;
  GraphicsKind kind_ = GraphicsKind::none;
  std::uint8_t text_mode_ = 3;
  int width_ = 0;
  int height_ = 0;
  int colour_ = kWhite;
  int fill_colour_ = kWhite;
};

}  // namespace sim
