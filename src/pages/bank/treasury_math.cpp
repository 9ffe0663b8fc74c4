#include "pages/bank/treasury_math.h"

#include <cmath>

namespace calctool {

int TreasuryBondYears(int termIndex) {
  switch (termIndex) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 5;
    case 3: return 10;
    default: return 0;
  }
}

std::optional<TreasuryBondReturn> TreasuryBondInterest(double amount, double ratePercent,
                                                       int termIndex) {
  if (!(amount > 0) || !(ratePercent > 0)) return std::nullopt;
  TreasuryBondReturn r;
  r.interest = TreasuryBondYears(termIndex) * amount * ratePercent / 100;
  r.total = r.interest + amount;
  // Beyond 1e308 the form's fifteen-digit text rounds past the largest
  // double and would not read back; such a result is refused rather than
  // shown.
  if (!(std::fabs(r.interest) <= 1e308) || !(std::fabs(r.total) <= 1e308)) return std::nullopt;
  return r;
}

}  // namespace calctool
