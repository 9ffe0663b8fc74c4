#include "pages/fund/fund_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "common/format.h"
#include "common/number_text.h"

namespace calctool {
namespace {

TEST(FundTradeMath, ChoosingATypeSuggestsItsFeeRate) {
  EXPECT_EQ(FundTradeFeeRate(kFundSubscribe), 1.0);
  EXPECT_EQ(FundTradeFeeRate(kFundPurchase), 1.5);
  EXPECT_EQ(FundTradeFeeRate(kFundRedeem), 0.5);
  for (int other : {0, 4, -1}) EXPECT_FALSE(FundTradeFeeRate(other)) << other;
}

// Figures as the form shows them, fifteen significant digits.
TEST(FundTradeMath, FeeIsAddedToTheAmountForEveryType) {
  struct Case {
    int type;
    double price;
    int quantity;
    double rate;
    const char* fee;
    const char* amount;
  };
  const Case cases[] = {
      {kFundPurchase, 1, 10000, 1.5, "150", "10150"},
      {kFundSubscribe, 2.5, 400, 1, "10", "1010"},
      // A redemption adds the fee as well: 1234.5 + 6.1725.
      {kFundRedeem, 1.2345, 1000, 0.5, "6.1725", "1240.6725"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("type %d price %g", c.type, c.price));
    const FundTrade t = ComputeFundTrade(c.type, c.price, c.quantity, c.rate);
    ASSERT_EQ(t.error, FundTradeError::None);
    EXPECT_EQ(FormatDouble(t.fee), c.fee);
    EXPECT_EQ(FormatDouble(t.amount), c.amount);
  }
}

TEST(FundTradeMath, RefusesTheFirstBadInputInOrder) {
  struct Case {
    int type;
    double price;
    int quantity;
    double rate;
    FundTradeError error;
  };
  const Case cases[] = {
      {kFundTradeNone, 1, 100, 1, FundTradeError::Type},
      {kFundTradeNone, 0, 0, 0, FundTradeError::Type},
      {4, 1, 100, 1, FundTradeError::Type},
      {kFundPurchase, 0, 0, 0, FundTradeError::Price},
      {kFundPurchase, -1, 100, 1, FundTradeError::Price},
      {kFundPurchase, 1, 0, 0, FundTradeError::Quantity},
      {kFundPurchase, 1, -5, 1, FundTradeError::Quantity},
      {kFundPurchase, 1, 100, 0, FundTradeError::Rate},
      {kFundRedeem, 1, 100, -0.5, FundTradeError::Rate},
      // Beyond double range: the price for the gross, the rate for the fee.
      {kFundPurchase, 1e308, 10, 1, FundTradeError::Price},
      {kFundPurchase, 1e300, 10, 1e300, FundTradeError::Rate},
      // Finite, but its text would read back as beyond range.
      {kFundPurchase, 1.7e308, 1, 1, FundTradeError::Price},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("type %d price %g quantity %d rate %g", c.type, c.price, c.quantity, c.rate));
    EXPECT_EQ(ComputeFundTrade(c.type, c.price, c.quantity, c.rate).error, c.error);
  }
}

TEST(PeriodicInvestmentMath, MonthlyRateCompoundsToTheAnnualRate) {
  EXPECT_NEAR(MonthlyRateOf(8), 0.006434, 1e-6);
  EXPECT_NEAR(MonthlyRateOf(12.682503f), 0.01, 1e-7);  // 1.01^12 = 1.12682503
  EXPECT_EQ(MonthlyRateOf(0), 0.0f);
}

// Results as the page writes them, "%.2lf".
TEST(PeriodicInvestmentMath, AnnuityDueInSinglePrecision) {
  struct Case {
    float monthly;
    int years;
    float rate;
    const char* assets;
    const char* principal;
    const char* gain;
    const char* total;
  };
  const Case cases[] = {
      {1000, 10, 8, "181284.27", "120000.00", "61284.27", "51.07"},
      {500, 1, 10, "6320.26", "6000.00", "320.26", "5.34"},
      // 1 % a month: 1.01 x 100 / 0.01 x (1.01^12 - 1) = 1280.93.
      {100, 1, 12.682503f, "1280.93", "1200.00", "80.93", "6.74"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("M %g Y %d R %g", c.monthly, c.years, c.rate));
    const PeriodicInvestment p = ComputePeriodicInvestment(c.monthly, c.years, c.rate);
    ASSERT_EQ(p.error, InvestmentError::None);
    EXPECT_EQ(Format("%.2lf", p.assets), c.assets);
    EXPECT_EQ(Format("%.2lf", p.principal), c.principal);
    EXPECT_EQ(Format("%.2lf", p.gain), c.gain);
    EXPECT_EQ(Format("%.2lf", p.returnPercent), c.total);
  }
}

// Single precision cannot add a monthly rate of 1e-8 to 1: worked that way
// the total would be 0 (a loss of everything), or half as much again as paid
// in at 1e-4 % a year.
TEST(PeriodicInvestmentMath, TinyRatesGrowSlightlyAboveThePrincipal) {
  for (float rate : {2e-5f, 1e-4f, 1e-3f, 0.05f}) {
    SCOPED_TRACE(rate);
    const PeriodicInvestment p = ComputePeriodicInvestment(1000, 10, rate);
    ASSERT_EQ(p.error, InvestmentError::None);
    // Over ten years the gain is at most the rate on the whole principal.
    EXPECT_GE(p.assets, 120000.0f);
    EXPECT_LE(p.gain, 120000.0f * 10 * rate / 100 + 0.1f);
    EXPECT_GE(p.returnPercent, 0.0f);
  }
}

TEST(PeriodicInvestmentMath, RefusesTheFirstBadInputInOrder) {
  struct Case {
    float monthly;
    int years;
    float rate;
    InvestmentError error;
  };
  const Case cases[] = {
      {0, 0, 0, InvestmentError::MonthlyAmount},
      {9e-6f, 10, 8, InvestmentError::MonthlyAmount},
      {-100, 10, 8, InvestmentError::MonthlyAmount},
      {1000, 0, 0, InvestmentError::Duration},
      {1000, -3, 8, InvestmentError::Duration},
      {1000, 10, 0, InvestmentError::Rate},
      {1000, 10, 9e-6f, InvestmentError::Rate},
      {1000, 10, 1e-5f, InvestmentError::Rate},  // the float lies just below 1e-5
      {1000, 10, -8, InvestmentError::Rate},
      // Beyond single precision: the principal, or the growth over the years.
      {3e38f, 1, 8, InvestmentError::MonthlyAmount},
      {1000, 100000, 8, InvestmentError::Duration},
      {1000, 2147483647, 1e-4f, InvestmentError::Duration},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("M %g Y %d R %g", c.monthly, c.years, c.rate));
    EXPECT_EQ(ComputePeriodicInvestment(c.monthly, c.years, c.rate).error, c.error);
  }
}

TEST(FundResultText, ShowableDoublesReadBack) {
  for (double v : {1e308, -1e308, 123.5}) {
    EXPECT_TRUE(ShowableDouble(v)) << v;
    EXPECT_TRUE(ParseDouble(FormatDouble(v))) << v;
  }
  const double largest = std::numeric_limits<double>::max();
  for (double v : {largest, -largest, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(ShowableDouble(v)) << v;
}

TEST(FundResultText, TwoDecimalsWithoutTheSignOfAZero) {
  const std::pair<double, const char*> cases[] = {
      {181284.265625, "181284.27"}, {120000, "120000.00"}, {-0.004, "0.00"},
      {-0.0, "0.00"},              {-0.005001, "-0.01"},  {-12.5, "-12.50"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(TwoDecimalText(value), text) << value;
    EXPECT_TRUE(ParseDouble(TwoDecimalText(value))) << value;
  }
}

}  // namespace
}  // namespace calctool
