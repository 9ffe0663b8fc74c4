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

std::optional<TreasuryBondReturn> TreasuryBondInterest(float amount, float ratePercent,
                                                       int termIndex) {
  if (!(amount > 0) || !(ratePercent > 0)) return std::nullopt;
  TreasuryBondReturn r;
  // Each step rounds to float, as the page's single-precision members do.
  const float years = static_cast<float>(TreasuryBondYears(termIndex));
  r.interest = years * amount * ratePercent / 100.0f;
  r.total = r.interest + amount;
  // A float overflows near 3.4e38; such a result is refused rather than
  // shown as "inf".
  if (!std::isfinite(r.interest) || !std::isfinite(r.total)) return std::nullopt;
  return r;
}

}  // namespace calctool
