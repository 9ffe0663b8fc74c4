// Stands in for quantlib_yield.cpp when QuantLib is not installed: the
// yield solve then runs alone and its ratio says the reference did not run.
namespace calctool::bench {

void RegisterQuantLibYield(int) {}

}  // namespace calctool::bench
