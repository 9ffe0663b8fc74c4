/*
 * Runs expression texts through CExprEvaluator and checks either the value or the failure. An
 * evaluator takes one text, then any variables, then the call to Evaluate(); before that call, and
 * after a failed one, Failed() is true and Result() is 0. The large table fixes the language by
 * example, including the places where it departs from common practice, so a change to the parser
 * that moves one of its results changes what users' expressions mean.
 */
#include "expr/expr_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace calctool {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  // A std::string rather than a character pointer, so that a text can hold a NUL character and can
  // be generated.
  std::string text;
  std::optional<double> value;  // nullopt: the evaluation fails
};

// Nested(2) gives "((7))". Even 98 pairs make only 197 characters, far below the length limit, so
// a failure comes from the depth alone.
std::string Nested(int pairs) {
  return std::string(static_cast<std::size_t>(pairs), '(') + "7" +
         std::string(static_cast<std::size_t>(pairs), ')');
}

void ExpectOutcome(const Case& c) {
  // Cuts the trace short, as some texts run to 65536 characters.
  SCOPED_TRACE(c.text.size() > 80 ? c.text.substr(0, 80) + "..." : c.text);
  CExprEvaluator evaluator(c.text);
  evaluator.Evaluate();
  if (!c.value) {
    EXPECT_TRUE(evaluator.Failed());
    EXPECT_EQ(evaluator.Result(), 0.0);
    return;
  }
  ASSERT_FALSE(evaluator.Failed());
  // Infinity needs plain equality: the difference of two infinities is NaN, and a tolerance scaled
  // by infinity would be infinite too.
  if (std::isinf(*c.value)) {
    EXPECT_EQ(evaluator.Result(), *c.value);
  } else {
    // The tolerance is absolute up to a magnitude of 1 and relative above it, so 1e123 may be off
    // by 1e111.
    EXPECT_NEAR(evaluator.Result(), *c.value, 1e-12 * std::max(1.0, std::fabs(*c.value)));
  }
}

