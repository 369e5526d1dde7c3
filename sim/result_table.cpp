#include "sim/result_table.h"

#include "sim/graphics.h"
#include "sim/number_text.h"
#include "sim/text_console.h"

namespace sim {
namespace {

// The six header lines take rows 1 to 6, so 15 samples fill rows 7 to 21 and the prompt follows on
// row 22.
constexpr int kFirstRow = 7;
constexpr int kPromptRow = 22;

std::string header_real(double value) {
  return FormatFixed(value, 9, 4);
}
// However large, a sample stays in its column and the row in its line.
std::string sample(double value) {
  return FormatFixedInField(value, 12, 5);
}

}  // namespace

std::vector<std::string> TableHeader(const LoopState& state) {
  const Parameters& p = state.params;
  const Coefficients& q = state.coeffs;
  return {
      "   C:= " + header_real(p.C) + "      T:= " + header_real(p.T) +
          " Tau:= " + header_real(p.Tau) + "     dU:= " + header_real(p.dU),
      "  Sп:= " + header_real(p.Sp) + "     Sи:= " + header_real(p.Si) +
          "  Sд:= " + header_real(p.Sd) + "    Xзд:= " + header_real(p.Xset),
      "Такт по времени Тo:=" + header_real(p.To) +
          "    задержка по времени L:=" + FormatInt(q.L, 3) + " тактов",
      "  Qп:= " + header_real(q.Qp) + "     Qи:= " + header_real(q.Qi) +
          "  Qд:= " + header_real(q.Qd),
      std::string(70, '-'),
      std::string("  i") + "     Время" + "       Выход-X" + "   Ошибка-Е " + "   Управлен.U" +
          "   Вых.без регулятора",
  };
}

std::string TableRow(const Samples& s, int i) {
  // The last page may reach past the series (N of 195 and more): no such samples.
  if (i < 0 || i > kLastSample) return {};
  return FormatInt(i, 3) + sample(s.SampleTime[i]) + sample(s.X[i]) + sample(s.E[i]) +
         sample(s.U[i]) + sample(s.XOpen[i]);
}

// N = 40 gives 40 / 15 + 1 = 3 pages. A multiple of 15 gets a further page, so N = 30 gives 3 as
// well.
int TablePages(const Parameters& params) {
  return params.N / kRowsPerPage + 1;
}

void ResultTable(Graphics& graphics, TextConsole& console, KeyInput& keys, const LoopState& state) {
  graphics.close();
  console.whole_screen();
  console.clear();
  console.go_to(1, 1);
  const auto header = TableHeader(state);
  for (std::size_t i = 0; i + 1 < header.size(); ++i) console.write_line(header[i]);
  console.write(header.back());
  const int pages = TablePages(state.params);
  for (int page = 1; page <= pages; ++page) {
    // Nothing of the page before stays: neither its rows nor what was typed
    // at its prompt.
    console.window(1, kFirstRow, TextConsole::kColumns, TextConsole::kRows);
    console.clear();
    console.whole_screen();
    console.go_to(1, kFirstRow);
    for (int r = 1; r <= kRowsPerPage; ++r) {
      console.write_line(TableRow(state.samples, (page - 1) * kRowsPerPage + r));
    }
    console.go_to(1, kPromptRow);
    console.write("Н А Ж М И Т Е ; [Enter]");
    console.read_line(keys);
  }
}

}  // namespace sim
