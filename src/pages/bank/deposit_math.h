// The savings deposit arithmetic: the built-in table of currencies, kinds of
// term and annual rates, and the simple interest of a deposit less the 5 %
// interest tax.
#pragma once

#include <optional>
#include <vector>

namespace calctool {

inline constexpr int kCurrencyCount = 10;
inline constexpr int kTermKindCount = 17;

// Currency names in list order; the last keeps its trailing blank.
const char* CurrencyName(int currency);

// A kind of term ("活期", "整存整取 一年", ...) and its term in months.
const char* TermKindName(int kind);
unsigned TermKindMonths(int kind);

// Annual rate in percent of a kind of term in a currency; 0 where the
// currency does not offer the kind or either index is out of range.
double DepositRate(int currency, int kind);

// The kinds a currency offers (rate above 0.00000001), in table order.
std::vector<int> OfferedTermKinds(int currency);

struct DepositInterest {
  double interest = 0;
  double tax = 0;    // the 5 % interest tax
  double total = 0;  // amount plus interest less tax
};

// Simple interest over the term: rate x amount x months / 1200, the same for
// every kind of term. Nothing when the amount or the rate is not positive,
// the term is 0, or the figures overflow.
std::optional<DepositInterest> DepositAfterTax(double amount, double ratePercent,
                                               unsigned termMonths);

}  // namespace calctool
