// The savings treasury bond arithmetic: simple interest over the bond's
// fixed term of 2, 3, 5 or 10 years.
#pragma once

#include <optional>

namespace calctool {

// Years of the term by its list index: 0 -> 2, 1 -> 3, 2 -> 5, 3 -> 10; any
// other index -> 0.
int TreasuryBondYears(int termIndex);

struct TreasuryBondReturn {
  double interest = 0;
  double total = 0;  // amount plus interest
};

// interest = years x amount x rate / 100, in double precision so that the
// cents are right. Nothing when the amount or the rate is not positive or a
// figure is too large for the form to show.
std::optional<TreasuryBondReturn> TreasuryBondInterest(double amount, double ratePercent,
                                                       int termIndex);

}  // namespace calctool
