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
  for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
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

// Digits with at most one point and at most 15 digits in all (the coupon
// amounts and times of the bond equations, say). False for any other text.
bool ReadShort(std::string_view text, double& out) {
  if (text.size() > kMaxExactDigits + 1) return false;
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
  if (digits > kMaxExactDigits) return false;
  out = ExactDigitsValue(w, pointAt < 0 ? 0 : digits - pointAt);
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
