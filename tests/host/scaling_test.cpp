// Display scaling rules against a fake host service.
#include <gtest/gtest.h>

#include <vector>

#include "calctool/calctool.h"
#include "host/callbacks.h"
#include "host/scaling.h"

namespace calctool::host {
namespace {

struct Call {
  uintptr_t window;
  int32_t value;
  uint16_t operation;
};

// Holds both the answers the fake gives and what it was asked. The defaults switch scaling on: an
// answer of 11 means level 1, and 144 against 96 makes 100 into 150.
struct FakeService {
  int32_t levelAnswer = 11;
  int32_t dpi = 144;
  std::vector<Call> calls;
  bool fixedArgumentsOk = true;
  const char* levelText = nullptr;
  uintptr_t levelWindow = 0;
};
// Global because the callback has no argument through which a test could pass its own state.
FakeService g_service;

int32_t FakeHostService(const char* text, int32_t minusOne, uintptr_t window, int32_t value,
                        uint16_t service, uint16_t operation, int32_t zero) {
  g_service.calls.push_back({window, value, operation});
  // One wrong call clears the flag for the rest of the test, so checking it once at the end covers
  // all calls. The text must be an empty string, not null.
  if (text == nullptr || text[0] != '\0' || minusOne != -1 || service != 119 || zero != 0) {
    g_service.fixedArgumentsOk = false;
  }
  switch (operation) {
    case CALCTOOL_OP_SCALING_LEVEL:
      g_service.levelText = text;
      g_service.levelWindow = window;
      return g_service.levelAnswer;
    case CALCTOOL_OP_RESOLUTION:
      return g_service.dpi;
    case CALCTOOL_OP_SCALE_VALUE:
      // Multiplied before dividing, since 144 / 96 alone would be cut to 1.
      return value * g_service.dpi / 96;
  }
  return 0;
}

int CountOperation(uint16_t operation) {
  int n = 0;
  for (const Call& call : g_service.calls) n += call.operation == operation;
  return n;
}

class Scaling : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be reset here, as the recorded calls and changed answers would otherwise carry over
    // from the previous test.
    g_service = FakeService{};
    ClearCallBacks();
  }
  void TearDown() override { ClearCallBacks(); }
  DisplayScaler scaler;  // fresh per test: the level is asked once per scaler
};

constexpr uintptr_t kTitleLabel = 0x3a00007;

TEST_F(Scaling, WithoutCallbackValuesPassThroughAndNothingIsAsked) {
  EXPECT_EQ(scaler.Scale(100, kTitleLabel), 100);
  // The same scaler is used before and after: a call without a callback must not be remembered as
  // level 0, or the 150 below would stay 100.
  SetHostServiceCallBack(FakeHostService);
  EXPECT_EQ(scaler.Scale(100, kTitleLabel), 150);
  EXPECT_TRUE(g_service.fixedArgumentsOk);
}

TEST_F(Scaling, LevelIsAskedOnceWithTheTextAddressForTheWindow) {
  SetHostServiceCallBack(FakeHostService);
  EXPECT_EQ(scaler.Scale(10, kTitleLabel), 15);
  g_service.levelAnswer = 0;  // a later answer would switch scaling off
  EXPECT_EQ(scaler.Scale(20, kTitleLabel), 30);
  EXPECT_EQ(CountOperation(CALCTOOL_OP_SCALING_LEVEL), 1);
  // The level question passes the address of its text in place of a window; the other operations
  // pass the real one, as the loop checks.
  EXPECT_EQ(g_service.levelWindow, reinterpret_cast<uintptr_t>(g_service.levelText));
  for (const Call& call : g_service.calls) {
    if (call.operation != CALCTOOL_OP_SCALING_LEVEL) {
      EXPECT_EQ(call.window, kTitleLabel);
    }
  }
}

TEST_F(Scaling, LevelFromTheHostsAnswer) {
  // The level is what the answer exceeds 10 by, and never below 0: 13 gives 3, while 10 and -5
  // both give 0.
  const struct {
    int32_t answer, level;
  } cases[] = {{-5, 0}, {0, 0}, {9, 0}, {10, 0}, {11, 1}, {13, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayScaler::LevelFromAnswer(c.answer), c.level) << c.answer;
  }
}

TEST_F(Scaling, LevelZeroAsksNoResolution) {
  SetHostServiceCallBack(FakeHostService);
  g_service.levelAnswer = 9;
  EXPECT_EQ(scaler.Scale(100, kTitleLabel), 100);
  // The single call is the level question itself.
  EXPECT_EQ(g_service.calls.size(), 1u);
}

TEST_F(Scaling, ResolutionAtOrBelow96PassesTheValueThrough) {
  SetHostServiceCallBack(FakeHostService);
  for (const int32_t dpi : {96, 72, 0, -1}) {
    g_service.dpi = dpi;
    // The level is asked only in the first round, but the resolution in every one, which is why
    // changing it takes effect on the same scaler.
    g_service.calls.clear();
    EXPECT_EQ(scaler.Scale(100, kTitleLabel), 100) << dpi;
    // The count matters as well as the value: at 72 the fake would have answered 75.
    EXPECT_EQ(CountOperation(CALCTOOL_OP_SCALE_VALUE), 0) << dpi;
  }
  g_service.dpi = 192;
  EXPECT_EQ(scaler.Scale(100, kTitleLabel), 200);
  // The host receives the unscaled value and does the arithmetic itself.
  EXPECT_EQ(g_service.calls.back().value, 100);
}

TEST_F(Scaling, ModuleScalerWithoutCallbackPassesThrough) {
  // Relies on SetUp having cleared the callbacks; with the fake still registered, 42 would become
  // 63.
  EXPECT_EQ(ScaleForWindow(42, kTitleLabel), 42);
}

}  // namespace
}  // namespace calctool::host
