/*
 * Checks how engine functions read arguments, store into arguments passed by reference and return
 * results through host call frames. Most tests open a frame with in_call, work inside its body and
 * then inspect the frame it hands back, while the nested and exit tests register functions and go
 * through engine.call. The host functions act on the innermost open frame, so an outer frame must
 * survive inner calls unchanged, and the depth must be zero again once the outermost call ends.
 */
#include <cmath>
#include <limits>

#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

using host::Argument;
using host::Value;

class HostInterface : public testing::EngineTest {
 protected:
  // Runs `body` inside a call frame holding `args`, as an engine function would.
  template <class Body>
  host::Frame in_call(std::vector<Argument> args, Body body) {
    // The scope opens a frame on the runtime and removes it on leaving, also when the body throws.
    host::FrameScope scope(runtime);
    scope.frame().args = std::move(args);
    body();
    // The returned frame is built before the scope is destroyed, so the frame is still there to
    // move from. Callers can then examine results and stores after the call has ended.
    return std::move(scope.frame());
  }
};

TEST_F(HostInterface, TypeBitsOfEveryKindOfValue) {
  in_call({Value::nil(), str("a"), num(1.5), Value::logical(true),
           Value::date(*host::parse_date_text("19900315")), Value::array({num(1)}),
           Argument::reference(num(2)), Argument::reference(Value::nil()),
           Argument::reference(str("x"))},
          [&] {
            // Index 0 asks for the number of arguments, not for the type of one.
            EXPECT_EQ(host_param_info(engine, 0), 9);
            // Bit 32 marks an argument passed by reference and is added to the type bit: a number
            // gives 2 | 32 = 34. Nil has no type bit, so by reference it gives just 32.
            const std::uint16_t expected[] = {0, 1, 2, 4, 8, 512, 2 | 32, 32, 1 | 32};
            for (int n = 1; n <= 9; ++n) {
              EXPECT_EQ(host_param_info(engine, n), expected[n - 1]) << "argument " << n;
            }
            EXPECT_EQ(host_param_info(engine, 10), 0) << "absent";
            EXPECT_EQ(host_param_info(engine, -1), 0);
          });
}

TEST_F(HostInterface, ExplicitNilCountsAsAnArgumentAnAbsentOneDoesNot) {
  in_call({num(1), Value::nil()}, [&] { EXPECT_EQ(host_param_info(engine, 0), 2); });
  in_call({num(1)}, [&] { EXPECT_EQ(host_param_info(engine, 0), 1); });
}

TEST_F(HostInterface, IntegerConversionTruncatesWrapsAndGivesZeroForNonNumbers) {
  struct Case {
    Value value;
    std::int16_t expected;
  };
  // The fraction is cut toward zero first, then the low 16 bits are read as a signed number. 70000
  // gives 70000 - 65536 = 4464, 65535 gives -1, and -65536.5 is cut to -65536, whose low 16 bits
  // are all 0.
  const Case cases[] = {
      {num(3.7), 3},
      {num(-3.7), -3},
      {num(32767), 32767},
      {num(32768), -32768},
      {num(65535), -1},
      {num(70000), 4464},
      {num(-32769), 32767},
      {num(-65536.5), 0},
      {num(1e12), static_cast<std::int16_t>(
                      static_cast<std::uint16_t>(static_cast<std::int64_t>(1e12) & 0xFFFF))},
      {num(std::numeric_limits<double>::quiet_NaN()), 0},
      {num(std::numeric_limits<double>::infinity()), 0},
      {str("12"), 0},
      {Value::logical(true), 0},
      {Value::nil(), 0},
      {Value::array({num(5)}), 0},
  };
  for (const Case& c : cases) {
    in_call({c.value}, [&] {
      EXPECT_EQ(host_param_int(engine, 1), c.expected)
          << "value type " << c.value.type_bits() << ' '
          << (c.value.as_numeric() ? std::to_string(*c.value.as_numeric()) : std::string());
    });
  }
}

TEST_F(HostInterface, DoublesStringsAndDates) {
  in_call(
      {num(-2.25), str(std::string("ab\0c", 4)), Value::date(*host::parse_date_text("20000229")),
       Value::date(host::Date::empty()), Value::logical(false)},
      [&] {
        EXPECT_EQ(host_param_double(engine, 1), -2.25);
        EXPECT_EQ(host_param_double(engine, 2), 0.0);
        // Only five arguments were passed, so the sixth is absent and reads as zero, just like the
        // string before it.
        EXPECT_EQ(host_param_double(engine, 6), 0.0);
        EXPECT_EQ(host_param_str(engine, 1), nullptr);
        ASSERT_NE(host_param_str(engine, 2), nullptr);
        // The argument holds four bytes with a zero in third place. Read as a C string it ends
        // there, so code that needs the bytes behind it must use host_param_strlen.
        EXPECT_STREQ(host_param_str(engine, 2), "ab");
        EXPECT_EQ(host_param_strlen(engine, 2), 4u) << "the length counts every byte";
        EXPECT_EQ(host_param_strlen(engine, 1), 0u);
        EXPECT_EQ(host_param_date(engine, 3), "20000229");
        // An empty date and an argument that is no date both come back as eight blanks, so the
        // text alone does not tell them apart.
        EXPECT_EQ(host_param_date(engine, 4), "        ");
        EXPECT_EQ(host_param_date(engine, 5), "        ");
      });
}

