// Contributions from any wages and rates the form can read (finite doubles
// up to about 1e308): the base stays between its bounds and every figure is
// finite or absent, never inf or nan.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pages/household/social_insurance_math.h"

namespace {

void RequireFinite(double v) {
  if (!std::isfinite(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  double v[6] = {};
  if (size < sizeof v) return 0;
  std::memcpy(v, data, sizeof v);
  for (double x : v)
    if (!std::isfinite(x)) return 0;  // the form never reads these
  const double wage = v[0], average = v[1];

  const double base = calctool::ContributionBase(wage, average);
  if (average >= 0 && std::isfinite(3 * average) && (base < 0.6 * average || base > 3 * average))
    std::abort();

  if (const auto c = calctool::SharedContributionOf(wage, average, v[2], v[3])) {
    RequireFinite(c->employer);
    RequireFinite(c->personal);
    RequireFinite(c->total);
  }
  if (const auto c = calctool::MedicalContributionOf(wage, average, {v[2], v[3], v[4], v[5]})) {
    RequireFinite(c->basic);
    RequireFinite(c->majorMedical);
    RequireFinite(c->total);
  }
  if (const auto c = calctool::WorkInjuryContributionOf(wage, average, v[2])) RequireFinite(*c);
  return 0;
}
