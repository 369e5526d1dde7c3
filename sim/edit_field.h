#pragma once
// Edit fields of the parameter screen: the value's text is shown and changed
// key by key until Enter brings a text that converts to a value within the
// field's limits; anything else starts the field over from its value.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

class KeyInput;
class TextConsole;

// The typing rules of a field, apart from the screen.
class FieldText {
 public:
  static constexpr std::size_t kLongest = 255;
  enum class Key { ignored, changed, enter };

  // `width` limits the digits; "." (where allowed) and "-" go in at any length.
  FieldText(std::string text, std::size_t width, bool allow_point)
      : text_(std::move(text)), width_(width), allow_point_(allow_point) {}

  Key press(std::uint8_t ch);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::size_t width_;
  bool allow_point_;
};

// The field widths: the largest value as text (a real with width 4 and 2
// decimals, an integer right-aligned in 4).
std::size_t RealFieldWidth(double max);
std::size_t IntFieldWidth(std::int32_t max);

// At (column, row) of the current text window.
double EditReal(TextConsole& console, KeyInput& keys, double value, double min, double max,
                int column, int row);
std::int32_t EditInt(TextConsole& console, KeyInput& keys, std::int32_t value, std::int32_t min,
                     std::int32_t max, int column, int row);

}  // namespace sim
