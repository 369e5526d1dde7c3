// Whole runs of TEZ5 and TEZ6, headless, checked through their snapshots.
#include <gtest/gtest.h>

#include "sim/loop_model.h"
#include "sim/number_text.h"
#include "sim/value_panel.h"
#include "tests/sim/loop_cases.h"
#include "tests/sim/scenario.h"

namespace {

using scenario::at_column;
using scenario::backspaces;
using scenario::colour_at;
using scenario::fields;
using scenario::kToGraph;
using scenario::row;
using scenario::run;
using scenario::shot;
using scenario::text_mismatch;
using sim::Variant;

// An index into the palette of colour_at, where 15 is full white.
constexpr int kWhite = 15;
// Seven characters is the length of a field text such as "1.65320". The start text of Qi,
// "-1.59520", has eight, so this would leave its sign standing.
const std::string kClear7 = backspaces(7);
// From the graph through the table's three pages of N = 35, back to the graph.
const std::string kTablePages =
    "<Down><Enter>{snap table-1}<Enter>{snap table-2}<Enter>{snap table-3}<Enter>{snap back}";

// Snapshot rows are 80 columns wide, so the table row is padded with blanks before it is compared.
std::string screen_table_row(const loop_cases::Row& r) {
  return at_column(1, loop_cases::table_row(r));
}

// The screen row of sample i on its page.
int screen_row_of(int i) {
  // A page holds 15 samples on rows 7 to 21: sample 15 is on row 21, 16 on row 7 again, and 35 on
  // row 6 + 34 % 15 + 1 = 11. Samples count from 1; 0 would land on the header row.
  return 6 + (i - 1) % 15 + 1;
}
// Gives the snapshot name used in kTablePages: samples 1 to 15 are on table-1, 16 on table-2, and
// 35 on 34 / 15 + 1 = 3. The names in the key script and here must stay in step.
std::string page_of(int i) {
  return "table-" + std::to_string((i - 1) / 15 + 1);
}

// The right column's line at row y of the panel, checked by its pixels.
void expect_panel_line(const scenario::Snapshot& graph, int y, const std::string& text) {
  // An empty result means a match; otherwise the message names the first wrong pixel. Pixels of a
  // glyph cell outside the strokes must not be white, so remains of an older value under a new one
  // fail as well.
  EXPECT_EQ(text_mismatch(graph.image, 400, y, text, kWhite), "") << "panel line at y " << y;
}

TEST(Scenario, TitleAndPassHeader) {
  struct Case {
    Variant variant;
    int title_line;
    std::string lab;
    std::string pass_line;
  };
  const Case cases[] = {
      {Variant::tez5, 14, "ЛАБОРАТОРНАЯ РАБОТА N5", "  Лабораторная работа N 5 по ГЛИВ     "},
      {Variant::tez6, 15, "ЛАБОРАТОРНАЯ РАБОТА N6", "  Лабораторная работа N 6 по ГЛИВ     "},
  };
  for (const auto& c : cases) {
    const auto result = run(c.variant, kToGraph);
    const auto& title = shot(result, "title");
    std::string edge;
    // The line character takes several bytes in UTF-8, so the string constructor that repeats one
    // char cannot build the edge.
    for (int i = 0; i < 67; ++i) edge += "═";
    EXPECT_EQ(row(title, 1), at_column(6, "╔" + edge + "╗"));
    EXPECT_EQ(row(title, 24), at_column(6, "╚" + edge + "╝"));
    EXPECT_EQ(row(title, 2), at_column(6, "║" + std::string(67, ' ') + "║"));
    // 20 blanks, the 22 characters of the name and 25 blanks fill the 67 columns between the
    // borders, so a changed name needs new padding.
    EXPECT_EQ(row(title, c.title_line),
              at_column(6, "║" + std::string(20, ' ') + c.lab + std::string(25, ' ') + "║"));
    EXPECT_EQ(row(title, 25), std::string(80, ' '));

    const auto& pass = shot(result, "pass");
    EXPECT_EQ(row(pass, 5), at_column(12, c.pass_line));
    EXPECT_EQ(row(pass, 6), at_column(12, "Исследование качества переходных про- "));
    EXPECT_EQ(row(pass, 7), at_column(12, "цессов в АСР с цифровым  регулятором. "));
    EXPECT_EQ(row(pass, 8), std::string(80, ' '));
    EXPECT_EQ(row(pass, 9), std::string(80, ' '));
    EXPECT_EQ(row(pass, 10), at_column(12, "Ж Д И Т Е    И Д Е Т    Р А С Ч Е Т  !"));
    EXPECT_EQ(row(pass, 12), at_column(17, "ЖДИТЕ пока i будет := 35"));
    // The snapshot is taken when the program waits after the pass, so the counter has reached its
    // final value, the same 35 announced on the row above.
    EXPECT_EQ(row(pass, 13), at_column(17, "           i       := 35"));
    // A snapshot in graphics mode has no text rows. A missing snapshot would look just as empty,
    // but shot records a failure for it.
    EXPECT_TRUE(shot(result, "graph").text.empty());  // the graph is on
  }
}

TEST(Scenario, WorkedExampleInTheTableAndTheWayBack) {
  for (const auto variant : {Variant::tez5, Variant::tez6}) {
    // Both variants must show the same table, since neither has had its parameters edited yet.
    const auto result = run(variant, kToGraph + kTablePages);
    const auto& page1 = shot(result, "table-1");
    EXPECT_EQ(
        row(page1, 1),
        at_column(1, "   C:=    0.7000      T:=    6.0000 Tau:=    5.0000     dU:=    1.0000"));
    EXPECT_EQ(
        row(page1, 2),
        at_column(1, "  Sп:=    1.6532     Sи:=    0.1160  Sд:=    0.0000    Xзд:=    0.0000"));
    EXPECT_EQ(row(page1, 3),
              at_column(1, "Такт по времени Тo:=   1.0000    задержка по времени L:=  5 тактов"));
    EXPECT_EQ(row(page1, 4), at_column(1, "  Qп:=    1.7112     Qи:=   -1.5952  Qд:=    0.0000"));
    EXPECT_EQ(row(page1, 5), at_column(1, std::string(70, '-')));
    EXPECT_EQ(
        row(page1, 6),
        at_column(1, "  i     Время       Выход-X   Ошибка-Е    Управлен.U   Вых.без регулятора"));
    EXPECT_EQ(row(page1, 22), at_column(1, "Н А Ж М И Т Е ; [Enter]"));
    // The first reference case has to be the one with the start values, because no parameter is
    // changed in this run.
    for (const auto& r : loop_cases::cases().front().rows) {
      EXPECT_EQ(row(shot(result, page_of(r.i)), screen_row_of(r.i)), screen_table_row(r)) << r.i;
    }
    const auto& page3 = shot(result, "table-3");
    // Sample 31 opens page 3. With X* at 0 the error is the output with its sign turned.
    EXPECT_EQ(row(page3, 7),
              at_column(1, " 31    30.00000     0.13203    -0.13203     0.08681     0.69081"));
    // The page is filled up to sample 45 although N is 35. The samples past N were cleared, so
    // even their time prints as 0.
    for (int i = 36; i <= 45; ++i) {
      EXPECT_EQ(row(page3, screen_row_of(i)),
                screen_table_row({i, "0.00000", "0.00000", "0.00000", "0.00000", "0.00000"}));
    }
    EXPECT_EQ(row(page3, 6), row(page1, 6));  // the header stays
    // Back from the table: the same graph and panel, item 1 selected again.
    EXPECT_EQ(shot(result, "back").image.pixels, shot(result, "graph").image.pixels);
    // The script stops at the graph without leaving the program, and the run reports this in its
    // messages. A run that leaves through the goodbye box has none.
    EXPECT_TRUE(result.messages.find("spent") != std::string::npos);
  }
}

TEST(Scenario, ValuePanelOfTheWorkedExample) {
  for (const auto variant : {Variant::tez5, Variant::tez6}) {
    const auto result = run(variant, kToGraph);
    const auto& graph = shot(result, "graph");
    // The expected state is computed here in the order of a real pass, from default parameters, so
    // the test does not depend on the screen for its figures.
    sim::LoopState state;
    state.coeffs = sim::DeriveCoefficients(state.params);
    sim::ComputeResponse(state.params, state.coeffs, state.samples);
    state.stats = sim::ComputeStatistics(state.params, state.samples, {});
    for (const auto& line : sim::ValuePanelLines(variant, state)) {
      EXPECT_EQ(text_mismatch(graph.image, line.x, line.y, line.text, kWhite), "");
    }
    // Literal texts back up the loop above. That loop takes its expected lines from
    // ValuePanelLines, so a wrong label or figure there could pass it unnoticed.
    expect_panel_line(graph, 0, "Выход Max:=   0.42746");
    expect_panel_line(graph, 81, "S2u:=    0.19271");
    expect_panel_line(graph, 89, "S2e:=    0.04931");
  }
}

// The reference passes, reached through the parameter screen (Enter on every
// other field), in the panel and the table.
TEST(Scenario, ReferencePassesInThePanelAndTheTable) {
  for (const auto& c : loop_cases::cases()) {
    SCOPED_TRACE(c.name);
    std::string tau_text = sim::FormatReal(c.Tau);
    // to_string writes six decimals, and the cut to six characters keeps the text within the
    // field: 5 becomes "5.000000" and is typed as "5.0000". A reference Tau must therefore survive
    // that cut unchanged.
    const std::string tau_keys = kClear7 + std::to_string(c.Tau).substr(0, 6) + "<Enter>";
    // Enter on the graph opens the parameter screen, as item 1 is selected. Confirming the last
    // field starts the second pass, and the ignored Esc separates its snapshot from the graph's.
    const auto result =
        run(Variant::tez5, kToGraph + "<Enter>" + fields(Variant::tez5, {{"Tau", tau_keys}}) +
                               "<Esc>{snap graph-2}" + kTablePages);
    const auto& graph = shot(result, "graph-2");
    expect_panel_line(graph, 0, "Выход Max:=" + scenario::panel_real(c.XMax));
    expect_panel_line(graph, 8, "Min :=" + scenario::panel_real(c.XMin));
    expect_panel_line(graph, 17, "Время конечное:=" + scenario::panel_real("34.00000"));
    expect_panel_line(graph, 81, "S2u:= " + scenario::panel_real(c.S2u));
    expect_panel_line(graph, 89, "S2e:= " + scenario::panel_real(c.S2e));
    // The expected text comes from the reference Tau itself, so digits lost while typing would
    // show here.
    expect_panel_line(graph, 113, "Tau:= " + tau_text);
    const auto& page1 = shot(result, "table-1");
    EXPECT_EQ(row(page1, 3),
              at_column(1, "Такт по времени Тo:=   1.0000    задержка по времени L:=" +
                               sim::FormatInt(c.L, 3) + " тактов"));
    for (const auto& r : c.rows) {
      EXPECT_EQ(row(shot(result, page_of(r.i)), screen_row_of(r.i)), screen_table_row(r)) << r.i;
    }
  }
}

TEST(Scenario, Tez5EnterOnEveryField) {
  // The way there goes through the table: Down and Enter open it, one more Enter reaches page 2
  // for the snapshot, the next two pass page 3 and return to the graph with item 1 selected, and
  // the last opens the parameter screen. This gives a table page from before the edit to compare
  // with the later one.
  const auto result =
      run(Variant::tez5, kToGraph + "<Down><Enter><Enter>{snap table-2}<Enter><Enter><Enter>" +
                             fields(Variant::tez5, {{"Sp", "5{snap sp-full}<Enter>"},
                                                    {"X*", "{snap parameters}<Enter>"}}) +
                             "<Esc>{snap graph-2}<Down><Enter><Enter>{snap table-2-again}");
  // A full field takes no digit.
  EXPECT_EQ(
      row(shot(result, "sp-full"), 3),
      at_column(1,
                "│ния, если это  │ │  Sp  - П составляющая                 1.65320             │"));
  const std::vector<std::string> screen = {
      "╒═══════════════╕ ╒═══════════════════════════════════════════════════════════╕",
      "│Измените значе-│ │Настройки аналоговаго регулятора R(p)=Sp + Si/p + Sd*p :   │",
      "│ния, если это  │ │  Sp  - П составляющая                 1.65320             │",
      "│необходимо  и  │ │  Si  - И составляющая                 0.11600             │",
      "│нажмите <ВВОД> │ │  Sd  - Д составляющая                 0.00000             │",
      "│               │ │Параметры модели об\"екта W(p)=C*Exp(-Tau*p)/(1+Tp) :       │",
      "│               │ │  C   - коэффициент усиления           0.70000             │",
      "│               │ │  T   - постоянная времени             6.00000             │",
      "│               │ │  Tau - время чистого запазд.          5.00000             │",
      "│               │ │                                                           │",
      "│               │ │  To  - период опроса                  1.00000             │",
      "│               │ │  dU  - возм. воэдействие              1.00000             │",
      "│               │ │  N   - количество точек по времени    35                  │",
      "│               │ │  X*  - задание регулятору             0.00000             │",
      "╘═══════════════╛ ╘═══════════════════════════════════════════════════════════╛",
  };
  const auto& parameters = shot(result, "parameters");
  // Screen rows count from 1 and the vector from 0, hence r - 1.
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(row(parameters, r), at_column(1, screen[r - 1])) << r;
  // Sp is now 1.6532: the same panel, and only sample 21 moves in the table.
  const auto& before = shot(result, "graph").image;
  const auto& after = shot(result, "graph-2").image;
  // This area takes in the menu boxes and the value panel. The curves are left out, since a pass
  // with a slightly different Sp need not draw the very same pixels.
  for (int y = 0; y <= 140; ++y) {
    for (int x = 295; x <= 620; ++x) {
      ASSERT_EQ(colour_at(after, x, y), colour_at(before, x, y)) << x << "," << y;
    }
  }
  const auto& page2 = shot(result, "table-2");
  const auto& page2_again = shot(result, "table-2-again");
  for (int r = 1; r <= 25; ++r) {
    // Sample 21 is on row 6 + 20 % 15 + 1 = 12 of its page and is checked on its own below.
    if (r == screen_row_of(21)) continue;
    EXPECT_EQ(row(page2_again, r), row(page2, r)) << r;
  }
  // Confirming a field stores the text it shows, so Sp goes from 1.653201 to 1.65320. That
  // millionth is enough to tip the fifth decimal of X and E here, while U and the open-loop output
  // print as before.
  EXPECT_EQ(row(page2, screen_row_of(21)),
            at_column(1, " 21    20.00000     0.15780    -0.15780     0.20601     0.65136"));
  EXPECT_EQ(row(page2_again, screen_row_of(21)),
            at_column(1, " 21    20.00000     0.15781    -0.15781     0.20601     0.65136"));
}

TEST(Scenario, Tez6EnterOnEveryField) {
  // The digit 7 is typed into a field that is already full, and the Enter after it confirms the
  // old text. The X* snapshot comes before its Enter, so it shows the complete screen just before
  // the pass starts.
  const auto result =
      run(Variant::tez6, kToGraph + "<Enter>" +
                             fields(Variant::tez6, {{"Qi", "7{snap qi-full}<Enter>"},
                                                    {"X*", "{snap parameters}<Enter>"}}) +
                             "<Esc>{snap graph-2}<Down><Enter>{snap table-1}");
  // The start text of Qi is longer than the field: no digit goes in.
  EXPECT_EQ(
      row(shot(result, "qi-full"), 4),
      at_column(1,
                "│необходимо  и  │ │  Qi  - И составляющая                 -1.59520            │"));
  const auto& parameters = shot(result, "parameters");
  EXPECT_EQ(
      row(parameters, 2),
      at_column(1,
                "│Измените значе-│ │Настройки цифрового регулятора                             │"));
  EXPECT_EQ(
      row(parameters, 6),
      at_column(
          1, "│               │ │ Коэффициенты модели об\"екта X(j)=-A*X(j-1)+B*U(j-1-d):    │"));
  EXPECT_EQ(
      row(parameters, 9),
      at_column(1,
                "│               │ │  d   - кол-во шагов запаздывания      5                   │"));
  const auto& graph = shot(result, "graph-2");
  // The first pass gave 0.42746. Here the coefficients were read back from their five-decimal
  // texts, A as 0.84648 instead of 0.8464817, and the maximum moves by one in the last place.
  expect_panel_line(graph, 0, "Выход Max:=   0.42745");
  expect_panel_line(graph, 25, "Qp :=    1.71120");
  expect_panel_line(graph, 33, "Qi :=   -1.59520");
  expect_panel_line(graph, 97, "A  :=    0.84648");
  expect_panel_line(graph, 105, "B  :=    0.10746");
  // The field shows the delay as a whole number, but the panel prints it as a real.
  expect_panel_line(graph, 113, "d  :=    5.00000");
  // TEZ6 keeps the analog values at their start in every header.
  const auto& table = shot(result, "table-1");
  EXPECT_EQ(row(table, 1),
            at_column(1, "   C:=    0.7000      T:=    6.0000 Tau:=    5.0000     dU:=    1.0000"));
  EXPECT_EQ(row(table, 2),
            at_column(1, "  Sп:=    1.6532     Sи:=    0.1160  Sд:=    0.0000    Xзд:=    0.0000"));
  EXPECT_EQ(row(table, 4), at_column(1, "  Qп:=    1.7112     Qи:=   -1.5952  Qд:=    0.0000"));
}

TEST(Scenario, Tez6SamplingPeriodScalesOnlyTheTime) {
  // In this variant the coefficients and the delay are typed in directly, so a new To has nothing
  // to recompute. The maximum, Qp and d must equal those of a run where each field was just
  // confirmed.
  const auto result = run(Variant::tez6, kToGraph + "<Enter>" +
                                             fields(Variant::tez6, {{"To", kClear7 + "2<Enter>"}}) +
                                             "<Esc>{snap graph-2}<Down><Enter>{snap table-1}");
  const auto& graph = shot(result, "graph-2");
  expect_panel_line(graph, 0, "Выход Max:=   0.42745");
  // The end time is (35 - 1) * 2 = 68.
  expect_panel_line(graph, 17, "Время конечное:=  68.00000");
  expect_panel_line(graph, 25, "Qp :=    1.71120");
  expect_panel_line(graph, 113, "d  :=    5.00000");
  EXPECT_EQ(row(shot(result, "table-1"), 3),
            at_column(1, "Такт по времени Тo:=   2.0000    задержка по времени L:=  5 тактов"));
  // Row 8 holds sample 2, whose time is (2 - 1) * 2.
  EXPECT_EQ(row(shot(result, "table-1"), 8).substr(0, 15), "  2     2.00000");
}

TEST(Scenario, SamplingPeriodFieldTakes100AndRefuses100Point5) {
  // After the refusal the field shows its old text 1.00000 again, so the same seven Backspaces are
  // needed a second time before 100 is typed.
  const std::string to_keys = kClear7 + "100.5<Enter>{snap to-refused}" + kClear7 + "100<Enter>";
  const auto result =
      run(Variant::tez5, kToGraph + "<Enter>" + fields(Variant::tez5, {{"To", to_keys}}) +
                             "<Esc>{snap graph-2}<Down><Enter>{snap table-1}");
  EXPECT_EQ(
      row(shot(result, "to-refused"), 11),
      at_column(1,
                "│               │ │  To  - период опроса                  1.00000             │"));
  const auto& graph = shot(result, "graph-2");
  // (35 - 1) * 100 = 3400, whose text fills all ten columns, so no blank is left after the sign.
  expect_panel_line(graph, 17, "Время конечное:=3400.00000");
  expect_panel_line(graph, 49, "To := " + scenario::panel_real("100.00000"));
  // The delay is worked out again from Tau and To: 5/100 = 0.05 rounds to 0 steps.
  EXPECT_EQ(row(shot(result, "table-1"), 3),
            at_column(1, "Такт по времени Тo:= 100.0000    задержка по времени L:=  0 тактов"));
}

TEST(Scenario, SampleCountFieldTakes200AndRefuses201And0) {
  // Two Backspaces clear "35". They are repeated after each refusal because the old value comes
  // back into the field.
  const std::string n_keys =
      "<Backspace><Backspace>201<Enter>{snap n-201}<Backspace><Backspace>0<Enter>{snap n-0}"
      "<Backspace><Backspace>200<Enter>";
  std::string pages;
  // Sample 200 is on page 199 / 15 + 1 = 14, and the table opens on page 1, so 13 presses of Enter
  // lead to the last page.
  for (int page = 1; page < 14; ++page) pages += "<Enter>";
  const auto result =
      run(Variant::tez5, kToGraph + "<Enter>" + fields(Variant::tez5, {{"N", n_keys}}) +
                             "<Esc>{snap graph-2}<Down><Enter>" + pages +
                             "{snap last-page}<Enter>{snap back}");
  const std::string n_row =
      "│               │ │  N   - количество точек по времени    35                  │";
  EXPECT_EQ(row(shot(result, "n-201"), 13), at_column(1, n_row));
  EXPECT_EQ(row(shot(result, "n-0"), 13), at_column(1, n_row));
  expect_panel_line(shot(result, "graph-2"), 57, "N  :=   200");
  // The last page reaches sample 210; the series end at 200.
  const auto& last = shot(result, "last-page");
  // Page 14 starts with sample 13 * 15 + 1 = 196, which puts sample 200 on row 11.
  EXPECT_EQ(row(last, 7).substr(0, 3), "196");
  EXPECT_EQ(row(last, 11).substr(0, 15), "200   199.00000");
  // These rows would belong to samples 201 to 210. They stay blank, unlike the rows past N = 35,
  // which print zeros because those samples still exist in the series.
  for (int r = 12; r <= 21; ++r) EXPECT_EQ(row(last, r), std::string(80, ' ')) << r;
  EXPECT_EQ(row(last, 22), at_column(1, "Н А Ж М И Т Е ; [Enter]"));
  EXPECT_TRUE(shot(result, "back").text.empty());  // the graph again after page 14
}

TEST(Scenario, AControllerWithAllSettingsZeroIsAskedForAgain) {
  const std::string zero = kClear7 + "0<Enter>";
  // Seven Enters confirm the fields after the three controller settings, from C to X*.
  std::string rest;
  for (int i = 0; i < 7; ++i) rest += "<Enter>";
  // Sp and Si are set to 0 and Sd is already 0, so confirming Sd completes the refused combination
  // and the entry starts over at Sp. In the second round Sp becomes 1 while Si and Sd keep their
  // zeros, which shows that one nonzero setting is enough.
  const auto result =
      run(Variant::tez5, kToGraph + "<Enter>" + zero + zero + "<Enter>{snap again}" + kClear7 +
                             "1<Enter><Enter><Enter>" + rest + "<Esc>{snap graph-2}");
  const auto& again = shot(result, "again");
  EXPECT_EQ(
      row(again, 3),
      at_column(1,
                "│ния, если это  │ │  Sp  - П составляющая                 0.00000             │"));
  EXPECT_EQ(
      row(again, 6),  // the plant's rows are not reached yet
      at_column(1,
                "│               │ │                                                           │"));
  const auto& graph = shot(result, "graph-2");
  expect_panel_line(graph, 25, "Sp :=    1.00000");
  expect_panel_line(graph, 33, "Si :=    0.00000");
  expect_panel_line(graph, 41, "Sd :=    0.00000");
}

// The selected menu item: the one whose box is filled brown.
int selected_item(const pc::Image& image) {
  // Stays 0 when no item is brown, which no expected item number matches.
  int selected = 0;
  for (int k = 1; k <= 3; ++k) {
    // The boxes lie 20 pixels apart, with tops at 80, 100 and 120. The probe points are 5 pixels
    // below each top, so moving the menu means moving these numbers.
    const int top = 80 + 20 * (k - 1);
    const int fill = colour_at(image, 375, top + 5);
    if (fill == 6) {
      EXPECT_EQ(selected, 0) << "two items selected";
      selected = k;
      EXPECT_EQ(colour_at(image, 301, top + 5), kWhite);  // its outline
      EXPECT_EQ(colour_at(image, 383, top + 5), kWhite);
    } else {
      // An item that is not selected is red, both in its fill and on its outline.
      EXPECT_EQ(fill, 4) << "item " << k;
      EXPECT_EQ(colour_at(image, 301, top + 5), 4) << "item " << k;
    }
  }
  return selected;
}

TEST(Scenario, MenuArrowsStopAtTheEnds) {
  // The keys lead through items 1, 1, 2, 3, 2, 1 and 2: Up on item 1 and a second Down on item 3
  // change nothing, H and P act like Up and Down, and x and Right are ignored.
  const auto result = run(Variant::tez5, kToGraph +
                                             "<Up>{snap up-on-1}<Down>{snap down}<Down><Down>"
                                             "{snap down-on-3}<Up>{snap up}H{snap h}P{snap p}"
                                             "x<Right>{snap ignored}<Enter>{snap table}");
  const std::pair<const char*, int> expected[] = {{"graph", 1},     {"up-on-1", 1}, {"down", 2},
                                                  {"down-on-3", 3}, {"up", 2},      {"h", 1},
                                                  {"p", 2},         {"ignored", 2}};
  for (const auto& [name, item] : expected) {
    EXPECT_EQ(selected_item(shot(result, name).image), item) << name;
  }
  // Enter acts on the item that is still selected, and item 2 opens the table.
  EXPECT_EQ(row(shot(result, "table"), 6).substr(0, 3), "  i");
}

TEST(Scenario, EnterAloneOpensTheParameterScreen) {
  const auto result = run(Variant::tez5, kToGraph + "<Enter>{snap parameters}");
  // find must return 0, so the row has to begin with this text and not just contain it.
  EXPECT_EQ(row(shot(result, "parameters"), 3).find("│ния, если это  │ │  Sp  - П сост"), 0u);
}

TEST(Scenario, GoodbyeBoxEndsWithExitCode0) {
  for (const auto variant : {Variant::tez5, Variant::tez6}) {
    // Two Downs reach item 3, Enter opens the goodbye box, and the last Enter ends the program.
    const auto result = run(variant, kToGraph + "<Down><Down><Enter>{snap goodbye}<Enter>");
    EXPECT_EQ(result.exit_code, 0) << result.messages;
    EXPECT_EQ(result.messages, "");
    const auto& goodbye = shot(result, "goodbye");
    std::string edge;
    for (int i = 0; i < 19; ++i) edge += "═";
    // The row is blank as text although the grey box starts on it, so the box can only be checked
    // through its colours below.
    EXPECT_EQ(row(goodbye, 7), std::string(80, ' '));
    EXPECT_EQ(row(goodbye, 10), at_column(30, "╒" + edge + "╕"));
    EXPECT_EQ(row(goodbye, 12), at_column(30, "│   До свидания     │"));
    EXPECT_EQ(row(goodbye, 14), at_column(30, "╘" + edge + "╛"));
    // A light grey box around the black frame.
    const auto& image = goodbye.image;
    // The cell size follows from the image size over 80 columns and 25 rows, so the check does not
    // depend on one font size. The probe lies one pixel inside the cell's top left corner, and
    // blank cells are chosen so that it meets the background.
    const int cw = image.width / 80;
    const int ch = image.height / 25;
    auto cell_colour = [&](int column, int r) {
      return colour_at(image, (column - 1) * cw + 1, (r - 1) * ch + 1);
    };
    // The grey box reaches from column 20, row 7 to column 60, row 17. The cells just outside
    // these corners are black, as is the inside of the frame, while column 29 next to the frame is
    // grey.
    EXPECT_EQ(cell_colour(20, 7), 7);
    EXPECT_EQ(cell_colour(60, 17), 7);
    EXPECT_EQ(cell_colour(29, 12), 7);
    EXPECT_EQ(cell_colour(19, 7), 0);
    EXPECT_EQ(cell_colour(61, 17), 0);
    EXPECT_EQ(cell_colour(32, 11), 0);
  }
}

}  // namespace