TEST_F(HostInterface, DateTexts) {
  EXPECT_TRUE(host::parse_date_text("19900315"));
  EXPECT_TRUE(host::parse_date_text("20000229"));
  // No characters and eight blanks both parse, unlike the malformed texts below.
  EXPECT_TRUE(host::parse_date_text(""));
  EXPECT_TRUE(host::parse_date_text("        "));
  // The calendar is checked as well as the form: 19000229 fails because 1900 is divisible by 100
  // but not by 400, while 2000 above is a leap year. 00000101 is refused for its year 0.
  for (const char* bad : {"1990031", "199003150", "1990-3-1", "19901301", "19900230", "19000229",
                          "00000101", "1990031x"}) {
    EXPECT_FALSE(host::parse_date_text(bad)) << bad;
  }
}

TEST_F(HostInterface, ArrayElementsCountFromOne) {
  in_call({Value::array({num(10), str("x"), num(-7.9)}), num(4)}, [&] {
    EXPECT_EQ(host_array_len(engine, 1), 3u);
    EXPECT_EQ(host_array_len(engine, 2), 0u);
    EXPECT_EQ(host_param_int(engine, 1, 1), 10);
    EXPECT_EQ(host_param_int(engine, 1, 2), 0) << "a character element";
    // Elements are cut toward zero like plain arguments, so -7.9 gives -7 and not -8.
    EXPECT_EQ(host_param_int(engine, 1, 3), -7);
    EXPECT_EQ(host_param_int(engine, 1, 4), 0) << "past the end";
    EXPECT_EQ(host_param_int(engine, 2, 1), 0) << "not an array";
  });
}

TEST_F(HostInterface, StoresReachOnlyArgumentsPassedByReference) {
  const host::Frame frame =
      in_call({num(1), Argument::reference(num(1)), Argument::reference(Value::nil())}, [&] {
        // The value comes first and the argument number second. This argument was passed by value,
        // so the store is dropped.
        host_store_int(engine, 42, 1);
        host_store_int(engine, 43, 2);
        host_store_int(engine, -5, 3);
        host_store_int(engine, 9, 4);  // absent: nothing to store into
        EXPECT_EQ(host_param_int(engine, 1), 1);
        EXPECT_EQ(host_param_int(engine, 2), 43) << "the call sees its own store";
        // Storing a number into a nil reference changes its type: it reported 32 before and now
        // reports 2 | 32.
        EXPECT_EQ(host_param_info(engine, 3), 2 | 32);
      });
  // A store is kept beside the argument in an optional, which stays empty when nothing was stored,
  // so a caller can tell an untouched argument from one set to 0.
  EXPECT_FALSE(frame.args[0].stored);
  EXPECT_EQ(frame.args[1].stored, 43);
  EXPECT_EQ(frame.args[2].stored, -5);
  // The store into argument 4 must not have lengthened the argument list.
  EXPECT_EQ(frame.args.size(), 3u);
}

TEST_F(HostInterface, ResultsLastOneCountsAndStringsStopAtTheirZeroByte) {
  // A function that returns nothing leaves the empty alternative in the result, which differs from
  // returning 0.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(in_call({}, [] {}).result));
  EXPECT_EQ(std::get<std::int32_t>(in_call({}, [&] { host_return_int(engine, -3); }).result), -3);
  EXPECT_EQ(std::get<double>(in_call({}, [&] { host_return_double(engine, 0.5); }).result), 0.5);
  EXPECT_EQ(std::get<std::string>(in_call({},
                                          [&] {
                                            // This integer is replaced by the string that follows;
                                            // if the first result won, std::get would throw here.
                                            host_return_int(engine, 1);
                                            host_return_str(engine, std::string_view("ab\0cd", 5));
                                          })
                                      .result),
            "ab");
  EXPECT_EQ(std::get<std::string>(in_call({}, [&] { host_return_str(engine, nullptr); }).result),
            "");
}

