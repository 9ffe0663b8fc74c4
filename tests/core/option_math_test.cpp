#include "pages/bond_option/option_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/format.h"

namespace calctool {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

OptionValues Priced(int type, const OptionInputs& in, float years) {
  const OptionOutcome out = PriceOption(type, in, years);
  EXPECT_EQ(out.status, OptionStatus::kOk) << "type " << type;
  return out.values;
}

TEST(OptionMath, NormalDistributionMatchesTheLibraryErrorFunction) {
  EXPECT_EQ(NormalCdf(0.0), 0.5);
  EXPECT_EQ(NormalCdf(kInf), 1.0);
  EXPECT_EQ(NormalCdf(-kInf), 0.0);
  EXPECT_TRUE(std::isnan(NormalCdf(std::nan(""))));
  // Both branches of the incomplete gamma (series below z^2 = 1.5, continued
  // fraction above) and far into the tails.
  for (double x = -9.0; x <= 9.0; x += 0.0625) {
    const double reference = 0.5 * std::erfc(-x / std::sqrt(2.0));
    EXPECT_NEAR(NormalCdf(x), reference, 2e-7) << "x " << x;
  }
  EXPECT_NEAR(NormalCdf(1.0, 1.0, 2.0), 0.5, 1e-15);
  EXPECT_NEAR(NormalCdf(3.0, 1.0, 2.0), 0.5 * std::erfc(-1.0 / std::sqrt(2.0)), 2e-7);
  // A deviation of zero or below is a step at the mean.
  EXPECT_EQ(NormalCdf(0.5, 0.0, 0.0), 1.0);
  EXPECT_EQ(NormalCdf(-0.5, 0.0, -1.0), 0.0);
}

TEST(OptionMath, GammaFunctions) {
  const std::pair<double, double> gamma[] = {
      {0.5, std::sqrt(M_PI)}, {1.0, 1.0}, {1.5, 0.5 * std::sqrt(M_PI)}, {2.0, 1.0},
      {2.5, 1.329340388}, {5.0, 24.0}, {10.5, 1133278.388}, {0.1, 9.513507699},
  };
  for (const auto& [x, expected] : gamma) EXPECT_NEAR(GammaFunction(x) / expected, 1.0, 2e-5) << x;
  EXPECT_EQ(GammaFunction(0.0), -1.0);
  EXPECT_EQ(GammaFunction(-2.5), -1.0);
  EXPECT_EQ(GammaFunction(1e300), kInf);  // no reduction loop over 1e300 steps

  // P(1, x) = 1 - e^-x on both sides of x = a + 1.
  for (double x : {0.01, 0.5, 1.9, 2.1, 5.0, 30.0})
    EXPECT_NEAR(IncompleteGammaP(1.0, x), 1.0 - std::exp(-x), 1e-5) << x;
  EXPECT_EQ(IncompleteGammaP(0.5, 0.0), 0.0);
  EXPECT_EQ(IncompleteGammaP(0.5, 1e36), 1.0);
  EXPECT_EQ(IncompleteGammaP(0.0, 1.0), -1.0);
  EXPECT_EQ(IncompleteGammaP(0.5, -1.0), -1.0);
  EXPECT_TRUE(std::isnan(IncompleteGammaP(0.5, std::nan(""))));
}

TEST(OptionMath, YearsToExpiryCountWholeDays) {
  const OleDateTime start = OleDateTime::FromParts(2024, 1, 15, 10, 0, 0);
  struct Case {
    OleDateTime end;
    float years;
  };
  const Case cases[] = {
      {OleDateTime::FromParts(2024, 2, 15), 30.0f / 365.0f},  // 30.58 days
      {OleDateTime::FromParts(2024, 1, 16, 9, 59, 59), 0.0f},  // under a day
      {OleDateTime::FromParts(2024, 1, 16, 10, 0, 0), 1.0f / 365.0f},
      {OleDateTime::FromParts(2024, 1, 15), 0.0f},
      {OleDateTime::FromParts(2024, 1, 10), -5.0f / 365.0f},
      {OleDateTime::FromParts(2025, 1, 15, 10), 366.0f / 365.0f},
      {OleDateTime::Invalid(), 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(YearsToExpiry(start, c.end), c.years) << c.end.Days();
  EXPECT_EQ(YearsToExpiry(OleDateTime::Invalid(), start), 0.0f);
}

TEST(OptionMath, DefaultExpiryIsTheSameDayNextMonthOrItsLastDay) {
  struct Case {
    OleDateTime start;
    OleDateTime expected;
  };
  const Case cases[] = {
      {OleDateTime::FromParts(2024, 1, 15, 10, 30), OleDateTime::FromParts(2024, 2, 15)},
      {OleDateTime::FromParts(2024, 12, 20, 23, 59, 59), OleDateTime::FromParts(2025, 1, 20)},
      {OleDateTime::FromParts(2024, 1, 31, 8), OleDateTime::FromParts(2024, 2, 29)},
      {OleDateTime::FromParts(2023, 1, 29), OleDateTime::FromParts(2023, 2, 28)},
      {OleDateTime::FromParts(2024, 3, 31), OleDateTime::FromParts(2024, 4, 30)},
      {OleDateTime::FromParts(2024, 7, 31), OleDateTime::FromParts(2024, 8, 31)},
  };
  for (const auto& c : cases) {
    const OleDateTime end = DefaultExpiry(c.start);
    ASSERT_TRUE(end.IsValid()) << c.start.Days();
    EXPECT_EQ(end.Days(), c.expected.Days()) << c.start.Days();
  }
  EXPECT_FALSE(DefaultExpiry(OleDateTime::FromParts(9999, 12, 1)).IsValid());
  EXPECT_FALSE(DefaultExpiry(OleDateTime::Invalid()).IsValid());
}

// Published values of the model family, each computed there in double
// precision; ours carry single-precision rounding.
TEST(OptionMath, TextbookPrices) {
  struct Case {
    int type;
    OptionInputs in;
    float years;
    float price;
  };
  const Case cases[] = {
      {kSpotCall, {100, 100, 20, 5, 0}, 1.0f, 10.4506f},
      {kSpotPut, {100, 100, 20, 5, 0}, 1.0f, 5.5735f},
      {kSpotCall, {42, 40, 20, 10, 0}, 0.5f, 4.7594f},
      {kSpotPut, {42, 40, 20, 10, 0}, 0.5f, 0.8086f},
      {kStockPut, {100, 95, 20, 10, 5}, 0.5f, 2.4648f},
      {kFuturesCall, {19, 19, 28, 10, 0}, 0.75f, 1.7011f},
      {kFuturesPut, {19, 19, 28, 10, 0}, 0.75f, 1.7011f},
      {kForexCall, {1.56f, 1.60f, 12, 6, 8}, 0.5f, 0.0291f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Priced(c.type, c.in, c.years).price, c.price, 1e-4) << "type " << c.type;
  }
}

// Single precision shows the order of the products in the sixth digit: a
// futures option's price is discounted as a whole, df (X N(d1) - K N(d2)).
TEST(OptionMath, FormulasKeepTheirOrderInSinglePrecision) {
  struct Case {
    int type;
    OptionInputs in;
    int days;
    const char* price;
  };
  const Case cases[] = {
      {kFuturesCall, {71, 69, 49, 1, 0}, 398, "14.9917"},
      {kFuturesPut, {50, 60, 5, 1, 0}, 495, "9.86605"},
  };
  for (const auto& c : cases) {
    const float T = static_cast<float>(c.days) / 365.0f;
    EXPECT_EQ(Format("%g", Priced(c.type, c.in, T).price), c.price) << "type " << c.type;
  }
  // Gamma divides by X sigma root T taken in that order.
  EXPECT_EQ(Format("%g", Priced(kFuturesCall, {50, 69, 5, 9, 0}, 495.0f / 365.0f).gamma),
            "3.23162e-08");
}

TEST(OptionMath, StockCallAtThePageDefaults) {
  const float T = 30.0f / 365.0f;
  const OptionValues v = Priced(kStockCall, {110, 100, 20, 4, 5}, T);
  EXPECT_NEAR(v.price, 10.001f, 5e-4);
  // The yield factor enters the price only, not the sensitivities.
  EXPECT_NEAR(v.delta, 0.9532f, 2e-4);
  EXPECT_NEAR(v.gamma, 0.01551f, 2e-5);
  EXPECT_NEAR(v.lambda, 3.086f, 2e-3);
  EXPECT_NEAR(v.rho, 7.760f, 1e-3);
  EXPECT_NEAR(v.theta, -7.531f, 2e-3);
}

TEST(OptionMath, PutCallParityInEveryFamily) {
  const OptionInputs inputs[] = {{110, 100, 20, 4, 5}, {80, 100, 45, 7, 2}, {1.5f, 1.45f, 10, 2, 6}};
  const float T = 0.75f;
  for (const OptionInputs& in : inputs) {
    const float df = std::exp(-in.rate / 100 * T), dq = std::exp(-in.yield / 100 * T);
    const float X = in.underlying, K = in.strike;
    const float forward[] = {X * dq - K * df, X * dq - K * df, df * (X - K), X - K * df};
    for (int type = 0; type < kOptionTypeCount; type += 2) {
      const float call = Priced(type, in, T).price, put = Priced(type + 1, in, T).price;
      EXPECT_NEAR(call - put, forward[type / 2], 2e-5f * K) << "type " << type << " X " << X;
    }
  }
}

// Against a central difference of the price, where the page's sensitivity is
// that derivative: all five for spot options, Delta, Gamma and Lambda for
// futures options (stock and currency sensitivities leave the yield out).
TEST(OptionMath, SensitivitiesFollowThePriceWhereTheyAreItsDerivatives) {
  struct Case {
    OptionInputs in;
    float years;
  };
  const Case cases[] = {
      {{100, 100, 25, 6, 8}, 1.0f},   // at the money
      {{120, 100, 30, 3, 10}, 0.5f},  // calls in the money
      {{85, 100, 40, 9, 4}, 2.0f},    // puts in the money
  };
  for (const auto& c : cases) {
    for (int type = kFuturesCall; type < kOptionTypeCount; ++type) {
      SCOPED_TRACE(Format("type %d X %g", type, c.in.underlying));
      const bool spot = type == kSpotCall || type == kSpotPut;
      auto price = [&](auto change, float years) {
        OptionInputs in = c.in;
        change(in);
        return static_cast<double>(Priced(type, in, years).price);
      };
      auto none = [](OptionInputs&) {};
      const OptionValues v = Priced(type, c.in, c.years);
      const double hX = 0.5, hPct = 0.5, hT = 0.01;
      auto byX = [&](double h) { return price([&](OptionInputs& in) { in.underlying += h; }, c.years); };
      const double delta = (byX(hX) - byX(-hX)) / (2 * hX);
      const double gamma = (byX(4 * hX) - 2 * price(none, c.years) + byX(-4 * hX)) / (16 * hX * hX);
      const double lambda = (price([&](OptionInputs& in) { in.volatility += hPct; }, c.years) -
                             price([&](OptionInputs& in) { in.volatility -= hPct; }, c.years)) /
                            (2 * hPct / 100);
      const double rho = (price([&](OptionInputs& in) { in.rate += hPct; }, c.years) -
                          price([&](OptionInputs& in) { in.rate -= hPct; }, c.years)) /
                         (2 * hPct / 100);
      const double theta = -(price(none, c.years + hT) - price(none, c.years - hT)) / (2 * hT);
      EXPECT_NEAR(v.delta, delta, 2e-4);
      EXPECT_NEAR(v.gamma, gamma, 2e-3 * std::fabs(gamma) + 2e-6);
      EXPECT_NEAR(v.lambda, lambda, 2e-3 * std::fabs(lambda));
      if (!spot) continue;
      EXPECT_NEAR(v.rho, rho, 2e-3 * std::fabs(rho) + 1e-3);
      EXPECT_NEAR(v.theta, theta, 2e-3 * std::fabs(theta) + 1e-3);
    }
  }
}

TEST(OptionMath, SignsOfRhoAndTheta) {
  for (int type = 1; type < kOptionTypeCount; type += 2)
    EXPECT_LE(Priced(type, {90, 100, 20, 5, 1}, 0.5f).rho, 0.0f) << type;
  // Deep in the money a put gains from the wait: its strike is paid later.
  EXPECT_GT(Priced(kSpotPut, {50, 100, 20, 8, 0}, 1.0f).theta, 0.0f);
  // Far out of the money the put's sensitivities are zeros without a sign.
  const OptionValues far = Priced(kSpotPut, {1000, 1, 20, 5, 0}, 1.0f);
  for (float value : {far.price, far.delta, far.rho}) {
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(std::signbit(value));
  }
}

TEST(OptionMath, RefusesWhatHasNoPrice) {
  struct Case {
    int type;
    OptionInputs in;
    float years;
    OptionStatus status;
  };
  const OptionInputs ok = {110, 100, 20, 4, 5};
  const Case cases[] = {
      {-1, ok, 0.1f, OptionStatus::kUnknownType},
      {8, ok, 0.0f, OptionStatus::kUnknownType},
      {kStockCall, ok, 0.0f, OptionStatus::kBadDates},
      {kStockCall, ok, -1.0f, OptionStatus::kBadDates},
      {kStockCall, {0, 100, 20, 4, 5}, 0.1f, OptionStatus::kBadInputs},
      {kSpotPut, {110, -100, 20, 4, 5}, 0.1f, OptionStatus::kBadInputs},
      {kFuturesCall, {110, 100, 0, 4, 5}, 0.1f, OptionStatus::kBadInputs},
      {kForexPut, {110, 100, -20, 4, 5}, 0.1f, OptionStatus::kBadInputs},
      {kSpotCall, {110, 100, 1e-44f, 4, 0}, 0.1f, OptionStatus::kBadInputs},  // sigma / 100 is 0
      {kStockCall, {110, 100, 20, -1e6f, 5}, 1.0f, OptionStatus::kBadInputs},  // e^(rT) overflows
      {kStockCall, {3e38f, 100, 20, 4, -100}, 1.0f, OptionStatus::kBadInputs},  // X e^(-qT) overflows
  };
  for (const auto& c : cases) {
    const OptionOutcome out = PriceOption(c.type, c.in, c.years);
    EXPECT_EQ(out.status, c.status) << "type " << c.type << " X " << c.in.underlying;
    EXPECT_EQ(out.values.price, 0.0f);
  }
  // The yield is not read by futures and spot options.
  const OptionInputs absurdYield = {110, 100, 20, 4, -1e30f};
  EXPECT_EQ(PriceOption(kFuturesPut, absurdYield, 1.0f).status, OptionStatus::kOk);
  EXPECT_EQ(PriceOption(kSpotCall, absurdYield, 1.0f).status, OptionStatus::kOk);
  EXPECT_EQ(PriceOption(kStockCall, absurdYield, 1.0f).status, OptionStatus::kBadInputs);
}

}  // namespace
}  // namespace calctool
