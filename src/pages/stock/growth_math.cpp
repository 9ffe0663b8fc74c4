#include "pages/stock/growth_math.h"

#include <cmath>

#include "common/format.h"
#include "pages/stock/leading_number_math.h"

namespace calctool {

std::optional<long long> GrowthYears(std::string_view startYear, std::string_view endYear) {
  // string_view compares bytes as unsigned, a shorter prefix first.
  if (!(endYear > startYear)) return std::nullopt;
  const long long years =
      static_cast<long long>(LeadingInteger(endYear)) - LeadingInteger(startYear);
  // Texts of different length can pass the text order and still give no
  // years or a negative count, which no growth rate can be spread over.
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
