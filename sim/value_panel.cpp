/*
 * Lists the panel's texts with their positions, then paints them over the graph. ValuePanelLines
 * only reads the finished state and chooses the values by variant, and ValuePanel does the
 * drawing. The texts stay in UTF-8 until they are handed to graphics, which gets them in code page
 * 866.
 */
#include "sim/value_panel.h"

#include "pc/cp866.h"
#include "sim/graphics.h"
#include "sim/number_text.h"

namespace sim {
namespace {

constexpr int kRed = 4;
constexpr int kLightGrey = 7;
constexpr int kLeftColumn = 300;
constexpr int kRightColumn = 400;

}  // namespace

std::vector<PanelLine> ValuePanelLines(Variant variant, const LoopState& state) {
  const Parameters& p = state.params;
  const Coefficients& q = state.coeffs;
  const Statistics& st = state.stats;
  const bool tez5 = variant == Variant::tez5;
  // Used as an index: the final time shown is that of sample n.
  const int n = SampleCount(p);
  // Characters 18h and 19h are the arrow glyphs of the code page.
  std::vector<PanelLine> lines = {
      {kLeftColumn, 10, "Выберите"},
      {kLeftColumn, 20, "необходимый"},
      {kLeftColumn, 30, "режим."},
      {kLeftColumn, 40, "Клавиши :"},
      {kLeftColumn, 50, pc::cp866_to_utf8("\x18 \x19 ") + "Enter"},
  };
  // Six entries depend on the variant. For tez5 they show the parameters from which its
  // coefficients are derived on every pass; for tez6, whose coefficients are derived once at the
  // start, they show the coefficients themselves.
  const std::pair<int, std::string> right[] = {
      {0, "Выход Max:=" + FormatReal(st.XMax)},
      {8, "Min :=" + FormatReal(st.XMin)},
      {17, "Время конечное:=" + FormatReal(state.samples.SampleTime[n])},
      {25, tez5 ? "Sp := " + FormatReal(p.Sp) : "Qp := " + FormatReal(q.Qp)},
      {33, tez5 ? "Si := " + FormatReal(p.Si) : "Qi := " + FormatReal(q.Qi)},
      {41, tez5 ? "Sd := " + FormatReal(p.Sd) : "Qd := " + FormatReal(q.Qd)},
      {49, "To := " + FormatReal(p.To)},
      {57, "N  := " + FormatInt(p.N, 5)},
      {65, "dU := " + FormatReal(p.dU)},
      {73, "X* := " + FormatReal(p.Xset)},
      {81, "S2u:= " + FormatReal(st.S2u)},
      {89, "S2e:= " + FormatReal(st.S2e)},
      {97, tez5 ? "C  := " + FormatReal(p.C) : "A  := " + FormatReal(q.A)},
      {105, tez5 ? "T  := " + FormatReal(p.T) : "B  := " + FormatReal(q.B)},
      {113, tez5 ? "Tau:= " + FormatReal(p.Tau) : "d  := " + FormatReal(q.L)},
  };
  for (const auto& [y, text] : right) lines.push_back({kRightColumn, y, text});
  return lines;
}

void ValuePanel(Graphics& graphics, Variant variant, const LoopState& state) {
  // The order matters, because later drawing covers earlier: the filled area, its frame, the
  // divider at x = 390 between the text columns at 300 and 400, and the text last.
  graphics.set_fill_colour(kRed);
  graphics.bar(295, 1, 620, 140);
  graphics.set_colour(kLightGrey);
  graphics.rectangle(295, 0, 620, 140);
  graphics.line(390, 0, 390, 140);
  graphics.set_colour(kWhite);
  for (const PanelLine& line : ValuePanelLines(variant, state)) {
    // This also turns the two arrows back into the single bytes 18h and 19h.
    graphics.text(line.x, line.y, pc::utf8_to_cp866(line.text));
  }
}

}  // namespace sim
