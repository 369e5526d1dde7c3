#pragma once
// Test helpers for whole simulator runs: the program run headless with a key
// script, its snapshots' text rows, and what the graphics snapshots show.

#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pc/frontend/frontend.h"
#include "sim/simulator.h"

namespace scenario {

using pc::frontend::HeadlessResult;
using pc::frontend::Snapshot;

// From the title to the first graph, with a snapshot of each screen.
inline const std::string kToGraph = "{snap title}<Enter>{snap pass}<Esc>{snap graph}";
// After a pass a key the menu ignores lets the graph be snapped apart from the pass.
inline const std::string kPassThenGraph = "<Esc>";

inline HeadlessResult run(sim::Variant variant, const std::string& keys,
                          pc::Adapter adapter = pc::Adapter::vga) {
  return pc::frontend::run_headless({.machine = {.adapter = adapter}, .keys = keys},
                                    sim::SimulatorProgram(variant));
}

inline std::string backspaces(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<Backspace>";
  return keys;
}

// The parameter screen's keys: every field confirmed with Enter unless
// `changes` gives its keys (Enter included). Fields by their labels.
inline std::string fields(sim::Variant variant,
                          const std::map<std::string, std::string>& changes = {}) {
  static const std::array<const char*, 10> kTez5 = {"Sp",  "Si", "Sd", "C", "T",
                                                    "Tau", "To", "dU", "N", "X*"};
  static const std::array<const char*, 10> kTez6 = {"Qp", "Qi", "Qd", "A", "B",
                                                    "d",  "To", "dU", "N", "X*"};
  std::string keys;
  for (const char* name : variant == sim::Variant::tez5 ? kTez5 : kTez6) {
    const auto change = changes.find(name);
    keys += change == changes.end() ? "<Enter>" : change->second;
  }
  return keys;
}

inline const Snapshot& shot(const HeadlessResult& result, const std::string& name) {
  static const Snapshot kMissing;
  const auto found = result.snapshots.find(name);
  if (found == result.snapshots.end()) {
    ADD_FAILURE() << "no snapshot " << name << "; " << result.messages;
    return kMissing;
  }
  return found->second;
}

// Row `row` of a text snapshot, counted from 1; empty when there is none.
inline std::string row(const Snapshot& snapshot, int row) {
  if (row < 1 || static_cast<std::size_t>(row) > snapshot.text.size()) return {};
  return snapshot.text[static_cast<std::size_t>(row - 1)];
}

// `text` at `column` (counted from 1) in a row of blanks 80 wide.
inline std::string at_column(int column, const std::string& text) {
  std::string line = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  std::size_t characters = 0;
  for (const char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return line + std::string(characters < 80 ? 80 - characters : 0, ' ');
}

// The 16-colour palette number nearest to a pixel's colour.
inline int colour_at(const pc::Image& image, int x, int y) {
  static constexpr std::array<std::array<int, 3>, 16> kPalette = {{
      {0, 0, 0},
      {0, 0, 170},
      {0, 170, 0},
      {0, 170, 170},
      {170, 0, 0},
      {170, 0, 170},
      {170, 85, 0},
      {170, 170, 170},
      {85, 85, 85},
      {85, 85, 255},
      {85, 255, 85},
      {85, 255, 255},
      {255, 85, 85},
      {255, 85, 255},
      {255, 255, 85},
      {255, 255, 255},
  }};
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return -1;
  const pc::Rgb pixel = image.at(x, y);
  int best = 0;
  int best_distance = 1 << 30;
  for (int c = 0; c < 16; ++c) {
    const int dr = pixel.r - kPalette[c][0];
    const int dg = pixel.g - kPalette[c][1];
    const int db = pixel.b - kPalette[c][2];
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = c;
      best_distance = distance;
    }
  }
  return best;
}

// Whether `text` is drawn in the 8x8 ROM font with its top left at (x, y):
// every glyph pixel in `colour`, every other pixel of the glyph cells not.
// Returns what differs first, or nothing.
inline std::string text_mismatch(const pc::Image& image, int x, int y, const std::string& utf8,
                                 int colour) {
  const std::string cp866 = pc::utf8_to_cp866(utf8);
  const auto font = pc::rom_font_8x8();
  for (std::size_t k = 0; k < cp866.size(); ++k) {
    const auto ch = static_cast<std::uint8_t>(cp866[k]);
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        const bool set = font[ch * 8u + static_cast<unsigned>(gy)] & (0x80 >> gx);
        const int px = x + static_cast<int>(k) * 8 + gx;
        const bool drawn = colour_at(image, px, y + gy) == colour;
        if (set != drawn) {
          return "'" + utf8 + "': pixel (" + std::to_string(px) + "," + std::to_string(y + gy) +
                 ") of character " + std::to_string(k) + (set ? " is not drawn" : " is drawn");
        }
      }
    }
  }
  return {};
}

// The value panel's right column as it must read (label and value texts).
struct PanelValues {
  std::string XMax, XMin, end_time = "34.00000", S2u, S2e;
};
inline std::string panel_real(const std::string& value) {
  return std::string(value.size() < 10 ? 10 - value.size() : 0, ' ') + value;
}

}  // namespace scenario
