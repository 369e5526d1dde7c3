// TEZ6: the control-loop simulator with the digital controller coefficients.
#include "sim/simulator.h"

int main(int argc, char** argv) {
  const pc::frontend::ProgramInfo info{
      .name = "tez6",
      .title = "TEZ6: переходные процессы в АСР с цифровым регулятором",
      .usage = "",
      .tour_keys = sim::TourKeys(),
  };
  return pc::frontend::run_main(argc, argv, info, sim::SimulatorProgram(sim::Variant::tez6));
}
