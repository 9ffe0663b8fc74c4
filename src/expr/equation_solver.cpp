#include "expr/equation_solver.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/format.h"
#include "expr/expr_evaluator.h"
#include "expr/expr_memo.h"

namespace calctool {

unsigned char g_bCalcFailed = 0;

namespace {

constexpr int kTrialDecimals = 30;
// "0." and 30 decimals.
constexpr std::size_t kUnitTrialWidth = 2 + kTrialDecimals;

// P = m * 10^30 in three 64-bit words, least significant first, and the
// bits of it that a shift right by q keeps, drops and rounds on.
struct Wide {
  std::uint64_t word[3];

  bool Bit(int i) const { return i < 192 && ((word[i / 64] >> (i % 64)) & 1) != 0; }
  // Whether any bit below bit i is set.
  bool AnyBelow(int i) const {
    for (int w = 0; w < 3; ++w) {
      const int from = w * 64;
      if (i <= from) return false;
      const std::uint64_t mask = i - from >= 64 ? ~0ULL : (1ULL << (i - from)) - 1;
      if ((word[w] & mask) != 0) return true;
    }
    return false;
  }
  unsigned __int128 ShiftedRight(int q) const {
    if (q >= 192) return 0;
    const int w = q / 64;
    const int b = q % 64;
    const auto at = [this](int i) { return i < 3 ? word[i] : 0ULL; };
    const std::uint64_t low = b == 0 ? at(w) : (at(w) >> b) | (at(w + 1) << (64 - b));
    const std::uint64_t high = b == 0 ? at(w + 1) : (at(w + 1) >> b) | (at(w + 2) << (64 - b));
    return (static_cast<unsigned __int128>(high) << 64) | low;
  }
};

// 10^30 = 0x0C9F2C9CD0 4674EDEA40000000.
constexpr std::uint64_t kTenTo30High = 0xC9F2C9CD0ULL;
constexpr std::uint64_t kTenTo30Low = 0x4674EDEA40000000ULL;
constexpr unsigned __int128 kTenTo30 = (static_cast<unsigned __int128>(kTenTo30High) << 64) | kTenTo30Low;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;

// n below 10^8 as eight digit characters in one word, the first in the
// lowest byte: the halves, quarters and digits are split in lanes of one
// register (x / 100 as x * 10486 >> 20 and x / 10 as x * 103 >> 10 hold
// for the lanes' ranges).
std::uint64_t EightDigits(std::uint64_t n) {
  std::uint64_t x = (n / 10000) | ((n % 10000) << 32);
  std::uint64_t y = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  x = y | ((x - y * 100) << 16);
  y = ((x * 103) >> 10) & 0x000F000F000F000FULL;
  x = y | ((x - y * 10) << 8);
  return x | 0x3030303030303030ULL;
}

// n below 10^15 as 15 digits, leading zeros written.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  constexpr std::uint64_t kTenTo8 = 100000000;
  // The first seven digits: eight with a leading zero, less that zero; the
  // last eight are written over the byte left free.
  const std::uint64_t first = EightDigits(n / kTenTo8) >> 8;
  const std::uint64_t rest = EightDigits(n % kTenTo8);
  std::memcpy(out, &first, 8);
  std::memcpy(out + 7, &rest, 8);
}

// Up to this shift (values from 2^-25 up) the rest of m * 10^15 / 2^q,
// times 10^15, still fits in 128 bits.
constexpr int kSplitShiftLimit = 78;

// A value in [0, 1): m * 2^-q exactly, rounded to 30 decimals with ties to
// even, as the C library rounds the exact binary value in the default mode.
void WriteUnitValue(double value, char* out) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (1ULL << 52);
  const int q = biased == 0 ? 1074 : 1075 - biased;  // at least 53 below 1

  if (q <= kSplitShiftLimit) {
    // m * 10^30 / 2^q = (m * 10^15 / 2^q) * 10^15: the leading 15 digits
    // and the rest of the first quotient, whose 15 digits and remainder
    // decide the rounding (10^15 is even, so the last digit's parity is
    // the trailing part's).
    const unsigned __int128 first = static_cast<unsigned __int128>(m) * kTenTo15;  // below 2^103
    auto leading = static_cast<std::uint64_t>(first >> q);
    const unsigned __int128 mask = (static_cast<unsigned __int128>(1) << q) - 1;
    const unsigned __int128 second = (first & mask) * kTenTo15;  // below 2^(q + 50)
    auto trailing = static_cast<std::uint64_t>(second >> q);
    const unsigned __int128 dropped = second & mask;
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (q - 1);
    if (dropped > half || (dropped == half && (trailing & 1) != 0)) ++trailing;
    if (trailing == kTenTo15) {
      trailing = 0;
      ++leading;
    }
    out[0] = '0';
    if (leading == kTenTo15) {  // rounds up to 1
      out[0] = '1';
      leading = 0;
    }
    out[1] = '.';
    WriteFifteenDigits(leading, out + 2);
    WriteFifteenDigits(trailing, out + 17);
    return;
  }

