// calctool_bench: the expression evaluator and the bond page's yield solve,
// each next to its reference, then the table of ratios.
#include "ratio_report.h"

namespace calctool::bench {
void RegisterExprBenchmarks();
void RegisterYieldBenchmarks();
}  // namespace calctool::bench

int main(int argc, char** argv) {
  calctool::bench::RegisterExprBenchmarks();
  calctool::bench::RegisterYieldBenchmarks();
  // Every figure here is one thread computing: compared in CPU time. A
  // shared machine's slow spells last seconds; many short repetitions let
  // them fall on both sides alike (each side takes microseconds).
  return calctool::bench::RunBenchmarksWithRatios(argc, argv, calctool::bench::Clock::kThread,
                                                  {.count = 51, .minSeconds = 0.05});
}
