#include "pages/stock/growth_math.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "common/format.h"

namespace calctool {
namespace {

TEST(GrowthMath, YearsFromTheTwoYearTexts) {
  struct Case {
    const char* start;
    const char* end;
    std::optional<long long> years;
  };
  const Case cases[] = {
      // Years as numbers: the span is end - start.
      {"2010", "2015", 5},
      {"2014", "2015", 1},
      {"201", "2010", 1809},
      {"999", "2010", 1011},           // before 2010, though "999" sorts after it as text
      {"0999", "2010", 1011},
      {"0", "1", 1},
      {"2010", "2010", std::nullopt},
      {"2015", "2010", std::nullopt},
      {"2010", "999", std::nullopt},   // after as text, but back in time
      {"0", "00", std::nullopt},       // the same year
      // An empty field names no year (it used to count as the year 0).
      {"", "2010", std::nullopt},
      {"2010", "", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("'%s' -> '%s'", c.start, c.end));
    EXPECT_EQ(GrowthYears(c.start, c.end), c.years);
  }
}

TEST(GrowthMath, AverageAndCompoundRates) {
  struct Case {
    double start, end;
    long long years;
    const char* average;
    const char* compound;
  };
  const Case cases[] = {
      {100, 200, 5, "20.00", "14.87"},
      {100, 50, 2, "-25.00", "-29.29"},
      {100, 110, 1, "10.00", "10.00"},     // one year: both rates agree
      {100, -50, 1, "-150.00", "-150.00"},  // a sign change over one year still computes
      {80, 80, 10, "0.00", "0.00"},
      {-100, -200, 2, "50.00", "41.42"},   // both negative: the ratio decides
      {1, 1024, 10, "10230.00", "100.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g -> %g over %lld", c.start, c.end, c.years));
    const auto r = ComputeGrowthRates(c.start, c.end, c.years);
    ASSERT_TRUE(r);
    EXPECT_EQ(Format("%.2lf", r->average), c.average);
    EXPECT_EQ(Format("%.2lf", r->compound), c.compound);
  }
}

TEST(GrowthMath, RateTextReadsBack) {
  const std::pair<double, const char*> cases[] = {
      {20, "20.00"},      {-25, "-25.00"},  {-0.01, "-0.01"}, {0.004, "0.00"},
      {-0.001, "0.00"},   {-0.0049, "0.00"}, {-0.0, "0.00"},
  };
  for (const auto& [percent, text] : cases) EXPECT_EQ(RateText(percent), text) << percent;
}

TEST(GrowthMath, NoRatesWithoutAFiniteResult) {
  struct Case {
    double start, end;
    long long years;
  };
  const Case cases[] = {
      {0, 100, 5},        // nothing to grow from
      {0, 0, 5},
      {100, -50, 2},      // a sign change has no compound rate
      {-100, 50, 3},
      {1e-300, 1e300, 1},  // overflow
      {100, 200, 0},
      {100, 200, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g -> %g over %lld", c.start, c.end, c.years));
    EXPECT_FALSE(ComputeGrowthRates(c.start, c.end, c.years));
  }
}

}  // namespace
}  // namespace calctool
