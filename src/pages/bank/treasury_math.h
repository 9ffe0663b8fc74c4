// The savings treasury bond arithmetic: simple interest over the bond's
// fixed term of 2, 3, 5 or 10 years, in single precision as the page holds
// its figures.
#pragma once

#include <optional>

namespace calctool {

// Years of the term by its list index: 0 -> 2, 1 -> 3, 2 -> 5, 3 -> 10; any
// other index -> 0.
int TreasuryBondYears(int termIndex);

struct TreasuryBondReturn {
  float interest = 0;
  float total = 0;  // amount plus interest
};

// interest = years x amount x rate / 100. Nothing when the amount or the
// rate is not positive or the figures overflow single precision.
std::optional<TreasuryBondReturn> TreasuryBondInterest(float amount, float ratePercent,
                                                       int termIndex);

}  // namespace calctool
