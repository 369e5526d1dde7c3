#pragma once
// The single path by which the engine reports an error: a code and a class
// handed to the error callback, whose default handler remembers them and
// beeps. G_ERROR and G_ERRCLASS let a script read the last error.

#include <cstdint>

#include "chart/host/error_table.h"

namespace chart {

class Engine;
class FunctionTable;

using ErrorCallback = void (*)(Engine& engine, std::int16_t code, std::int16_t error_class);

// Stores code and class as the last error, then sounds error_beep.
void default_error_handler(Engine& engine, std::int16_t code, std::int16_t error_class);

struct ErrorState {
  ErrorCallback callback = default_error_handler;
  std::int16_t last_code = 0;  // 0: none
  std::int16_t last_class = 0;
};

// Hands an error to the engine's error callback. Reporting never stops the
// program: the caller goes on to return its own failure value.
void report_error(Engine& engine, const EngineError& error);
void report_error(Engine& engine, std::int16_t code, std::int16_t error_class);

// The two-tone beep on the PC speaker: port 61h driven directly, timed by
// busy waits, with interrupts disabled for the whole beep.
void error_beep(Engine& engine);

// G_ERROR, G_ERRCLASS.
void register_error_functions(FunctionTable& table);

}  // namespace chart
