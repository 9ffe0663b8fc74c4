#include "pages/stock/stock_profit_math.h"

#include <cmath>

#include "common/format.h"
#include "pages/stock/leading_number_math.h"

namespace calctool {
namespace {

double FeeFraction(const ProfitInputs& in) { return in.feePerMille / 1000.0; }

std::string FiniteOrEmpty(double value) { return std::isfinite(value) ? FormatResult(value) : ""; }

}  // namespace

std::optional<std::string> ValidateProfitInputs(ProfitMethod method, const ProfitInputs& in) {
  if (in.quantity <= 0) return "买入数量不对";
  if (in.buyPrice <= 0) return "买入价格不对";
  if (method == ProfitMethod::kBySellPrice && in.sellPrice <= 0) return "卖出价格不对";
  return std::nullopt;
}

std::optional<ProfitResult> ProfitFromSellPrice(const ProfitInputs& in) {
  const double n = in.quantity;
  const double profit = (1 - FeeFraction(in)) * (in.sellPrice * n) - n * in.buyPrice;
  const double rate = profit * 100 / (n * in.buyPrice);
  if (!std::isfinite(profit) || !std::isfinite(rate)) return std::nullopt;
  return ProfitResult{profit, rate};
}

std::optional<double> SellPriceFromProfit(const ProfitInputs& in) {
  const double n = in.quantity;
  const double sell = (n * in.buyPrice + in.profit) / ((1 - FeeFraction(in)) * n);
  if (!std::isfinite(sell)) return std::nullopt;
  return sell;
}

std::string ReturnRateTextForProfit(std::string_view profitText, std::string_view buyPriceText,
                                    std::string_view quantityText) {
  const double profit = LeadingNumber(profitText);
  const double buyAmount = LeadingNumber(quantityText) * LeadingNumber(buyPriceText);
  return FiniteOrEmpty(profit / buyAmount * 100);
}

std::string ProfitTextForReturnRate(std::string_view rateText, std::string_view buyPriceText,
                                    std::string_view quantityText) {
  const double rate = LeadingNumber(rateText);
  const double buyAmount = LeadingNumber(quantityText) * LeadingNumber(buyPriceText);
  return FiniteOrEmpty(rate * buyAmount / 100);
}

LotCheck ApplyLotRule(std::string_view quantityText) {
  const int typed = LeadingInteger(quantityText);
  const int whole = typed / kLotSize * kLotSize;  // C++ division truncates toward zero
  return LotCheck{whole, whole == typed};
}

std::string FormatResult(double value) {
  return FormatFixed(value, 3);
}

}  // namespace calctool
