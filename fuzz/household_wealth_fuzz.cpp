// Any form values: the personal finance and inflation arithmetic ends at
// once, and whatever it gives is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pages/household/inflation_math.h"
#include "pages/household/wealth_math.h"
#include "fuzz_input.h"

namespace {


void RequireFinite(double v) {
  if (!std::isfinite(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  const uint8_t choice = Take<uint8_t>(data, size);
  const int years = Take<int32_t>(data, size);
  const double a = Take<double>(data, size);
  const double b = Take<double>(data, size);
  const double c = Take<double>(data, size);
  const double d = Take<double>(data, size);
  // The form never reads a non-finite number.
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return 0;

  if (auto v = PlanInvestment(a, b, c, d)) RequireFinite(*v);
  if (auto v = InvestmentResult(static_cast<ReturnItem>(choice % 3), a, b, c)) RequireFinite(*v);
  const NetWorth w = ComputeNetWorth(a, b, c, d);
  if (NetWorthShowable(w))
    for (double share : w.shares) RequireFinite(share);
  if (auto v = InflateInvestment(a, b, c, d)) {
    RequireFinite(v->finalAmount);
    RequireFinite(v->realValue);
    RequireFinite(v->realReturn);
  }
  if (auto v = InflateConsumption(choice % 2, a, years, b)) RequireFinite(*v);
  return 0;
}
