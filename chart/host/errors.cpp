/*
 * Passes an error to the engine's callback; the default handler remembers code and class and beeps
 * on the PC speaker. Both report_error overloads end in that callback. The script functions read
 * the values from engine.errors, the state they share with the default handler.
 */
#include "chart/host/errors.h"

#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::uint16_t kSpeakerPort = 0x61;
constexpr std::uint8_t kTimerGate = 0x01;
constexpr std::uint8_t kSpeakerData = 0x02;

// One tone: `cycles` periods of the speaker data bit, high for `high_loops`
// and low for `low_loops` iterations of the counting loop.
void speaker_tone(pc::Machine& machine, std::uint8_t kept, int cycles, std::uint32_t high_loops,
                  std::uint32_t low_loops) {
  // With the timer gate bit off, the speaker follows the data bit alone; the port's other bits
  // keep their value. For example, kept 0x33 gives high 0x32 and low 0x30.
  const auto high = static_cast<std::uint8_t>((kept & ~kTimerGate) | kSpeakerData);
  const auto low = static_cast<std::uint8_t>(kept & ~(kTimerGate | kSpeakerData));
  for (int i = 0; i < cycles; ++i) {
    machine.out8(kSpeakerPort, high);
    machine.busy_wait(high_loops);
    machine.out8(kSpeakerPort, low);
    machine.busy_wait(low_loops);
  }
}

void g_error(Engine& engine) {
  // The code goes into the result before the reset, so a second call gives 0 until another error
  // is stored.
  host_return_int(engine, engine.errors.last_code);
  engine.errors.last_code = 0;
}

void g_errclass(Engine& engine) {
  host_return_int(engine, engine.errors.last_class);
  engine.errors.last_code = 0;
}

}  // namespace

void default_error_handler(Engine& engine, std::int16_t code, std::int16_t error_class) {
  // Stored here and not in report_error, so a replacement callback must store them itself if
  // scripts are to see them.
  engine.errors.last_code = code;
  engine.errors.last_class = error_class;
  error_beep(engine);
}

void report_error(Engine& engine, const EngineError& error) {
  report_error(engine, error.code, static_cast<std::int16_t>(error.error_class));
}

void report_error(Engine& engine, std::int16_t code, std::int16_t error_class) {
  engine.errors.callback(engine, code, error_class);
}

void error_beep(Engine& engine) {
  pc::Machine& machine = engine.machine();
  const std::uint8_t kept = machine.in8(kSpeakerPort);
  machine.cli();
  // A symmetric square wave, then one high for 11/17 of its period.
  speaker_tone(machine, kept, 30, 900, 900);
  // 1700 loops a period against 1800 before, so the second tone is slightly higher.
  speaker_tone(machine, kept, 30, 1100, 600);
  machine.out8(kSpeakerPort, kept);
  machine.sti();
}

void register_error_functions(FunctionTable& table) {
  table.add("G_ERROR", g_error);
  table.add("G_ERRCLASS", g_errclass);
}

}  // namespace chart
