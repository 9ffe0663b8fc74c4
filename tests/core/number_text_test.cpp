/*
 * Checks the conversions between text and numbers in both directions. Fixed tables pin which texts
 * are read or refused and how chosen values are written. The two round-trip tests then feed
 * boundary values and pseudo-random bit patterns through one shared check, which takes the parser
 * and the writer as arguments so that double and float follow the same path. The tests share no
 * state and can run in any order.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace calctool {
namespace {

struct ReadCase {
  // An empty value means the text must be refused, which is distinct from reading it as zero.
  const char* text;
  std::optional<double> value;
};

// Zero has a rule of its own: "0", "0.00" and "0e5" are read, while ".0" and "-0" are refused
// although ".5" and "-3.5" are fine. Blanks and tabs are skipped at the ends but not between
// digits.
TEST(NumberText, ReadsDoublesByTheFormRules) {
  const ReadCase cases[] = {
      {"0", 0.0},        {"0.00", 0.0},      {".0", std::nullopt}, {"-0", std::nullopt},
      {"", std::nullopt}, {" 12 ", 12.0},    {"\t-3.5\t", -3.5},   {"1e3", 1000.0},
      {"12abc", std::nullopt}, {"+7", 7.0},  {".5", 0.5},          {"5.", 5.0},
      {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {"0x10", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
      {"1 2", std::nullopt}, {"-", std::nullopt}, {"00012", 12.0}, {"0e5", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDouble(c.text), c.value);
  }
}

TEST(NumberText, ReadsFloatsAndIntegers) {
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);  // beyond single precision
  EXPECT_EQ(ParseInt(" -12 "), -12);
  EXPECT_EQ(ParseInt("+5"), 5);
  EXPECT_EQ(ParseInt("0"), 0);
  // Unlike the double reader, the integer reader takes a signed zero.
  EXPECT_EQ(ParseInt("-0"), 0);
  EXPECT_EQ(ParseInt("1.5"), std::nullopt);
  EXPECT_EQ(ParseInt(""), std::nullopt);
  EXPECT_EQ(ParseInt("2147483647"), INT_MAX);
  EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(ParseInt("12abc"), std::nullopt);
  EXPECT_EQ(ParseUnsigned(" 12 "), 12u);
  EXPECT_EQ(ParseUnsigned("4294967295"), UINT_MAX);
  EXPECT_EQ(ParseUnsigned("4294967296"), std::nullopt);
  EXPECT_EQ(ParseUnsigned("99999999999999999999999"), std::nullopt);
  EXPECT_EQ(ParseUnsigned("-1"), UINT_MAX);  // wraps round, as unsigned conversion does
  EXPECT_EQ(ParseUnsigned("+0"), 0u);
  EXPECT_EQ(ParseUnsigned("-"), std::nullopt);
  EXPECT_EQ(ParseUnsigned(""), std::nullopt);
  EXPECT_EQ(ParseUnsigned("1.5"), std::nullopt);
}

TEST(NumberText, WritesWithFifteenAndSixDigits) {
  EXPECT_EQ(FormatDouble(0.0), "0");
  // The sum is really 0.30000000000000004; fifteen digits round the excess away.
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatDouble(1234567.891), "1234567.891");
  EXPECT_EQ(FormatDouble(1e20), "1e+20");
  EXPECT_EQ(FormatDouble(-2.5), "-2.5");
  EXPECT_EQ(FormatDouble(-0.0), "0");  // "-0" would not read back
  EXPECT_EQ(FormatFloat(-0.0f), "0");
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(1234567.0f), "1.23457e+06");
  EXPECT_EQ(FormatInt(-42), "-42");
  EXPECT_EQ(FormatUnsigned(4294967295u), "4294967295");
}

// Every finite value the form writes must read back, and the text of what it
// reads must be the text written, or a second compute would move the figure.
template <class T, class Parse, class Write>
void ExpectWritesReadBack(T value, Parse parse, Write write) {
  const std::string text = write(value);
  SCOPED_TRACE(text);
  const auto read = parse(text);
  // A failed assertion leaves only this helper, before the dereference below; the caller's loop
  // goes on with its next value.
  ASSERT_TRUE(read.has_value());
  // Texts are compared because digits may be lost: 1234567.0f is written as 1.23457e+06 and read
  // as 1234570, which must give 1.23457e+06 again.
  EXPECT_EQ(write(*read), text);
  // 15 (or 6) significant digits: the value read is the one written, up to
  // that rounding.
  const T tolerance = std::numeric_limits<T>::digits10 == 15 ? T(1e-14) : T(1e-5);
  // Zero and subnormal values skip the relative bound, since subnormals hold fewer significant
  // bits; the text comparison above still covers them.
  if (std::fabs(value) >= std::numeric_limits<T>::min()) {
    EXPECT_LE(std::fabs(*read - value), std::fabs(value) * tolerance);
  }
}

template <class T>
std::vector<T> ExtremeValues() {
  using L = std::numeric_limits<T>;
  std::vector<T> values = {L::max(), L::lowest(), L::min(), -L::min(), L::denorm_min(),
                           -L::denorm_min(), L::epsilon(), T(0), -T(0), T(1), T(-1),
                           T(0.1), T(1234567), T(9.999995e6), T(0.5)};
  // The neighbours of the largest value, where rounding can carry past it.
  T v = L::max();
  // For double, a thousand steps of about 2e292 span 2e295, well over the 1e294 between
  // neighbouring 15-digit texts, so values on both sides of the rounding point are included.
  for (int i = 0; i < 1000; ++i) {
    v = std::nextafter(v, T(0));
    values.push_back(v);
    values.push_back(-v);
  }
  // Every power of ten and its neighbours.
  for (int e = L::min_exponent10 - L::digits10; e <= L::max_exponent10; ++e) {
    const T p = static_cast<T>(std::pow(10.0L, e));
    // The exponents start below the normal range, at -322 for double, so subnormal powers take
    // part; a power that became zero or infinite in T is dropped.
    if (!std::isfinite(p) || p == 0) continue;
    values.insert(values.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity()), -p});
  }
  return values;
}

// Random bit patterns cover every exponent evenly; non-finite ones are skipped.
template <class T, class Bits>
std::vector<T> RandomValues(int count) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20261224);
  std::vector<T> values;
  while (static_cast<int>(values.size()) < count) {
    const Bits bits = static_cast<Bits>(random());
    T value;
    // Bits must be as wide as T, because the copy takes its size from the value.
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

TEST(NumberText, EveryDoubleWrittenReadsBack) {
  for (double v : ExtremeValues<double>()) ExpectWritesReadBack(v, ParseDouble, FormatDouble);
  for (double v : RandomValues<double, std::uint64_t>(100000))
    ExpectWritesReadBack(v, ParseDouble, FormatDouble);
  // Fifteen digits would round this up to 1.79769313486232e+308, beyond the largest double, so 17
  // are expected here.
  EXPECT_EQ(FormatDouble(-1.7976931348623157e308), "-1.7976931348623157e+308");
  EXPECT_EQ(FormatDouble(1.79769313486231e308), "1.79769313486231e+308");
}

TEST(NumberText, EveryFloatWrittenReadsBack) {
  for (float v : ExtremeValues<float>()) ExpectWritesReadBack(v, ParseFloat, FormatFloat);
  for (float v : RandomValues<float, std::uint32_t>(100000))
    ExpectWritesReadBack(v, ParseFloat, FormatFloat);
  // Six digits round the largest float down, so its short text stays in range.
  EXPECT_EQ(FormatFloat(FLT_MAX), "3.40282e+38");
}

}  // namespace
}  // namespace calctool
