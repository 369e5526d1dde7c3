/*
 * Writes the text of a Lua script that makes random engine calls. Generator appends to a single
 * output string: the strict error switch and a helper, the label procedures, a small chart, then
 * as many statements as the plan asks for. Small methods produce values as Lua source, and larger
 * ones join them into calls. Every choice draws from one generator seeded by the plan, so an
 * added, removed or moved draw changes the rest of the script for a given seed.
 */
#include "tests/script/random_script.h"

#include <array>
#include <random>
#include <string_view>

#include "chart/chart.h"

namespace script::testing {
namespace {

// A label procedure that plots again recurses until the binding stops it
// with a script error (tested on its own); the procedures leave PLOT out.
constexpr std::string_view kNotInProcedures = "PLOT";

// Mostly values at and just past the limits of 8, 16 and 32-bit integers, written as Lua source.
// The size must match the list: a larger one would leave empty entries, which make broken
// arguments such as "f(, 1)".
constexpr std::array<std::string_view, 29> kEdgeNumbers = {
    "0",           "1",           "-1",         "2",          "32767",      "32768",
    "-32768",      "-32769",      "65535",      "65536",      "2147483647", "2147483648",
    "-2147483648", "-2147483649", "4294967295", "4294967296", "-14232",     "0.5",
    "-0.5",        "1e300",       "-1e300",     "1e-300",     "2^53",       "-0.0",
    "255",         "256",         "-255",       "8000",       "64505"};
// Lua has no literals for NaN and the infinities, so they are written as divisions.
constexpr std::array<std::string_view, 3> kNonFinite = {"(0/0)", "(1/0)", "(-1/0)"};

// Lua expressions, quotes included: empty, long and non-ASCII texts, texts that look like dates,
// numbers or formats, one with a zero byte, and file names.
constexpr std::array<std::string_view, 14> kTexts = {"\"\"",
                                                     "\"A\"",
                                                     "\"Label\"",
                                                     "(\"x\"):rep(300)",
                                                     "(\"Ж\"):rep(120)",
                                                     "\"Выход и ёж\"",
                                                     "\"19900315\"",
                                                     "\"12.5\"",
                                                     "\"a\\0b\"",
                                                     "\"%s%d\"",
                                                     "\"NOFONT.FNT\"",
                                                     "\"../../fixtures/fonts/IBMHSS10.FNT\"",
                                                     "\"../../fixtures/fonts/AA100GVP.VGA\"",
                                                     "\"/\""};

constexpr std::array<std::string_view, 6> kDates = {"date(\"19900315\")", "date(\"\")",
                                                    "date(\"00010101\")", "date(\"99991231\")",
                                                    "date(\"19000101\")", "date(\"20000229\")"};

// Good for one script: script() moves the output away at its end.
class Generator {
 public:
  explicit Generator(const RandomScriptPlan& plan) : plan_(plan), random_(plan.seed) {
    for (const std::string& name : plan.names) {
      if (name != kNotInProcedures) nested_names_.push_back(name);
    }
  }

  // T_STRICT comes first so that it also covers the setup, and seq must be defined before any
  // array that calls it.
  std::string script() {
    out_ += "T_STRICT()\n";
    out_ += "local function seq(n) local t = {} for i = 1, n do t[i] = i * 1.5 end return t end\n";
    define_procedures();
    chart_setup();
    for (int i = 0; i < plan_.calls; ++i) statement();
    return std::move(out_);
  }

 private:
  // Gives 0 to n - 1. n must not be 0, so lists picked from may not be empty.
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
  bool chance(std::uint32_t percent) { return below(100) < percent; }
  template <class List>
  std::string pick(const List& list) {
    return std::string(list[below(static_cast<std::uint32_t>(list.size()))]);
  }

  // Five kinds, equally likely. The casts to int come before the subtraction so that it can go
  // below zero: a draw of 0 gives -3, not a huge unsigned number.
  std::string number() {
    switch (below(5)) {
      case 0:
        return std::to_string(static_cast<int>(below(24)) - 3);
      case 1:
        return pick(kNonFinite);
      case 2:
        return pick(kEdgeNumbers);
      case 3:
        return std::to_string(static_cast<int>(below(20001)) - 10000) + "." +
               std::to_string(below(1000));
      default:
        return std::to_string(below(16));
    }
  }

