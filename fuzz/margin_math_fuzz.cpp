// Any form the two borrowing pages can read: a margin computation that passes
// its checks gives finite amounts and a share count (or none), and a
// repurchase charges at least twenty days and gives finite amounts or none.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "pages/stock/margin_math.h"
#include "fuzz_input.h"

namespace {


// The form never reads a non-finite number.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  MarginInputs m;
  m.cash = Finite(Take<double>(data, size));
  m.quantity = Take<int32_t>(data, size);
  m.collateralPrice = Finite(Take<double>(data, size));
  m.conversionRate = Finite(Take<double>(data, size));
  m.marginRatio = Finite(Take<double>(data, size));
  m.targetPrice = Finite(Take<double>(data, size));
  if (!ValidateMarginInputs(m)) {
    if (const auto r = ComputeMargin(m)) {
      if (!std::isfinite(r->initialMargin) || !std::isfinite(r->financeable)) std::abort();
      FormatAmount(r->financeable);
    }
  }

  RepurchaseInputs in;
  in.quantity = Take<int32_t>(data, size);
  in.previousClose = Finite(Take<double>(data, size));
  in.discountPercent = Finite(Take<double>(data, size));
  in.annualRatePercent = Finite(Take<double>(data, size));
  // Picker dates: years 100 to 9999.
  constexpr int64_t kSpan = 9000LL * 366 * 86400;
  in.start = static_cast<std::time_t>(Take<int64_t>(data, size) % kSpan);
  in.repurchase = static_cast<std::time_t>(Take<int64_t>(data, size) % kSpan);
  in.commissionPercent = Finite(Take<double>(data, size));
  in.transferPercent = Finite(Take<double>(data, size));
  in.stampPercent = Finite(Take<double>(data, size));
  in.chargeTransfer = Take<uint8_t>(data, size) & 1;
  if (RepurchaseDays(in.start, in.repurchase) < kMinRepurchaseDays) std::abort();
  if (!ValidateRepurchaseInputs(in)) {
    if (const auto r = ComputeRepurchase(in)) {
      if (!std::isfinite(r->totalRepaid) || r->days < kMinRepurchaseDays) std::abort();
      FormatAmount(r->totalRepaid);
    }
  }
  return 0;
}
