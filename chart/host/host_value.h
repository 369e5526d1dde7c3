#pragma once
// Values of the host script runtime: what a script passes to an engine
// function and what the engine hands back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace chart::host {

// Type bits of an argument, as host_param_info reports them.
inline constexpr std::uint16_t kTypeCharacter = 1;
inline constexpr std::uint16_t kTypeNumeric = 2;
inline constexpr std::uint16_t kTypeLogical = 4;
inline constexpr std::uint16_t kTypeDate = 8;
inline constexpr std::uint16_t kTypeByReference = 32;
inline constexpr std::uint16_t kTypeArray = 512;

struct Nil {
  bool operator==(const Nil&) const = default;
};

// A date as the runtime hands it to the engine: eight digits, year, month and
// day, or eight blanks for the empty date.
struct Date {
  std::array<char, 8> digits{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

  static Date empty() { return {}; }
  bool is_empty() const { return digits[0] == ' '; }
  std::string_view text() const { return {digits.data(), digits.size()}; }
  bool operator==(const Date&) const = default;
};

// Reads a date text: "YYYYMMDD" naming a day of the calendar (years 0001 to
// 9999), or "" or eight blanks for the empty date. Nothing when malformed.
std::optional<Date> parse_date_text(std::string_view text);

class Value;
using Array = std::vector<Value>;

// NIL, character (code page 866 bytes), numeric, logical, date or array.
class Value {
 public:
  using Storage = std::variant<Nil, std::string, double, bool, Date, Array>;

  Value() = default;
  static Value nil() { return {}; }
  static Value character(std::string text) {
    return Value(std::in_place_type<std::string>, std::move(text));
  }
  static Value numeric(double number) { return Value(std::in_place_type<double>, number); }
  static Value logical(bool flag) { return Value(std::in_place_type<bool>, flag); }
  static Value date(Date day) { return Value(std::in_place_type<Date>, day); }
  static Value array(Array elements) {
    return Value(std::in_place_type<Array>, std::move(elements));
  }

  // Makes this value numeric, in place.
  void set_numeric(double number) { data_.emplace<double>(number); }

  // The type bits of this value (0 for NIL), without the by-reference bit.
  std::uint16_t type_bits() const;

  bool is_nil() const { return std::holds_alternative<Nil>(data_); }
  const std::string* as_character() const { return std::get_if<std::string>(&data_); }
  const double* as_numeric() const { return std::get_if<double>(&data_); }
  const bool* as_logical() const { return std::get_if<bool>(&data_); }
  const Date* as_date() const { return std::get_if<Date>(&data_); }
  const Array* as_array() const { return std::get_if<Array>(&data_); }

  const Storage& storage() const { return data_; }
  bool operator==(const Value&) const = default;

 private:
  template <class T, class From>
  Value(std::in_place_type_t<T> type, From&& from) : data_(type, std::forward<From>(from)) {}
  Storage data_;
};

// One argument of a call: its value and whether the script passed it by
// reference (then the engine may store an integer into it).
struct Argument {
  Value value;
  bool by_reference = false;
  // The integer the engine stored into a by-reference argument, if it did.
  std::optional<std::int32_t> stored;

  Argument() = default;
  Argument(Value v) : value(std::move(v)) {}  // NOLINT: arguments are values
  static Argument reference(Value v) {
    Argument arg(std::move(v));
    arg.by_reference = true;
    return arg;
  }
};

// What a call hands back: nothing (NIL to the script), an integer, a double
// or a character value.
using Result = std::variant<std::monostate, std::int32_t, double, std::string>;

}  // namespace chart::host
