#include "pages/bank/loan_math.h"

#include <cmath>

namespace calctool {
namespace {

// Share of the loan repaid each period, r / (1 - (1 + r)^-n). Written with
// log1p and expm1 so that tiny rates keep their digits instead of (1 + r)^n
// rounding to 1; a rate of zero spreads the loan evenly.
double AnnuityFactor(double periodRate, int periods) {
  if (periodRate == 0) return 1.0 / periods;
  return periodRate / -std::expm1(-periods * std::log1p(periodRate));
}

// What is left owing after n payments A on a loan P at period rate x, grown by
// one more period: (1 + x)^n (P x - A) + A. Zero at x = 0 and at the rate
// sought; written in this factored form so that it stays a signed infinity,
// not inf - inf, where the power overflows.
double Residual(double amount, int periods, double payment, double x) {
  return std::pow(1.0 + x, periods) * (amount * x - payment) + payment;
}

}  // namespace

int MonthsPerPeriod(int frequency) {
  switch (frequency) {
    case 1: return 3;
    case 2: return 6;
    case 3: return 12;
    default: return 1;
  }
}

int PeriodCount(unsigned termMonths, int frequency) {
  const unsigned months = static_cast<unsigned>(MonthsPerPeriod(frequency));
  return static_cast<int>(termMonths / months + (termMonths % months != 0 ? 1 : 0));
}

double PeriodRate(double annualRatePercent, int frequency) {
  return MonthsPerPeriod(frequency) * annualRatePercent / 1200;
}

double AnnuityPayment(double amount, double periodRate, int periods) {
  return amount * AnnuityFactor(periodRate, periods);
}

double AnnuityAmount(double payment, double periodRate, int periods) {
  return payment / AnnuityFactor(periodRate, periods);
}

double SolvePeriodRate(double amount, int periods, double payment) {
  constexpr double kTolerance = 0.00001;
  auto f = [&](double x) { return Residual(amount, periods, payment, x); };

  // The root lies below payment / amount (beyond it f >= payment > 0), so
  // doubling the upper end finds a bracket in at most about a thousand steps
  // or runs out of finite numbers.
  double hi = 100;
  while (f(hi) < 0) {
    hi *= 2;
    if (!std::isfinite(hi)) return hi;
  }

  // Each halving at least nearly halves the interval, so after at most about
  // two thousand steps its midpoint is one of its ends and the search stops,
  // even where the tolerance lies below what doubles can resolve.
  double lo = 0;
  double x = lo + (hi - lo) / 2;
  while (!(std::fabs(f(x)) < kTolerance)) {
    if (f(x) < 0) {
      lo = x;
    } else {
      hi = x;
    }
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    x = mid;
  }
  return x;
}

const char* DefaultRateText(unsigned termMonths) {
  if (termMonths <= 6) return "5.22";
  if (termMonths <= 12) return "5.58";
  if (termMonths <= 36) return "5.76";
  if (termMonths <= 60) return "5.85";
  return "6.12";
}

bool LoanInputsValid(const Loan& loan) {
  if (loan.term == 0) return false;
  switch (loan.item) {
    case kSeekPayment:
      return loan.amount > 0 && loan.rate > 0;
    case kSeekAmount:
      return loan.rate > 0 && loan.payment > 0;
    case kSeekRate:
      return loan.amount > 0 && loan.payment > 0 &&
             loan.amount <= PeriodCount(loan.term, loan.frequency) * loan.payment;
    default:
      return false;
  }
}

bool SolveLoan(Loan& loan) {
  const int periods = PeriodCount(loan.term, loan.frequency);
  Loan solved = loan;
  switch (loan.item) {
    case kSeekPayment:
      solved.payment = loan.method == kEqualPrincipal
                           ? loan.amount / periods
                           : AnnuityPayment(loan.amount, PeriodRate(loan.rate, loan.frequency),
                                            periods);
      break;
    case kSeekAmount:
      solved.method = kAnnuity;
      solved.amount = AnnuityAmount(loan.payment, PeriodRate(loan.rate, loan.frequency), periods);
      break;
    case kSeekRate:
      solved.method = kAnnuity;
      solved.rate = SolvePeriodRate(loan.amount, periods, loan.payment) * 1200 /
                    MonthsPerPeriod(loan.frequency);
      break;
    default:
      return false;
  }
  if (!std::isfinite(solved.payment) || !std::isfinite(solved.amount) ||
      !std::isfinite(solved.rate))
    return false;
  // The schedule is cheap (at most 1199 rows) and can overflow where the
  // result does not: a huge rate on equal principal, or a denormal amount
  // whose balance loses its digits. An infinite or undefined row shows in
  // the sums.
  const LoanSchedule schedule = BuildSchedule(solved.method, periods, solved.amount,
                                              solved.payment,
                                              PeriodRate(solved.rate, solved.frequency));
  if (!std::isfinite(schedule.interest) || !std::isfinite(schedule.principal) ||
      !std::isfinite(schedule.total))
    return false;
  loan = solved;
  return true;
}

LoanSchedule BuildSchedule(int method, int periods, double amount, double payment,
                           double periodRate) {
  LoanSchedule schedule;
  if (periods <= 0) return schedule;
  schedule.rows.reserve(static_cast<size_t>(periods));
  double balance = amount;
  for (int i = 1; i <= periods; ++i) {
    ScheduleRow row;
    row.period = i;
    row.interest = balance * periodRate;
    const bool last = i == periods;
    if (method == kEqualPrincipal) {
      row.principal = payment;
      row.total = row.interest + row.principal;
    } else {
      // The last period repays whatever principal is left, so the loan is
      // paid off exactly whatever the rounding of the earlier periods.
      row.principal = last ? amount - schedule.principal : payment - row.interest;
      row.total = payment;
    }
    // After the last period nothing is owed; subtracting would leave a
    // rounding remainder that shows as "-0.000".
    balance = last ? 0 : balance - row.principal;
    row.balance = balance;
    schedule.interest += row.interest;
    schedule.principal += row.principal;
    schedule.total += row.interest + row.principal;
    schedule.rows.push_back(row);
  }
  return schedule;
}

}  // namespace calctool
