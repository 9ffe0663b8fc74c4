#include "pages/bank/currency_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/format.h"

namespace calctool {
namespace {

TEST(CurrencyMath, BuiltInTableInListOrder) {
  const auto table = BuiltInCurrencies();
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(std::string(table[0].name), "美元");
  EXPECT_EQ(std::string(table[15].name), "菲律宾比索");
  // The list shows each rate with "%.10g": no trailing digits appear.
  const std::pair<int, const char*> rates[] = {
      {0, "609.79"}, {3, "5.96"}, {6, "494"}, {11, "100.2"}, {13, "555.08"}, {15, "13.93"}};
  for (const auto& [index, text] : rates) {
    ASSERT_TRUE(BuiltInRate(index)) << index;
    EXPECT_EQ(Format("%.10g", *BuiltInRate(index)), text) << index;
  }
  for (const auto& c : table) EXPECT_LE(std::string(c.name).size(), 24u) << c.name;
  EXPECT_FALSE(BuiltInRate(-1));
  EXPECT_FALSE(BuiltInRate(16));
}

TEST(CurrencyMath, ConvertsBothWaysAtTheRatePer100) {
  struct Case {
    double amount;
    double rate;
    const char* yuan;     // amount taken as foreign money
    const char* foreign;  // amount taken as yuan
  };
  const Case cases[] = {
      {1000, 609.79, "6097.90", "163.99"},
      {6097.90, 609.79, "37184.38", "1000.00"},
      {10000, 5.96, "596.00", "167785.23"},
      {1, 100, "1.00", "1.00"},
      {0.01, 13.93, "0.00", "0.07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g at %g", c.amount, c.rate));
    ASSERT_TRUE(ForeignToYuan(c.amount, c.rate));
    ASSERT_TRUE(YuanToForeign(c.amount, c.rate));
    EXPECT_EQ(Format("%.2lf", *ForeignToYuan(c.amount, c.rate)), c.yuan);
    EXPECT_EQ(Format("%.2lf", *YuanToForeign(c.amount, c.rate)), c.foreign);
  }
}

TEST(CurrencyMath, RefusesUnusableInputsAndOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> cases[] = {
      {100, 0}, {100, -5}, {0, 609.79}, {-1, 609.79}, {nan, 609.79}, {100, nan},
      {1e308, 1e10},  // beyond double either way
  };
  for (const auto& [amount, rate] : cases) {
    SCOPED_TRACE(Format("%g at %g", amount, rate));
    EXPECT_FALSE(ForeignToYuan(amount, rate));
    EXPECT_FALSE(YuanToForeign(amount, rate == 1e10 ? 1e-10 : rate));
  }
}

}  // namespace
}  // namespace calctool
