#pragma once
// Numbers as the simulators print and read them: fixed-point text of a width
// and a number of decimals, and the strict conversions of typed text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Shown in place of a value that left the range of a double (an unstable loop).
inline constexpr std::string_view kOverflowText = "ПЕРЕПОЛН.";

// Nearest integer, halves away from zero; the one rounding rule of the
// simulators. Values past the 32-bit range are held at its ends, NaN gives 0.
std::int32_t RoundToInt(double value);

// `value` right-aligned in `width` columns; more columns when it needs them.
std::string FormatInt(long value, int width);

// `value` in fixed point with `decimals` decimals (halves away from zero), a
// leading "-" when negative, right-aligned in `width` columns; more columns
// when it needs them. Text is UTF-8 (the overflow text is Cyrillic).
std::string FormatFixed(double value, int width, int decimals);

// As FormatFixed, but a value that needs more than `width` columns shows as
// the overflow text: for columns that must stay apart (the result table).
std::string FormatFixedInField(double value, int width, int decimals);

// The simulators' standard real: width 10, 5 decimals.
std::string FormatReal(double value);

// Text to number: leading blanks skipped, an optional sign, then digits with
// at most one decimal point (a real) or digits only (an integer). An empty
// text, a lone sign or any other character fails.
std::optional<double> ParseReal(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);

}  // namespace sim
