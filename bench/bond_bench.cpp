// The yield of a coupon bond: every trial re-parses the whole price
// equation, so the cost grows with the remaining coupons. Up to the longest
// equation the evaluator reads (some 1,100 coupons).
#include <benchmark/benchmark.h>

#include "expr/equation_solver.h"
#include "pages/bond_option/bond_math.h"

namespace {

void BM_CouponYield(benchmark::State& state) {
  using namespace calctool;
  CouponFlows flows;
  flows.face = 100;
  flows.frequency = 4;
  flows.firstTime = 0.1;
  flows.remaining = static_cast<int>(state.range(0));
  flows.rates = {0.05};
  const std::string equation = CouponYieldEquation(95, flows);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveEquation(equation, "x", 0, 1, nullptr));
  }
  state.SetLabel(std::to_string(equation.size()) + " characters");
}
BENCHMARK(BM_CouponYield)->Arg(4)->Arg(40)->Arg(400)->Arg(1100)->Unit(benchmark::kMicrosecond);

}  // namespace
