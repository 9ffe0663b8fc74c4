#include "pages/bank/prepayment_math.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>

#include "common/format.h"
#include "pages/bank/loan_math.h"

namespace calctool {
namespace {

EarlyRepayment Loan(double amount, int years, double rate, int firstYear, int firstMonth,
                    int repayYear, int repayMonth) {
  EarlyRepayment loan;
  loan.amount = amount;
  loan.termYears = years;
  loan.rate = rate;
  loan.firstYear = firstYear;
  loan.firstMonth = firstMonth;
  loan.repayYear = repayYear;
  loan.repayMonth = repayMonth;
  return loan;
}

EarlyRepayment Repay(EarlyRepayment loan, int mode, double extra = 0, int handling = 0) {
  loan.mode = mode;
  loan.extra = extra;
  loan.handling = handling;
  return loan;
}

// 300000 over 20 years at 6 %, first paid 2010-01, repaid early in 2012-01.
const EarlyRepayment kMortgage = Loan(300000, 20, 6, 2010, 1, 2012, 1);
// 12000 over a year at 12 % (1 % a month), or interest-free.
const EarlyRepayment kYearAt12 = Loan(12000, 1, 12, 2020, 1, 2020, 4);
const EarlyRepayment kYearFree = Loan(12000, 1, 0, 2020, 1, 2020, 7);

// All figures as the page shows them. The expected ones were worked out
// apart from this code, in 50-digit decimal arithmetic (Python's decimal):
// the schedule month by month, then for a part repayment E in the
// repayment month (balance B before it, payment M, monthly rate i) the rest
// R = B(1 + i) - M - E spread over the months after it, or repaid at M in
// the fewest months whose discounted payments cover R.
std::string Shown(const PrepayResult& r) {
  return Format("%.3lf %.3lf %.3lf | %.3lf %.3lf %.3lf %d-%02d", r.payment, r.paid,
                r.interestPaid, r.due, r.newPayment, r.saved,
                static_cast<int>(r.lastPayment.year), static_cast<int>(r.lastPayment.month));
}

TEST(PrepaymentMath, RepaysWholeOrPartWithBothTreatments) {
  struct Case {
    const char* what;
    EarlyRepayment loan;
    const char* shown;
  };
  const Case cases[] = {
      {"mortgage, whole", Repay(kMortgage, kRepayWhole),
       "2149.293 51583.036 35070.241 | 284904.641 0.000 179342.685 2012-01"},
      // A month typed as 13 is January of the next year, also in the result.
      {"mortgage, whole, repaid in month 13 of 2011",
       Repay(Loan(300000, 20, 6, 2010, 1, 2011, 13), kRepayWhole),
       "2149.293 51583.036 35070.241 | 284904.641 0.000 179342.685 2012-01"},
      {"mortgage, part, shorter term (112 months)",
       Repay(kMortgage, kRepayPart, 100000, kShorterTerm),
       "2149.293 51583.036 35070.241 | 102149.293 2135.026 122975.167 2021-05"},
      {"mortgage, part, lower payment", Repay(kMortgage, kRepayPart, 100000, kLowerPayment),
       "2149.293 51583.036 35070.241 | 102149.293 1389.168 63426.806 2029-12"},
      {"mortgage first paid in March, part, lower payment",
       Repay(Loan(300000, 20, 6, 2010, 3, 2012, 3), kRepayPart, 100000, kLowerPayment),
       "2149.293 51583.036 35070.241 | 102149.293 1389.168 63426.806 2030-02"},
      // Repaying nothing in part changes nothing: the schedule's payment and
      // last month, nothing saved, with either treatment.
      {"mortgage, part of 0, shorter term", Repay(kMortgage, kRepayPart, 0, kShorterTerm),
       "2149.293 51583.036 35070.241 | 2149.293 2149.293 0.000 2029-12"},
      {"mortgage, part of 0, lower payment", Repay(kMortgage, kRepayPart, 0, kLowerPayment),
       "2149.293 51583.036 35070.241 | 2149.293 2149.293 0.000 2029-12"},
      // Repaid in the month of the first payment: nothing paid yet, the
      // whole amount with one month's interest is due.
      {"year at 1 %, whole before any payment",
       Repay(Loan(12000, 1, 12, 2020, 1, 2020, 1), kRepayWhole),
       "1066.185 0.000 0.000 | 12120.000 0.000 674.226 2020-01"},
      // The month after the last payment: nothing left, nothing saved.
      {"year at 1 %, whole after the last payment",
       Repay(Loan(12000, 1, 12, 2020, 1, 2021, 1), kRepayWhole),
       "1066.185 12794.226 794.226 | 0.000 0.000 0.000 2021-01"},
      {"year at 1 %, whole across the year end",
       Repay(Loan(12000, 1, 12, 2020, 11, 2021, 2), kRepayWhole),
       "1066.185 3198.556 331.520 | 9224.293 0.000 371.376 2021-02"},
      {"year at 1 %, part, shorter term (5 months)",
       Repay(kYearAt12, kRepayPart, 3000, kShorterTerm),
       "1066.185 3198.556 331.520 | 4066.185 1062.775 215.606 2020-09"},
      {"year at 1 %, part, lower payment", Repay(kYearAt12, kRepayPart, 3000, kLowerPayment),
       "1066.185 3198.556 331.520 | 4066.185 674.115 136.567 2020-12"},
      // Without interest the payments are spread evenly and nothing is saved.
      {"interest-free, whole", Repay(kYearFree, kRepayWhole),
       "1000.000 6000.000 0.000 | 6000.000 0.000 0.000 2020-07"},
      // 6000 left before July: 3000 paid in July, 3000 over the months after.
      {"interest-free, part, shorter term (3 months)",
       Repay(kYearFree, kRepayPart, 2000, kShorterTerm),
       "1000.000 6000.000 0.000 | 3000.000 1000.000 0.000 2020-10"},
      {"interest-free, part, lower payment", Repay(kYearFree, kRepayPart, 2000, kLowerPayment),
       "1000.000 6000.000 0.000 | 3000.000 600.000 0.000 2020-12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PrepayResult r = SolveEarlyRepayment(c.loan);
    ASSERT_EQ(r.status, PrepayStatus::kSolved);
    EXPECT_TRUE(r.repaid);
    EXPECT_EQ(Shown(r), c.shown);
  }
}

TEST(PrepaymentMath, ChecksTheDatesInOrder) {
  struct Case {
    EarlyRepayment loan;
    PrepayStatus status;
  };
  const int kMaxInt = std::numeric_limits<int>::max();
  const Case cases[] = {
      {Loan(300000, 0, 6, 2010, 1, 2012, 1), PrepayStatus::kBadTime},
      {Loan(300000, -1, 6, 2010, 1, 2012, 1), PrepayStatus::kBadTime},
      {Loan(300000, 20, 6, 1979, 1, 2012, 1), PrepayStatus::kBadTime},
      {Loan(300000, 20, 6, 2010, 1, 1979, 1), PrepayStatus::kBadTime},
      {Loan(300000, 20, 6, 2010, 0, 2012, 1), PrepayStatus::kBadTime},
      {Loan(300000, 20, 6, 2010, 1, 2012, 0), PrepayStatus::kBadTime},
      // Terms of 100 years or more, and any that would overflow in months.
      {Loan(300000, 100, 6, 2010, 1, 2012, 1), PrepayStatus::kBadTime},
      {Loan(300000, kMaxInt, 6, 2010, 1, 2012, 1), PrepayStatus::kBadTime},
      // A last payment year beyond what the year field holds.
      {Loan(300000, 20, 6, kMaxInt, kMaxInt, kMaxInt, kMaxInt), PrepayStatus::kBadTime},
      // The dates come first: a bad time wins over a repayment before the start.
      {Loan(300000, 20, 6, 2012, 0, 2010, 1), PrepayStatus::kBadTime},
      {Loan(300000, 20, 6, 2012, 1, 2010, 1), PrepayStatus::kBadRepayMonth},
      {Loan(300000, 20, 6, 2012, 2, 2012, 1), PrepayStatus::kBadRepayMonth},
      {Loan(300000, 20, 6, 2010, 1, 2030, 2), PrepayStatus::kBadRepayMonth},
      {Loan(300000, 20, 6, 1980, 1, kMaxInt, kMaxInt), PrepayStatus::kBadRepayMonth},
      // Repaying in the first month or just after the last is allowed;
      // months above 12 carry into the year, unexamined.
      {Loan(300000, 20, 6, 2010, 1, 2010, 1), PrepayStatus::kSolved},
      {Loan(300000, 20, 6, 2010, 1, 2030, 1), PrepayStatus::kSolved},
      {Loan(300000, 99, 6, 2010, 1, 2010, 1), PrepayStatus::kSolved},
      {Loan(300000, 20, 6, 2010, 13, 2011, 1), PrepayStatus::kSolved},
  };
  for (const auto& c : cases) {
    const EarlyRepayment& l = c.loan;
    SCOPED_TRACE(Format("term %d, %d-%d to %d-%d", l.termYears, l.firstYear, l.firstMonth,
                        l.repayYear, l.repayMonth));
    EXPECT_EQ(SolveEarlyRepayment(l).status, c.status);
  }
}

TEST(PrepaymentMath, MonthsCarryIntoTheYear) {
  EXPECT_EQ(MonthsBeforeRepayment(kMortgage), 24);
  EXPECT_EQ(MonthsBeforeRepayment(Loan(1, 1, 1, 2010, 13, 2011, 1)), 0);
  struct Case {
    int month;
    int offset;
    int year, monthAfter;
  };
  const Case cases[] = {
      {1, 0, 2010, 1}, {1, 11, 2010, 12}, {1, 12, 2011, 1}, {1, 239, 2029, 12},
      {3, 239, 2030, 2}, {14, 11, 2012, 1},  // "month 14" of 2010 is February 2011
  };
  for (const auto& c : cases) {
    const YearMonth got = MonthAfter(2010, c.month, c.offset);
    EXPECT_EQ(got.year, c.year) << c.month << " + " << c.offset;
    EXPECT_EQ(got.month, c.monthAfter) << c.month << " + " << c.offset;
  }
}

TEST(PrepaymentMath, PartCoveringTheDebtIsRefusedAfterTheScheduledFigures) {
  // The balance before the repayment month is 283487.205, 284904.641 with
  // the month's interest; the month's payment covers 2149.293 of it, so
  // anything from 282755.348 on repays it all.
  for (double extra : {282755.348, 283000.0, 1e12}) {
    for (int handling : {kShorterTerm, kLowerPayment}) {
      SCOPED_TRACE(Format("extra %.3lf handling %d", extra, handling));
      const PrepayResult r = SolveEarlyRepayment(Repay(kMortgage, kRepayPart, extra, handling));
      EXPECT_EQ(r.status, PrepayStatus::kPaysOffAll);
      EXPECT_EQ(Format("%.3lf %.3lf %.3lf", r.payment, r.paid, r.interestPaid),
                "2149.293 51583.036 35070.241");
      EXPECT_FALSE(r.repaid);
    }
  }
  // Below the debt a rest remains, 1455.348 repaid with a month's interest
  // in the month after.
  const PrepayResult r =
      SolveEarlyRepayment(Repay(kMortgage, kRepayPart, 281300, kShorterTerm));
  ASSERT_EQ(r.status, PrepayStatus::kSolved);
  EXPECT_EQ(Format("%.3lf %lld-%02lld", r.newPayment, static_cast<long long>(r.lastPayment.year),
                   static_cast<long long>(r.lastPayment.month)),
            "1462.625 2012-02");
  // Repaying in the last scheduled month: its payment is all that is owed.
  EXPECT_EQ(
      SolveEarlyRepayment(Repay(Loan(12000, 1, 12, 2020, 1, 2020, 12), kRepayPart, 0)).status,
      PrepayStatus::kPaysOffAll);
  // Repaying in the month after the last payment leaves nothing to repay in part.
  EXPECT_EQ(SolveEarlyRepayment(Repay(Loan(12000, 1, 12, 2020, 1, 2021, 1), kRepayPart, 0)).status,
            PrepayStatus::kPaysOffAll);
}

TEST(PrepaymentMath, ShortenedTermIsBounded) {
  // The mortgage's rest after repaying 100000 in 2012-01 lasts 112 months:
  // 2149.293 x (1 - 1.005^-t) / 0.005 first reaches 182755.348 at t = 112.
  EXPECT_EQ(ShortenedTerm(182755.348, 2149.293, 0.005, 215), 112);
  // Exactly what the remaining payments are worth takes all of them.
  EXPECT_EQ(ShortenedTerm(AnnuityAmount(2149.293, 0.005, 215), 2149.293, 0.005, 215), 215);
  // Payments that never catch up (none at all, or a negative "repayment"
  // swelling the rest) stop at the remaining term.
  EXPECT_EQ(ShortenedTerm(100, 0, 0.005, 216), 216);
  EXPECT_EQ(ShortenedTerm(1e12, 2149.293, 0.005, 216), 216);
  EXPECT_EQ(ShortenedTerm(100, 1000, 0, 12), 1);
  EXPECT_EQ(ShortenedTerm(-1, 1000, 0, 12), 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ShortenedTerm(nan, 1000, 0.005, 12), 0);
  EXPECT_LE(ShortenedTerm(100, nan, 0.005, 12), 12);
}

TEST(PrepaymentMath, NoFiniteFiguresAreReportedAsSuch) {
  const EarlyRepayment cases[] = {
      Repay(Loan(1.7e308, 20, 6, 2010, 1, 2012, 1), kRepayWhole),    // the payments overflow
      Repay(Loan(300000, 20, 1e308, 2010, 1, 2012, 1), kRepayWhole),  // the rate overflows
      Repay(Loan(300000, 20, -2400, 2010, 1, 2012, 1), kRepayWhole),  // a rate of -200 % a month
  };
  for (const auto& loan : cases) {
    SCOPED_TRACE(Format("amount %g rate %g extra %g", loan.amount, loan.rate, loan.extra));
    EXPECT_EQ(SolveEarlyRepayment(loan).status, PrepayStatus::kNotFinite);
  }
}

TEST(PrepaymentMath, NegativePartIsRefusedAfterTheScheduledFigures) {
  const EarlyRepayment cases[] = {
      Repay(kMortgage, kRepayPart, -1, kShorterTerm),
      Repay(kMortgage, kRepayPart, -1.7e308, kLowerPayment),
      Repay(Loan(12000, 1, 12, 2020, 1, 2021, 1), kRepayPart, -5000, kLowerPayment),
  };
  for (const auto& loan : cases) {
    SCOPED_TRACE(Format("extra %g", loan.extra));
    const PrepayResult r = SolveEarlyRepayment(loan);
    EXPECT_EQ(r.status, PrepayStatus::kNegativePart);
    EXPECT_FALSE(r.repaid);
  }
  // Nothing repaid early is a repayment of its own (saves nothing).
  EXPECT_EQ(SolveEarlyRepayment(Repay(kMortgage, kRepayPart, 0, kShorterTerm)).status,
            PrepayStatus::kSolved);
}

TEST(PrepaymentMath, ChoicesOutsideTheListsComputeOnlyTheSchedule) {
  for (const EarlyRepayment& loan :
       {Repay(kMortgage, 2), Repay(kMortgage, -1), Repay(kMortgage, kRepayPart, 100000, 2)}) {
    const PrepayResult r = SolveEarlyRepayment(loan);
    EXPECT_EQ(r.status, PrepayStatus::kSolved);
    EXPECT_FALSE(r.repaid);
    EXPECT_EQ(Format("%.3lf", r.payment), "2149.293");
  }
}

}  // namespace
}  // namespace calctool
