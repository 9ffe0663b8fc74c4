/*
 * Checks which term kinds a currency offers, the rate and name tables, and the interest after tax.
 * Currency and kind are plain indexes; the tables turn them into a yearly percentage and a number
 * of months, which go into DepositAfterTax together with the amount. A lookup outside the tables
 * gives a neutral value (0, an empty text or an empty list), while a calculation on unusable input
 * gives no result at all. The two meet at the rate 0, which the tables give for a missing cell and
 * the calculation refuses.
 */
#include "pages/bank/deposit_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/format.h"

namespace calctool {
namespace {

TEST(DepositMath, YuanOffersAllKindsButOneMonthAndOthersTheFirstSix) {
  std::vector<int> yuan;
  // Kind 1 is the one-month term, for which the rate table gives the yuan 0.
  for (int kind = 0; kind < kTermKindCount; ++kind)
    if (kind != 1) yuan.push_back(kind);
  EXPECT_EQ(OfferedTermKinds(0), yuan);
  for (int currency = 1; currency < kCurrencyCount; ++currency) {
    SCOPED_TRACE(CurrencyName(currency));
    EXPECT_EQ(OfferedTermKinds(currency), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
  EXPECT_TRUE(OfferedTermKinds(-1).empty());
  EXPECT_TRUE(OfferedTermKinds(kCurrencyCount).empty());
}

TEST(DepositMath, RateTableCellsAndTerms) {
  struct Case {
    int currency;
    int kind;
    double rate;
    const char* kindName;
    unsigned months;
  };
  const Case cases[] = {
      {0, 0, 0.35, "活期", 0},
      {0, 1, 0, "整存整取 一个月", 1},
      {0, 2, 2.6, "整存整取 三个月", 3},
      {0, 5, 3.75, "整存整取 两年", 24},
      {0, 7, 4.75, "整存整取 五年", 60},
      {0, 8, 2.85, "零存整取 一年", 12},
      {0, 12, 2.9, "整存零取 三年", 36},
      {0, 16, 3.0, "存本取息 五年", 60},
      {1, 4, 0.75, "整存整取 一年", 12},
      {2, 0, 0.125, "活期", 0},
      {4, 0, 0.0001, "活期", 0},
      {8, 2, 1.3875, "整存整取 三个月", 3},
      {8, 3, 1.5075, "整存整取 半年", 6},
      {9, 5, 0.01, "整存整取 两年", 24},
      {1, 6, 0, "整存整取 三年", 36},  // only the yuan has the longer kinds
      {9, 16, 0, "存本取息 五年", 60},
      {10, 0, 0, "活期", 0},
      {0, 17, 0, "", 0},
      {-1, -1, 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("currency %d kind %d", c.currency, c.kind));
    // Compared exactly, so a rate that changes in its last bit on the way out of the table fails
    // here. Name and months depend on the kind alone: currency 1 with kind 6 has rate 0 but still
    // 36 months.
    EXPECT_EQ(DepositRate(c.currency, c.kind), c.rate);
    EXPECT_STREQ(TermKindName(c.kind), c.kindName);
    EXPECT_EQ(TermKindMonths(c.kind), c.months);
  }
  EXPECT_STREQ(CurrencyName(0), "人民币");
  EXPECT_STREQ(CurrencyName(9), "新加坡元 ");
  EXPECT_STREQ(CurrencyName(10), "");
}

// Figures worked by hand: rate x amount x months / 1200, 5 % of it as tax.
TEST(DepositMath, InterestTaxAndTotalByCurrencyAndKind) {
  struct Case {
    const char* what;
    int currency;
    int kind;
    double amount;
    unsigned months;  // the kind's own, or typed for a current account
    const char* interest;
    const char* tax;
    const char* total;
  };
  // The three texts are rounded separately from unrounded figures, so they need not add up. In the
  // last row the interest is 34.6875 and the tax 1.734375, shown as 34.69 and 1.73; the total is
  // 10032.953125, shown as 10032.95, though the shown parts would give 10032.96.
  const Case cases[] = {
      {"yuan one year", 0, 4, 10000, 12, "300.00", "15.00", "10285.00"},
      {"yuan current, 5 months", 0, 0, 10000, 5, "14.58", "0.73", "10013.85"},
      {"yuan installments five years", 0, 10, 12000, 60, "1800.00", "90.00", "13710.00"},
      {"yuan interest-only three years", 0, 15, 100000, 36, "8700.00", "435.00", "108265.00"},
      {"dollar two years", 1, 5, 8000, 24, "120.00", "6.00", "8114.00"},
      {"pound half a year", 2, 3, 50000, 6, "150.00", "7.50", "50142.50"},
      {"yen one year", 4, 4, 1000000, 12, "100.00", "5.00", "1000095.00"},
      {"australian three months", 8, 2, 10000, 3, "34.69", "1.73", "10032.95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The months come from the case because a current account has 0 months of its own, which would
    // be refused.
    const auto d = DepositAfterTax(c.amount, DepositRate(c.currency, c.kind), c.months);
    ASSERT_TRUE(d);
    EXPECT_EQ(Format("%.2lf", d->interest), c.interest);
    EXPECT_EQ(Format("%.2lf", d->tax), c.tax);
    EXPECT_EQ(Format("%.2lf", d->total), c.total);
  }
  // The figures are kept unrounded.
  const auto current = DepositAfterTax(10000, 0.35, 5);
  ASSERT_TRUE(current);
  EXPECT_DOUBLE_EQ(current->interest, 0.35 * 10000 * 5 / 1200);
  EXPECT_DOUBLE_EQ(current->total, 10000 + current->interest * 0.95);
}

TEST(DepositMath, RefusesUnusableInputsAndOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double amount;
    double rate;
    unsigned months;
  };
  // In the last row the interest is about 1.5e305 and finite; adding what is left of it after tax
  // to the largest double is what overflows.
  const Case cases[] = {
      {0, 3, 12},    {-100, 3, 12}, {10000, 0, 12}, {10000, -1, 12}, {10000, 3, 0},
      {nan, 3, 12},  {10000, nan, 12},
      {1e300, 1e10, 12},  // the interest overflows
      {std::numeric_limits<double>::max(), 1, 1},  // only the total overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g %g %u", c.amount, c.rate, c.months));
    EXPECT_FALSE(DepositAfterTax(c.amount, c.rate, c.months));
  }
  // The longest term the field takes still gives a figure.
  const auto longest = DepositAfterTax(1, 1, 4294967295u);
  ASSERT_TRUE(longest);
  EXPECT_EQ(Format("%.2lf", longest->interest), "3579139.41");
}

}  // namespace
}  // namespace calctool