  // Of ten draws one gives nil, one a boolean, two a text, one a date and five a number.
  std::string scalar() {
    switch (below(10)) {
      case 0:
        return "nil";
      case 1:
        return chance(50) ? "true" : "false";
      case 2:
      case 3:
        return pick(kTexts);
      case 4:
        return pick(kDates);
      default:
        return number();
    }
  }

  // One value in ten is a reference, one in ten an array and the rest are scalars.
  std::string value(int depth = 0) {
    const std::uint32_t kind = below(20);
    if (kind < 2) return "ref(" + (chance(80) ? scalar() : array(depth)) + ")";
    if (kind < 4) return array(depth);
    return scalar();
  }

  // Tables nest while depth is below 2, so value() gets at most three levels of braces and the
  // recursion ends.
  std::string array(int depth) {
    if (chance(15)) return "seq(" + std::to_string(below(120)) + ")";
    std::string text = "{";
    const std::uint32_t count = below(5);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (i) text += ", ";
      text += depth < 2 && chance(15) ? array(depth + 1) : scalar();
    }
    return text + "}";
  }

  // Arguments for a call: none, a few, or more than any function takes.
  std::string arguments() {
    // One call in ten gets 7 to 9 arguments, the others 0 to 6.
    const std::uint32_t count = chance(10) ? 7 + below(3) : below(7);
    std::string text;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (i) text += ", ";
      text += value();
    }
    return text;
  }

  std::string random_call(const std::vector<std::string>& names) {
    const std::string& name = names[below(static_cast<std::uint32_t>(names.size()))];
    return name + "(" + arguments() + ")";
  }

  // A value as charts hold them, now and then an edge.
  std::string data_value() {
    if (chance(15)) return number();
    return std::to_string(static_cast<int>(below(2001)) - 1000) + "." + std::to_string(below(100));
  }

  // A chart of a few rows, so that the random calls after it meet an engine
  // with a chart to draw, not only one that refuses them.
  void chart_setup() {
    // Usually a plain 8000, so that most charts start normally; one in ten tries an edge number.
    out_ += "VEKT_INIT(" + std::string(chance(90) ? "8000" : pick(kEdgeNumbers)) + ")\n";
    // The first column is x, so 2 to 5 columns leave 1 to 4 values in each row.
    const std::uint32_t columns = 2 + below(4);
    out_ += "INITDATA(" + std::to_string(columns) + ")\n";
    // Drawn once per chart, so its rows all have the same kind of x: 0 is text, 1 dates, 2 and 3
    // numbers.
    const std::uint32_t x_kind = below(4);
    const std::uint32_t rows = 2 + below(10);
    for (std::uint32_t row = 0; row < rows; ++row) {
      std::string x;
      if (x_kind == 0) {
        x = pick(kTexts);
      } else if (x_kind == 1) {
        // The row sets the month: row 0 gives 19900115 and row 9 gives 19901015. With at most 11
        // rows the month stays valid.
        x = "date(\"1990" + std::string(row < 9 ? "0" : "") + std::to_string(row + 1) + "15\")";
      } else {
        x = std::to_string(row) + (chance(10) ? "" : ".5");
      }
      out_ += "STORE_DATA(" + x;
      for (std::uint32_t c = 1; c < columns; ++c) out_ += ", " + data_value();
      out_ += ")\n";
    }
    for (std::uint32_t c = 1; c < columns; ++c) {
      if (chance(60)) {
        out_ += "SET_TYPE(" + std::to_string(c) + ", " + std::to_string(below(8)) + ")\n";
      }
    }
  }

