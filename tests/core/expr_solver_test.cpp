#include "expr/equation_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/format.h"

namespace calctool {
namespace {

// Records the messages the solver asks the page to show.
struct MessageLog {
  std::vector<std::string> shown;
  SolverMessageFn Fn() {
    return [this](const std::string& text) { shown.push_back(text); };
  }
};

TEST(EvalEquationAt, SubstitutesTheTrialValueAndSetsTheFlag) {
  g_bCalcFailed = 1;
  EXPECT_DOUBLE_EQ(EvalEquationAt("x*2+x", "x", 0.25), 0.75);
  EXPECT_EQ(g_bCalcFailed, 0);
  EXPECT_DOUBLE_EQ(EvalEquationAt("rate*4", "rate", 0.125), 0.5);
  // The trial value is written in fixed notation, never with an exponent.
  EXPECT_DOUBLE_EQ(EvalEquationAt("x*1e12", "x", 1e-12), 1.0);
  // Case-sensitive: an upper-case X is not the unknown.
  EXPECT_EQ(EvalEquationAt("X+1", "x", 1), 0.0);
  EXPECT_EQ(g_bCalcFailed, 1);
  // An empty name replaces nothing.
  EXPECT_DOUBLE_EQ(EvalEquationAt("1+1", "", 3), 2.0);
  EXPECT_EQ(g_bCalcFailed, 0);
}

TEST(SolveEquation, ReturnsAnEndWithinTheToleranceWithoutGoingFurther) {
  MessageLog log;
  // f(b) would not evaluate (the logarithm of 0).
  EXPECT_DOUBLE_EQ(SolveEquation("x-0.6+0*ln(0.75-x)", "x", 0.6, 0.75, log.Fn()), 0.6);
  EXPECT_EQ(g_bCalcFailed, 0);
  // Every point strictly between the ends would not evaluate (a negative
  // square root), so the answer cannot come from a bisection step.
  EXPECT_DOUBLE_EQ(SolveEquation("x-0.75+0*sqrt((x-0.6)*(x-0.75))", "x", 0.6, 0.75, log.Fn()),
                   0.75);
  EXPECT_EQ(g_bCalcFailed, 0);
  EXPECT_TRUE(log.shown.empty());
}

TEST(SolveEquation, SameSignBracketShowsTheMessageOnceAndFails) {
  MessageLog log;
  g_bCalcFailed = 0;
  EXPECT_EQ(SolveEquation("x+1", "x", 0, 1, log.Fn()), 0.0);
  EXPECT_EQ(g_bCalcFailed, 1);
  ASSERT_EQ(log.shown.size(), 1u);
  EXPECT_EQ(log.shown[0], "参数设置不切实际，请修改现价与面值");
  // Without a message service the outcome is the same.
  EXPECT_EQ(SolveEquation("x+1", "x", 0, 1, nullptr), 0.0);
  EXPECT_EQ(g_bCalcFailed, 1);
}

TEST(SolveEquation, RecoversTheYieldOfBondPriceEquations) {
  MessageLog log;
  const double face = 100, years = 2.5;
  const std::string discount =
      Format("%f-(%f/(1+x)^%f)", face / std::pow(1.05, years), face, years);
  EXPECT_NEAR(SolveEquation(discount, "x", 0, 1, log.Fn()), 0.05, 1e-7);
  EXPECT_EQ(g_bCalcFailed, 0);

  const std::string coupon =
      "98.500000-(2.500000/(1+x)^0.536986+2.500000/(1+x)^1.536986+102.500000/(1+x)^2.536986)";
  const double yield = SolveEquation(coupon, "x", 0, 1, log.Fn());
  EXPECT_EQ(g_bCalcFailed, 0);
  const double price = 2.5 / std::pow(1 + yield, 0.536986) + 2.5 / std::pow(1 + yield, 1.536986) +
                       102.5 / std::pow(1 + yield, 2.536986);
  EXPECT_NEAR(price, 98.5, 1e-6);
  EXPECT_TRUE(log.shown.empty());
}

TEST(SolveEquation, TrialThatIsNotANumberEndsTheSolve) {
  MessageLog log;
  g_bCalcFailed = 0;
  // Fine at both ends, but 0 times infinity at the first midpoint.
  EXPECT_EQ(SolveEquation("x-0.3+0*exp(1000-4000*(x-0.5)*(x-0.5))", "x", 0, 1, log.Fn()), 0.0);
  EXPECT_EQ(g_bCalcFailed, 1);
  EXPECT_EQ(SolveEquation("exp(710)-exp(710)+x", "x", 0, 1, log.Fn()), 0.0);
  EXPECT_EQ(g_bCalcFailed, 1);
  EXPECT_TRUE(log.shown.empty());
}

TEST(SolveEquation, EndsWhenTheToleranceLiesBelowTheRoundingNoise) {
  MessageLog log;
  // Near 1e12 adjacent doubles are 1.2e-4 apart: |f| <= 1e-7 is out of reach
  // unless it happens to be exactly 0.
  const std::string text = "1000000000000.000000-(1234567890123.456787/(1+x)^3.000000)";
  const double yield = SolveEquation(text, "x", 0, 1, log.Fn());
  EXPECT_EQ(g_bCalcFailed, 0);
  EXPECT_NEAR(yield, std::cbrt(1.234567890123456787) - 1, 1e-14);
  EXPECT_GT(std::fabs(EvalEquationAt(text, "x", yield)), kSolverTolerance);  // not met, yet ended
  EXPECT_TRUE(log.shown.empty());
}

// Every trial value is written as the C library writes "%0.30f"; the
// solver's own writer for [0, 1] must give the same characters, so that
// every trial text, and every yield, stays what it was.
TEST(WriteTrialValue, WritesWhatTheLibraryWritesWith30Decimals) {
  std::vector<double> values = {
      0.0, -0.0, 1.0, 0.5, 0.25, 0.05, 0.1, 1.0 / 3, std::nextafter(1.0, 0.0),
      std::nextafter(0.0, 1.0),  // the smallest subnormal: rounds to 0
      4.9999999999999999e-31, 5e-31, 5.0000000000000001e-31, 1e-30, 1.5e-30,
      0.9999999999999999999, 1.5, 2.0, 123.456, -0.25, -1.0, 1e20, 1e300,
      std::nan(""), INFINITY, -INFINITY};
  // Bisection midpoints on [0, 1]: k / 2^n has n decimals, so 2^-31 steps
  // end in a 5 at the 31st and round to even.
  for (int n = 1; n <= 40; ++n)
    for (std::uint64_t k : {1ULL, 3ULL, 5ULL, (1ULL << n) - 1, (1ULL << (n - 1)) + 1})
      if (k < (1ULL << n)) values.push_back(std::ldexp(static_cast<double>(k), -n));
  std::mt19937_64 random(14);
  for (int i = 0; i < 20000; ++i) {
    // Every exponent of [0, 1), subnormals included.
    const std::uint64_t bits = random() % 0x3FF0000000000000ULL;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
    values.push_back(std::ldexp(static_cast<double>(random() >> 33), -31));  // many ties
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53 - static_cast<int>(random() % 30)));
  }
  std::string written;
  for (const double value : values) {
    char expected[400];
    std::snprintf(expected, sizeof expected, "%0.30f", value);
    WriteTrialValue(value, written);
    ASSERT_EQ(written, expected) << "value bits of " << value;
  }
}

}  // namespace
}  // namespace calctool
