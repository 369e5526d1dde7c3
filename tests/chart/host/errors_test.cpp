/*
 * Exercises error reporting and the engine's block allocation on the fixture's simulated machine
 * and host. The error tests report codes and then read back the last code, the last class and the
 * number of beeps. The memory tests drive engine_alloc, engine_calloc and engine_free and compare
 * the outcome with the host's own counts of live blocks, bytes and bad frees. Both halves meet in
 * the error record, where a refused allocation leaves code 15 with class 2.
 */
#include "tests/chart/engine_fixture.h"
#include "tests/pc/heap_in_use.h"

namespace chart {
namespace {

using Errors = testing::EngineTest;

TEST_F(Errors, TwoErrorsInARowLeaveTheSecondAndEachBeeps) {
  report_error(engine, errors::kDrawLineArguments);
  report_error(engine, errors::kStoreDataFull);
  EXPECT_EQ(engine.errors.last_code, 24);
  EXPECT_EQ(engine.errors.last_class, 8);
  EXPECT_EQ(beeps(), 2u);
}

TEST_F(Errors, TheBeepIsTwoTonesWithInterruptsRestoredAndThePortAsItWas) {
  // 0x30 leaves bits 0 and 1 clear, the two that gate the speaker, and sets others, so the later
  // read shows that the whole byte is put back.
  machine.out8(0x61, 0x30);
  error_beep(engine);
  EXPECT_TRUE(machine.interrupts_enabled());
  EXPECT_EQ(machine.in8(0x61), 0x30);
  const auto tones = machine.speaker().recent_tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_NEAR(tones[0].duty, 0.5, 0.01) << "a symmetric square wave first";
  // 11 / 17 is about 0.647, so a symmetric second tone, at 0.5, could not pass.
  EXPECT_NEAR(tones[1].duty, 11.0 / 17.0, 0.01);
  EXPECT_GT(tones[1].frequency_hz, tones[0].frequency_hz);
  EXPECT_NEAR(tones[0].duration_ms, 30 * 1.8, 1.0);
}

TEST_F(Errors, GErrorReturnsTheCodeOnceAndGErrclassKeepsTheClass) {
  report_error(engine, errors::kSeriesIndex);
  EXPECT_EQ(call_int("G_ERROR"), 39);
  EXPECT_EQ(call_int("G_ERROR"), 0) << "the second call finds the code cleared";
  EXPECT_EQ(call_int("G_ERRCLASS"), 6) << "the class survives G_ERROR";

  // A caller that wants both numbers has to ask for G_ERROR first, because G_ERRCLASS clears the
  // code as well.
  report_error(engine, errors::kFontOpen);
  EXPECT_EQ(call_int("G_ERRCLASS"), 16);
  EXPECT_EQ(engine.errors.last_code, 0) << "G_ERRCLASS clears the code";
  EXPECT_EQ(call_int("G_ERRCLASS"), 16) << "but not the class";
}

TEST_F(Errors, ACallbackOfTheEngineSeesEveryError) {
  // The added 1000 marks a value that only the callback can have written: 85 becomes 1085. With a
  // callback set, the beep is left out too.
  engine.errors.callback = [](Engine& e, std::int16_t code, std::int16_t error_class) {
    e.errors.last_code = static_cast<std::int16_t>(code + 1000);
    e.errors.last_class = error_class;
  };
  report_error(engine, 85, 6);
  EXPECT_EQ(engine.errors.last_code, 1085);
  EXPECT_EQ(beeps(), 0u);
}

TEST(ErrorTable, CodeAndClassPairsAreUniqueAndFound) {
  for (const EngineError& error : kErrorTable) {
    // Comparing addresses finds duplicates: a pair listed twice would get the same entry back both
    // times, and one of the two would not match.
    EXPECT_EQ(find_engine_error(error.code, error.error_class), &error)
        << error.code << " " << static_cast<int>(error.error_class) << " is listed twice";
  }
  EXPECT_EQ(find_engine_error(84, ErrorClass::plot)->condition, "PLOT before INITDATA");
  EXPECT_EQ(find_engine_error(2, ErrorClass::video), nullptr);
}

class EngineMemory : public testing::EngineTest {
 protected:
  host::HostMemory& memory() { return runtime.memory(); }
};

TEST_F(EngineMemory, BlocksOf64505BytesAndMoreAreRefusedWith15And2) {
  const FarPtr largest = engine_alloc(engine, 64504);
  EXPECT_FALSE(largest.is_null());
  EXPECT_EQ(engine.errors.last_code, 0);
  EXPECT_TRUE(engine_alloc(engine, 64505).is_null());
  EXPECT_EQ(engine.errors.last_code, 15);
  EXPECT_EQ(engine.errors.last_class, 2);
  EXPECT_EQ(beeps(), 1u);
  engine_free(engine, largest);
  EXPECT_EQ(memory().live_blocks(), 0u);
}

TEST_F(EngineMemory, CallocFormsItsProductIn32BitsAndZeroFills) {
  // 2 x 32768 is 65536, which 16 bits would wrap to an empty block.
  EXPECT_TRUE(engine_calloc(engine, 2, 32768).is_null());
  EXPECT_EQ(engine.errors.last_code, 15);
  // This product fits in 16 bits but exceeds 64504, so here the size limit refuses it, not an
  // overflow.
  EXPECT_TRUE(engine_calloc(engine, 255, 253).is_null());  // 64515 bytes
  EXPECT_EQ(memory().live_blocks(), 0u);

  const FarPtr block = engine_calloc(engine, 100, 3);
  ASSERT_FALSE(block.is_null());
  ASSERT_EQ(memory().block_size(block), 300u);
  // Fresh blocks are filled with a nonzero byte, so zeros here can only come from the calloc.
  for (const std::uint8_t byte : memory().bytes(block, 300)) ASSERT_EQ(byte, 0);
  EXPECT_EQ(engine_alloc(engine, 4).is_null(), false);
}

TEST_F(EngineMemory, ACallocOfNoBytesGivesABlockAndWritesNothing) {
  const FarPtr block = engine_calloc(engine, 0, 500);
  EXPECT_FALSE(block.is_null());
  EXPECT_EQ(memory().block_size(block), 0u);
  EXPECT_EQ(memory().stray_accesses(), 0u);
  engine_free(engine, block);
}

TEST_F(EngineMemory, FreeIgnoresNullAndTheHostCountsDoubleFreesAndLeaks) {
  engine_free(engine, FarPtr::null());
  EXPECT_EQ(memory().bad_frees(), 0u);
  const FarPtr a = engine_alloc(engine, 10);
  const FarPtr b = engine_alloc(engine, 20);
  EXPECT_EQ(memory().live_blocks(), 2u);
  EXPECT_EQ(memory().live_bytes(), 30u);
  EXPECT_EQ(memory().free(a), host::HostMemory::FreeResult::freed);
  EXPECT_EQ(memory().free(a), host::HostMemory::FreeResult::double_free);
  // An address inside a live block is not its start, so the free is refused and b stays allocated.
  EXPECT_EQ(memory().free(b + 1), host::HostMemory::FreeResult::not_a_block);
  EXPECT_EQ(memory().bad_frees(), 2u);
  EXPECT_EQ(memory().live_blocks(), 1u) << "b leaks until freed";
}

TEST_F(EngineMemory, FreedScratchBlocksLeaveNothingBehindAndTheirPointersStayDead) {
  const FarPtr first = engine_alloc(engine, 16);
  engine_free(engine, first);
  // The text and fill calls of a long run take and return a block each time.
  constexpr int kWarmUp = 1'000;
  constexpr int kBlocks = 200'000;
  std::size_t after_warm_up = 0;
  for (int i = 1; i <= kBlocks; ++i) {
    engine_free(engine, engine_alloc(engine, 16));
    // The baseline is taken after 1,000 rounds so that growth during the first ones does not
    // count.
    if (i == kWarmUp) after_warm_up = labtest::heap_in_use();
  }
  const std::size_t at_end = labtest::heap_in_use();
  // 199,000 rounds follow the baseline, so even two bytes kept for each block, 398,000 in all,
  // would break the limit of 262,144.
  EXPECT_LT(at_end, after_warm_up + 256 * 1024) << "grew by " << (at_end - after_warm_up);
  EXPECT_EQ(memory().live_blocks(), 0u);
  EXPECT_TRUE(memory().bytes(first, 1).empty()) << "numbers are never reused";
  EXPECT_EQ(memory().free(first), host::HostMemory::FreeResult::double_free);
}

TEST_F(EngineMemory, FreshBlocksAreNotZeroAndARecordFitsItsBlock) {
  const FarPtr raw = engine_alloc(engine, 8);
  EXPECT_EQ(memory().bytes(raw, 8)[3], host::HostMemory::kFreshByte);
  struct Record {
    std::int16_t a;
    double b;
  };
  FarPtr block;
  Record* record = engine_new_record<Record>(engine, block);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->a, 0);
  EXPECT_EQ(record->b, 0.0);
  EXPECT_EQ(engine_object<Record>(engine, block + 8), nullptr) << "does not fit";
}

TEST_F(EngineMemory, ACapacityLetsTestsRunOutOfMemory) {
  memory().set_capacity(100);
  EXPECT_FALSE(engine_alloc(engine, 60).is_null());
  // The first block leaves 40 of the 100 bytes, too few for another 60.
  EXPECT_TRUE(engine_alloc(engine, 60).is_null());
  EXPECT_EQ(engine.errors.last_code, 15);
}

}  // namespace
}  // namespace chart
