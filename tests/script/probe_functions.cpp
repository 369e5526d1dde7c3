/*
 * Each probe reads its arguments through the host interface and passes what it saw, or what an
 * engine call answered, back to the calling script. Arguments count from 1, and host_param_info
 * with 0 gives how many there are. register_probe_functions binds the probes to the names scripts
 * use. Probes share no variables of their own; what lasts between calls, such as open files or the
 * error callback, lives in the engine.
 */
#include "tests/script/probe_functions.h"

#include <stdexcept>
#include <string>

namespace script::testing {
namespace {

using chart::Engine;

// Two arguments give "2:" and their two numbers with a comma between; a call without arguments
// gives "0:".
void t_info(Engine& e) {
  const int count = chart::host_param_info(e, 0);
  std::string text = std::to_string(count) + ":";
  for (int n = 1; n <= count; ++n) {
    if (n > 1) text += ",";
    text += std::to_string(chart::host_param_info(e, n));
  }
  chart::host_return_str(e, text);
}

// Without arguments the loop never runs and the result is the empty text.
void t_ints(Engine& e) {
  std::string text;
  for (int n = 1; n <= chart::host_param_info(e, 0); ++n) {
    if (n > 1) text += ",";
    text += std::to_string(chart::host_param_int(e, n));
  }
  chart::host_return_str(e, text);
}

void t_dbl(Engine& e) {
  chart::host_return_double(e, chart::host_param_double(e, 1));
}

// "<null>" keeps a null pointer apart from an empty text. The text is copied up to its first zero
// byte, while the length is the engine's own figure, so the result shows both.
void t_str(Engine& e) {
  const char* text = chart::host_param_str(e, 1);
  chart::host_return_str(e, std::string(text ? text : "<null>") + "|" +
                                std::to_string(chart::host_param_strlen(e, 1)));
}

void t_date(Engine& e) {
  chart::host_return_str(e, chart::host_param_date(e, 1));
}

// The inner call reads the index from argument 2; the outer one reads that element of argument 1.
void t_elem(Engine& e) {
  chart::host_return_int(e, chart::host_param_int(e, 1, chart::host_param_int(e, 2)));
}

void t_alen(Engine& e) {
  chart::host_return_int(e, static_cast<std::int32_t>(chart::host_array_len(e, 1)));
}

// The loop starts at 2 because argument 1 is the value itself; with one argument nothing is
// stored.
void t_store(Engine& e) {
  const std::int32_t value = chart::host_param_int(e, 1);
  for (int n = 2; n <= chart::host_param_info(e, 0); ++n) chart::host_store_int(e, value, n);
}

void t_nothing(Engine&) {}

// The copy is taken before the procedures run, so that a change to the characters behind the
// pointer shows as well as a moved pointer or a changed count.
void t_proc(Engine& e) {
  const char* text = chart::host_param_str(e, 1);
  const std::string copy = text ? text : "";
  const std::uint16_t count = chart::host_param_info(e, 0);
  chart::host_run_procedure(e, "DRAWXSCALE");
  chart::host_run_procedure(e, "DRAWYSCALE");
  const bool intact = chart::host_param_str(e, 1) == text && copy == (text ? text : "") &&
                      chart::host_param_info(e, 0) == count;
  chart::host_return_str(e, intact ? "intact" : "broken");
}

// The size comes in as a double because that holds every unsigned 32-bit value exactly, where a
// signed one ends at 2147483647.
void t_alloc(Engine& e) {
  const chart::FarPtr block =
      chart::engine_alloc(e, static_cast<std::uint32_t>(chart::host_param_double(e, 1)));
  chart::engine_free(e, block);
  chart::host_return_int(e, block.is_null() ? 0 : 1);
}

// Two tones make one beep, and the division drops an unfinished one: 5 tones give 2.
void t_beeps(Engine& e) {
  chart::host_return_int(e, static_cast<std::int32_t>(e.machine().speaker().tone_count() / 2));
}

void t_err(Engine& e) {
  chart::report_error(e, chart::host_param_int(e, 1), chart::host_param_int(e, 2));
}

void t_fopen(Engine& e) {
  const char* path = chart::host_param_str(e, 1);
  chart::host_return_int(e, chart::file_open(e, path ? path : ""));
}

// The buffer belongs to this call and is freed after both outcomes. The count is cut to 16 bits,
// so 65536 asks for 0 bytes.
void t_fread(Engine& e) {
  const auto count = static_cast<std::uint16_t>(chart::host_param_int(e, 2));
  const chart::FarPtr buffer = chart::engine_alloc(e, count);
  const std::int32_t got =
      chart::file_read(e, static_cast<std::uint16_t>(chart::host_param_int(e, 1)), buffer, count);
  if (got < 0) {
    chart::host_return_int(e, got);
  } else {
    // Just the bytes really read become the text, and building it from a range keeps zero bytes
    // inside it.
    const auto bytes = e.runtime().memory().bytes(buffer, static_cast<std::uint32_t>(got));
    chart::host_return_str(e, std::string(bytes.begin(), bytes.end()));
  }
  chart::engine_free(e, buffer);
}

void t_fseek(Engine& e) {
  const auto position =
      chart::file_seek(e, static_cast<std::uint16_t>(chart::host_param_int(e, 1)),
                       static_cast<std::uint32_t>(chart::host_param_double(e, 2)));
  // A failed seek has no position to return, so it gives -1.
  chart::host_return_double(e, position ? static_cast<double>(*position) : -1.0);
}

void t_fclose(Engine& e) {
  chart::file_close(e, static_cast<std::uint16_t>(chart::host_param_int(e, 1)));
}

void t_exit(Engine& e) {
  chart::host_exit(e, chart::host_param_int(e, 1));
}

void t_throw(Engine&) {
  throw std::runtime_error("probe failure");
}

// An error the engine's table does not hold is a bug: it comes out of the
// engine call as a C++ exception, which the binding turns into a script error.
void strict_error_handler(Engine& e, std::int16_t code, std::int16_t error_class) {
  // Code and class are looked up as a pair. A pair the table holds goes on to the default handler,
  // so ordinary errors behave as they do without this callback.
  if (!chart::find_engine_error(code, static_cast<chart::ErrorClass>(error_class))) {
    throw std::logic_error("the engine reported (" + std::to_string(code) + ", " +
                           std::to_string(error_class) + "), which is not in its error table");
  }
  chart::default_error_handler(e, code, error_class);
}

// No probe puts the former callback back, so the strict one stays for the engine's later calls.
void t_strict(Engine& e) {
  e.errors.callback = strict_error_handler;
}

}  // namespace

void register_probe_functions(chart::FunctionTable& table) {
  table.add("T_INFO", t_info);
  table.add("T_INTS", t_ints);
  table.add("T_DBL", t_dbl);
  table.add("T_STR", t_str);
  table.add("T_DATE", t_date);
  table.add("T_ELEM", t_elem);
  table.add("T_ALEN", t_alen);
  table.add("T_STORE", t_store);
  table.add("T_NOTHING", t_nothing);
  table.add("T_PROC", t_proc);
  table.add("T_ALLOC", t_alloc);
  table.add("T_BEEPS", t_beeps);
  table.add("T_ERR", t_err);
  table.add("T_FOPEN", t_fopen);
  table.add("T_FREAD", t_fread);
  table.add("T_FSEEK", t_fseek);
  table.add("T_FCLOSE", t_fclose);
  table.add("T_EXIT", t_exit);
  table.add("T_THROW", t_throw);
  table.add("T_STRICT", t_strict);
}

}  // namespace script::testing
