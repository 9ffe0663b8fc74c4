// Arbitrary bytes as an equation in x: the solver must end, show its message
// at most once and leave the failure flag consistent with its answer. The
// first byte picks the bracket.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/equation_solver.h"

namespace {

struct Bracket {
  double a, b;
};

constexpr Bracket kBrackets[] = {
    {0, 1}, {1, 0}, {-1, 1}, {0, 1e12}, {-1.7e308, 1.7e308}, {1e-300, 2e-300}, {5, 5},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Bracket bracket = kBrackets[data[0] % (sizeof kBrackets / sizeof kBrackets[0])];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  int messages = 0;
  const double root = calctool::SolveEquation(text, "x", bracket.a, bracket.b,
                                              [&messages](const std::string&) { ++messages; });
  if (messages > 1) __builtin_trap();
  if (calctool::g_bCalcFailed && root != 0.0) __builtin_trap();
  if (messages == 1 && !calctool::g_bCalcFailed) __builtin_trap();
  return 0;
}
