#include "pages/stock/growth_math.h"

#include <cmath>

#include "common/format.h"
#include "pages/stock/leading_number_math.h"

namespace calctool {

namespace {

// The year fields take digits only; a text that does not start with one
// (the empty field) names no year, rather than the year 0.
bool HoldsYear(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

}  // namespace

std::optional<long long> GrowthYears(std::string_view startYear, std::string_view endYear) {
  if (!HoldsYear(startYear) || !HoldsYear(endYear)) return std::nullopt;
  const long long years =
      static_cast<long long>(LeadingInteger(endYear)) - LeadingInteger(startYear);
  if (years <= 0) return std::nullopt;
  return years;
}

std::optional<GrowthRates> ComputeGrowthRates(double startValue, double endValue, long long years) {
  if (years <= 0) return std::nullopt;
  const double n = static_cast<double>(years);
  GrowthRates r;
  r.average = (endValue - startValue) / startValue / n * 100.0;
  r.compound = (std::pow(endValue / startValue, 1.0 / n) - 1.0) * 100.0;
  if (!std::isfinite(r.average) || !std::isfinite(r.compound)) return std::nullopt;
  return r;
}

std::string RateText(double percent) {
  return FormatFixed(percent, 2);
}

}  // namespace calctool
