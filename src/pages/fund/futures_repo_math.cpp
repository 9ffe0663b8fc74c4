#include "pages/fund/futures_repo_math.h"

#include <cmath>
#include <cstdint>

#include "pages/fund/fund_math.h"

namespace calctool {

int FuturesTonsPerLot(int contract) {
  switch (contract) {
    case 1: case 2: case 3: case 8: case 12: case 13: case 14: case 15: return 5;
    case 4: case 5: case 6: case 7: case 9: case 10: case 11: case 16: return 10;
    default: return 0;
  }
}

FuturesCost ComputeFuturesCost(int contract, double price, int lots, double marginPercent,
                               double commissionPerLot) {
  const int tons = FuturesTonsPerLot(contract);
  if (tons == 0) return {FuturesError::Contract};
  if (!(price > 0)) return {FuturesError::Price};
  if (lots < 1) return {FuturesError::Lots};
  if (!(marginPercent > 0)) return {FuturesError::Margin};
  if (!(commissionPerLot > 0)) return {FuturesError::Commission};

  // A figure the form cannot show ("inf") is refused on the input that
  // made it too large.
  const double notional = lots * price * tons;
  if (!ShowableDouble(notional)) return {FuturesError::Price};
  const double margin = notional * marginPercent / 100;
  if (!ShowableDouble(margin)) return {FuturesError::Margin};
  const double total = margin + lots * commissionPerLot;
  if (!ShowableDouble(total)) return {FuturesError::Commission};
  return {FuturesError::None, total};
}

std::optional<RepoProduct> RepoProductAt(int index) {
  if (index < 0 || index >= kRepoProductCount) return std::nullopt;
  // Both markets list the same nine terms. The Shenzhen entry "131801" reads
  // "5天" in the list but is a seven-day repo.
  static constexpr int kDays[] = {1, 2, 3, 4, 7, 14, 28, 91, 182};
  static constexpr float kFeeRates[] = {0, 0, 0, 0, 0.01f, 0.01f, 0.02f, 0.03f, 0.03f};
  const int term = index % 9;
  return RepoProduct{kDays[term], kFeeRates[term], index < 9};
}

RepoIncome ComputeRepoIncome(int product, int amount, float ratePercent, float feeRatePercent) {
  const auto p = RepoProductAt(product);
  if (!p) return {RepoError::Product};
  if (amount < 0) return {RepoError::Amount};
  if (static_cast<double>(ratePercent) < 1e-5) return {RepoError::Rate};
  if (p->shanghai && amount % 100000 != 0) return {RepoError::ShanghaiLot};
  if (!p->shanghai && amount % 1000 != 0) return {RepoError::ShenzhenLot};

  // 182 days of the largest 32-bit amount exceed 32 bits; 64 do not.
  const float lent = static_cast<float>(static_cast<std::int64_t>(p->days) * amount);
  RepoIncome r;
  r.income = lent * ratePercent / (p->shanghai ? 36000.0f : 36500.0f);
  r.fee = static_cast<float>(amount) * feeRatePercent / 100.0f;
  // Nothing lent at a negative fee rate is a fee of -0, which the form
  // would write as "-0" and then fail to read back.
  if (r.fee == 0) r.fee = 0;
  r.net = r.income - r.fee;
  // Figures beyond single precision would show as "inf".
  if (!std::isfinite(r.income)) return {RepoError::Rate};
  if (!std::isfinite(r.fee) || !std::isfinite(r.net)) return {RepoError::FeeRate};
  return r;
}

}  // namespace calctool
