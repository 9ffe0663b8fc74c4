#include "expr/expr_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Digits with at most one point, as many as WideDigitsValue takes. False
// for any other text.
bool ReadWide(std::string_view text, double& out) {
  if (text.size() > kMaxWideDigits + 1) return false;
  // The digits in two 64-bit parts: the first 19, then the rest.
  constexpr int kHighDigits = 19;
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::uint64_t lowScale = 1;
  int digits = 0;
  int pointAt = -1;
  for (const char c : text) {
    if (IsDigit(c)) {
      const auto d = static_cast<std::uint64_t>(c - '0');
      if (digits < kHighDigits) {
        high = high * 10 + d;
      } else {
        low = low * 10 + d;
        lowScale *= 10;
      }
      ++digits;
    } else if (c == '.' && pointAt < 0) {
      pointAt = digits;
    } else {
      return false;
    }
  }
  const int fractionDigits = pointAt < 0 ? 0 : digits - pointAt;
  if (digits > kMaxWideDigits || fractionDigits > kMaxWideFractionDigits) return false;
  out = WideDigitsValue(static_cast<unsigned __int128>(high) * lowScale + low, fractionDigits);
  return true;
}

// 5^0 to 5^31: 5^31 is the largest power below 2^73, which keeps the
// shifted dividend within 128 bits.
constexpr std::array<unsigned __int128, kMaxWideFractionDigits + 1> kPowersOfFive = [] {
  std::array<unsigned __int128, kMaxWideFractionDigits + 1> powers{};
  unsigned __int128 power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}();

int BitLength(unsigned __int128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  const auto low = static_cast<std::uint64_t>(x);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
}

}  // namespace

// n / 10^f = n / 5^f * 2^-f, rounded once, to nearest with ties to even:
// q = n * 2^s / 5^f is taken to 55 or 56 bits, so that its two or three
// lowest bits and whether the division left a remainder decide the
// rounding to 53.
double WideDigitsValue(unsigned __int128 n, int fractionDigits) {
  if (n == 0) return 0.0;
  const unsigned __int128 divisor = kPowersOfFive[static_cast<std::size_t>(fractionDigits)];
  const int shift = 55 + BitLength(divisor) - BitLength(n);
  bool inexact = false;
  unsigned __int128 dividend = n;
  if (shift >= 0) {
    dividend <<= shift;  // at most 55 + 73 bits
  } else {
    inexact = (n & ((static_cast<unsigned __int128>(1) << -shift) - 1)) != 0;
    dividend >>= -shift;
  }
  const unsigned __int128 q = dividend / divisor;
  inexact = inexact || q * divisor != dividend;

  const int drop = BitLength(q) - 53;  // 2 or 3
  std::uint64_t mantissa = static_cast<std::uint64_t>(q >> drop);
  const std::uint64_t rest = static_cast<std::uint64_t>(q) & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (inexact || (mantissa & 1) != 0))) ++mantissa;  // 2^53 stays exact
  // value = mantissa * 2^(drop - shift - f), a power of two well inside the
  // normal range (the value lies between 10^-31 and 10^38).
  const int exponent = drop - shift - fractionDigits;
  const std::uint64_t powerBits = static_cast<std::uint64_t>(1023 + exponent) << 52;
  double power = 0.0;
  std::memcpy(&power, &powerBits, sizeof power);
  return static_cast<double>(mantissa) * power;
}

double ReadDecimal(std::string_view text) {
  double value = 0.0;
  if (ReadShort(text, value)) return value;
  if (ReadWide(text, value)) return value;
  const auto converted = std::from_chars(text.data(), text.data() + text.size(), value);
  if (converted.ec == std::errc::result_out_of_range) return Magnitude(text) > 0 ? HUGE_VAL : 0.0;
  return value;
}

}  // namespace calctool::expr
