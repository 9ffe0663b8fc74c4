// The arithmetic of the inflation pages: an investment compounded over whole
// years and deflated by inflation, and the future value of cash or the
// future price of a good.
#pragma once

#include <optional>

namespace calctool {

// base raised to a whole, non-negative count by repeated multiplication, the
// way the figures have always been built; 1 for a count of 0. Stops as soon
// as the product can no longer change, and past a million steps (where the
// product is long settled at 0, 1 or infinity) takes the power directly, so
// that any count finishes at once.
double RepeatedProduct(double base, double count);

struct InflatedInvestment {
  double finalAmount = 0;  // P x (1 + r)^m over the m whole years
  double realValue = 0;    // the final amount deflated by (1 + f)^m
  double realReturn = 0;   // percent over the whole period, not per year
};

// Nothing when the amount or the years are not positive, or a figure is not
// finite. Part years do not compound.
std::optional<InflatedInvestment> InflateInvestment(double amount, double years,
                                                    double returnPercent,
                                                    double inflationPercent);

// Option 0: what cash held now is worth after the years; any other option:
// what a good's price grows to. Nothing when the amount or the years are
// negative, or the result is not finite.
std::optional<double> InflateConsumption(int option, double amount, int years,
                                         double inflationPercent);

}  // namespace calctool
