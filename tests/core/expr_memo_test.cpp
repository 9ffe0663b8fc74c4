/*
 * Checks that a memo shared by a run of evaluators saves parsing without changing any outcome.
 * Each text in the comparison tests is evaluated twice, once with the memo and once by a fresh
 * evaluator, and both must agree. Replays() then shows whether the shortcut was taken as often as
 * expected, since results alone would also match if nothing were ever replayed. The memo carries
 * state from one text to the next, so the order of the texts matters.
 */
#include "expr/expr_memo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "expr/expr_evaluator.h"
#include "pages/bond_option/bond_math.h"

namespace calctool {
namespace {

// Texts evaluated one after the other with one memo; each must come out as
// a parse from the start gives it, bit for bit, and `replays` of them must
// have been replayed rather than parsed.
struct Sequence {
  const char* what;
  std::vector<std::string> texts;
  // At most one less than the number of texts, as the first has nothing to replay.
  int replays;
};

// The trial values all have 30 decimals and the same width, so swapping one for another keeps the
// equation's length.
const std::string kTrialZero = "0.000000000000000000000000000000";
const std::string kTrialHalf = "0.500000000000000000000000000000";
const std::string kTrialRoot = "0.040000000000000000832667268469";
const std::string kTrialOne = "1.000000000000000000000000000000";

// Writes x in three places and the coupon in two, so one changed argument alters several numbers
// at once.
std::string PriceEquation(const std::string& x, const std::string& coupon = "5.000000") {
  return "104.623594-(" + coupon + "/(1+" + x + ")^0.536986+" + coupon + "/(1+" + x + ")^1.536986+105.000000/(1+" +
         x + ")^2.536986)";
}

TEST(ExprMemo, EveryTextComesOutAsAFreshParseGivesIt) {
  // A replay needs the same length and the same structure, with only numbers changed. In "12+3",
  // "123+3", "124+3" the second text is longer and is parsed; the third matches it and is
  // replayed. A text that fails in its arithmetic, such as a division by zero, can still be
  // replayed, but one that fails to parse leaves nothing to replay.
  const Sequence sequences[] = {
      {"the solver's trials: only the trial value changes",
       {PriceEquation(kTrialZero), PriceEquation(kTrialOne), PriceEquation(kTrialHalf), PriceEquation(kTrialRoot)},
       3},
      {"a constant number changes too, with the same width",
       {PriceEquation(kTrialZero), PriceEquation(kTrialHalf), PriceEquation(kTrialHalf, "6.000000")},
       2},
      {"a number grows: the length differs", {"12+3", "123+3", "124+3"}, 1},
      {"a digit becomes an operator", {"12+3", "1-+3", "1++3"}, 0},
      {"an operator changes", {"1+2*3", "1*2+3"}, 0},
      {"a number joined to the one before it changes", {"2*1.5.5", "2*1.5.7", "2*1.575"}, 0},
      {"a number before a name changes", {"0.5+SQRT(4)", "0.7+SQRT(4)", "0.7+SQRT(9)"}, 2},
      {"exponents", {"2E5+1", "3E5+1", "3E9+1", "2E*3", "3E*3", "2E-3"}, 3},
      // "1E" is still one number of two characters (it reads as 1).
      {"a digit becomes an exponent letter", {"2+10", "2+1E", "2E10"}, 1},
      {"a step that fails, then one that does not", {"1/0.000001+2", "1/0.000000+2", "1/0.000002+2"}, 2},
      {"infinity minus infinity", {"1E308*10-1E308*10", "1E308*10-1E307*10", "1E308*10-1E308*10"}, 2},
      {"functions, MOD, unary minus, blanks",
       {"-2^2+ABS(-3) MOD 2 +  SQRT( 16 )", "-3^2+ABS(-5) MOD 2 +  SQRT( 25 )", "-3^2+ABS(-5) MOD 0 +  SQRT( 25 )"},
       2},
      {"a text that does not parse is not remembered", {"1+", "2+", "3+4"}, 0},
      {"long equal numbers, one followed by a point that joins the next",
       {"0.123456789012345678+0.123456789012345678.5", "0.923456789012345678+0.923456789012345678.5"},
       0},
      {"long equal numbers, the second with an exponent",
       {"(0.123456789012345678)*0.123456789012345678E1", "(0.923456789012345678)*0.923456789012345678E1",
        "(0.923456789012345678)*0.923456789012345678E2"},
       2},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    // A new memo for each sequence, so that neither its contents nor its count carries over.
    CExprMemo memo;
    for (const std::string& text : sequence.texts) {
      SCOPED_TRACE(text);
      CExprEvaluator remembered(CExprEvaluator::ReadInPlace{}, text, memo);
      remembered.Evaluate();
      CExprEvaluator fresh(text);
      fresh.Evaluate();
      EXPECT_EQ(remembered.Failed(), fresh.Failed());
      // Comparing bits also tells 0.0 from -0.0, which == treats as equal.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(remembered.Result()), std::bit_cast<std::uint64_t>(fresh.Result()));
    }
    EXPECT_EQ(memo.Replays(), sequence.replays);
  }
}

// The bond page's own price equation, as the solver writes its trials in:
// every trial after the first is a replay.
TEST(ExprMemo, TheBondPagesTrialsAreReplayed) {
  CouponFlows flows;
  flows.face = 100;
  flows.frequency = 2;
  flows.firstTime = 0.25;
  flows.remaining = 120;
  flows.rates = {0.045};
  const std::string equation = CouponYieldEquation(98.5, flows);
  CExprMemo memo;
  for (const std::string& trial : {kTrialZero, kTrialOne, kTrialHalf, kTrialRoot}) {
    std::string text = equation;
    // The search resumes behind the inserted trial. Every 'x' is replaced, so the equation may use
    // the letter for nothing but the unknown.
    for (std::size_t at = text.find('x'); at != std::string::npos; at = text.find('x', at + trial.size()))
      text.replace(at, 1, trial);
    CExprEvaluator remembered(CExprEvaluator::ReadInPlace{}, text, memo);
    remembered.Evaluate();
    CExprEvaluator fresh(text);
    fresh.Evaluate();
    // Two failed evaluations would both give 0 and agree, proving nothing.
    ASSERT_FALSE(fresh.Failed());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(remembered.Result()), std::bit_cast<std::uint64_t>(fresh.Result()));
  }
  EXPECT_EQ(memo.Replays(), 3);
}

TEST(ExprMemo, AnEvaluatorWithVariablesParsesEveryText) {
  CExprMemo memo;
  // The two texts differ only in a number of equal width, which would be replayed if there were no
  // variable.
  for (const std::string text : {"A+1", "A+2"}) {
    CExprEvaluator evaluator(CExprEvaluator::ReadInPlace{}, text, memo);
    evaluator.AddVariable("A", 2);
    evaluator.Evaluate();
    EXPECT_EQ(evaluator.Result(), text == "A+1" ? 3 : 4);
  }
  EXPECT_EQ(memo.Replays(), 0);
  // With variables the memo is not filled either, so no later text could be replayed from these.
  EXPECT_FALSE(memo.Holds());
}

}  // namespace
}  // namespace calctool
