// Arbitrary bytes as an expression: the evaluator must neither crash nor
// hang, and its outcome must keep its promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/expr_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  calctool::CExprEvaluator evaluator(text);
  evaluator.Evaluate();
  if (evaluator.Failed() && evaluator.Result() != 0.0) __builtin_trap();
  if (!evaluator.Failed() && std::isnan(evaluator.Result())) __builtin_trap();
  return 0;
}
