#include "pages/bank/prepayment_math.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "pages/bank/loan_math.h"

namespace calctool {
namespace {

constexpr std::int64_t kMonthsPerYear = 12;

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
  std::int64_t months = 0;
  double left = rest;
  while (left >= 0 && months < remainingMonths) {
    left -= payment / std::pow(1 + monthlyRate, static_cast<double>(months));
    ++months;
  }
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
    const int remaining = months - made;
    // The part repaid with the month's payment covers what the remaining
    // payments are worth: nothing would be left to repay.
    if (loan.extra + payment >= AnnuityAmount(payment, rate, remaining)) {
      result.status = PrepayStatus::kPaysOffAll;
      return result;
    }
    repaid.due = loan.extra + payment;
    const double rest = balance - payment - loan.extra;
    // Only rounding between the balance and the payments' worth gets here
    // with nothing left; that too is the whole debt.
    if (rest <= 0) {
      result.status = PrepayStatus::kPaysOffAll;
      return result;
    }
    if (loan.handling == kShorterTerm) {
      const std::int64_t term = ShortenedTerm(rest, payment, rate, remaining);
      repaid.newPayment = AnnuityPayment(rest, rate, static_cast<int>(term));
      repaid.saved = scheduledRest - repaid.due - term * repaid.newPayment;
      repaid.lastPayment = MonthAfter(loan.firstYear, loan.firstMonth, made + term - 1);
    } else if (loan.handling == kLowerPayment) {
      repaid.newPayment = AnnuityPayment(rest, rate, remaining);
      repaid.saved = scheduledRest - repaid.due - remaining * repaid.newPayment;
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
