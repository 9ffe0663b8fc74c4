// The arithmetic of the personal finance pages: the sum to invest now for a
// savings goal, compound investment return solved for its final value, its
// years or its rate, and a household's net worth with its shares.
#pragma once

#include <array>
#include <optional>

namespace calctool {

// The sum to invest now so that, with what is already held, the needed
// amount is reached after the term: (needed - held) / (1 + rate/1200)^(term-1).
// Nothing when the needed amount or the term is not positive, or the result
// is not finite.
std::optional<double> PlanInvestment(double termMonths, double needed, double held,
                                     double ratePercent);

// The items of the investment return page, in list order.
enum class ReturnItem { FinalValue = 0, Years = 1, Rate = 2 };

// The page takes an initial amount and two more figures, all positive.
bool ReturnInputsValid(double initial, double second, double third);

// FinalValue: second = years, third = yearly rate in percent.
// Years: second = target value, third = yearly rate in percent.
// Rate: second = years, third = target value; the result is in percent.
// Nothing when the inputs are not valid or the result is not finite.
std::optional<double> InvestmentResult(ReturnItem item, double initial, double second,
                                       double third);

struct NetWorth {
  double totalAssets = 0;     // liquid + investment
  double totalDebts = 0;      // short-term + long-term
  double netWorth = 0;        // assets - debts
  double liquidNet = 0;       // liquid - short-term
  double investmentNet = 0;   // investment - long-term
  // In percent: liquid and investment of the assets, short- and long-term of
  // the debts, liquid and investment net of the net worth.
  std::array<double, 6> shares{};
};

// At least one asset and at least one debt must be positive.
bool NetWorthInputsValid(double liquid, double shortTerm, double investment, double longTerm);

// The totals always; shares may be non-finite when a total is 0.
NetWorth ComputeNetWorth(double liquid, double shortTerm, double investment, double longTerm);

// The page shows a net worth only when it is positive, every share finite
// and every amount one that the form reads back.
bool NetWorthShowable(const NetWorth& worth);

}  // namespace calctool
