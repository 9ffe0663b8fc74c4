#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <optional>

namespace calctool {
namespace {

struct ReadCase {
  const char* text;
  std::optional<double> value;
};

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

}  // namespace
}  // namespace calctool
