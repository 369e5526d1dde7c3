// TEZ5: the control-loop simulator with the analog controller settings.
#include "sim/simulator.h"

int main(int argc, char** argv) {
  const pc::frontend::ProgramInfo info{
      .name = "tez5",
      .title = "TEZ5: переходные процессы в АСР с цифровым регулятором",
      .usage = "",
      .tour_keys = sim::TourKeys(),
  };
  return pc::frontend::run_main(argc, argv, info, sim::SimulatorProgram(sim::Variant::tez5));
}
