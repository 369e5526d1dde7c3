// chartrun: runs a Lua script that drives the chart engine on the virtual PC.
#include <iostream>

#include "script/script.h"

int main(int argc, char** argv) {
  return pc::frontend::run_main(argc, argv, script::chartrun_info(),
                                script::chartrun_program(std::cerr));
}
