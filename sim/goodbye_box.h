#pragma once
// The farewell box that ends a run.

namespace pc {
class Machine;
}

namespace sim {

class Graphics;
class KeyInput;
class TextConsole;

// Leaves graphics, shows the box, waits for Enter and ends the program with
// exit code 0.
[[noreturn]] void GoodbyeBox(pc::Machine& machine, Graphics& graphics, TextConsole& console,
                             KeyInput& keys);

}  // namespace sim
