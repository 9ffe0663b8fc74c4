#include "expr/equation_solver.h"

#include <cmath>

#include "common/format.h"
#include "expr/expr_evaluator.h"

namespace calctool {

unsigned char g_bCalcFailed = 0;

namespace {

// Plain, case-sensitive replacement of every occurrence. An empty name
// replaces nothing (it would match everywhere).
std::string ReplaceAll(std::string_view text, std::string_view name, std::string_view by) {
  if (name.empty()) return std::string(text);
  std::size_t count = 0;
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + name.size()))
    ++count;
  std::string out;
  out.reserve(text.size() - count * name.size() + count * by.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, from)) {
    out.append(text.substr(from, at - from));
    out.append(by);
    from = at + name.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

double EvalEquationAt(std::string_view text, std::string_view name, double value) {
  const std::string trial = Format("%0.30f", value);
  CExprEvaluator evaluator(ReplaceAll(text, name, trial));  // moved in, not copied
  evaluator.Evaluate();
  if (evaluator.Failed()) {
    g_bCalcFailed = 1;
    return 0.0;
  }
  g_bCalcFailed = 0;
  return evaluator.Result();
}

double SolveEquation(std::string_view text, std::string_view name, double a, double b,
                     const SolverMessageFn& showMessage) {
  double fa = EvalEquationAt(text, name, a);
  if (g_bCalcFailed) return 0.0;
  if (std::fabs(fa) <= kSolverTolerance) return a;
  double fb = EvalEquationAt(text, name, b);
  if (g_bCalcFailed) return 0.0;
  if (std::fabs(fb) <= kSolverTolerance) return b;
  if (fa * fb > 0) {
    if (showMessage) showMessage(kSolverNoRootMessage);
    g_bCalcFailed = 1;
    return 0.0;
  }

  for (int halving = 0; halving < kSolverMaxHalvings; ++halving) {
    const double m = (a + b) * 0.5;
    if (m == a || m == b) break;  // adjacent ends: the bracket cannot shrink
    const double fm = EvalEquationAt(text, name, m);
    if (g_bCalcFailed) return 0.0;
    if (std::fabs(fm) <= kSolverTolerance) {
      g_bCalcFailed = 0;
      return m;
    }
    // The lower end is tested first.
    if (fm * fa < 0) {
      b = m;
      fb = fm;
    } else if (fm * fb < 0) {
      a = m;
      fa = fm;
    } else {
      break;  // no side changes sign: nothing left to narrow
    }
  }
  // The tolerance lies below the rounding noise of f: the better end is as
  // close to the root as doubles allow.
  g_bCalcFailed = 0;
  return std::fabs(fa) <= std::fabs(fb) ? a : b;
}

}  // namespace calctool
