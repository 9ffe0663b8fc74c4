#include "pages/bond_option/option_math.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace calctool {
namespace {

constexpr int kDaysPerYear = 365;
constexpr int kSeriesTerms = 100;
constexpr double kConvergence = 1e-7;
constexpr double kTwoPi = 6.283185307179586;

// The standard normal distribution function of a single-precision argument,
// rounded back to single precision.
float N(float x) { return static_cast<float>(NormalCdf(static_cast<double>(x))); }

// The standard normal density: the exponential in single precision, the
// division in double.
float Density(float x) {
  return static_cast<float>(static_cast<double>(std::exp(-0.5f * x * x)) / std::sqrt(kTwoPi));
}

bool AllFinite(const OptionValues& v) {
  return std::isfinite(v.price) && std::isfinite(v.delta) && std::isfinite(v.gamma) &&
         std::isfinite(v.rho) && std::isfinite(v.lambda) && std::isfinite(v.theta);
}

// A negative zero would be shown as "-0", which the form does not read back.
float NoNegativeZero(float v) { return v + 0.0f; }

}  // namespace

bool IsOptionType(int type) { return type >= 0 && type < kOptionTypeCount; }

OptionFamily FamilyOf(int type) {
  switch (type / 2) {
    case 0: return OptionFamily::kStock;
    case 1: return OptionFamily::kForex;
    case 2: return OptionFamily::kFutures;
    default: return OptionFamily::kSpot;
  }
}

bool IsCall(int type) { return type % 2 == 0; }

bool UsesYield(int type) {
  const OptionFamily f = FamilyOf(type);
  return f == OptionFamily::kStock || f == OptionFamily::kForex;
}

float YearsToExpiry(const OleDateTime& start, const OleDateTime& end) {
  if (!start.IsValid() || !end.IsValid()) return 0.0f;
  const int days = WholeDays(DiffDays(end, start));
  return static_cast<float>(days) / static_cast<float>(kDaysPerYear);
}

OptionOutcome PriceOption(int type, const OptionInputs& in, float years) {
  OptionOutcome out;
  if (!IsOptionType(type)) return out;
  if (!(years > 0.0f)) {
    out.status = OptionStatus::kBadDates;
    return out;
  }
  const float X = in.underlying;
  const float K = in.strike;
  const float sigma = in.volatility / 100.0f;
  const float r = in.rate / 100.0f;
  const float q = UsesYield(type) ? in.yield / 100.0f : 0.0f;
  const float T = years;
  // The lognormal model needs positive prices and a positive volatility;
  // anything else gives a meaningless or negative "price".
  if (!(X > 0.0f) || !(K > 0.0f) || !(sigma > 0.0f)) {
    out.status = OptionStatus::kBadInputs;
    return out;
  }

  const OptionFamily family = FamilyOf(type);
  // The cost of carry b and the yield's discount factor e^(-qT); a futures
  // price is discounted as a whole instead.
  float b = r;
  float carry = 1.0f;
  const float df = std::exp(-r * T);
  switch (family) {
    case OptionFamily::kStock:
    case OptionFamily::kForex:
      b = r - q;
      carry = std::exp(-q * T);
      break;
    case OptionFamily::kFutures: b = 0.0f; break;
    case OptionFamily::kSpot: break;
  }
  const bool futures = family == OptionFamily::kFutures;

  const float sqrtT = std::sqrt(T);
  const float sigmaSqrtT = sigma * sqrtT;
  const float d1 = (std::log(X / K) + (b + sigma * sigma * 0.5f) * T) / sigmaSqrtT;
  const float d2 = d1 - sigmaSqrtT;
  const float nd1 = Density(d1);

  OptionValues& v = out.values;
  // The page's sensitivities: D discounts them for futures options only; the
  // yield factor enters no sensitivity, and Theta and Rho are the plain
  // Black-Scholes forms for every family.
  const float D = futures ? df : 1.0f;
  const float decay = -X * sigma * nd1 / (2.0f * sqrtT);
  if (IsCall(type)) {
    const float Nd1 = N(d1), Nd2 = N(d2);
    v.price = futures ? df * (X * Nd1 - K * Nd2) : X * carry * Nd1 - K * df * Nd2;
    v.delta = D * Nd1;
    v.rho = K * T * df * Nd2;
    v.theta = decay - r * K * df * Nd2;
  } else {
    const float Nm1 = N(-d1), Nm2 = N(-d2);
    v.price = futures ? df * (K * Nm2 - X * Nm1) : K * df * Nm2 - X * carry * Nm1;
    v.delta = -D * Nm1;
    v.rho = -K * T * df * Nm2;
    v.theta = decay + r * K * df * Nm2;
  }
  v.gamma = D * nd1 / (X * sigma * sqrtT);
  v.lambda = D * X * nd1 * sqrtT;

  if (!AllFinite(v)) {
    out.status = OptionStatus::kBadInputs;
    out.values = {};
    return out;
  }
  for (float* f : {&v.price, &v.delta, &v.gamma, &v.rho, &v.lambda, &v.theta})
    *f = NoNegativeZero(*f);
  out.status = OptionStatus::kOk;
  return out;
}

