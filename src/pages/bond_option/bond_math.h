// The bond analytics behind the bond calculator: yield to maturity,
// subscriber's yield, holding-period yield, intrinsic value, modified duration and
// convexity, for fixed, floating, stepped-rate and discount bonds, with or
// without an embedded option. Interest is reduced by the interest tax rate,
// capital gains by the capital gains tax rate.
//
// Every input is read through the form's readers at the moment it is
// needed, so the order of reads is the order in which the user meets the
// messages; a failed read ends the calculation with 0. The yield to
// maturity has no closed form: its price equation is written as text with
// "x" for the yield and solved on [0, 1] by the equation solver.
//
// Times are years of 365 days between two dates, counted in whole days.
// Coupons: n = trunc(T_nc * f) + 1 remain, from the next coupon date (t0
// years away) at intervals of 1/f year; the k-th pays rate_k * F / f after
// interest tax, the last one the face value besides.
#pragma once

#include <string>
#include <vector>

#include "pages/bond_option/bond_form_math.h"

namespace calctool {

inline constexpr const char* kMsgFrequency = "计息频率设置不切实际";
// A calculation without a finite or evaluable result: a zero time span or
// price, or a price equation the evaluator cannot evaluate.
inline constexpr const char* kMsgImpractical = "参数设置不切实际";
// So many coupons remain that the price equation would be longer than the
// evaluator reads.
inline constexpr const char* kMsgTooManyCoupons = "剩余付息次数过多，无法计算到期收益率";

// Each takes the calculation code and returns the value, or 0 when a read,
// a check or the solver failed (g_bCalcFailed then tells a failed read or
// solve apart). The values are raw: a zero time span or price gives an
// infinite or not-a-number value here.
double CalcYieldToMaturity(int code, BondForm& form);
double CalcSubscriberYield(int code, BondForm& form);
double CalcHoldingYield(int code, BondForm& form);
double CalcIntrinsicValue(int code, BondForm& form);
double CalcDuration(int code, BondForm& form);
double CalcConvexity(int code, BondForm& form);

// What the compute button runs: the calculation of the first calculation bit
// set (yield to maturity first, convexity last). A value that is not finite,
// and a failed solve that showed nothing, show kMsgImpractical and give 0
// with g_bCalcFailed set.
double CalcBond(int code, BondForm& form);

// The remaining coupons of a coupon bond.
struct CouponFlows {
  double face = 0;         // F, also paid with the last coupon
  int frequency = 1;       // f > 0, coupons per year
  double interestTax = 0;  // tau, a fraction
  double firstTime = 0;    // t0, years to the next coupon
  int remaining = 1;       // n; at least one term is paid whatever n says
  std::vector<double> rates;  // one rate, or the stepped rates (the last one carries on)

  int Terms() const { return remaining > 1 ? remaining : 1; }
  double Time(int k) const { return firstTime + static_cast<double>(k) / frequency; }
  // The k-th payment after interest tax, with the face value on the last.
  double Amount(int k) const;
};

// The price equation in x: "P-(A0/(1+x)^t0+...+An-1/(1+x)^tn-1)", every
// number written with "%f".
std::string CouponYieldEquation(double price, const CouponFlows& flows);

// Whether the solver's trial texts of a price equation (each "x" written
// with 30 decimals) stay within the length the evaluator reads.
bool YieldEquationFits(const std::string& equation);

}  // namespace calctool
