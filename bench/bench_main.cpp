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
  // Every figure here is one thread computing: compared in CPU time, over
  // 15 repetitions (each side takes microseconds, so they are cheap, and a
  // shared machine's noise needs them).
  return calctool::bench::RunBenchmarksWithRatios(argc, argv, calctool::bench::Clock::kThread, 15);
}
