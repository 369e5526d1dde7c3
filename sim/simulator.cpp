#include "sim/simulator.h"

#include "pc/cp866.h"
#include "pc/machine/machine.h"
#include "sim/goodbye_box.h"
#include "sim/graphics.h"
#include "sim/key_input.h"
#include "sim/mode_menu.h"
#include "sim/parameter_screen.h"
#include "sim/response_graph.h"
#include "sim/result_table.h"
#include "sim/run_header.h"
#include "sim/text_console.h"
#include "sim/title_screen.h"
#include "sim/value_panel.h"

namespace sim {
namespace {

constexpr int kTextColour = 7;
constexpr int kBackground = 0;

// Said in text mode when the adapter has no graphics (a monochrome display
// adapter), on the screen and through DOS, before the program ends.
constexpr const char* kNoGraphicsMessage =
    "Графика недоступна: для графиков нужен адаптер CGA, EGA, VGA или Hercules.";
constexpr int kNoGraphicsExit = 1;

[[noreturn]] void no_graphics(pc::Machine& machine, TextConsole& console) {
  console.whole_screen();
  console.clear();
  console.write_line(kNoGraphicsMessage);
  for (const char ch : pc::utf8_to_cp866(std::string(kNoGraphicsMessage) + "\r\n")) {
    pc::Regs regs;
    regs.ax = 0x0200;
    regs.set_dl(static_cast<std::uint8_t>(ch));
    machine.interrupt(0x21, regs);
  }
  machine.exit(kNoGraphicsExit);
}

void run_pass(pc::Machine& machine, TextConsole& console, KeyInput& keys, Variant variant,
              LoopState& state) {
  ShowRunHeader(console, variant);
  if (variant == Variant::tez5) state.coeffs = DeriveCoefficients(state.params);
  ComputeResponse(state.params, state.coeffs, state.samples);
  state.stats = ComputeStatistics(state.params, state.samples, [&](int i) {
    ShowProgress(machine, console, state.params.N, i);
  });
  // A key typed during the pass stays for the menu. Looking for one marks the
  // finished pass screen as a point where a headless run's key script takes
  // its snapshots.
  keys.KeyPressed();
}

}  // namespace

void SimulatorMain(pc::Machine& machine, Variant variant) {
  TextConsole console(machine);
  KeyInput keys(machine);
  Graphics graphics(machine);
  console.set_background(kBackground);
  console.set_text_colour(kTextColour);
  console.clear();
  ShowTitle(console, variant);
  console.read_line(keys);
  console.clear();

  LoopState state;
  if (variant == Variant::tez6) state.coeffs = DeriveCoefficients(state.params);
  for (;;) {
    run_pass(machine, console, keys, variant, state);
    char mode;
    do {
      const Samples& s = state.samples;
      PlotResponse(graphics, variant, s.SampleTime, s.X, s.XOpen, s.U, state.params.N,
                   state.stats.YLow, state.stats.YHigh);
      if (!graphics.is_open()) no_graphics(machine, console);
      ValuePanel(graphics, variant, state);
      mode = ChooseMode(graphics, keys);
      if (mode == '*') {
        ResultTable(graphics, console, keys, state);
        console.clear();
      }
    } while (mode == '*');
    if (mode == '-') GoodbyeBox(machine, graphics, console, keys);
    ParameterScreen(graphics, console, keys, variant, state);
  }
}

pc::frontend::Program SimulatorProgram(Variant variant) {
  return
      [variant](pc::Machine& machine, pc::frontend::Session&) { SimulatorMain(machine, variant); };
}

std::string TourKeys() {
  // Enter on every field but one: the dead time (TEZ5) or the delay (TEZ6)
  // becomes 3, so the second pass draws a different graph.
  const std::string keep = "<Enter>";
  const std::string three =
      "<Backspace><Backspace><Backspace><Backspace><Backspace><Backspace>"
      "<Backspace><Backspace>3<Enter>";
  std::string fields;
  for (int row = 3; row <= 14; ++row) {
    if (row == 6 || row == 10) continue;  // a heading, an empty row
    if (row == 14) fields += "{snap parameters}";
    fields += row == 9 ? three : keep;
  }
  return "{snap title}<Enter>"
         "{snap pass}<Esc>{snap graph}<Down>{snap menu-table}<Enter>"
         "{snap table-1}<Enter>{snap table-2}<Enter>{snap table-3}<Enter>"
         "{snap graph-again}<Down><Up><Enter>" +
         fields +
         "{snap pass-2}<Esc>{snap graph-2}<Down><Down>{snap menu-end}<Enter>"
         "{snap goodbye}<Enter>";
}

}  // namespace sim
