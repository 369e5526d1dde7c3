#pragma once
// The engine's side of the host runtime: what a host-callable function reads
// of its arguments, how it sets its result, far blocks, script procedures and
// program exit. Arguments are numbered from 1 and read from the innermost
// call's frame; outside every call there are no arguments and results go
// nowhere.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chart/host/far_ptr.h"
#include "chart/host/host_value.h"

namespace chart {

class Engine;

using host::kTypeArray;
using host::kTypeByReference;
using host::kTypeCharacter;
using host::kTypeDate;
using host::kTypeLogical;
using host::kTypeNumeric;

// With 0, the number of arguments passed (an explicit NIL counts, an omitted
// trailing argument does not); else the type bits of argument n (1 character,
// 2 numeric, 4 logical, 8 date, 512 array, plus 32 when passed by reference),
// 0 for an absent or NIL argument. A NIL passed by reference gives 32.
std::uint16_t host_param_info(Engine& engine, int n);

// Argument n, or with element >= 1 element `element` of array argument n, as
// a signed 16-bit integer: truncated toward zero, then wrapped to 16 bits;
// 0 when not numeric (or not finite, or no such element).
std::int16_t host_param_int(Engine& engine, int n, int element = 0);

// Argument n as host_param_int reads it, for a value that is range-tested
// next: nothing when the argument is not numeric or not finite, since a value
// that is no number lies outside every range.
std::optional<std::int16_t> host_param_int_finite(Engine& engine, int n);

// Argument n as a double; 0.0 when not numeric.
double host_param_double(Engine& engine, int n);

// The characters of argument n, zero-terminated (code page 866 bytes), valid
// for the rest of the call (unless the call stores into that argument); null
// when it is not character.
const char* host_param_str(Engine& engine, int n);
// Its length in bytes; 0 when not character.
std::size_t host_param_strlen(Engine& engine, int n);

// Date argument n as eight digits, year, month, day; eight blanks when the
// date is empty or the argument is not a date.
std::string host_param_date(Engine& engine, int n);

// The element count of array argument n; 0 when it is not an array.
std::size_t host_array_len(Engine& engine, int n);

// Stores an integer into argument n when it was passed by reference; else the
// script sees no change. Later reads of the argument in this call see it.
void host_store_int(Engine& engine, std::int32_t value, int n);

// The result of the current call; the last one set counts. A call that sets
// none gives NIL. A string is copied up to its first zero byte (null: "").
void host_return_int(Engine& engine, std::int32_t value);
void host_return_double(Engine& engine, double value);
void host_return_str(Engine& engine, const char* text);
void host_return_str(Engine& engine, std::string_view text);

// A far block of `size` bytes with undefined contents, or null; requests of
// 64505 bytes and more are always refused.
FarPtr host_alloc(Engine& engine, std::uint32_t size);
void host_free(Engine& engine, FarPtr block);

// Runs the script procedure of that name (DRAWXSCALE, DRAWYSCALE) with no
// arguments; its result is ignored. Engine calls the procedure makes are
// served in frames of their own; this call's frame is intact afterwards.
void host_run_procedure(Engine& engine, std::string_view name);

// Ends the program with `code`.
[[noreturn]] void host_exit(Engine& engine, int code);

// The conversion of host_param_int: truncation toward zero, then wrap-around
// to 16 bits; 0 for a value that is not finite.
std::int16_t to_int16_truncated(double value);

}  // namespace chart
