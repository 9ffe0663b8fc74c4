#include "pages/fund/fund_math.h"

#include <cmath>
#include <cstdint>

#include "common/format.h"

namespace calctool {

bool ShowableDouble(double value) { return std::fabs(value) <= 1e308; }

std::optional<double> FundTradeFeeRate(int type) {
  switch (type) {
    case kFundSubscribe: return 1.0;
    case kFundPurchase: return 1.5;
    case kFundRedeem: return 0.5;
    default: return std::nullopt;
  }
}

FundTrade ComputeFundTrade(int type, double price, int quantity, double ratePercent) {
  FundTrade t;
  if (type <= kFundTradeNone || type > kFundRedeem) t.error = FundTradeError::Type;
  else if (!(price > 0)) t.error = FundTradeError::Price;
  else if (quantity < 1) t.error = FundTradeError::Quantity;
  else if (!(ratePercent > 0)) t.error = FundTradeError::Rate;
  if (t.error != FundTradeError::None) return t;

  const double gross = quantity * price;
  // A figure the form cannot show ("inf") is refused on the input that
  // made it too large.
  if (!ShowableDouble(gross)) return {FundTradeError::Price};
  t.fee = gross * ratePercent / 100;
  t.amount = (ratePercent / 100 + 1) * gross;
  if (!ShowableDouble(t.fee) || !ShowableDouble(t.amount)) return {FundTradeError::Rate};
  return t;
}

float MonthlyRateOf(float annualPercent) {
  // The fraction in single precision, the root of 1 + fraction in double.
  const float fraction = annualPercent / 100.0f;
  return static_cast<float>(std::pow(1.0 + fraction, 0.08333333333333333) - 1.0);
}

namespace {

// base^n by repeated squaring, rounding to float at each step.
float PowerBySquaring(float base, std::int64_t n) {
  float result = 1.0f;
  for (; n > 0; n >>= 1) {
    if (n & 1) result *= base;
    base *= base;
  }
  return result;
}

// Below this monthly rate single precision cannot hold 1 + i closely enough:
// 1 + 1e-8 rounds to exactly 1 (no growth: the page would show a total loss)
// and 1 + 8e-8 to 1 + 1.2e-7 (a gain half as large again as the true one).
// There the growth is worked in double precision.
constexpr float kSinglePrecisionRateFloor = 1e-4f;

float AnnuityDue(float monthly, float i, std::int64_t months) {
  if (i >= kSinglePrecisionRateFloor) {
    const float growth = PowerBySquaring(1.0f + i, months);
    return (1.0f + i) * monthly / i * (growth - 1.0f);
  }
  const double rate = i;
  const double growth = std::pow(1.0 + rate, static_cast<double>(months));
  return static_cast<float>((1.0 + rate) * monthly / rate * (growth - 1.0));
}

}  // namespace

PeriodicInvestment ComputePeriodicInvestment(float monthly, int years, float annualPercent) {
  PeriodicInvestment p;
  if (static_cast<double>(monthly) < 1e-5) return {InvestmentError::MonthlyAmount};
  if (years < 1) return {InvestmentError::Duration};
  p.monthlyRate = MonthlyRateOf(annualPercent);
  if (static_cast<double>(annualPercent) < 1e-5) return {InvestmentError::Rate};

  // Wide enough for twelve times any 32-bit year count; the squaring takes
  // one step per bit.
  const std::int64_t months = 12 * static_cast<std::int64_t>(years);
  p.assets = AnnuityDue(monthly, p.monthlyRate, months);
  p.principal = monthly * 12 * static_cast<float>(years);
  p.gain = p.assets - p.principal;
  p.returnPercent = p.gain / p.principal * 100;
  // Figures beyond single precision would show as "inf": a principal that
  // large is the monthly amount's fault, growth that large the duration's.
  if (!std::isfinite(p.principal)) return {InvestmentError::MonthlyAmount};
  if (!std::isfinite(p.assets) || !std::isfinite(p.gain) || !std::isfinite(p.returnPercent))
    return {InvestmentError::Duration};
  return p;
}

std::string TwoDecimalText(double value) {
  return FormatFixed(value, 2);
}

}  // namespace calctool