TEST_F(HostInterface, OutsideEveryCallThereAreNoArgumentsAndResultsGoNowhere) {
  EXPECT_EQ(host_param_info(engine, 0), 0);
  EXPECT_EQ(host_param_int(engine, 1), 0);
  EXPECT_EQ(host_param_str(engine, 1), nullptr);
  host_return_int(engine, 5);
  host_store_int(engine, 5, 1);
  EXPECT_EQ(runtime.depth(), 0u);
}

// A procedure that calls engine functions while the outer call is in progress.
class NestedCalls : public testing::EngineTest, public host::ProcedureRunner {
 protected:
  NestedCalls() {
    runtime.set_procedure_runner(this);
    engine.functions().add("T_OUTER", [](Engine& e) {
      // The address is kept, not just the text, so that the comparison below also notices a frame
      // whose string has moved.
      const char* name = host_param_str(e, 1);
      const std::size_t depth = e.runtime().depth();
      host_run_procedure(e, "DRAWXSCALE");
      host_run_procedure(e, "DRAWYSCALE");
      // The outer frame is intact: same arguments, same string, same depth.
      const bool intact = host_param_info(e, 0) == 2 && host_param_str(e, 1) == name &&
                          std::string(name) == "outer" && host_param_int(e, 2) == 7 &&
                          e.runtime().depth() == depth;
      host_return_int(e, intact ? 1 : 0);
    });
    engine.functions().add("T_INNER", [](Engine& e) {
      // Doubles its first argument into the second, so each nested call leaves a value that
      // depends on its own arguments.
      host_store_int(e, host_param_int(e, 1) * 2, 2);
      host_return_int(e, static_cast<std::int32_t>(e.runtime().depth()));
    });
  }

  void run_procedure(std::string_view name) override {
    procedures.emplace_back(name);
    // Enough nested calls to move any frame that was not kept in place.
    for (int i = 0; i < 20; ++i) {
      // The dummy 0 is passed by reference because a store reaches no other kind of argument.
      const host::Frame inner = engine.call("T_INNER", {num(i), host::Argument::reference(num(0))});
      inner_depths.push_back(std::get<std::int32_t>(inner.result));
      inner_stores.push_back(*inner.args[1].stored);
    }
  }

  std::vector<std::string> procedures;
  std::vector<std::int32_t> inner_depths;
  std::vector<std::int32_t> inner_stores;
};

TEST_F(NestedCalls, ProcedureCallsAreServedInTheirOwnFramesAndTheOuterFrameSurvives) {
  EXPECT_EQ(call_int("T_OUTER", {str("outer"), num(7)}), 1);
  EXPECT_EQ(procedures, (std::vector<std::string>{"DRAWXSCALE", "DRAWYSCALE"}));
  // T_OUTER runs two procedures and each makes 20 inner calls.
  ASSERT_EQ(inner_depths.size(), 40u);
  EXPECT_EQ(inner_depths.front(), 2) << "the inner frame stands on the outer one";
  // Index 5 is the call with i = 5, which stored 5 * 2 = 10.
  EXPECT_EQ(inner_stores[5], 10);
  EXPECT_EQ(runtime.depth(), 0u);
}

TEST_F(NestedCalls, WithoutAProcedureRunnerAProcedureIsNothingToRun) {
  runtime.set_procedure_runner(nullptr);
  // T_OUTER still finds its frame intact and returns 1, so a missing runner is not an error for
  // the calling function.
  EXPECT_EQ(call_int("T_OUTER", {str("outer"), num(7)}), 1);
  EXPECT_TRUE(procedures.empty());
}

// A binding fills the kept frame in place: its argument vector stays the
// runtime's, so calls in the steady state allocate none for it.
TEST_F(HostInterface, AFrameFilledInPlaceKeepsItsStorageForTheNextCallAtItsDepth) {
  {
    // The scope is used directly here because in_call moves the frame out and would take the
    // vector's storage with it.
    host::FrameScope scope(runtime);
    scope.frame().args.resize(6);
    host_return_int(engine, 1);
  }
  host::FrameScope scope(runtime);
  EXPECT_TRUE(scope.frame().args.empty()) << "the last call's arguments are gone";
  EXPECT_TRUE(std::holds_alternative<std::monostate>(scope.frame().result));
  EXPECT_GE(scope.frame().args.capacity(), 6u);
}

TEST_F(HostInterface, ProgramExitUnwindsThroughTheCallAndRemovesItsFrame) {
  engine.functions().add("T_EXIT", [](Engine& e) { host_exit(e, 7); });
  try {
    call("T_EXIT");
    // host_exit leaves by throwing, so control must not get past the call.
    FAIL() << "no exit";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 7);
  }
  EXPECT_EQ(runtime.depth(), 0u);
}

}  // namespace
}  // namespace chart
