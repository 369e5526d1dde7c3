/*
 * Lets a user edit a number in place on the text screen. EditReal and EditInt turn the value into
 * text, type_text shows it and feeds keys to a FieldText until Enter, and the result is parsed and
 * checked against the limits. A rejected text is dropped and editing starts again from the
 * original value.
 */
#include "sim/edit_field.h"

#include "sim/key_input.h"
#include "sim/number_text.h"
#include "sim/text_console.h"

namespace sim {
namespace {

// Padding would count against the width: 7 formatted in 5 columns fills a 4-wide field, leaving no
// room for a digit.
std::string without_leading_blanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Blanks the field's width, then writes the text; the cursor stays behind it.
void show(TextConsole& console, int column, int row, std::size_t width, const std::string& text) {
  console.go_to(column, row);
  console.write(std::string(width, ' '));
  console.go_to(column, row);
  console.write_cp866(text);
}

// Runs the field on `start` until Enter, and returns the typed text.
std::string type_text(TextConsole& console, KeyInput& keys, const std::string& start,
                      std::size_t width, bool allow_point, int column, int row) {
  FieldText field(start, width, allow_point);
  for (;;) {
    show(console, column, row, width, field.text());
    FieldText::Key outcome;
    // Ignored keys are swallowed here, without a redraw.
    do {
      outcome = field.press(keys.ReadKey());
    } while (outcome == FieldText::Key::ignored);
    if (outcome == FieldText::Key::enter) return field.text();
  }
}

}  // namespace

FieldText::Key FieldText::press(std::uint8_t ch) {
  if (ch == kEnterKey) return Key::enter;
  if (ch == kBackspaceKey) {
    if (!text_.empty()) text_.pop_back();
    return Key::changed;
  }
  const bool digit = ch >= '0' && ch <= '9';
  if (digit) {
    // The width counts all characters, not just digits, so "5.00" is full at width 4. A refused
    // digit still reports `changed`.
    if (text_.size() < width_) text_ += static_cast<char>(ch);
    return Key::changed;
  }
  // Position and repetition are not checked here; whether the text is a number is decided after
  // Enter.
  if (ch == '-' || (ch == '.' && allow_point_)) {
    if (text_.size() < kLongest) text_ += static_cast<char>(ch);
    return Key::changed;
  }
  return Key::ignored;
}

// For a maximum of 100 the text is "100.00", giving a width of 6.
std::size_t RealFieldWidth(double max) {
  return FormatFixed(max, 4, 2).size();
}
std::size_t IntFieldWidth(std::int32_t max) {
  return FormatInt(max, 4).size();
}

double EditReal(TextConsole& console, KeyInput& keys, double value, double min, double max,
                int column, int row) {
  const std::size_t width = RealFieldWidth(max);
  const std::string start = without_leading_blanks(FormatReal(value));
  for (;;) {
    const auto typed = ParseReal(type_text(console, keys, start, width, true, column, row));
    // Both limits are themselves allowed values.
    if (typed && *typed >= min && *typed <= max) return *typed;
  }
}

std::int32_t EditInt(TextConsole& console, KeyInput& keys, std::int32_t value, std::int32_t min,
                     std::int32_t max, int column, int row) {
  const std::size_t width = IntFieldWidth(max);
  const std::string start = without_leading_blanks(FormatInt(value, 5));
  for (;;) {
    const auto typed = ParseInt(type_text(console, keys, start, width, false, column, row));
    if (typed && *typed >= min && *typed <= max) return *typed;
  }
}

}  // namespace sim
