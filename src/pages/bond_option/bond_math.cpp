#include "pages/bond_option/bond_math.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "expr/equation_solver.h"
#include "expr/expr_evaluator.h"

namespace calctool {
namespace {

enum class Kind { Fixed, Floating, Stepped, Discount };

Kind KindOf(int code) {
  if (code & kDiscountBond) return Kind::Discount;
  if (code & kSteppedRates) return Kind::Stepped;
  if (code & kFloatingRate) return Kind::Floating;
  return Kind::Fixed;
}

// Years from one date field to another, in whole days of a 365-day year.
double Years(const BondForm& form, int fromField, int toField) {
  const OleDateTime from = form.DateOf(fromField);
  const OleDateTime to = form.DateOf(toField);
  if (!from.IsValid() || !to.IsValid()) return 0.0;
  return WholeDays(DiffDays(to, from)) / 365.0;
}

// Solves a price equation for the yield on [0, 1]. An equation too long
// for the evaluator is refused with its own message rather than failing
// without one.
double SolveYield(const std::string& equation, BondForm& form) {
  if (!YieldEquationFits(equation)) {
    form.Tell(kMsgTooManyCoupons, BondMessageBox::Page);
    g_bCalcFailed = 1;
    return 0.0;
  }
  return SolveEquation(equation, "x", 0.0, 1.0, [&form](const std::string& text) {
    form.Tell(text, BondMessageBox::Page);
  });
}

// The coupon rate of the bond's kind: fixed r, floating b + s, or the
// stepped list. False when a read failed or the stepped list is empty.
bool ReadCouponRates(Kind kind, BondForm& form, std::vector<double>& rates) {
  rates.clear();
  if (kind == Kind::Stepped) {
    rates = form.ReadSteppedRates();
    return !g_bCalcFailed && !rates.empty();
  }
  if (kind == Kind::Floating) {
    const double base = form.ReadFieldValue(kFieldBaseRate);
    if (g_bCalcFailed) return false;
    const double spread = form.ReadFieldValue(kFieldSpread);
    if (g_bCalcFailed) return false;
    rates.push_back(base + spread);
    return true;
  }
  const double fixed = form.ReadFieldValue(kFieldFixedRate);
  if (g_bCalcFailed) return false;
  rates.push_back(fixed);
  return true;
}

// The number of coupons from the next coupon date to maturity.
int RemainingCoupons(const BondForm& form, int frequency) {
  const double yearsAfterNext = Years(form, kFieldNextCouponDate, kFieldMaturityDate);
  return static_cast<int>(std::trunc(yearsAfterNext * frequency)) + 1;
}

// The frequency, the interest tax and the schedule of a coupon bond, read in
// that order. False when the tax could not be read or the frequency is 0
// (the frequency message is then shown in `box`; the tax was read, so
// g_bCalcFailed stays clear).
bool ReadCouponSchedule(BondForm& form, double face, BondMessageBox box, CouponFlows& flows) {
  flows.face = face;
  flows.firstTime = Years(form, kFieldCurrentDate, kFieldNextCouponDate);
  const int frequency = form.FrequencyIndex();
  flows.interestTax = form.ReadFieldValue(kFieldInterestTax);
  if (g_bCalcFailed) return false;
  if (frequency <= 0) {
    form.Tell(kMsgFrequency, box);
    return false;
  }
  flows.frequency = frequency;
  flows.remaining = RemainingCoupons(form, frequency);
  return true;
}

// Interest of the first `periods` stepped periods after interest tax, the
// last listed rate carrying on.
double SteppedInterest(const std::vector<double>& rates, int periods, double face, int frequency,
                       double interestTax) {
  double sum = 0.0;
  for (int k = 1; k <= periods; ++k) {
    const std::size_t index = std::min(static_cast<std::size_t>(k), rates.size()) - 1;
    sum += rates[index] * face / frequency * (1 - interestTax);
  }
  return sum;
}

// Reads the frequency for a stepped-rate interest sum (the frequency message
// in the page's box). 0 when it is not usable.
int ReadSteppedFrequency(BondForm& form) {
  const int frequency = form.FrequencyIndex();
  if (frequency <= 0) form.Tell(kMsgFrequency, BondMessageBox::Page);
  return frequency > 0 ? frequency : 0;
}

// Σ t_k * A_k / (1 + x)^t_k over the remaining payments.
double TimeWeightedValue(const CouponFlows& flows, double yield) {
  double sum = 0.0;
  for (int k = 0; k < flows.Terms(); ++k) {
    const double t = flows.Time(k);
    sum += t * flows.Amount(k) / std::pow(1 + yield, t);
  }
  return sum;
}

}  // namespace

bool YieldEquationFits(const std::string& equation) {
  // Every trial writes the yield with 30 decimals in place of each "x".
  constexpr std::size_t kTrialGrowth = sizeof("0.000000000000000000000000000000") - 2;
  const auto unknowns = static_cast<std::size_t>(std::count(equation.begin(), equation.end(), 'x'));
  return equation.size() + unknowns * kTrialGrowth <= CExprEvaluator::kMaxLength;
}

double CouponFlows::Amount(int k) const {
  if (rates.empty()) return k == Terms() - 1 ? face : 0.0;
  const std::size_t index = std::min(static_cast<std::size_t>(k) + 1, rates.size()) - 1;
  const double coupon = rates[index] * face / frequency * (1 - interestTax);
  return k == Terms() - 1 ? coupon + face : coupon;
}

std::string CouponYieldEquation(double price, const CouponFlows& flows) {
  std::string text = Format("%f-(", price);
  const int terms = flows.Terms();
  for (int k = 0; k + 1 < terms; ++k) text += Format("%f/(1+x)^%f+", flows.Amount(k), flows.Time(k));
  text += Format("%f/(1+x)^%f)", flows.Amount(terms - 1), flows.Time(terms - 1));
  return text;
}

double CalcYieldToMaturity(int code, BondForm& form) {
  const double price = form.ReadFieldValue(kFieldPrice);
  if (g_bCalcFailed) return 0.0;
  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;

  const Kind kind = KindOf(code);
  if (kind == Kind::Discount) {
    const double years = Years(form, kFieldCurrentDate, kFieldMaturityDate);
    return SolveYield(Format("%f-(%f/(1+x)^%f)", price, face, years), form);
  }
  CouponFlows flows;
  if (!ReadCouponSchedule(form, face, BondMessageBox::Application, flows)) return 0.0;
  if (!ReadCouponRates(kind, form, flows.rates)) return 0.0;
  return SolveYield(CouponYieldEquation(price, flows), form);
}

double CalcSubscriberYield(int code, BondForm& form) {
  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;
  const double issuePrice = form.ReadFieldValue(kFieldIssuePrice);
  if (g_bCalcFailed) return 0.0;
  const double life = Years(form, kFieldIssueDate, kFieldMaturityDate);
  const double interestTax = form.ReadFieldValue(kFieldInterestTax);
  if (g_bCalcFailed) return 0.0;

  const Kind kind = KindOf(code);
  if (kind == Kind::Discount) return (face - issuePrice) * (1 - interestTax) / life / issuePrice;

  // The interest of the whole life and the redemption gain, spread over the
  // life: a yearly yield like the holding-period yield. (Adding the whole
  // life's interest to one year's share of the gain would give a ten-year
  // 5 % bond bought at par a yield of 50 %.)
  double interest = 0.0;
  if (kind == Kind::Stepped) {
    const int frequency = ReadSteppedFrequency(form);
    if (frequency == 0) return 0.0;
    std::vector<double> rates;
    if (!ReadCouponRates(kind, form, rates)) return 0.0;
    const int periods = static_cast<int>(std::trunc(life)) * frequency;
    interest = SteppedInterest(rates, periods, face, frequency, interestTax);
  } else {
    std::vector<double> rates;
    if (!ReadCouponRates(kind, form, rates)) return 0.0;
    interest = rates.front() * face * life * (1 - interestTax);
  }
  return (interest + (face - issuePrice)) / life / issuePrice;
}

double CalcHoldingYield(int code, BondForm& form) {
  const double buyPrice = form.ReadFieldValue(kFieldBuyPrice);
  if (g_bCalcFailed) return 0.0;
  const double held = Years(form, kFieldBuyDate, kFieldSellDate);

  const Kind kind = KindOf(code);
  const bool withOption = (code & kWithOption) != 0;
  if (kind == Kind::Discount && withOption) {
    const double exercise = form.ReadFieldValue(kFieldExerciseIncome);
    if (g_bCalcFailed) return 0.0;
    return exercise / (held * buyPrice);
  }

  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;
  const double interestTax = form.ReadFieldValue(kFieldInterestTax);
  if (g_bCalcFailed) return 0.0;
  const double gainsTax = form.ReadFieldValue(kFieldCapitalGainsTax);
  if (g_bCalcFailed) return 0.0;

  if (kind == Kind::Discount) {
    const double sellPrice = form.ReadFieldValue(kFieldSellPrice);
    if (g_bCalcFailed) return 0.0;
    // Held to maturity (or dates that cannot be compared): redeemed at face,
    // the gain taxed as interest.
    const OleDateTime maturity = form.DateOf(kFieldMaturityDate);
    const OleDateTime sold = form.DateOf(kFieldSellDate);
    const bool soldBefore =
        maturity.IsValid() && sold.IsValid() && WholeDays(DiffDays(maturity, sold)) > 0;
    const double proceeds = soldBefore ? sellPrice : face;
    const double tax = soldBefore ? gainsTax : interestTax;
    return (proceeds - buyPrice) * (1 - tax) / (held * buyPrice);
  }

  double interest = 0.0;
  if (kind == Kind::Stepped) {
    const int frequency = ReadSteppedFrequency(form);
    if (frequency == 0) return 0.0;
    std::vector<double> rates;
    if (!ReadCouponRates(kind, form, rates)) return 0.0;
    const int periods = static_cast<int>(std::trunc(held)) * frequency;
    interest = SteppedInterest(rates, periods, face, frequency, interestTax);
  } else {
    std::vector<double> rates;
    if (!ReadCouponRates(kind, form, rates)) return 0.0;
    interest = rates.front() * face * held * (1 - interestTax);
  }

  double capital = 0.0;
  if (withOption) {
    capital = form.ReadFieldValue(kFieldExerciseIncome);
    if (g_bCalcFailed) return 0.0;
  } else {
    const double sellPrice = form.ReadFieldValue(kFieldSellPrice);
    if (g_bCalcFailed) return 0.0;
    capital = (sellPrice - buyPrice) * (1 - gainsTax);
  }
  return (capital + interest) / (held * buyPrice);
}

double CalcIntrinsicValue(int code, BondForm& form) {
  if (code & kWithOption) return 0.0;
  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;
  const double marketYield = form.ReadFieldValue(kFieldMarketYield);
  if (g_bCalcFailed) return 0.0;

  const Kind kind = KindOf(code);
  if (kind == Kind::Discount)
    return face / std::pow(1 + marketYield, Years(form, kFieldCurrentDate, kFieldMaturityDate));

  CouponFlows flows;
  if (!ReadCouponSchedule(form, face, BondMessageBox::Application, flows)) return 0.0;
  if (!ReadCouponRates(kind, form, flows.rates)) return 0.0;
  double value = 0.0;
  for (int k = 0; k < flows.Terms(); ++k)
    value += flows.Amount(k) / std::pow(1 + marketYield, flows.Time(k));
  return value;
}

// The modified duration: the Macaulay duration (the payments' times weighted
// by their present values) divided by 1 + x, x the yield to maturity solved
// with annual compounding as the price equation has it. A discount bond's
// one payment makes its Macaulay duration the time to maturity.
double CalcDuration(int code, BondForm& form) {
  const Kind kind = KindOf(code);
  if (kind == Kind::Discount) {
    const double years = Years(form, kFieldCurrentDate, kFieldMaturityDate);
    const double yield = CalcYieldToMaturity(code, form);
    if (g_bCalcFailed) return 0.0;
    return years / (1 + yield);
  }

  const double price = form.ReadFieldValue(kFieldPrice);
  if (g_bCalcFailed) return 0.0;
  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;
  CouponFlows flows;
  if (!ReadCouponSchedule(form, face, BondMessageBox::Page, flows)) return 0.0;

  const double yield = CalcYieldToMaturity(code, form);
  if (g_bCalcFailed) return 0.0;
  if (!ReadCouponRates(kind, form, flows.rates)) return 0.0;
  return TimeWeightedValue(flows, yield) / price / (1 + yield);
}

double CalcConvexity(int code, BondForm& form) {
  const double price = form.ReadFieldValue(kFieldPrice);
  if (g_bCalcFailed) return 0.0;
  const double face = form.ReadFieldValue(kFieldFace);
  if (g_bCalcFailed) return 0.0;
  // A failed yield fails the convexity: a convexity at a yield of 0 would
  // look like a result. (A frequency of 0 shows its message here and again
  // below: the yield's check leaves no failure behind.)
  const double yield = CalcYieldToMaturity(code, form);
  if (g_bCalcFailed) return 0.0;

  const Kind kind = KindOf(code);
  if (kind == Kind::Discount) {
    const double years = Years(form, kFieldCurrentDate, kFieldMaturityDate);
    return (years + 1) * years * face / (std::pow(1 + yield, years + 2) * price);
  }

  CouponFlows flows;
  if (!ReadCouponSchedule(form, face, BondMessageBox::Page, flows)) return 0.0;
  if (!ReadCouponRates(kind, form, flows.rates)) return 0.0;
  const double f = flows.frequency;
  const double periodGrowth = 1 + yield / f;
  double sum = 0.0;
  for (int k = 0; k < flows.Terms(); ++k) {
    const double t = flows.Time(k);
    const double periods = t * f;
    sum += (periods + 1) * t * flows.Amount(k) / (std::pow(periodGrowth, periods) * f);
  }
  return sum / (periodGrowth * periodGrowth * price);
}

double CalcBond(int code, BondForm& form) {
  const int shownBefore = form.MessagesShown();
  g_bCalcFailed = 0;  // a calculation that reads nothing has not failed
  double value = 0.0;
  if (code & kCalcYieldToMaturity) value = CalcYieldToMaturity(code, form);
  else if (code & kCalcSubscriberYield) value = CalcSubscriberYield(code, form);
  else if (code & kCalcHoldingYield) value = CalcHoldingYield(code, form);
  else if (code & kCalcIntrinsicValue) value = CalcIntrinsicValue(code, form);
  else if (code & kCalcDuration) value = CalcDuration(code, form);
  else if (code & kCalcConvexity) value = CalcConvexity(code, form);
  else return 0.0;

  // A zero time span or price gives no number; a solve whose trials could
  // not be evaluated ends without a word. Both are said, not shown as a
  // figure.
  const bool silentFailure = g_bCalcFailed && form.MessagesShown() == shownBefore;
  if (!std::isfinite(value) || silentFailure) {
    form.Tell(kMsgImpractical, BondMessageBox::Page);
    g_bCalcFailed = 1;
    return 0.0;
  }
  return value;
}

}  // namespace calctool
