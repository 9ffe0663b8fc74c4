// The growth rate arithmetic: from a value in a start year and a value in an
// end year, the average (simple) and the compound annual growth rate.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calctool {

// The number of years from the start year to the end year, compared as the
// numbers the texts begin with ("999" is before "2010"); nothing when the
// end year is not after the start year or either text holds no year (an
// empty field).
std::optional<long long> GrowthYears(std::string_view startYear, std::string_view endYear);

struct GrowthRates {
  double average = 0;   // percent per year, simple
  double compound = 0;  // percent per year, compounded
};

// average = (end - start) / start / years x 100;
// compound = ((end / start)^(1 / years) - 1) x 100.
// Nothing when years is not positive or either rate is not finite (a start
// value of 0, values of opposite sign over more than one year, overflow).
std::optional<GrowthRates> ComputeGrowthRates(double startValue, double endValue, long long years);

// A rate as the page shows it, with two decimals. The form reads the rates
// back on the next computation and refuses "-0.00", so a rate that rounds
// to zero shows as "0.00".
std::string RateText(double percent);

}  // namespace calctool