  const unsigned __int128 low = static_cast<unsigned __int128>(m) * kTenTo30Low;
  const unsigned __int128 high = static_cast<unsigned __int128>(m) * kTenTo30High + (low >> 64);
  const Wide p{{static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high),
                static_cast<std::uint64_t>(high >> 64)}};
  unsigned __int128 scaled = p.ShiftedRight(q);
  if (p.Bit(q - 1) && (p.AnyBelow(q - 1) || (scaled & 1) != 0)) ++scaled;

  if (scaled >= kTenTo30) {  // rounds up to 1
    out[0] = '1';
    scaled -= kTenTo30;
  } else {
    out[0] = '0';
  }
  out[1] = '.';
  const auto leading = static_cast<std::uint64_t>(scaled / kTenTo15);
  WriteFifteenDigits(leading, out + 2);
  WriteFifteenDigits(static_cast<std::uint64_t>(scaled - static_cast<unsigned __int128>(leading) * kTenTo15), out + 17);
}

// The text with every occurrence of the unknown's name written over by a
// trial value, and where each occurrence lies, so that the next trial of
// the same width writes over them in place: the text is built once per
// solve, not once per trial.
class TrialText {
 public:
  TrialText(std::string_view text, std::string_view name) : source_(text), name_(name) {
    if (name.empty()) return;  // an empty name replaces nothing (it would match everywhere)
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + name.size()))
      sourceSpans_.push_back(at);
  }

  // The text at value.
  const std::string& At(double value) {
    WriteTrialValue(value, trial_);
    if (built_ && trial_.size() == width_) {
      char* const text = text_.data();
      if (width_ == kUnitTrialWidth) {
        for (const std::size_t at : spans_) std::memcpy(text + at, trial_.data(), kUnitTrialWidth);
      } else {
        for (const std::size_t at : spans_) std::memcpy(text + at, trial_.data(), width_);
      }
      return text_;
    }
    Build();
    return text_;
  }

 private:
  void Build() {
    width_ = trial_.size();
    text_.clear();
    text_.reserve(source_.size() - sourceSpans_.size() * name_.size() + sourceSpans_.size() * width_);
    spans_.clear();
    std::size_t from = 0;
    for (const std::size_t at : sourceSpans_) {
      text_.append(source_.substr(from, at - from));
      spans_.push_back(text_.size());
      text_.append(trial_);
      from = at + name_.size();
    }
    text_.append(source_.substr(from));
    built_ = true;
  }

  std::string_view source_;
  std::string_view name_;
  std::vector<std::size_t> sourceSpans_;  // where the name stands in the source
  std::vector<std::size_t> spans_;        // where the trial value stands in text_
  std::string trial_;
  std::string text_;
  std::size_t width_ = 0;
  bool built_ = false;
};

// One trial. The memo keeps the parse of the last trial's text: the next
// trial's text differs from it only in the trial value's digits.
double Evaluate(const std::string& text, CExprMemo& memo) {
  CExprEvaluator evaluator(CExprEvaluator::ReadInPlace{}, text, memo);
  evaluator.Evaluate();
  if (evaluator.Failed()) {
    g_bCalcFailed = 1;
    return 0.0;
  }
  g_bCalcFailed = 0;
  return evaluator.Result();
}

}  // namespace

void WriteTrialValue(double value, std::string& out) {
  if (value >= 0 && value < 1 && !std::signbit(value)) {
    out.resize(kUnitTrialWidth);
    WriteUnitValue(value, out.data());
    return;
  }
  if (value == 1) {
    out.assign("1.");
    out.append(kTrialDecimals, '0');
    return;
  }
  out = Format("%0.30f", value);
}

double EvalEquationAt(std::string_view text, std::string_view name, double value) {
  TrialText trial(text, name);
  CExprMemo memo;  // one text: nothing to replay
  return Evaluate(trial.At(value), memo);
}

double SolveEquation(std::string_view text, std::string_view name, double a, double b,
                     const SolverMessageFn& showMessage) {
  TrialText trial(text, name);
  CExprMemo memo;
  double fa = Evaluate(trial.At(a), memo);
  if (g_bCalcFailed) return 0.0;
  if (std::fabs(fa) <= kSolverTolerance) return a;
  double fb = Evaluate(trial.At(b), memo);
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
    const double fm = Evaluate(trial.At(m), memo);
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
