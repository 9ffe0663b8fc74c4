#include "pages/household/inflation_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/format.h"

namespace calctool {
namespace {

TEST(InflationMath, RepeatedProduct) {
  EXPECT_EQ(RepeatedProduct(2, 10), 1024);
  EXPECT_EQ(RepeatedProduct(1.05, 0), 1);
  EXPECT_EQ(RepeatedProduct(-2, 3), -8);
  EXPECT_EQ(RepeatedProduct(0, 5), 0);
  // Counts far past any lifetime end at once, settled where the power is.
  EXPECT_TRUE(std::isinf(RepeatedProduct(1.03, 1e300)));
  EXPECT_EQ(RepeatedProduct(1 / 1.03, INT_MAX), 0);
  EXPECT_EQ(RepeatedProduct(1, 1e18), 1);
  EXPECT_NEAR(RepeatedProduct(1.0000001, 2e7), std::exp(2), 1e-3);
}

TEST(InflationMath, InvestmentOverWholeYears) {
  struct Case {
    double p, n, r, f;
    const char* final;
    const char* real;
    const char* realReturn;
  };
  const Case cases[] = {
      {10000, 10, 5, 3, "16288.95", "12120.51", "21.21"},
      {10000, 2.5, 10, 0, "12100.00", "12100.00", "21.00"},  // two years compound
      {10000, 0.5, 10, 3, "10000.00", "10000.00", "0.00"},   // no whole year
      {1000, 1, 0, 25, "1000.00", "800.00", "-20.00"},
      {1000, 2, -100, 5, "0.00", "0.00", "-100.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g %g %g %g", c.p, c.n, c.r, c.f));
    const auto out = InflateInvestment(c.p, c.n, c.r, c.f);
    ASSERT_TRUE(out);
    EXPECT_EQ(Format("%.2f", out->finalAmount), c.final);
    EXPECT_EQ(Format("%.2f", out->realValue), c.real);
    EXPECT_EQ(Format("%.2f", out->realReturn), c.realReturn);
  }
}

TEST(InflationMath, InvestmentRefusals) {
  EXPECT_FALSE(InflateInvestment(0, 10, 5, 3));
  EXPECT_FALSE(InflateInvestment(-1, 10, 5, 3));
  EXPECT_FALSE(InflateInvestment(10000, 0, 5, 3));
  EXPECT_FALSE(InflateInvestment(10000, 2, 5, -100));   // prices fall to nothing
  EXPECT_FALSE(InflateInvestment(1e300, 1e9, 50, 0));   // overflows
}

TEST(InflationMath, Consumption) {
  struct Case {
    int option;
    double amount;
    int years;
    double f;
    const char* shown;
  };
  const Case cases[] = {
      {0, 10000, 10, 3, "7440.94"},
      {1, 10000, 10, 3, "13439.16"},
      {7, 10000, 10, 3, "13439.16"},  // any option but 0 is a price
      {0, 10000, 0, 3, "10000.00"},
      {1, 0, 10, 3, "0.00"},
      {1, 100, 2, 10, "121.00"},
      {0, 121, 2, 10, "100.00"},
      {0, 100, INT_MAX, 3, "0.00"},
      {-1, 100, 1, 100, "200.00"},  // no selection counts as a price too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("option %d amount %g years %d f %g", c.option, c.amount, c.years, c.f));
    const auto out = InflateConsumption(c.option, c.amount, c.years, c.f);
    ASSERT_TRUE(out);
    EXPECT_EQ(Format("%.2f", *out), c.shown);
  }
  EXPECT_FALSE(InflateConsumption(0, -1, 10, 3));
  EXPECT_FALSE(InflateConsumption(0, 100, -1, 3));
  EXPECT_FALSE(InflateConsumption(0, 100, 2, -100));       // cash of a price of nothing
  EXPECT_FALSE(InflateConsumption(1, 100, INT_MAX, 3));    // overflows
}

}  // namespace
}  // namespace calctool
