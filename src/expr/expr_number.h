// Number text to double for the expression scanner: digits with at most one
// point, then optionally "E" (or "e"), a sign and exponent digits. The longest prefix
// that reads as a number counts ("2E" reads as 2). The result is the
// correctly rounded double, as the C library's conversion gives, but without
// its locale (the point is always "."): too large a value reads as infinity,
// too small a one as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace calctool::expr {

// Up to 15 digits (below 2^53), the digits read as an integer and the power
// of ten they are divided by are both exact doubles, so one division rounds
// once, correctly: the value the conversion of their text gives.
inline constexpr int kMaxExactDigits = 15;

inline constexpr double kPowersOfTen[kMaxExactDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The number whose digits, point left out, read as `digits`, with
// `fractionDigits` of them after the point; at most kMaxExactDigits digits.
inline double ExactDigitsValue(std::uint64_t digits, int fractionDigits) {
  // Whole numbers need no division (x / 1 is x).
  const double whole = static_cast<double>(digits);
  return fractionDigits == 0 ? whole : whole / kPowersOfTen[fractionDigits];
}

// Numbers of up to 38 digits, at most 31 of them after the point (the
// solver's trial values with their 30 decimals among them), are read in
// 128-bit integers: `digits` is the number's digits, point left out.
inline constexpr int kMaxWideDigits = 38;
inline constexpr int kMaxWideFractionDigits = 31;
double WideDigitsValue(unsigned __int128 digits, int fractionDigits);

// `text` must start with a digit, or a point followed by a digit.
double ReadDecimal(std::string_view text);

}  // namespace calctool::expr