TEST(ExprEvaluator, EvaluatesEachCaseOfTheLanguage) {
  const std::nullopt_t fails = std::nullopt;
  // Some rows tell close rules apart. "2^3^2" is 2^9, grouped from the right, while "10-4-3"
  // groups from the left. MOD cuts its operands to whole numbers: "7 MOD 2.5" is 7 MOD 2 = 1, and
  // 0.4 becomes a zero divisor. ROUND sends halves downwards, 2.5 to 2 and -2.5 to -3. SQR is a
  // square root here, and SGN gives 0 for negatives. A divisor of 1e-7 counts as zero, 1e-6 does
  // not. The longest text accepted has 65535 characters.
  const Case cases[] = {
      // Precedence and associativity.
      {"1+2*3-4/5", 6.2},
      {"10-4-3", 3},
      {"64/4/2", 8},
      {"2^3^2", 512},
      {"2+3^2*2", 20},
      // MOD opens a term: at the start, after "(", after a two-operand + or -.
      {"8 MOD 3 MOD 2", 0},
      {"5 MOD 2^2", 1},
      {"3 MOD 4*2", 6},
      {"1+7 MOD 4", 4},
      {"2*3 MOD 4", fails},
      {"(2*3) MOD 4", 2},
      {"7 MOD 3", 1},
      {"  1 +  2  ", 3},
      {"7 mod 3", 1},
      {"7MOD3", fails},
      {"7MOD(3)", 1},
      {"MOD 3", fails},
      {"-7 MOD 2", -1},
      {"7.5 MOD 2", 1},
      {"7 MOD 2.5", 1},
      {"7 MOD -2", 1},
      {"3 MOD -2", 1},
      {"-2147483648 MOD -1", 0},
      {"7 MOD 0.4", fails},
      {"7 MOD 0.0000001", fails},
      {"3000000000 MOD 7", fails},
      {"7 MOD 3000000000", fails},
      // Unary minus: one number or function call, wherever an operand goes.
      {"2*-3", -6},
      {"2^-1", 0.5},
      {"2^-2", 0.25},
      {"-SQRT(4)", -2},
      {"1--3", 4},
      {"-3+5", 2},
      {"-(3)", fails},
      {"--3", fails},
      {"-2^2", fails},
      // Syntax errors.
      {"", fails},
      {"   ", fails},
      {"1+", fails},
      {"(1+2", fails},
      {"1+2)", fails},
      {"abs 3", fails},
      {"sqrt", fails},
      {"sin()", fails},
      {"2(3)", fails},
      {"(1)(2)", fails},
      {"2 3", fails},
      {"1,5", fails},
      {"1\t+2", fails},
      {"1+\xB2", fails},
      {std::string("1\0", 2), fails},
      {"x", fails},
      {"sqrt3", fails},
      {"_1", fails},
      {"!", fails},
      {"3!", fails},
      {"1+!2", fails},
      // Functions and their bounds.
      {"abs(-3.5)", 3.5},
      {"atan(1)", std::atan(1.0)},
      {"cos(0)", 1},
      {"cos(9e18)", std::cos(9e18)},
      {"cos(1e19)", fails},
      {"sin(-9e18)", std::sin(-9e18)},
      {"sin(-1e19)", fails},
      {"exp(1)", std::exp(1.0)},
      {"exp(710)", kInf},
      {"exp(11356)", kInf},
      {"exp(11357)", fails},
      {"exp(-11356)", 0},
      {"exp(-11357)", fails},
      {"ln(1)", 0},
      {"ln(0)", fails},
      {"ln(-1)", fails},
      {"round(2.5)", 2},
      {"round(-2.5)", -3},
      {"round(3.7)", 4},
      {"round(-3.7)", -4},
      {"round(-3.2)", -3},
      {"round(1e9)", 1e9},
      {"round(1e10)", fails},
      {"round(-1e10)", fails},
      {"trunc(-2.7)", -2},
      {"trunc(2.7)", 2},
      {"trunc(2e9)", fails},
      {"sqrt(4)", 2},
      {"Sqrt(4)", 2},
      {"round(2.5)+trunc(-2.7)+sgn(1)+exp(0)+1.5e3+2.5e1 mod 7", 1506},
      {"SQRT(4)", 2},
      {"sqrt(-1)", fails},
      {"sqr(9)", 3},
      {"sqr(-4)", fails},
      {"sqr(1e246)", 1e123},
      {"sqr(1e247)", fails},
      {"sgn(-5)", 0},
      {"sgn(0)", 0},
      {"sgn(2)", 1},
      {"not(0.0005)", 1},
      {"not(2)", 0},
      {"bool(-0.002)", 1},
      {"bool(0.0005)", 0},
      {"sqrt(abs(-16))+ln(exp(2))", 6},
      // Power.
      {"0^2", fails},
      {"0^-1", fails},
      {"0^0", 1},
      {"2^0.5", std::sqrt(2.0)},
      {"(0-8)^(1/3)", fails},
      {"10^400", kInf},
      {"10^5000", fails},
      {"0.5^2000", 0},
      {"0.5^20000", fails},
      // Division.
      {"1/0", fails},
      {"1/0.0000001", fails},
      {"1/0.000001", 1e6},
      // Number scanning.
      {"1.5e3", 1500},
      {"1e-3", 0.001},
      {"1E+0003", 1000},
      {"1e12345", fails},
      {"1.2.3", fails},
      {".5", 0.5},
      {"5.", 5},
      {"2E", 2},
      {"2e+", 2},
      {".", fails},
      {".e5", fails},
      {"1+.", fails},
      {"00012", 12},
      {"1E999", kInf},
      {"1E-999", 0},
      {"0.000000000000000000000000000000000000001E-300", 0},
      {"0.500000000000000000000000000000", 0.5},
      // A result that is not a number fails; an infinite one does not.
      {"exp(710)-exp(710)", fails},
      {"exp(710)*0", fails},
      {"exp(710)/exp(710)", fails},
      {"-exp(710)", -kInf},
      // Nesting depth and length.
      {Nested(97), 7},
      {Nested(98), fails},
      {std::string(65534, ' ') + "1", 1},
      {std::string(65535, ' ') + "1", fails},
  };
  // An ASSERT inside ExpectOutcome leaves only that call, so the remaining cases still run.
  for (const auto& c : cases) ExpectOutcome(c);
}

TEST(ExprEvaluator, LongSumsStayShallow) {
  std::string text = "1";
  // Builds 39999 characters, within the length limit. If each "+" cost a level of nesting, the
  // depth limit would end this long before 20000 terms.
  for (int i = 1; i < 20000; ++i) text += "+1";
  ExpectOutcome({text, 20000});
}

TEST(ExprEvaluator, ReadsVariablesWithoutRegardToCase) {
  CExprEvaluator evaluator("rate*2+RATE");
  evaluator.AddVariable("Rate", 0.05);
  evaluator.AddVariable("sqrt", 100);  // function names come first
  evaluator.Evaluate();
  ASSERT_FALSE(evaluator.Failed());
  EXPECT_NEAR(evaluator.Result(), 0.15, 1e-15);

  // As a variable this would give 101. The name is taken as the function instead, which then lacks
  // its parentheses.
  CExprEvaluator shadowed("sqrt+1");
  shadowed.AddVariable("sqrt", 100);
  shadowed.Evaluate();
  EXPECT_TRUE(shadowed.Failed());
}

TEST(ExprEvaluator, FailsUntilEvaluated) {
  // The text itself is valid, so the failure seen here is the starting state and not the outcome
  // of a parse.
  CExprEvaluator evaluator("1+1");
  EXPECT_TRUE(evaluator.Failed());
  EXPECT_EQ(evaluator.Result(), 0.0);
}

}  // namespace
}  // namespace calctool
