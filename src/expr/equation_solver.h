// The equation solver: finds the unknown of an equation written as
// arithmetic text, f(x) = 0, by bisection. Each trial writes its value into
// the text in place of the unknown's name ("%0.30f", never exponent
// notation) and evaluates the text afresh.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calctool {

// The outcome of the last field read or solve on the bond page: 1 = failed.
extern unsigned char g_bCalcFailed;

// A trial is accepted as the root when |f| is at most this (the
// single-precision 1e-7, widened).
inline constexpr double kSolverTolerance = 1.0000000116860974e-7;
// More halvings than any bracket of finite doubles can take before its ends
// become adjacent.
inline constexpr int kSolverMaxHalvings = 2200;

inline constexpr const char* kSolverNoRootMessage = "参数设置不切实际，请修改现价与面值";

// Shows a message box owned by the calling page.
using SolverMessageFn = std::function<void(const std::string& text)>;

// f(value): every occurrence of name in text replaced by value in "%0.30f".
// Sets g_bCalcFailed to 1 and returns 0 when the text does not evaluate
// (a result that is not a number included), else clears it.
double EvalEquationAt(std::string_view text, std::string_view name, double value);

// Writes value as "%0.30f" does in the default rounding mode, into out
// (whose room is kept for the next value). Values in [0, 1], which every
// trial on the bond page's bracket is, are written without the C library.
void WriteTrialValue(double value, std::string& out);

// The root in [a, b]. An end within the tolerance is returned as it is. Ends
// on the same side show kSolverNoRootMessage and fail. A trial that does not
// evaluate fails without a message. When the bracket can shrink no further
// (the tolerance lies below the rounding noise of f), the end with the
// smaller |f| is returned as the root. Failure returns 0 with g_bCalcFailed
// at 1; success clears it.
double SolveEquation(std::string_view text, std::string_view name, double a, double b,
                     const SolverMessageFn& showMessage);

}  // namespace calctool
