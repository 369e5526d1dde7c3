/*
 * Writes the fixed text of a pass screen once, then rewrites two counter lines below it at each
 * sample. The progress positions are relative to the current window, so ShowProgress relies on
 * ShowRunHeader having selected the whole screen.
 */
#include "sim/run_header.h"

#include "pc/machine/machine.h"
#include "sim/number_text.h"
#include "sim/text_console.h"

namespace sim {
namespace {

constexpr int kHeaderColumn = 12;
constexpr int kProgressColumn = 17;
constexpr int kProgressPauseMs = 6;

}  // namespace

void ShowRunHeader(TextConsole& console, Variant variant) {
  console.whole_screen();
  console.clear();
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {5, variant == Variant::tez5 ? "  Лабораторная работа N 5 по ГЛИВ     "
                                   : "  Лабораторная работа N 6 по ГЛИВ     "},
      {6, "Исследование качества переходных про- "},
      {7, "цессов в АСР с цифровым  регулятором. "},
      {10, "Ж Д И Т Е    И Д Е Т    Р А С Ч Е Т  !"},
  };
  for (const auto& line : lines) {
    console.go_to(kHeaderColumn, line.row);
    console.write(line.text);
  }
}

void ShowProgress(pc::Machine& machine, TextConsole& console, int n, int i) {
  machine.delay(kProgressPauseMs);
  console.go_to(kProgressColumn, 12);
  // Padding to three characters keeps the line's length the same from 1 to 200, so each write
  // covers the last without clearing.
  console.write("ЖДИТЕ пока i будет :=" + FormatInt(n, 3));
  console.go_to(kProgressColumn, 13);
  console.write("           i       :=" + FormatInt(i, 3));
}

}  // namespace sim
