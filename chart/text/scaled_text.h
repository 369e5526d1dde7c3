#pragma once
// Scaled and turned text in a scalable (stroke) font. Each glyph is a short
// program of pen moves and lines on a 128 x 128 grid, in stroke words:
//
//   bits 0-6   y, downward from the top of the glyph cell
//   bits 7-13  x, rightward from the glyph's origin
//   bit 14     keep pen: the point does not become the current point
//   bit 15     draw: a line from the current point to this point
//
// The strokes of character c are the words index[c - first] up to, not
// including, index[c - first + 1] of the glyph data. The size follows from
// the font's x and y multipliers (percent) and the world window; the angle,
// in tenths of a degree, turns the text about its position, 900 a quarter
// turn counter-clockwise so that it reads upward.

#include <cstdint>
#include <string_view>

namespace chart {

class Engine;

// The stroke word's fields.
namespace stroke_bits {
inline constexpr std::uint16_t kYMask = 0x007F;
inline constexpr int kXShift = 7;
inline constexpr std::uint16_t kKeepPen = 0x4000;
inline constexpr std::uint16_t kDraw = 0x8000;
}  // namespace stroke_bits

// Radians per tenth of a degree in the turning of text.
inline constexpr double kTextTurnRadiansPerTenth = 0.001745329;

// Pixels per unit of the current scalable font and the mode.
struct StrokeScale {
  double x = 0.0;       // W / world width x x multiplier / 1000
  double y = 0.0;       // (H - 1) / world height x y multiplier / 1000
  double aspect = 1.0;  // ((H - 1) / world height) / ((W - 1) / world width)
};
StrokeScale stroke_scale(Engine& engine);

// The x scale of the current font (pixels per x unit).
double x_pixel_scale(Engine& engine);

// cos and sin of the turning angle (3600 - angle) tenths of a degree.
struct Turn {
  double cos = 1.0;
  double sin = 0.0;
};
Turn turn_angle(std::int16_t angle);

struct TurnedPoint {
  double x = 0.0;
  double y = 0.0;
};
// (x, y) turned about (cx, cy): (cx + dx cos - dy sin, cy + (dx sin + dy cos) x aspect).
TurnedPoint turn_point(const Turn& turn, double aspect, double x, double y, double cx, double cy);

// The width of the text in the current font: the sum of (advance +
// spacing) x the x scale over its characters in the font, rounded half away
// from zero.
std::int16_t scaled_text_width(Engine& engine, std::string_view text);

// Draws or measures (by TextState's draw flag) the text up to its zero byte
// in the current scalable font at the text position, by the justification
// and the font's vertical alignment; ignores the direction and the
// background. Sets extent x and the (unturned) text box; after drawing the
// text position moves to the end of the text along x. Returns 1.
int render_scaled_text(Engine& engine, std::string_view text);

}  // namespace chart
