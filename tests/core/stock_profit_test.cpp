#include "pages/stock/leading_number_math.h"
#include "pages/stock/stock_profit_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace calctool {
namespace {

struct BySellPriceCase {
  double buy;
  int quantity;
  double sell;
  double feePerMille;
  const char* profit;
  const char* rate;
};

TEST(StockProfit, ProfitFromTheSellPrice) {
  const BySellPriceCase cases[] = {
      {10, 1000, 11, 2, "978.000", "9.780"},
      {10, 1000, 9, 2, "-1018.000", "-10.180"},
      {5, 200, 6, 0, "200.000", "20.000"},
      {10, 100, 10, 2, "-2.000", "-0.200"},  // the fee alone is a loss
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profit);
    const auto result = ProfitFromSellPrice({c.buy, c.quantity, c.sell, c.feePerMille, 0});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(FormatResult(result->profit), c.profit);
    EXPECT_EQ(FormatResult(result->returnRate), c.rate);
  }
}

struct ByProfitCase {
  double buy;
  int quantity;
  double profit;
  double feePerMille;
  std::optional<std::string> sell;
};

TEST(StockProfit, SellPriceFromTheProfit) {
  const ByProfitCase cases[] = {
      {10, 1000, 978, 2, "11.000"},
      {10, 100, 100, 0, "11.000"},
      {10, 1000, -1000, 0, "9.000"},
      {10, 1000, 978, 1000, std::nullopt},  // nothing of any sale is left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profit);
    const auto sell = SellPriceFromProfit({c.buy, c.quantity, 0, c.feePerMille, c.profit});
    EXPECT_EQ(sell ? std::optional(FormatResult(*sell)) : std::nullopt, c.sell);
  }
}

TEST(StockProfit, NoFiniteProfitFromOverflowingAmounts) {
  EXPECT_FALSE(ProfitFromSellPrice({10, 1000, 1e308, 2, 0}).has_value());
}

struct ValidationCase {
  ProfitMethod method;
  double buy;
  int quantity;
  double sell;
  std::optional<std::string> message;
};

TEST(StockProfit, ValidatesInTheFormsOrder) {
  using enum ProfitMethod;
  const ValidationCase cases[] = {
      {kBySellPrice, 10, 0, 11, "买入数量不对"},
      {kByProfit, 10, -100, 11, "买入数量不对"},
      {kBySellPrice, 0, 0, 0, "买入数量不对"},  // quantity first
      {kBySellPrice, 0, 100, 0, "买入价格不对"},
      {kByProfit, -1, 100, 11, "买入价格不对"},
      {kBySellPrice, 10, 100, 0, "卖出价格不对"},
      {kByProfit, 10, 100, 0, std::nullopt},  // the sell price is the result here
      {kBySellPrice, 10, 100, 11, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.value_or("ok"));
    EXPECT_EQ(ValidateProfitInputs(c.method, {c.buy, c.quantity, c.sell, 2, 0}), c.message);
  }
}

struct StepCase {
  const char* typed;
  const char* buy;
  const char* quantity;
  const char* other;
};

TEST(StockProfit, ReturnRateFollowsTheTypedProfit) {
  const StepCase cases[] = {
      {"978", "10", "1000", "9.780"},
      {"978元", "10.00", "1000股", "9.780"},  // leading numbers count
      {"", "10", "1000", "0.000"},
      {"-50", " 5", "200", "-5.000"},
      {"978", "10", "0", ""},  // no finite rate
      {"978", "", "1000", ""},
      {"0", "0", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ReturnRateTextForProfit(c.typed, c.buy, c.quantity), c.other);
  }
}

TEST(StockProfit, ProfitFollowsTheTypedReturnRate) {
  const StepCase cases[] = {
      {"9.78", "10", "1000", "978.000"},
      {"-5", "5", "200", "-50.000"},
      {"10", "10", "abc", "0.000"},
      {"1e308", "1e10", "1000", ""},  // overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ProfitTextForReturnRate(c.typed, c.buy, c.quantity), c.other);
  }
}

struct LotCase {
  const char* text;
  int quantity;
  bool wasWholeLots;
};

TEST(StockProfit, LotRuleRoundsTowardZeroToWholeLots) {
  const LotCase cases[] = {
      {"150", 100, false},  {"250", 200, false},  {"-150", -100, false},
      {"99", 0, false},     {"120股", 100, false}, {"200", 200, true},
      {"0", 0, true},       {"", 0, true},        {"abc", 0, true},
      {"99999999999", 2147483600, false},  // clamped to the integer range first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const LotCheck lot = ApplyLotRule(c.text);
    EXPECT_EQ(lot.quantity, c.quantity);
    EXPECT_EQ(lot.wasWholeLots, c.wasWholeLots);
  }
}

TEST(StockProfit, ResultsRoundingToZeroCarryNoSign) {
  EXPECT_EQ(FormatResult(-0.0004), "0.000");
  EXPECT_EQ(FormatResult(-0.0005), "-0.001");
  EXPECT_EQ(FormatResult(978.0000000000018), "978.000");
}

TEST(StockProfit, LeadingNumbersOfTexts) {
  EXPECT_EQ(LeadingNumber("12.5元"), 12.5);
  EXPECT_EQ(LeadingNumber("  -3"), -3.0);
  EXPECT_EQ(LeadingNumber("1e3x"), 1000.0);
  EXPECT_EQ(LeadingNumber(""), 0.0);
  EXPECT_EQ(LeadingNumber("x1"), 0.0);
  EXPECT_EQ(LeadingInteger("12.9"), 12);
  EXPECT_EQ(LeadingInteger("-99999999999"), INT_MIN);
}

}  // namespace
}  // namespace calctool
