#include "expr/expr_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "expr/expr_evaluator.h"

namespace calctool::expr {
namespace {

// What the C library's conversion gives for the same text.
double Reference(const std::string& text) {
  double value = 0.0;
  const auto converted = std::from_chars(text.data(), text.data() + text.size(), value);
  if (converted.ec == std::errc::result_out_of_range) {
    // Too large or too small: from_chars leaves the value alone.
    const auto e = text.find('E');
    const bool tiny = e != std::string::npos && text[e + 1] == '-';
    return tiny ? 0.0 : HUGE_VAL;
  }
  return value;
}

void ExpectSameAsReference(const std::string& text) {
  const double expected = Reference(text);
  const double actual = ReadDecimal(text);
  if (actual != expected) ADD_FAILURE() << text << ": " << actual << " != " << expected;
}

TEST(ReadDecimal, ReadsTheLongestNumberPrefix) {
  EXPECT_EQ(ReadDecimal("2E"), 2.0);
  EXPECT_EQ(ReadDecimal("2E+"), 2.0);
  EXPECT_EQ(ReadDecimal(".5"), 0.5);
  EXPECT_EQ(ReadDecimal("5."), 5.0);
  EXPECT_EQ(ReadDecimal("1E+0003"), 1000.0);
  EXPECT_EQ(ReadDecimal("0E9999"), 0.0);
  EXPECT_EQ(ReadDecimal("1E9999"), HUGE_VAL);
  EXPECT_EQ(ReadDecimal("1E-9999"), 0.0);
  EXPECT_EQ(ReadDecimal(std::string(400, '9')), HUGE_VAL);
  EXPECT_EQ(ReadDecimal("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(ReadDecimal, RoundsHalfwayAndNearHalfwayCasesCorrectly) {
  const char* const cases[] = {
      "9007199254740993",                    // 2^53 + 1: halfway, to even
      "9007199254740993.0000000000000000001",  // just above halfway
      "9007199254740992.9999999999999999999",  // just below
      "1.00000000000000011102230246251565404236316680908203125",  // 1 + 2^-53
      "1.00000000000000011102230246251565404236316680908203126",
      "1.00000000000000011102230246251565404236316680908203124",
      "0.050000000000000002775557561563",
      "0.500000000000000000000000000000",
      "123456789012345678901234567890",
      "2.2250738585072011E-308",             // near the smallest normal
      "4.9406564584124654E-324",             // the smallest subnormal
      "1.7976931348623157E308",
      "1.7976931348623159E308",              // rounds past the largest double
  };
  for (const char* text : cases) ExpectSameAsReference(text);
}

TEST(ReadDecimal, AgreesWithTheLibraryOnManyTexts) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> scale(-20, 20);
  char buffer[512];
  for (int i = 0; i < 20000; ++i) {
    const double x = unit(random) * std::pow(10.0, scale(random));
    for (const char* format : {"%0.30f", "%f", "%.17E", "%.25E", "%.15f", "%.3f"}) {
      std::snprintf(buffer, sizeof buffer, format, x);
      ExpectSameAsReference(buffer);
    }
    // Texts at and around the point halfway between two neighbouring doubles.
    const long double halfway = (static_cast<long double>(x) + std::nextafter(x, 2.0)) / 2;
    for (const char* format : {"%.45Lf", "%.30Lf", "%.24LE"}) {
      std::snprintf(buffer, sizeof buffer, format, halfway);
      ExpectSameAsReference(buffer);
    }
  }
  // Digit strings with a point somewhere, and sometimes an exponent.
  std::uniform_int_distribution<int> length(1, 24);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) text += static_cast<char>('0' + digit(random));
    text.insert(static_cast<std::size_t>(length(random) % (n + 1)), ".");
    if (i % 3 == 0) text += "E" + std::to_string(exponent(random));
    ExpectSameAsReference(text);
  }
}

// Up to 38 digits with at most 31 decimals are rounded in 128-bit
// integers: the ties among them and random digit strings of every length
// and point position must come out as the library rounds them.
TEST(ReadDecimal, WideNumbersRoundLikeTheLibrary) {
  const char* const cases[] = {
      "4194304.0000000004656612873077392578125",  // 2^22 + 2^-31: halfway, to even
      "4194304.0000000004656612873077392578126",  // just above halfway
      "4194304.0000000004656612873077392578124",  // just below
      "4194304.0000000013969838619232177734375",  // 2^22 + 3 * 2^-31: halfway, to even (up)
      "18014398509481985",                        // 2^54 + 1: below halfway
      "18014398509481986",                        // 2^54 + 2: halfway, to even
      "99999999999999999999999999999999999999",   // 38 nines
      "0.0000000000000000000000000000001",        // 10^-31
      "0.9999999999999999999999999999999",
      "0.050000000000000002775557561562891351",   // more decimals than the wide reading takes
  };
  for (const char* text : cases) ExpectSameAsReference(text);

  std::mt19937_64 random(20261224);
  std::uniform_int_distribution<int> length(16, 39);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) text += static_cast<char>('0' + digit(random));
    if (text[0] == '0' && i % 2 == 0) text[0] = '1';  // every magnitude, not only leading zeros
    text.insert(static_cast<std::size_t>(digit(random) * 4 % (n + 1)), ".");
    ExpectSameAsReference(text);
    // The evaluator's scanner gathers the digits itself.
    CExprEvaluator evaluator(text);
    evaluator.Evaluate();
    if (evaluator.Result() != Reference(text)) ADD_FAILURE() << "evaluated: " << text;
  }
}

}  // namespace
}  // namespace calctool::expr
