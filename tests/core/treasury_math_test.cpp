#include "pages/bank/treasury_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "common/format.h"
#include "common/number_text.h"

namespace calctool {
namespace {

TEST(TreasuryBondMath, YearsByTermIndex) {
  const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 5}, {3, 10}, {4, 0}, {-1, 0}};
  for (const auto& [index, years] : cases) EXPECT_EQ(TreasuryBondYears(index), years) << index;
}

// Single-precision figures as the form shows them: six significant digits.
TEST(TreasuryBondMath, InterestAndTotalInSinglePrecision) {
  struct Case {
    int term;
    float amount;
    float rate;
    const char* interest;
    const char* total;
  };
  const Case cases[] = {
      {1, 10000, 3.5f, "1050", "11050"},
      {0, 1000, 2.5f, "50", "1050"},
      {2, 5000, 3.81f, "952.5", "5952.5"},
      {3, 1234567, 4, "493827", "1.72839e+06"},
      {5, 800, 3, "0", "800"},  // no such term: no years, no interest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("term %d amount %g", c.term, c.amount));
    const auto r = TreasuryBondInterest(c.amount, c.rate, c.term);
    ASSERT_TRUE(r);
    EXPECT_EQ(FormatFloat(r->interest), c.interest);
    EXPECT_EQ(FormatFloat(r->total), c.total);
  }
}

TEST(TreasuryBondMath, RefusesUnusableInputsAndOverflow) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> cases[] = {
      {0, 3}, {-1, 3}, {1000, 0}, {1000, -2}, {nan, 3}, {1000, nan},
      {1e30f, 1e10f},  // beyond single precision
  };
  for (const auto& [amount, rate] : cases) {
    SCOPED_TRACE(Format("%g %g", amount, rate));
    EXPECT_FALSE(TreasuryBondInterest(amount, rate, 3));
  }
}

}  // namespace
}  // namespace calctool
