// The graphics controller's write and read functions on their own: latches
// and CPU bytes in, plane bytes out.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "pc/video/ega_vga/graphics_controller.h"

namespace {

using pc::GraphicsController;
using pc::PlaneBytes;

// Tests the controller alone, with no machine or video memory behind it. Each case starts from a
// fresh GraphicsController, sets registers by index, and passes latches straight into write() or
// read(), so no earlier read has to load them. Four planes travel as one packed value with plane 0
// in the lowest byte, and planes() builds both the latches going in and the results expected back.
constexpr PlaneBytes planes(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
  // The cast comes before the shift because p3 would otherwise be promoted to int, and a value
  // such as 0x80 shifted by 24 does not fit a signed 32-bit int.
  return p0 | p1 << 8 | p2 << 16 | static_cast<PlaneBytes>(p3) << 24;
}

// Registers are written in list order; those not listed keep the values of a new controller. The
// first row has an empty list, so it also relies on a default bit mask that lets all eight bits
// through.
struct WriteCase {
  const char* name;
  std::vector<std::pair<int, std::uint8_t>> registers;
  PlaneBytes latches;
  std::uint8_t cpu;
  PlaneBytes expected;
};

TEST(GraphicsController, WritesCombineTheCpuByteTheLatchesAndTheRegisters) {
  using G = GraphicsController;
  const PlaneBytes mixed = planes(0xF0, 0x0F, 0xFF, 0x00);
  // Rotation takes the low three bits of kDataRotate: 0x81 turned right by 3 is 0x30. The function
  // sits above them: 0x08 is AND, 0x10 OR, 0x18 XOR. The bit mask mixes per bit: mask 0x0F, data
  // 0xFF and latch 0x11 give 0x0F | 0x10 = 0x1F. In mode 3 the CPU byte narrows the mask instead:
  // 0xF0 & 0x3C = 0x30, and set/reset supplies the data.
  const std::vector<WriteCase> cases = {
      {"mode 0 puts the byte in every plane", {}, mixed, 0xAB, planes(0xAB, 0xAB, 0xAB, 0xAB)},
      {"mode 0 rotates right", {{G::kDataRotate, 3}}, 0, 0x81, planes(0x30, 0x30, 0x30, 0x30)},
      {"mode 0 set/reset replaces the enabled planes only",
       {{G::kSetReset, 0x05}, {G::kEnableSetReset, 0x03}}, 0, 0x3C, planes(0xFF, 0x00, 0x3C, 0x3C)},
      {"mode 0 bit mask keeps the latched bits",
       {{G::kBitMask, 0x0F}}, planes(0x11, 0x22, 0x33, 0x44), 0xFF, planes(0x1F, 0x2F, 0x3F, 0x4F)},
      {"AND with the latches", {{G::kDataRotate, 0x08}}, mixed, 0x3C, planes(0x30, 0x0C, 0x3C, 0x00)},
      {"OR with the latches", {{G::kDataRotate, 0x10}}, mixed, 0x3C, planes(0xFC, 0x3F, 0xFF, 0x3C)},
      {"XOR with the latches", {{G::kDataRotate, 0x18}}, mixed, 0x3C, planes(0xCC, 0x33, 0xC3, 0x3C)},
      {"set/reset goes through the function too",
       {{G::kSetReset, 0x0F}, {G::kEnableSetReset, 0x0F}, {G::kDataRotate, 0x18}}, mixed, 0x00,
       planes(0x0F, 0xF0, 0x00, 0xFF)},
      {"mode 1 copies the latches, whatever mask and function say",
       {{G::kMode, 1}, {G::kBitMask, 0x00}, {G::kDataRotate, 0x18}}, planes(0x12, 0x34, 0x56, 0x78),
       0xFF, planes(0x12, 0x34, 0x56, 0x78)},
      {"mode 2 spreads the colour under the bit mask",
       {{G::kMode, 2}, {G::kBitMask, 0x80}}, planes(0x00, 0xFF, 0x00, 0xFF), 0x05,
       planes(0x80, 0x7F, 0x80, 0x7F)},
      {"mode 2 ignores the rotation and the high nibble",
       {{G::kMode, 2}, {G::kDataRotate, 0x05}}, 0, 0xF6, planes(0x00, 0xFF, 0xFF, 0x00)},
      {"mode 2 ORs with the latches",
       {{G::kMode, 2}, {G::kDataRotate, 0x10}}, planes(0x0F, 0x0F, 0x0F, 0x0F), 0x01,
       planes(0xFF, 0x0F, 0x0F, 0x0F)},
      {"mode 3 masks set/reset with the rotated byte and the bit mask",
       {{G::kMode, 3}, {G::kSetReset, 0x06}, {G::kBitMask, 0x3C}}, 0, 0xF0,
       planes(0x00, 0x30, 0x30, 0x00)},
      {"mode 3 rotates before masking",
       {{G::kMode, 3}, {G::kSetReset, 0x01}, {G::kDataRotate, 4}}, planes(0x00, 0xFF, 0, 0), 0x0F,
       planes(0xF0, 0x0F, 0x00, 0x00)},
  };
  for (const WriteCase& c : cases) {
    GraphicsController gc;
    for (const auto& [index, value] : c.registers) gc.write_register(index, value);
    EXPECT_EQ(gc.write(c.latches, c.cpu), c.expected) << c.name;
  }
}

TEST(GraphicsController, ReadModeZeroReturnsTheSelectedPlane) {
  GraphicsController gc;
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(gc.read(planes(0x11, 0x22, 0x33, 0x44), plane), 0x11 * (plane + 1));
  }
}

TEST(GraphicsController, ReadModeOneComparesColoursWhereTheyCount) {
  // Eight pixels of colours 0Ah, 02h, 0Ah, 0Bh, 08h, 0Ah, 00h, 0Fh (leftmost first).
  const std::uint8_t colours[8] = {0x0A, 0x02, 0x0A, 0x0B, 0x08, 0x0A, 0x00, 0x0F};
  PlaneBytes latches = 0;
  for (int pixel = 0; pixel < 8; ++pixel) {
    for (int plane = 0; plane < 4; ++plane) {
      // The leftmost pixel is bit 7 of each plane byte. Pixel 0 with colour 0Ah sets bit 7 in
      // planes 1 and 3, which are bits 15 and 31 of the packed value; the unsigned constant keeps
      // that last shift well defined.
      if (colours[pixel] & (1 << plane)) latches |= (0x80u >> pixel) << (8 * plane);
    }
  }
  struct Case {
    std::uint8_t dont_care;
    std::uint8_t expected;
  };
  // A set bit in dont_care makes its plane count in the comparison.
  for (const Case c : {Case{0x0F, 0b1010'0100},    // only exact 0Ah
                       Case{0x0E, 0b1011'0100},    // plane 0 ignored: 0Bh matches too
                       Case{0x02, 0b1111'0101},    // plane 1 alone: bit 1 set
                       Case{0x00, 0xFF}}) {        // nothing counts: everything matches
    GraphicsController gc;
    gc.write_register(GraphicsController::kMode, 0x08);
    gc.write_register(GraphicsController::kColourCompare, 0x0A);
    gc.write_register(GraphicsController::kColourDontCare, c.dont_care);
    EXPECT_EQ(gc.read(latches, 0), c.expected) << static_cast<int>(c.dont_care);
  }
}

}  // namespace
