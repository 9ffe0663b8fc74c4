// The stock profit page's computations: one purchase and one later sale, the
// fee charged once on the sell amount at a per-mille rate.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"

namespace calctool {

// The two methods of the page, in the order of its radio buttons.
enum class ProfitMethod { kBySellPrice = 0, kByProfit = 1 };

struct ProfitInputs {
  double buyPrice = 0.0;
  int quantity = 0;
  double sellPrice = 0.0;
  double feePerMille = 2.0;
  double profit = 0.0;  // yuan; an input of the sell-price method
};

struct ProfitResult {
  double profit;      // yuan
  double returnRate;  // percent of the buy amount
};

// The first bad input in the order the page checks them, as the message to
// show; nullopt when the inputs may be computed. The sell price is checked
// only when it is an input.
std::optional<std::string> ValidateProfitInputs(ProfitMethod method, const ProfitInputs& in);

// Profit and rate of return from the sell price; nullopt when a result has no
// finite value.
std::optional<ProfitResult> ProfitFromSellPrice(const ProfitInputs& in);
// The sell price that reaches the wanted profit; nullopt when there is none
// with a finite value (a fee of 1000 per mille leaves nothing of any sale).
std::optional<double> SellPriceFromProfit(const ProfitInputs& in);

// Keeping profit and rate of return in step while the user types one of them.
// Each takes the current texts of the typed field, the buy price and the
// quantity (their leading numbers count) and returns the other field's new
// text with three decimals, or an empty text when there is no finite value
// (a zero quantity or buy price).
std::string ReturnRateTextForProfit(std::string_view profitText, std::string_view buyPriceText,
                                    std::string_view quantityText);
std::string ProfitTextForReturnRate(std::string_view rateText, std::string_view buyPriceText,
                                    std::string_view quantityText);

// Stocks are bought in whole lots of 100 shares.
inline constexpr int kLotSize = 100;

struct LotCheck {
  int quantity;       // rounded down toward zero to whole lots
  bool wasWholeLots;  // false when the typed quantity had to be rounded
};
// The quantity field's text read as its leading integer (0 when none).
LotCheck ApplyLotRule(std::string_view quantityText);

// Results are shown, and kept, with three decimals. A value that rounds to
// zero shows as "0.000", never "-0.000", so that the form can read it back.
std::string FormatResult(double value);

}  // namespace calctool
