// The bonds both yield solvers are timed on: annual coupons of 5 % on a
// face of 100, the next one 196 days away, priced at a 4 % yield. Annual
// coupons 365 days apart keep the bond page's coupon times (years of 365
// days from the next coupon date) and the reference's day count
// (actual/365) on the same dates.
#pragma once

#include <cmath>
#include <string>

#include "pages/bond_option/bond_math.h"

namespace calctool::bench {

inline constexpr int kNextCouponDays = 196;
inline constexpr double kCouponRate = 0.05;
inline constexpr double kFace = 100.0;
inline constexpr double kPricingYield = 0.04;

inline CouponFlows BondFlows(int coupons) {
  CouponFlows flows;
  flows.face = kFace;
  flows.frequency = 1;
  flows.firstTime = kNextCouponDays / 365.0;
  flows.remaining = coupons;
  flows.rates = {kCouponRate};
  return flows;
}

// The dirty price at kPricingYield, as the page's "现价" would hold it.
inline double BondPrice(const CouponFlows& flows) {
  double price = 0;
  for (int k = 0; k < flows.Terms(); ++k)
    price += flows.Amount(k) / std::pow(1 + kPricingYield, flows.Time(k));
  return price;
}

// The price equation exactly as the bond page writes it.
inline std::string BondEquation(int coupons) {
  const CouponFlows flows = BondFlows(coupons);
  return CouponYieldEquation(BondPrice(flows), flows);
}

}  // namespace calctool::bench
