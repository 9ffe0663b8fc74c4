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

// Figures as the form shows them, fifteen significant digits. Expected
// figures are exact decimals, years x amount x rate / 100 worked out in
// Python's decimal and written with fifteen significant digits.
TEST(TreasuryBondMath, InterestAndTotalInDoublePrecision) {
  struct Case {
    int term;
    double amount;
    double rate;
    const char* interest;
    const char* total;
  };
  const Case cases[] = {
      {1, 10000, 3.5, "1050", "11050"},
      {0, 1000, 2.5, "50", "1050"},
      {2, 5000, 3.81, "952.5", "5952.5"},
      {3, 1234567, 4, "493826.8", "1728393.8"},
      {0, 1234567, 3.5, "86419.69", "1320986.69"},
      // An amount with cents, which single precision could not even hold.
      {1, 1234567.89, 3.5, "129629.62845", "1364197.51845"},
      {3, 123456789012.34, 4.5, "55555555055.553", "179012344067.893"},
      {5, 800, 3, "0", "800"},  // no such term: no years, no interest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("term %d amount %.2f", c.term, c.amount));
    const auto r = TreasuryBondInterest(c.amount, c.rate, c.term);
    ASSERT_TRUE(r);
    EXPECT_EQ(FormatDouble(r->interest), c.interest);
    EXPECT_EQ(FormatDouble(r->total), c.total);
  }
}

TEST(TreasuryBondMath, RefusesUnusableInputsAndOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> cases[] = {
      {0, 3}, {-1, 3}, {1000, 0}, {1000, -2}, {nan, 3}, {1000, nan},
      {1e300, 1e10},  // beyond what the form shows
      {1e308, 1},     // the total alone: 1e308 + 1e307
  };
  for (const auto& [amount, rate] : cases) {
    SCOPED_TRACE(Format("%g %g", amount, rate));
    EXPECT_FALSE(TreasuryBondInterest(amount, rate, 3));
  }
}

}  // namespace
}  // namespace calctool
