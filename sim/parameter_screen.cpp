/*
 * Takes the user through the parameters one row at a time. Tables of rows pair each prompt with a
 * closure that edits one field of LoopState, and run_rows shows the prompt and runs the closure,
 * so a confirmed value is stored before the next row appears. The controller rows come first and
 * repeat while all their settings are zero; the plant and run rows then follow once.
 */
#include "sim/parameter_screen.h"

#include <functional>
#include <vector>

#include "sim/edit_field.h"
#include "sim/frame.h"
#include "sim/graphics.h"
#include "sim/text_console.h"

namespace sim {
namespace {

constexpr int kFieldColumn = 40;  // in the row's window: screen column 59
// Window column 1 is screen column 20, so field column 40 falls on 20 + 40 - 1 = 59.
constexpr int kRowLeft = 20;
constexpr int kRowRight = 80;

// One row of the right frame: a prompt, and unless it is a heading, a field.
struct ParameterRow {
  int row;
  const char* prompt;
  std::function<void(TextConsole&, KeyInput&)> edit;  // empty for a heading
};

// The closure keeps a reference to the field, not a copy, so the field must outlive the row. The
// rows here refer to the caller's LoopState and are gone before ParameterScreen returns.
ParameterRow real_row(int row, const char* prompt, double& value, double min, double max) {
  return {row, prompt, [&value, min, max](TextConsole& console, KeyInput& keys) {
            value = EditReal(console, keys, value, min, max, kFieldColumn, 1);
          }};
}

// A template because the closure needs a reference to the field's own type: N has 16 bits, L has
// 32. The limits must fit that type for the cast back to keep the value, as 200 does for N.
template <typename Integer>
ParameterRow int_row(int row, const char* prompt, Integer& value, std::int32_t min,
                     std::int32_t max) {
  return {row, prompt, [&value, min, max](TextConsole& console, KeyInput& keys) {
            value = static_cast<Integer>(EditInt(console, keys, value, min, max, kFieldColumn, 1));
          }};
}

// Rows 2 to 5: the controller. TEZ5 edits the analog settings, TEZ6 the
// digital coefficients.
std::vector<ParameterRow> controller_rows(Variant variant, LoopState& s) {
  if (variant == Variant::tez5) {
    return {{2, "Настройки аналоговаго регулятора R(p)=Sp + Si/p + Sd*p : ", {}},
            real_row(3, "  Sp  - П составляющая  ", s.params.Sp, 0, 9999),
            real_row(4, "  Si  - И составляющая  ", s.params.Si, 0, 9999),
            real_row(5, "  Sd  - Д составляющая  ", s.params.Sd, 0, 9999)};
  }
  // These limits reach below zero because a digital coefficient can be negative: the default
  // analog settings, for example, derive a Qi of about -1.595.
  return {{2, "Настройки цифрового регулятора ", {}},
          real_row(3, "  Qp  - П составляющая  ", s.coeffs.Qp, -9999, 9999),
          real_row(4, "  Qi  - И составляющая  ", s.coeffs.Qi, -9999, 9999),
          real_row(5, "  Qd  - Д составляющая  ", s.coeffs.Qd, -9999, 9999)};
}

// Rows 6 to 14: the plant and the run.
std::vector<ParameterRow> plant_and_run_rows(Variant variant, LoopState& s) {
  std::vector<ParameterRow> rows;
  if (variant == Variant::tez5) {
    rows = {{6, "Параметры модели об\"екта W(p)=C*Exp(-Tau*p)/(1+Tp) :", {}},
            real_row(7, "  C   - коэффициент усиления      ", s.params.C, 0.01, 9999),
            real_row(8, "  T   - постоянная времени        ", s.params.T, 0.01, 9999),
            real_row(9, "  Tau - время чистого запазд.   ", s.params.Tau, 0, 1000)};
  } else {
    rows = {{6, " Коэффициенты модели об\"екта X(j)=-A*X(j-1)+B*U(j-1-d): ", {}},
            real_row(7, "  A   - коэффициент уравнения ", s.coeffs.A, -9999, 9999),
            real_row(8, "  B   - коэффициент уравнения ", s.coeffs.B, -9999, 9999),
            int_row(9, "  d   - кол-во шагов запаздывания ", s.coeffs.L, 0, 1000)};
  }
  // To is a divisor in DeriveCoefficients, so its lower limit has to stay above zero.
  rows.push_back(real_row(11, "  To  - период опроса             ", s.params.To, 0.01, 100));
  rows.push_back(real_row(12, "  dU  - возм. воэдействие         ", s.params.dU, -100, 100));
  // The upper limit matches kLastSample; raising it here alone adds no samples, since SampleCount
  // holds N at 200.
  rows.push_back(int_row(13, "  N   - количество точек по времени ", s.params.N, 1, 200));
  rows.push_back(real_row(14, "  X*  - задание регулятору  ", s.params.Xset, -9999, 9999));
  return rows;
}

void run_rows(TextConsole& console, KeyInput& keys, const std::vector<ParameterRow>& rows) {
  for (const ParameterRow& row : rows) {
    console.window(kRowLeft, row.row, kRowRight, row.row);
    console.write(row.prompt);
    if (row.edit) row.edit(console, keys);
  }
}

// Tests the same three fields that controller_rows edits for the variant; if the two differed, the
// user could be unable to end the repeat. One non-zero setting is enough to count as on.
bool controller_is_off(Variant variant, const LoopState& s) {
  if (variant == Variant::tez5) return s.params.Sp == 0 && s.params.Si == 0 && s.params.Sd == 0;
  return s.coeffs.Qp == 0 && s.coeffs.Qi == 0 && s.coeffs.Qd == 0;
}

}  // namespace

void ParameterScreen(Graphics& graphics, TextConsole& console, KeyInput& keys, Variant variant,
                     LoopState& state) {
  graphics.close();
  DrawFrame(console, 1, 1, 17, 15);
  console.write("Измените значе-");
  console.write_line("ния, если это ");
  console.write_line("необходимо  и ");
  console.write_line("нажмите <ВВОД>");
  DrawFrame(console, 19, 1, 79, 15);
  // A loop without any controller setting is not a control loop: ask again.
  do {
    // The rows are rebuilt on each round but refer to the same fields, so a repeat starts from the
    // values just entered.
    run_rows(console, keys, controller_rows(variant, state));
  } while (controller_is_off(variant, state));
  run_rows(console, keys, plant_and_run_rows(variant, state));
}

}  // namespace sim
