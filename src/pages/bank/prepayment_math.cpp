#include "pages/bank/prepayment_math.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "pages/bank/loan_math.h"

namespace calctool {
namespace {

constexpr std::int64_t kMonthsPerYear = 12;

// What is left of a debt after rounding alone, as a share of it: the
// schedule's balance and what its payments are worth agree far closer.
constexpr double kRoundingShare = 1e-9;

// The dates as typed: a term, and both dates from 1980 on with months from 1
// (months above 12 carry into the year). A term of 100 years or more is not
// a loan anyone repays, and would make the schedule arbitrarily long; a
// first payment month so far ahead that the last payment year no longer
// fits the form's year field is refused too.
bool TimesReadable(const EarlyRepayment& loan) {
  if (loan.termYears < 1 || loan.firstYear < kEarliestYear || loan.repayYear < kEarliestYear ||
      loan.firstMonth < 1 || loan.repayMonth < 1)
    return false;
  const std::int64_t months = kMonthsPerYear * loan.termYears;
  if (months >= kTermLimitMonths) return false;
  return MonthAfter(loan.firstYear, loan.firstMonth, months).year <=
         std::numeric_limits<int>::max();
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

YearMonth MonthAfter(int year, int month, std::int64_t offset) {
  const std::int64_t months = month - 1 + offset;
  return {year + months / kMonthsPerYear, months % kMonthsPerYear + 1};
}

std::int64_t MonthsBeforeRepayment(const EarlyRepayment& loan) {
  return (static_cast<std::int64_t>(loan.repayYear) - loan.firstYear) * kMonthsPerYear -
         loan.firstMonth + loan.repayMonth;
}

std::int64_t ShortenedTerm(double rest, double payment, double monthlyRate,
                           std::int64_t remainingMonths) {
  if (!(rest > 0)) return 0;
  // The payments' worth and the rest come from different roundings of the
  // same schedule; a billionth is far beyond that and far below a cent.
  const double target = rest * (1 - kRoundingShare);
  std::int64_t months = 1;
  while (months < remainingMonths &&
         !(AnnuityAmount(payment, monthlyRate, static_cast<int>(months)) >= target))
    ++months;
  return months;
}

PrepayResult SolveEarlyRepayment(const EarlyRepayment& loan) {
  PrepayResult result;
  if (!TimesReadable(loan)) {
    result.status = PrepayStatus::kBadTime;
    return result;
  }
  const int months = static_cast<int>(kMonthsPerYear * loan.termYears);
  const std::int64_t before = MonthsBeforeRepayment(loan);
  if (before < 0 || before > months) {
    result.status = PrepayStatus::kBadRepayMonth;
    return result;
  }
  const int made = static_cast<int>(before);
  const double rate = loan.rate / 100 / 12;

  // The payments made so far are the schedule's first rows; the balance
  // after them is what the repayment month starts from.
  const double payment = AnnuityPayment(loan.amount, rate, months);
  const LoanSchedule schedule = BuildSchedule(kAnnuity, months, loan.amount, payment, rate);
  double interestPaid = 0;
  for (int m = 0; m < made; ++m) interestPaid += schedule.rows[static_cast<size_t>(m)].interest;
  const double balance = made > 0 ? schedule.rows[static_cast<size_t>(made - 1)].balance
                                  : loan.amount;
  // What the schedule still asks from the repayment month on.
  const double scheduledRest = months * payment - made * payment;
  if (!AllFinite({payment, made * payment, interestPaid, balance, scheduledRest})) {
    result.status = PrepayStatus::kNotFinite;
    return result;
  }
  result.payment = payment;
  result.paid = made * payment;
  result.interestPaid = interestPaid;

  PrepayResult repaid = result;
  repaid.status = PrepayStatus::kSolved;
  repaid.repaid = true;
  if (loan.mode == kRepayWhole) {
    repaid.due = balance * (1 + rate);
    repaid.newPayment = 0;
    repaid.saved = scheduledRest - repaid.due;
    repaid.lastPayment = MonthAfter(loan.firstYear, loan.firstMonth, made);
  } else if (loan.mode == kRepayPart) {
    // The repayment month's interest accrues on the balance before the
    // month's payment and the part repaid both go against it.
    // A negative part would raise the debt instead of repaying any of it.
    if (!(loan.extra >= 0)) {
      result.status = PrepayStatus::kNegativePart;
      return result;
    }
    const double owed = balance * (1 + rate);
    repaid.due = loan.extra + payment;
    const double rest = owed - repaid.due;
    if (!(rest > kRoundingShare * std::fabs(owed))) {
      result.status = PrepayStatus::kPaysOffAll;
      return result;
    }
    // The months of the schedule left after the repayment month; a rest
    // with none to spread it over has no new payment.
    const int after = months - made - 1;
    if (after < 1) {
      result.status = PrepayStatus::kNotFinite;
      return result;
    }
    // Saved: what the schedule asked from the repayment month on, less the
    // month's own due and the new payments after it.
    if (loan.handling == kShorterTerm) {
      const std::int64_t term = ShortenedTerm(rest, payment, rate, after);
      repaid.newPayment = AnnuityPayment(rest, rate, static_cast<int>(term));
      repaid.saved = scheduledRest - repaid.due - term * repaid.newPayment;
      repaid.lastPayment = MonthAfter(loan.firstYear, loan.firstMonth, made + term);
    } else if (loan.handling == kLowerPayment) {
      repaid.newPayment = AnnuityPayment(rest, rate, after);
      repaid.saved = scheduledRest - repaid.due - after * repaid.newPayment;
      repaid.lastPayment = MonthAfter(loan.firstYear, loan.firstMonth, months - 1);
    } else {
      result.status = PrepayStatus::kSolved;
      return result;
    }
  } else {
    result.status = PrepayStatus::kSolved;
    return result;
  }
  if (!AllFinite({repaid.due, repaid.newPayment, repaid.saved})) {
    result.status = PrepayStatus::kNotFinite;
    return result;
  }
  return repaid;
}

}  // namespace calctool
