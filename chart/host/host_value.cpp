/*
 * Parses date texts, checking them against the calendar, and maps the type held by a Value to its
 * type bits.
 */
#include "chart/host/host_value.h"

namespace chart::host {
namespace {

bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table. February has 28 days in 1900 and 29 in
// 2000.
int days_in_month(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<Date> parse_date_text(std::string_view text) {
  if (text.empty() || text == "        ") return Date::empty();
  if (text.size() != 8) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Reads count digits starting at from: "20240229" gives 2024, 2 and 29. The checks above
  // guarantee eight digits.
  auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4);
  const int month = number(4, 2);
  const int day = number(6, 2);
  // The month range is tested before days_in_month is called, which relies on it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) {
    return std::nullopt;
  }
  Date date;
  for (std::size_t i = 0; i < 8; ++i) date.digits[i] = text[i];
  return date;
}

std::uint16_t Value::type_bits() const {
  // One overload for each alternative of Storage; std::visit does not compile if a new alternative
  // matches none.
  struct Bits {
    std::uint16_t operator()(const Nil&) const { return 0; }
    std::uint16_t operator()(const std::string&) const { return kTypeCharacter; }
    std::uint16_t operator()(double) const { return kTypeNumeric; }
    std::uint16_t operator()(bool) const { return kTypeLogical; }
    std::uint16_t operator()(const Date&) const { return kTypeDate; }
    std::uint16_t operator()(const Array&) const { return kTypeArray; }
  };
  return std::visit(Bits{}, data_);
}

}  // namespace chart::host