  // Calls that change a chart.
  std::string chart_call() {
    // 0 to 6, while chart_setup fills series 1 to 4 at most, so calls for series without data
    // occur too.
    const std::string series = std::to_string(below(7));
    switch (below(12)) {
      case 0:
      case 1:
      case 2:
        // Three cases of twelve lead here, so plotting is the most frequent chart call.
        return "PLOT(" + std::string(chance(80) ? std::to_string(below(4)) : number()) + ")";
      case 3:
        return store_data();
      case 4:
        return "SET_TYPE(" + series + ", " + std::to_string(below(9)) + ")";
      case 5:
        return "SET_STYLE(" + series + ", " + number() + ")";
      case 6:
        return "LEGEND_SET(" + series + ", " + pick(kTexts) + ")";
      case 7:
        return std::string(chance(50) ? "SET_YLOG(" : "SET_XLOG(") + std::to_string(below(2)) + ")";
      case 8:
        return "SET_GRID(" + std::to_string(below(3)) + ", " + std::to_string(below(3)) + ")";
      case 9:
        return chance(50) ? "GRAPHMODE(" + std::to_string(below(8)) + ")" : "TEXTMODE()";
      case 10:
        return "FONT_OPEN(" + pick(kTexts) + ")";
      default:
        return "LEGEND_SAY(" + arguments() + ")";
    }
  }

  // Takes 0 to 6 values whatever INITDATA was told, so rows that are too short or too long for the
  // chart turn up.
  std::string store_data() {
    std::string text = "STORE_DATA(";
    switch (below(4)) {
      case 0:
        text += pick(kTexts);
        break;
      case 1:
        text += pick(kDates);
        break;
      default:
        text += number();
        break;
    }
    const std::uint32_t count = below(7);
    for (std::uint32_t i = 0; i < count; ++i) text += ", " + data_value();
    return text + ")";
  }

  // The body is a single line, its statements parted by spaces. It draws the label as a normal
  // procedure would, then makes up to three random calls while PLOT is still running.
  std::string procedure_body(const char* scale) {
    std::string body = "local v = RET_VALUE() ";
    body += std::string(scale) + "(tostring(v), v) ";
    if (chance(30)) body += "local s = RET_SIDE() RET_YSIZE(s) RET_YDEC(s) RET_XSIZE() ";
    const std::uint32_t nested = below(4);
    for (std::uint32_t i = 0; i < nested; ++i) body += random_call(nested_names_) + " ";
    return body;
  }

  // Run again by statement(), this replaces the global procedures during the script. One time in
  // ten a name is set to nil, so that PLOT also meets a missing procedure.
  void define_procedures() {
    for (const auto& [name, scale] :
         {std::pair{"DRAWXSCALE", "X_SCALE"}, std::pair{"DRAWYSCALE", "Y_SCALE"}}) {
      if (chance(10)) {
        out_ += std::string(name) + " = nil\n";
      } else {
        out_ += "function " + std::string(name) + "() " + procedure_body(scale) + "end\n";
      }
    }
  }

  // Shares in percent: 3 a new chart, 4 new procedures, 30 chart calls, 5 calls with a reference,
  // 58 calls of any engine function.
  void statement() {
    const std::uint32_t kind = below(100);
    if (kind < 3) {
      chart_setup();
    } else if (kind < 7) {
      define_procedures();
    } else if (kind < 37) {
      out_ += chart_call() + "\n";
    } else if (kind < 42) {
      // A call whose first argument is by reference, read back afterwards.
      const std::string& name = plan_.names[below(static_cast<std::uint32_t>(plan_.names.size()))];
      // The do block keeps r local to its line. Reading r.value afterwards also tries the way back
      // from whatever the call stored there.
      out_ += "do local r = ref(" + scalar() + ") " + name + "(r" +
              (chance(50) ? ", " + value() : "") + ") local _ = r.value end\n";
    } else {
      out_ += random_call(plan_.names) + "\n";
    }
  }

  // A reference, so the plan must outlive the generator; random_script uses it up within one
  // expression.
  const RandomScriptPlan& plan_;
  std::mt19937 random_;
  std::vector<std::string> nested_names_;
  std::string out_;
};

}  // namespace

std::string random_script(const RandomScriptPlan& plan) {
  return Generator(plan).script();
}

// The names come from a fresh table with the engine's functions alone, so probes are not among
// them. Names are picked by index, so a function added to the engine changes the scripts of
// existing seeds.
std::vector<std::string> engine_function_names() {
  chart::FunctionTable table;
  chart::register_engine_functions(table);
  std::vector<std::string> names;
  for (const chart::HostFunctionEntry& entry : table.entries()) names.push_back(entry.name);
  return names;
}

}  // namespace script::testing
