#pragma once
// The EGA/VGA graphics controller settings that bracket every drawing
// operation in the planar modes (0Dh..12h): write mode 2 with interrupts
// disabled while drawing, write mode 0 with interrupts enabled afterwards.
// In write mode 2 a pixel or a group of pixels of one byte is written by
// setting the bit mask to them, reading the byte (to load the latches) and
// writing the colour number.

#include <cstdint>

namespace chart {

class Engine;

// Interrupts disabled; rotate/function 0 (replace), write mode 2, bit mask
// FFh, and the index register left at the bit mask so that a write to 3CFh
// sets it.
void gc_write_mode2(Engine& engine);
// All planes in the map mask; rotate/function 0, write mode 0, bit mask FFh;
// interrupts enabled.
void gc_write_mode0(Engine& engine);

// Brackets a drawing operation with gc_write_mode2 and gc_write_mode0 while a
// planar mode is on; does nothing in the other modes. A bracket opened inside
// another does nothing either: the operations inside the outer one draw in the
// write mode 2 it set (each sets the bit mask it needs), and it restores
// write mode 0 once at its end. So a series of PLOT, whose segments and
// markers are drawing operations each, programs the controller once, not
// 16 registers for every segment.
class PlanarWriteBracket {
 public:
  explicit PlanarWriteBracket(Engine& engine);
  ~PlanarWriteBracket();
  PlanarWriteBracket(const PlanarWriteBracket&) = delete;
  PlanarWriteBracket& operator=(const PlanarWriteBracket&) = delete;

 private:
  Engine& engine_;
  bool active_;
};

}  // namespace chart
