// The expression evaluator against its yardsticks: a general-purpose parser
// (when installed) on the same texts, and the bond price written as plain
// C++ - the floor that no parser can beat. Also a whole yield solve.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/format.h"
#include "expr/equation_solver.h"
#include "expr/expr_evaluator.h"

#if CALCTOOL_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

using calctool::Format;

constexpr double kTrialYield = 0.05;
constexpr double kFace = 100.0;
constexpr double kCoupon = 2.5;         // per period, after interest tax
constexpr double kFirstYears = 0.536986;  // current date to the next coupon

const char* const kShortText = "1+2*3-4/5";
const char* const kMidText = "sqrt(2)*exp(1.5)-ln(10)+abs(-3.5)^2";

// The cash flows of a bond with `terms` remaining coupons; the last one
// carries the redemption.
struct CashFlows {
  double price;
  std::vector<double> amounts;
  std::vector<double> years;
};

CashFlows Bond(int terms) {
  CashFlows flows;
  double value = 0;
  for (int k = 0; k < terms; ++k) {
    flows.amounts.push_back(k + 1 < terms ? kCoupon : kCoupon + kFace);
    flows.years.push_back(k + kFirstYears);
    value += flows.amounts.back() / std::pow(1.04, flows.years.back());
  }
  flows.price = value;  // priced at a 4 % yield, so the root lies in [0, 1]
  return flows;
}

// The price equation as the bond analytics write it, "x" for the yield.
std::string BondEquation(const CashFlows& flows) {
  std::string text = Format("%f-(", flows.price);
  const std::size_t last = flows.amounts.size() - 1;
  for (std::size_t k = 0; k < last; ++k) {
    text += Format("%f/(1+x)^%f+", flows.amounts[k], flows.years[k]);
  }
  text += Format("%f/(1+x)^%f)", flows.amounts[last], flows.years[last]);
  return text;
}

// The equation with a trial value written in, as each solver trial does.
std::string WithTrial(const std::string& equation, double x) {
  const std::string trial = Format("%0.30f", x);
  std::string text;
  for (char c : equation) {
    if (c == 'x') {
      text += trial;
    } else {
      text += c;
    }
  }
  return text;
}

std::string TextFor(int terms) { return WithTrial(BondEquation(Bond(terms)), kTrialYield); }

void Ours(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    calctool::CExprEvaluator evaluator(text);
    evaluator.Evaluate();
    benchmark::DoNotOptimize(evaluator.Result());
  }
  state.counters["chars"] = static_cast<double>(text.size());
}

void PlainCpp(benchmark::State& state, int terms) {
  const CashFlows flows = Bond(terms);
  double x = kTrialYield;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    double sum = 0;
    for (std::size_t k = 0; k < flows.amounts.size(); ++k) {
      sum += flows.amounts[k] / std::pow(1 + x, flows.years[k]);
    }
    benchmark::DoNotOptimize(flows.price - sum);
  }
}

void Solve(benchmark::State& state, int terms) {
  const std::string equation = BondEquation(Bond(terms));
  for (auto _ : state) {
    benchmark::DoNotOptimize(calctool::SolveEquation(equation, "x", 0, 1, nullptr));
  }
  if (calctool::g_bCalcFailed) state.SkipWithError("the solve failed");
}

#if CALCTOOL_HAVE_MUPARSER
// Parse and evaluate once, the same work as ours.
void MuSetExprEval(benchmark::State& state, const std::string& text) {
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(text);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

// Evaluate only, after one parse with x as a variable: a compiled expression.
void MuEvalOnly(benchmark::State& state, const std::string& equation) {
  mu::Parser parser;
  double x = kTrialYield;
  parser.DefineVar("x", &x);
  parser.SetExpr(equation);
  parser.Eval();
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.Eval());
  }
}
#endif

void Register() {
  benchmark::RegisterBenchmark("ours/short", Ours, std::string(kShortText));
  benchmark::RegisterBenchmark("ours/mid", Ours, std::string(kMidText));
#if CALCTOOL_HAVE_MUPARSER
  benchmark::RegisterBenchmark("muparser_setexpr_eval/short", MuSetExprEval, std::string(kShortText));
  benchmark::RegisterBenchmark("muparser_setexpr_eval/mid", MuSetExprEval, std::string(kMidText));
#endif
  for (int terms : {10, 60, 240}) {
    const std::string suffix = "/bond" + std::to_string(terms);
    benchmark::RegisterBenchmark(("ours" + suffix).c_str(), Ours, TextFor(terms));
#if CALCTOOL_HAVE_MUPARSER
    benchmark::RegisterBenchmark(("muparser_setexpr_eval" + suffix).c_str(), MuSetExprEval,
                                 TextFor(terms));
    benchmark::RegisterBenchmark(("muparser_eval_only" + suffix).c_str(), MuEvalOnly,
                                 BondEquation(Bond(terms)));
#endif
    benchmark::RegisterBenchmark(("plain_cpp" + suffix).c_str(), PlainCpp, terms);
  }
  for (int terms : {60, 240}) {
    benchmark::RegisterBenchmark(("solve/bond" + std::to_string(terms)).c_str(), Solve, terms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
