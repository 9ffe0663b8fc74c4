// The reference yield: QuantLib's BondFunctions::yield with a Brent solver,
// annual compounding and an accuracy of 1e-10, on the cash flows of the
// bond the page solves (bond_cases.h): each coupon and the redemption on
// its date, actual/365 from the settlement date. The only translation unit
// that includes QuantLib, so that the benchmark builds quickly.
#include <benchmark/benchmark.h>

#include <ql/cashflows/simplecashflow.hpp>
#include <ql/instruments/bond.hpp>
#include <ql/math/solvers1d/brent.hpp>
#include <ql/pricingengines/bond/bondfunctions.hpp>
#include <ql/settings.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "bond_cases.h"

namespace calctool::bench {
namespace {

namespace ql = QuantLib;

const ql::Date kSettlement(15, ql::June, 2026);

// The coupons, then the redemption on the last coupon's date.
std::unique_ptr<ql::Bond> MakeBond(const CouponFlows& flows) {
  ql::Leg leg;
  const int terms = flows.Terms();
  ql::Date last;
  for (int k = 0; k < terms; ++k) {
    last = kSettlement + kNextCouponDays + 365 * k;
    const double coupon = k == terms - 1 ? flows.Amount(k) - flows.face : flows.Amount(k);
    leg.push_back(ql::ext::make_shared<ql::SimpleCashFlow>(coupon, last));
  }
  leg.push_back(ql::ext::make_shared<ql::SimpleCashFlow>(flows.face, last));
  return std::make_unique<ql::Bond>(0, ql::NullCalendar(), flows.face, last, kSettlement, leg);
}

void BrentYield(benchmark::State& state, int coupons) {
  ql::Settings::instance().evaluationDate() = kSettlement;
  const CouponFlows flows = BondFlows(coupons);
  const double price = BondPrice(flows);
  const auto bond = MakeBond(flows);
  ql::Brent solver;
  solver.setMaxEvaluations(100);
  double yield = 0;
  for (auto _ : state) {
    yield = ql::BondFunctions::yield(solver, *bond, price, ql::Actual365Fixed(), ql::Compounded,
                                     ql::Annual, kSettlement, 1e-10, 0.05, ql::Bond::Price::Dirty);
    benchmark::DoNotOptimize(yield);
  }
  // The same root as the page's solve, to the bisection's tolerance.
  if (std::fabs(yield - kPricingYield) > 1e-8) state.SkipWithError("not the bond the page solves");
  state.counters["yield"] = yield;
}

}  // namespace

void RegisterQuantLibYield(int coupons) {
  benchmark::RegisterBenchmark(("quantlib_brent_yield/" + std::to_string(coupons)).c_str(),
                               BrentYield, coupons)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace calctool::bench
