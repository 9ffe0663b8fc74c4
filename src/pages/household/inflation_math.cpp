#include "pages/household/inflation_math.h"

#include <cmath>

namespace calctool {
namespace {

constexpr double kMaxMultiplications = 1e6;

}  // namespace

double RepeatedProduct(double base, double count) {
  if (!(count > 0)) return 1;
  if (count > kMaxMultiplications) return std::pow(base, std::floor(count));
  double product = 1;
  for (double step = 0; step < count; ++step) {
    product *= base;
    if (product == 0 || !std::isfinite(product) || base == 1) break;
  }
  return product;
}

std::optional<InflatedInvestment> InflateInvestment(double amount, double years,
                                                    double returnPercent,
                                                    double inflationPercent) {
  if (amount <= 0 || years <= 0) return std::nullopt;
  const double wholeYears = std::floor(years);
  InflatedInvestment out;
  out.finalAmount = amount * RepeatedProduct(1 + returnPercent / 100, wholeYears);
  out.realValue = out.finalAmount / RepeatedProduct(1 + inflationPercent / 100, wholeYears);
  out.realReturn = (out.realValue - amount) / amount * 100;
  if (!std::isfinite(out.finalAmount) || !std::isfinite(out.realValue) ||
      !std::isfinite(out.realReturn))
    return std::nullopt;
  return out;
}

std::optional<double> InflateConsumption(int option, double amount, int years,
                                         double inflationPercent) {
  if (amount < 0 || years < 0) return std::nullopt;
  const double yearly = 1 + inflationPercent / 100;
  const double base = option == 0 ? 1 / yearly : yearly;
  const double result = amount * RepeatedProduct(base, years);
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

}  // namespace calctool
