// The texts the screens are built from, checked without running a program.
#include <cmath>

#include <gtest/gtest.h>

#include "sim/loop_model.h"
#include "sim/mode_menu.h"
#include "sim/result_table.h"
#include "sim/title_screen.h"
#include "sim/value_panel.h"

namespace {

// Every byte counts except UTF-8 continuation bytes (10xxxxxx), so "╔", three bytes long, counts
// as one character.
std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

// The piece is a string because "═" takes several bytes in UTF-8, which the fill constructor of
// std::string cannot repeat. A count of 0 gives an empty text.
std::string repeated(const char* piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Runs the calculation on the default parameters, in the order the data needs: the response uses
// the coefficients, and the statistics use the samples.
sim::LoopState start_pass(sim::Variant variant) {
  (void)variant;
  sim::LoopState state;
  state.coeffs = sim::DeriveCoefficients(state.params);
  sim::ComputeResponse(state.params, state.coeffs, state.samples);
  state.stats = sim::ComputeStatistics(state.params, state.samples, {});
  return state;
}

TEST(ScreenTexts, TitleIsABoxOf24LinesOf75Characters) {
  for (const auto variant : {sim::Variant::tez5, sim::Variant::tez6}) {
    const auto lines = sim::TitleLines(variant);
    ASSERT_EQ(lines.size(), 24u);
    // The width is 5 blanks, a border, 67 characters inside, a border and 1 blank, 75 in all.
    // size() would count bytes and give more.
    for (const auto& line : lines) EXPECT_EQ(characters(line), 75u) << line;
    EXPECT_EQ(lines[0], "     ╔" + repeated("═", 67) + "╗ ");
    EXPECT_EQ(lines[23], "     ╚" + repeated("═", 67) + "╝ ");
    EXPECT_EQ(lines[1], "     ║" + std::string(67, ' ') + "║ ");
  }
  const auto tez5 = sim::TitleLines(sim::Variant::tez5);
  EXPECT_EQ(tez5[10],
            "     ║ \"ИССЛЕДОВАНИЕ КАЧЕСТВА ПЕРЕХОДНЫХ ПРОЦЕССОВ В ОДНОКОНТУРНЫХ АСР   ║ ");
  // The text has 25 characters, so 21 blanks on both sides fill the 67 inside the box.
  EXPECT_EQ(tez5[11], "     ║" + std::string(21, ' ') + "С ЦИФРОВЫМИ РЕГУЛЯТОРАМИ\"" +
                          std::string(21, ' ') + "║ ");
  // A find result of 0 means the line starts with this text; the rest of the line is left open.
  EXPECT_EQ(tez5[13].find("     ║" + std::string(20, ' ') + "ЛАБОРАТОРНАЯ РАБОТА N5 "), 0u);
  EXPECT_NE(tez5[14].find(std::string(24, ' ') + "(Версия 2.01)"), std::string::npos);
  EXPECT_NE(tez5[15].find("║" + std::string(14, ' ') + "по дисциплине ГЛИВ для спец. 47.15"),
            std::string::npos);
  const auto tez6 = sim::TitleLines(sim::Variant::tez6);
  // In tez6 the two lines of the topic stand one row lower than in tez5, and the line with the
  // work's number moves from 13 to 14.
  EXPECT_EQ(tez6[11], tez5[10]);
  EXPECT_EQ(tez6[12], tez5[11]);
  EXPECT_NE(tez6[14].find("ЛАБОРАТОРНАЯ РАБОТА N6"), std::string::npos);
  EXPECT_NE(tez6[15].find("по дисциплине ГЛИВ для спец. 58.16"), std::string::npos);
  EXPECT_EQ(tez6[13], tez6[1]);  // no version line
}

TEST(ScreenTexts, TableHeaderOfTheStartValues) {
  const auto header = sim::TableHeader(start_pass(sim::Variant::tez5));
  ASSERT_EQ(header.size(), 6u);
  EXPECT_EQ(header[0], "   C:=    0.7000      T:=    6.0000 Tau:=    5.0000     dU:=    1.0000");
  EXPECT_EQ(header[1], "  Sп:=    1.6532     Sи:=    0.1160  Sд:=    0.0000    Xзд:=    0.0000");
  EXPECT_EQ(header[2], "Такт по времени Тo:=   1.0000    задержка по времени L:=  5 тактов");
  // The numbers agree with the settings above: 1.6532 + 0.1160 / 2 = 1.7112 and -1.6532 + 0.1160 /
  // 2 = -1.5952, with a time step of 1.
  EXPECT_EQ(header[3], "  Qп:=    1.7112     Qи:=   -1.5952  Qд:=    0.0000");
  EXPECT_EQ(header[4], std::string(70, '-'));
  EXPECT_EQ(header[5], "  i     Время       Выход-X   Ошибка-Е    Управлен.U   Вых.без регулятора");
  EXPECT_EQ(characters(header[0]), 70u);
  EXPECT_EQ(characters(header[5]), 73u);
}

TEST(ScreenTexts, TableRowsAndPages) {
  const auto state = start_pass(sim::Variant::tez5);
  // Row 6 is time 5, where the delay of 5 steps ends and the output first moves. The error is 0 -
  // 0.10746, and the control value is 1 - 1.7112 * 0.10746 = 0.81611.
  EXPECT_EQ(sim::TableRow(state.samples, 6),
            "  6     5.00000     0.10746    -0.10746     0.81611     0.10746");
  // Row 45 lies past the 35 points of the pass and still prints, as zeros; index 201 gives an
  // empty text instead.
  EXPECT_EQ(sim::TableRow(state.samples, 45),
            " 45     0.00000     0.00000     0.00000     0.00000     0.00000");
  EXPECT_EQ(sim::TableRow(state.samples, 201), "");
  // The expected counts equal n / 15 + 1 in whole numbers: 14 gives 1, 15 already gives 2, and 200
  // gives 14.
  const std::pair<int, int> pages[] = {{35, 3}, {15, 2}, {14, 1}, {1, 1}, {195, 14}, {200, 14}};
  for (const auto& [n, count] : pages) {
    sim::Parameters p;
    p.N = static_cast<std::int16_t>(n);
    EXPECT_EQ(sim::TablePages(p), count) << n;
  }
}

TEST(ScreenTexts, TableRowOfAnOverflowedSample) {
  sim::Samples samples;
  samples.SampleTime[40] = 39;
  samples.X[40] = HUGE_VAL;
  samples.E[40] = -HUGE_VAL;
  samples.U[40] = std::nan("");
  samples.XOpen[40] = 0.7;
  // Both infinities and NaN show the same word. With its dot it has 9 characters and gets 3
  // blanks, so it fills the 12 places of a number and the columns stay aligned.
  EXPECT_EQ(sim::TableRow(samples, 40),
            " 40    39.00000   ПЕРЕПОЛН.   ПЕРЕПОЛН.   ПЕРЕПОЛН.     0.70000");
}

TEST(ScreenTexts, ValuePanelOfTheStartValues) {
  const auto state = start_pass(sim::Variant::tez5);
  const auto tez5 = sim::ValuePanelLines(sim::Variant::tez5, state);
  const std::vector<std::pair<int, std::string>> right5 = {
      {0, "Выход Max:=   0.42746"}, {8, "Min :=   0.00000"},   {17, "Время конечное:=  34.00000"},
      {25, "Sp :=    1.65320"},     {33, "Si :=    0.11600"},  {41, "Sd :=    0.00000"},
      {49, "To :=    1.00000"},     {57, "N  :=    35"},       {65, "dU :=    1.00000"},
      {73, "X* :=    0.00000"},     {81, "S2u:=    0.19271"},  {89, "S2e:=    0.04931"},
      {97, "C  :=    0.70000"},     {105, "T  :=    6.00000"}, {113, "Tau:=    5.00000"}};
  std::vector<std::pair<int, std::string>> got;
  for (const auto& line : tez5) {
    // x = 400 picks out the right-hand column; comparing y as well as text pins down the gaps
    // between its groups.
    if (line.x == 400) got.emplace_back(line.y, line.text);
  }
  EXPECT_EQ(got, right5);
  ASSERT_EQ(tez5.size(), 20u);
  EXPECT_EQ(tez5[0].text, "Выберите");
  EXPECT_EQ(tez5[3].text, "Клавиши :");
  EXPECT_EQ(tez5[4].text, "↑ ↓ Enter");
  EXPECT_EQ(tez5[4].y, 50);

  const auto tez6 = sim::ValuePanelLines(sim::Variant::tez6, state);
  // The offset 5 skips the lines before the right-hand column. Places 3 to 5 hold Sp, Si and Sd in
  // tez5, but Qp, Qi and Qd here.
  EXPECT_EQ(tez6[5 + 3].text, "Qp :=    1.71120");
  EXPECT_EQ(tez6[5 + 4].text, "Qi :=   -1.59520");
  EXPECT_EQ(tez6[5 + 5].text, "Qd :=    0.00000");
  // Places 12 to 14 hold C, T and Tau in tez5. The values here follow from those: exp(-1 / 6) =
  // 0.84648, 0.7 * (1 - 0.84648) = 0.10746 and 5 / 1 = 5.
  EXPECT_EQ(tez6[5 + 12].text, "A  :=    0.84648");
  EXPECT_EQ(tez6[5 + 13].text, "B  :=    0.10746");
  EXPECT_EQ(tez6[5 + 14].text, "d  :=    5.00000");
}

TEST(ScreenTexts, MenuArrowsStopAtTheEnds) {
  // 'P' and 'H' are the scan codes of the down and up arrows. The choice stays at 3 or 1 instead
  // of wrapping round, and another key leaves it alone.
  const std::tuple<int, std::uint8_t, int> moves[] = {{1, 'P', 2}, {2, 'P', 3}, {3, 'P', 3},
                                                      {3, 'H', 2}, {1, 'H', 1}, {2, 'x', 2}};
  for (const auto& [from, key, to] : moves) {
    EXPECT_EQ(sim::MenuItemAfterKey(from, key), to) << from << " " << key;
  }
}

}  // namespace
