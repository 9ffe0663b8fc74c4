#include "common/number_text.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace calctool {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strips the blanks and tabs around a field's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// [sign] digits [. digits] [(e|E) [sign] digits], with at least one mantissa digit.
bool IsDecimalNumber(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

}  // namespace

// A negative zero is written as "0": the form would not read "-0" back.
// Within half a unit of the 15th digit of the largest double, rounding to 15
// digits goes past it ("1.79769313486232e+308" is out of range); those few
// values are written with the 17 digits that read back exactly.
std::string FormatDouble(double value) {
  if (value == 0.0) value = 0.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", DBL_DIG, value);
  if (std::isfinite(value) && !std::isfinite(std::strtod(buf, nullptr)))
    std::snprintf(buf, sizeof buf, "%.*g", DBL_DECIMAL_DIG, value);
  return buf;
}

std::string FormatFloat(float value) {
  if (value == 0.0f) value = 0.0f;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", FLT_DIG, static_cast<double>(value));
  return buf;
}

std::string FormatInt(int value) { return std::to_string(value); }

std::string FormatUnsigned(unsigned value) { return std::to_string(value); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::string_view t = Trim(text);
  if (!IsDecimalNumber(t)) return std::nullopt;
  const std::string copy(t);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0 && copy.front() != '0') return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseDouble(text);
  if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<int> ParseInt(std::string_view text) {
  const std::string_view t = Trim(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return std::nullopt;
  for (size_t k = i; k < t.size(); ++k)
    if (!IsDigit(t[k])) return std::nullopt;
  const std::string copy(t);
  errno = 0;
  const long long value = std::strtoll(copy.c_str(), nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<unsigned> ParseUnsigned(std::string_view text) {
  const std::string_view t = Trim(text);
  size_t i = 0;
  const bool negative = i < t.size() && t[i] == '-';
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return std::nullopt;
  unsigned long long magnitude = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (!IsDigit(t[k])) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<unsigned>(t[k] - '0');
    if (magnitude > UINT_MAX) return std::nullopt;
  }
  const unsigned value = static_cast<unsigned>(magnitude);
  return negative ? 0u - value : value;
}

}  // namespace calctool
