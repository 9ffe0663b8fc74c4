// European option pricing of the Black-Scholes family: calls and puts on a
// stock with a dividend yield, on a foreign currency, on a futures contract
// and on a spot asset without yield, with their sensitivities. The page's
// quantities are single precision; the normal distribution function is
// computed in double precision through the incomplete gamma function.
#pragma once

#include "common/ole_datetime.h"

namespace calctool {

// The option types, in the order of the page's list.
enum OptionType : int {
  kStockCall = 0,
  kStockPut = 1,
  kForexCall = 2,
  kForexPut = 3,
  kFuturesCall = 4,
  kFuturesPut = 5,
  kSpotCall = 6,
  kSpotPut = 7,
};
inline constexpr int kOptionTypeCount = 8;

enum class OptionFamily { kStock, kForex, kFutures, kSpot };

bool IsOptionType(int type);
// Both only for a valid type.
OptionFamily FamilyOf(int type);
bool IsCall(int type);
// Whether the type reads the dividend yield or the foreign rate (stock and
// foreign exchange).
bool UsesYield(int type);

// The page's inputs as typed: rates and volatility in percent.
struct OptionInputs {
  float underlying = 0;  // X
  float strike = 0;      // K
  float volatility = 0;  // sigma, percent per year
  float rate = 0;        // r, risk-free (domestic) rate, percent per year
  float yield = 0;       // q, dividend yield or foreign rate, percent per year
};

// Theta is per year, Rho per unit of rate and Lambda per unit of volatility
// (a change of 1.00, not of one percentage point).
struct OptionValues {
  float price = 0;
  float delta = 0;
  float gamma = 0;
  float rho = 0;
  float lambda = 0;
  float theta = 0;
};

enum class OptionStatus {
  kOk,
  kUnknownType,  // no computation at all
  kBadDates,     // expiry not after the start in whole days
  kBadInputs,    // no meaningful price for these inputs
};

struct OptionOutcome {
  OptionStatus status = OptionStatus::kUnknownType;
  OptionValues values;  // only set with kOk
};

// Whole days from start to end (the span rounded to the nearest second,
// then truncated) over 365; 0 when either date is invalid.
float YearsToExpiry(const OleDateTime& start, const OleDateTime& end);

// Prices the option with `years` to expiry. A type outside the list gives
// kUnknownType, years <= 0 kBadDates; a price, strike or volatility that is
// not positive, or any value that comes out not finite, gives kBadInputs.
OptionOutcome PriceOption(int type, const OptionInputs& inputs, float years);

// The default expiry: the same day of the next month at 00:00:00, or that
// month's last day when it is shorter; invalid beyond the year 9999.
OleDateTime DefaultExpiry(const OleDateTime& start);

// The normal distribution function with mean `mean` and standard deviation
// `sd` (a deviation <= 0 counts as 1e-10): 0.5 + 0.5 erf((x - mean) / (sqrt 2 sd)).
double NormalCdf(double x, double mean = 0.0, double sd = 1.0);
// erf(z) as P(0.5, z^2) with the sign of z.
double ErrorFunction(double z);
// The regularised lower incomplete gamma function P(a, x), by its series
// below x = a + 1 and its continued fraction above, each bounded to 100
// terms (the last estimate stands when they do not settle). -1 when a <= 0
// or x < 0.
double IncompleteGammaP(double a, double x);
// The gamma function by a polynomial on [2, 3]; -1 for x <= 0.
double GammaFunction(double x);

}  // namespace calctool