namespace {

// The tour's keys come from the simulator itself, so the snapshot names listed here must match the
// ones in that script.
TEST(Scenario, TheTourVisitsEveryScreenAndEndsWell) {
  for (const auto variant : {Variant::tez5, Variant::tez6}) {
    const auto result = run(variant, sim::TourKeys());
    EXPECT_EQ(result.exit_code, 0) << result.messages;
    const std::vector<std::string> text_screens = {"title",   "pass",       "table-1", "table-2",
                                                   "table-3", "parameters", "pass-2",  "goodbye"};
    const std::vector<std::string> graphs = {"graph", "menu-table", "graph-again", "graph-2",
                                             "menu-end"};
    // Text screens have rows and graphs have none, so this also checks that each snapshot was
    // taken in the right video mode.
    for (const auto& name : text_screens) EXPECT_FALSE(shot(result, name).text.empty()) << name;
    for (const auto& name : graphs) EXPECT_TRUE(shot(result, name).text.empty()) << name;
    // With every name found above, the count of 8 + 5 = 13 rules out further snapshots that are
    // not listed.
    EXPECT_EQ(result.snapshot_order.size(), text_screens.size() + graphs.size());
    // Row 9 holds Tau in one variant and d in the other. Both start at 5, and nothing else on that
    // row contains a 3, so the digit shows that the tour typed a new delay.
    EXPECT_NE(row(shot(result, "parameters"), 9).find("3"), std::string::npos);
  }
}

}  // namespace
