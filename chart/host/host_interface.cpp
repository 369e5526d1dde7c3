/*
 * Gives host-callable functions their arguments and takes their results through the innermost
 * call's frame. The readers share two lookups that give null for a missing frame or argument, and
 * each reader turns that, or a value of the wrong type, into its own neutral answer. Memory and
 * script procedures are passed on to the runtime, program exit to the machine.
 */
#include "chart/host/host_interface.h"

#include <cmath>

#include "chart/engine.h"

namespace chart {
namespace {

// The test for n below 1 comes before n - 1 is formed, which would otherwise wrap for 0 to a huge
// index.
host::Argument* argument(Engine& engine, int n) {
  host::Frame* frame = engine.runtime().current_frame();
  if (!frame || n < 1 || static_cast<std::size_t>(n) > frame->args.size()) return nullptr;
  return &frame->args[static_cast<std::size_t>(n - 1)];
}

const host::Value* value_of(Engine& engine, int n) {
  const host::Argument* arg = argument(engine, n);
  return arg ? &arg->value : nullptr;
}

// Sets the result in place (no temporary variant to move from).
template <class T, class... From>
void set_result(Engine& engine, From&&... from) {
  // T names the stored type outright, so an integer result stays an integer and is not chosen by
  // conversion.
  if (host::Frame* frame = engine.runtime().current_frame()) {
    frame->result.emplace<T>(std::forward<From>(from)...);
  }
}

}  // namespace

std::int16_t to_int16_truncated(double value) {
  if (!std::isfinite(value)) return 0;
  // fmod is exact, so this wraps any finite value as a 16-bit register would.
  double wrapped = std::fmod(std::trunc(value), 65536.0);
  // fmod keeps the sign of its dividend, so a negative remainder is lifted into 0 to 65535 before
  // the unsigned cast. -1.9 truncates to -1, becomes 65535 and comes out as -1; 40000 comes out as
  // -25536.
  if (wrapped < 0) wrapped += 65536.0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(wrapped));
}

std::uint16_t host_param_info(Engine& engine, int n) {
  if (n == 0) {
    const host::Frame* frame = engine.runtime().current_frame();
    return frame ? static_cast<std::uint16_t>(frame->args.size()) : 0;
  }
  const host::Argument* arg = argument(engine, n);
  if (!arg) return 0;
  return static_cast<std::uint16_t>(arg->value.type_bits() |
                                    (arg->by_reference ? kTypeByReference : 0));
}

std::int16_t host_param_int(Engine& engine, int n, int element) {
  const host::Value* value = value_of(engine, n);
  // Elements count from 1: element 3 reads index 2, and gives 0 for an array of two. Below 1, the
  // argument itself is read.
  if (value && element >= 1) {
    const host::Array* array = value->as_array();
    if (!array || static_cast<std::size_t>(element) > array->size()) return 0;
    value = &(*array)[static_cast<std::size_t>(element - 1)];
  }
  const double* number = value ? value->as_numeric() : nullptr;
  return number ? to_int16_truncated(*number) : 0;
}

std::optional<std::int16_t> host_param_int_finite(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const double* number = value ? value->as_numeric() : nullptr;
  // Tested before converting, because to_int16_truncated turns infinity and NaN into 0, which
  // could pass the caller's range test.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return to_int16_truncated(*number);
}

double host_param_double(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const double* number = value ? value->as_numeric() : nullptr;
  return number ? *number : 0.0;
}

const char* host_param_str(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const std::string* text = value ? value->as_character() : nullptr;
  return text ? text->c_str() : nullptr;
}

std::size_t host_param_strlen(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const std::string* text = value ? value->as_character() : nullptr;
  return text ? text->size() : 0;
}

std::string host_param_date(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const host::Date* date = value ? value->as_date() : nullptr;
  return std::string((date ? *date : host::Date::empty()).text());
}

std::size_t host_array_len(Engine& engine, int n) {
  const host::Value* value = value_of(engine, n);
  const host::Array* array = value ? value->as_array() : nullptr;
  return array ? array->size() : 0;
}

void host_store_int(Engine& engine, std::int32_t value, int n) {
  host::Argument* arg = argument(engine, n);
  if (!arg || !arg->by_reference) return;
  // Later reads in this call use the value; the integer itself is kept beside it in stored.
  arg->value.set_numeric(value);
  arg->stored = value;
}

void host_return_int(Engine& engine, std::int32_t value) {
  set_result<std::int32_t>(engine, value);
}

void host_return_double(Engine& engine, double value) {
  set_result<double>(engine, value);
}

void host_return_str(Engine& engine, const char* text) {
  // The null test comes first because a string_view must not be built from a null pointer.
  host_return_str(engine, std::string_view(text ? text : ""));
}

void host_return_str(Engine& engine, std::string_view text) {
  // Without a zero byte, find gives npos and substr takes the whole text.
  set_result<std::string>(engine, text.substr(0, text.find('\0')));
}

FarPtr host_alloc(Engine& engine, std::uint32_t size) {
  return engine.runtime().memory().allocate(size);
}

void host_free(Engine& engine, FarPtr block) {
  engine.runtime().memory().free(block);
}

void host_run_procedure(Engine& engine, std::string_view name) {
  engine.runtime().run_procedure(name);
}

void host_exit(Engine& engine, int code) {
  // This function is declared noreturn, so it relies on the machine's exit never coming back.
  engine.machine().exit(code);
}

}  // namespace chart