OleDateTime DefaultExpiry(const OleDateTime& start) {
  if (!start.IsValid()) return OleDateTime::Invalid();
  int year = start.Year();
  int month = start.Month() + 1;
  if (month > 12) {
    month = 1;
    ++year;
  }
  // The 29th to the 31st fall back to the last day of a shorter month.
  for (int day = start.Day(); day >= 28; --day) {
    const OleDateTime end = OleDateTime::FromParts(year, month, day);
    if (end.IsValid() || day == 28) return end;
  }
  return OleDateTime::FromParts(year, month, start.Day());
}

double NormalCdf(double x, double mean, double sd) {
  if (sd <= 0.0) sd = 1e-10;
  return 0.5 + 0.5 * ErrorFunction((x - mean) / (std::sqrt(2.0) * sd));
}

double ErrorFunction(double z) {
  const double p = IncompleteGammaP(0.5, z * z);
  return z >= 0.0 ? p : -p;
}

// The failure values are returned, not reported: a module inside a host
// application has no console of its own to write to.
double IncompleteGammaP(double a, double x) {
  if (a <= 0.0 || x < 0.0) return -1.0;
  if (x + 1.0 == 1.0) return 0.0;
  if (x > 1e35) return 1.0;
  const double w = std::exp(a * std::log(x));
  if (x < a + 1.0) {
    double p = a, d = 1.0 / a, s = d;
    for (int n = 1; n <= kSeriesTerms; ++n) {
      p += 1.0;
      d = d * x / p;
      s += d;
      if (std::fabs(d) < std::fabs(s) * kConvergence) break;
    }
    // Unsettled after all terms, the partial sum is still the best estimate.
    return s * std::exp(-x) * w / GammaFunction(a);
  }
  double s = 1.0 / x;
  double p0 = 0.0, q0 = 1.0, p1 = 1.0, q1 = x;
  for (int n = 1; n <= kSeriesTerms; ++n) {
    p0 = p1 + (n - a) * p0;
    q0 = q1 + (n - a) * q0;
    p1 = x * p0 + n * p1;
    q1 = x * q0 + n * q1;
    if (std::fabs(q1) + 1.0 != 1.0) {
      const double s1 = p1 / q1;
      if (std::fabs((s1 - s) / s1) < kConvergence) return 1.0 - s1 * std::exp(-x) * w / GammaFunction(a);
      s = s1;
    }
  }
  return 1.0 - s * std::exp(-x) * w / GammaFunction(a);
}

double GammaFunction(double x) {
  if (x <= 0.0) return -1.0;
  // Beyond this the value overflows anyway; it also bounds the reduction loop.
  if (x > 172.0) return std::numeric_limits<double>::infinity();
  double t = 1.0, y = x;
  if (x <= 1.0) {
    t = 1.0 / (x * (x + 1.0));
    y = x + 2.0;
  } else if (x <= 2.0) {
    t = 1.0 / x;
    y = x + 1.0;
  } else {
    while (y > 3.0) {
      y -= 1.0;
      t *= y;
    }
  }
  static constexpr double kCoefficients[] = {
      6.77106e-05,  -0.0003442342, 0.0015397681, -0.002446748, 0.0109736958, -0.0002109075,
      0.0742379071, 0.0815782188,  0.4118402518, 0.422784337,  1.0,
  };
  const double u = y - 2.0;
  double s = 0.0;
  for (double c : kCoefficients) s = s * u + c;
  return s * t;
}

}  // namespace calctool
