#include "expr/expr_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace calctool::expr {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the first significant digit of a number text.
// Only consulted when the value lies beyond the doubles, where its sign
// tells an overflow from an underflow.
int Magnitude(std::string_view text) {
  int magnitude = 0;
  bool seenPoint = false;
  bool found = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenPoint) {
      if (found) {
        ++magnitude;
      } else if (c != '0') {
        found = true;
      }
    } else if (!found) {
      --magnitude;
      if (c != '0') found = true;
    }
  }
  if (i < text.size()) {  // "E", a sign, digits
    constexpr int kCap = 100000;
    int exponent = 0;
    const bool negative = i + 1 < text.size() && text[i + 1] == '-';
    for (std::size_t j = i + 1; j < text.size(); ++j) {
      if (IsDigit(text[j]) && exponent < kCap) exponent = exponent * 10 + (text[j] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMaxShortDigits = 15;  // below 2^53: every such integer is an exact double

// Digits with at most one point and at most 15 digits in all (the coupon
// amounts and times of the bond equations, say): the digits as an integer
// and the power of ten are exact doubles, so one division rounds once,
// correctly. False for any other text.
bool ReadShort(std::string_view text, double& out) {
  if (text.size() > kMaxShortDigits + 1) return false;
  std::uint64_t w = 0;
  int digits = 0;
  int pointAt = -1;
  for (const char c : text) {
    if (IsDigit(c)) {
      w = w * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
    } else if (c == '.' && pointAt < 0) {
      pointAt = digits;
    } else {
      return false;
    }
  }
  if (digits > kMaxShortDigits) return false;
  out = static_cast<double>(w) / kPowersOfTen[pointAt < 0 ? 0 : digits - pointAt];
  return true;
}

}  // namespace

double ReadDecimal(std::string_view text) {
  double value = 0.0;
  if (ReadShort(text, value)) return value;
  const auto converted = std::from_chars(text.data(), text.data() + text.size(), value);
  if (converted.ec == std::errc::result_out_of_range) return Magnitude(text) > 0 ? HUGE_VAL : 0.0;
  return value;
}

}  // namespace calctool::expr
