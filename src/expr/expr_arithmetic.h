// The numeric steps of the expression evaluator: the checked operators and
// the functions, each with its range checks. A step that fails reports it in
// `ok`; the evaluator turns that into its math error.
#pragma once

#include <cmath>
#include <string_view>

namespace calctool::expr {

struct StepResult {
  double value;
  bool ok;
};

inline constexpr double kSmallestDivisor = 0.000001;

// |b| below 0.000001 fails.
inline StepResult Divide(double a, double b) {
  if (!(std::fabs(b) >= kSmallestDivisor)) return {0.0, false};
  return {a / b, true};
}

// The bound checked on a power that is zero, subnormal or infinite.
StepResult PowerBeyondNormal(double a, double b, double power);

// A negative base fails, as does b * ln(a) outside +-11356 (so 0 to a
// non-zero power fails); 0^0 is 1. Between e^709.78 and e^11356 the result is
// infinite. Inline, for the solver's trials: one power per coupon.
inline StepResult Power(double a, double b) {
  if (!(a >= 0)) return {0.0, false};
  const double result = std::pow(a, b);
  // A normal result means |b * ln(a)| < 710, well inside the bound.
  if (std::isnormal(result)) return {result, true};
  return PowerBeyondNormal(a, b, result);
}
// Remainder of truncating division after both operands are rounded by the
// ROUND rule; the sign follows the dividend. |b| below 0.000001, operands
// outside the 32-bit range and a divisor that rounds to 0 fail.
StepResult Modulo(double a, double b);

// Nearest integer, halves going to the lower one (2.5 -> 2, -2.5 -> -3).
double RoundHalfDown(double x);

// The function name the identifier spells in full, as static text, or null.
// Only upper-case names match.
const char* FindFunctionName(std::string_view identifier);
// Applies the named function; an unknown or null name fails.
StepResult ApplyFunction(const char* name, double x);

}  // namespace calctool::expr
