// Early repayment of a loan repaid monthly by equal annuity payments: what
// has been paid by the repayment month, and either the whole debt repaid at
// once or a part of it, after which the term shortens or the payment falls.
#pragma once

#include <cstdint>

namespace calctool {

// What the borrower repays (the entries of the repayment list).
enum RepayMode : int { kRepayWhole = 0, kRepayPart = 1 };

// What a part repayment changes (the entries of the handling list).
enum RepayHandling : int { kShorterTerm = 0, kLowerPayment = 1 };

// Years before this one are refused as first payment or repayment dates.
inline constexpr int kEarliestYear = 1980;

// The early repayment page's form values.
struct EarlyRepayment {
  double amount = 0;     // yuan
  int termYears = 0;
  int firstYear = 0;     // the first monthly payment
  int firstMonth = 0;
  int repayYear = 0;     // the month of the early repayment
  int repayMonth = 0;
  double rate = 0;       // annual, percent
  int mode = kRepayWhole;
  double extra = 0;      // yuan repaid early on top of the month's payment
  int handling = kShorterTerm;
};

struct YearMonth {
  std::int64_t year = 0;
  std::int64_t month = 0;
};

// The month `offset` months after year/month (offset and month - 1 not
// negative); months above 12 carry into the year.
YearMonth MonthAfter(int year, int month, std::int64_t offset);

// Payments made before the repayment month: the months from the first
// payment to the repayment month.
std::int64_t MonthsBeforeRepayment(const EarlyRepayment& loan);

enum class PrepayStatus {
  kSolved,         // every result is set
  kBadTime,        // "请正确输入时间!": nothing is set
  kBadRepayMonth,  // "提前还款时间设置有误!": nothing is set
  kPaysOffAll,     // the part repaid clears the debt: only the scheduled part is set
  kNotFinite,      // the inputs give no finite figures: nothing is set
  kNegativePart,   // a part repayment below zero would lend more: only the scheduled part is set
};

struct PrepayResult {
  PrepayStatus status = PrepayStatus::kBadTime;
  // What the schedule had the borrower pay before the repayment month.
  double payment = 0;       // scheduled monthly payment
  double paid = 0;          // payments made so far
  double interestPaid = 0;  // interest within them
  // The repayment itself; false for a mode or handling outside the lists,
  // when the figures below stay unset.
  bool repaid = false;
  double due = 0;           // paid in the repayment month
  double newPayment = 0;    // monthly from the month after
  double saved = 0;         // interest saved against the schedule
  YearMonth lastPayment;    // the new last payment month
};

// The number of months a shortened term takes to repay `rest` at the old
// `payment`: the fewest whose payments, each discounted to the month before
// the first, repay it. A rest within a billionth of what the payments are
// worth counts as repaid, so that a repayment of 0 keeps the schedule's
// term. Never more than `remainingMonths`, which ends the count where the
// payments never catch up (no payment, or a negative repayment); 0 when
// there is nothing to repay.
std::int64_t ShortenedTerm(double rest, double payment, double monthlyRate,
                           std::int64_t remainingMonths);

// Checks the dates and computes every figure of the page. Terms of 100 years
// or more are refused with the dates, so that the schedule stays short.
PrepayResult SolveEarlyRepayment(const EarlyRepayment& loan);

}  // namespace calctool
