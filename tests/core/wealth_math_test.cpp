#include "pages/household/wealth_math.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/format.h"
#include "common/format.h"

namespace calctool {
namespace {

std::string Shown(std::optional<double> v) { return v ? Format("%.3lf", *v) : "refused"; }

TEST(WealthMath, PlanInvestmentDiscountsOverTheTermLessOneMonth) {
  struct Case {
    double term, needed, held, rate;
    const char* shown;
  };
  const Case cases[] = {
      {12, 100000, 20000, 0, "80000.000"},
      {12, 100000, 20000, 12, "71705.897"},  // 80000 / 1.01^11
      {1, 5000, 1000, 5, "4000.000"},        // one month: nothing to discount
      {3, 2000, 3000, 12, "-980.296"},       // more held than needed: -1000 / 1.01^2
      {0, 100000, 0, 5, "refused"},
      {12, 0, 0, 5, "refused"},
      {-1, 100, 0, 5, "refused"},
      {12, 100000, 0, -1200, "refused"},     // the growth is 0: no finite sum
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("term %g needed %g held %g rate %g", c.term, c.needed, c.held, c.rate));
    EXPECT_EQ(Shown(PlanInvestment(c.term, c.needed, c.held, c.rate)), c.shown);
  }
}

TEST(WealthMath, InvestmentReturnSolvesForEachItem) {
  struct Case {
    ReturnItem item;
    double p, b, c;
    const char* shown;
  };
  const Case cases[] = {
      {ReturnItem::FinalValue, 10000, 10, 5, "16288.946"},
      {ReturnItem::Years, 10000, 16288.946, 5, "10.000"},
      {ReturnItem::Rate, 10000, 10, 16288.946, "5.000"},
      {ReturnItem::FinalValue, 1000, 2, 10, "1210.000"},
      {ReturnItem::Years, 1000, 1210, 10, "2.000"},
      {ReturnItem::Rate, 1000, 2, 1210, "10.000"},
      {ReturnItem::Years, 1000, 500, 10, "-7.273"},  // a target below the outlay
      {ReturnItem::FinalValue, 1e300, 1e10, 100, "refused"},  // overflows
      {ReturnItem::FinalValue, 0, 10, 5, "refused"},
      {ReturnItem::Years, 1000, 0, 5, "refused"},
      {ReturnItem::Rate, 1000, 2, -1, "refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("item %d: %g %g %g", static_cast<int>(c.item), c.p, c.b, c.c));
    EXPECT_EQ(Shown(InvestmentResult(c.item, c.p, c.b, c.c)), c.shown);
  }
}

TEST(WealthMath, NetWorthTotalsAndShares) {
  const NetWorth w = ComputeNetWorth(100000, 20000, 50000, 30000);
  EXPECT_EQ(w.totalAssets, 150000);
  EXPECT_EQ(w.totalDebts, 50000);
  EXPECT_EQ(w.netWorth, 100000);
  EXPECT_EQ(w.liquidNet, 80000);
  EXPECT_EQ(w.investmentNet, 20000);
  const char* shares[] = {"66.667", "33.333", "40.000", "60.000", "80.000", "20.000"};
  for (size_t i = 0; i < w.shares.size(); ++i) EXPECT_EQ(Format("%.3lf", w.shares[i]), shares[i]) << i;
  EXPECT_TRUE(NetWorthShowable(w));

  // Only a long-term debt: the investment net is negative, the liquid net
  // more than the whole.
  const NetWorth one = ComputeNetWorth(10, 0, 0, 5);
  EXPECT_EQ(one.shares, (std::array<double, 6>{100, 0, 0, 100, 200, -100}));
  EXPECT_TRUE(NetWorthShowable(one));
}

TEST(WealthMath, NetWorthRefusals) {
  struct Case {
    double l, s, i, d;
    bool valid, showable;
  };
  const Case cases[] = {
      {100000, 0, 50000, 0, false, false},   // no debts at all
      {0, 20000, -5, 30000, false, false},   // no positive asset
      {10, 20, 0, 0.5, true, false},         // debts above the assets
      {10, 10, 0, 0, true, false},           // a net worth of 0
      {10, 5, 0, -5, true, false},           // debts total 0: no shares of them
      {5, 5, -5, -10, true, false},          // assets total 0 with a positive net worth
      // Totals whose fifteen-digit text rounds past the largest double.
      {1e308, 1, 0.797693134862315e308, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%g %g %g %g", c.l, c.s, c.i, c.d));
    EXPECT_EQ(NetWorthInputsValid(c.l, c.s, c.i, c.d), c.valid);
    EXPECT_EQ(NetWorthShowable(ComputeNetWorth(c.l, c.s, c.i, c.d)), c.showable);
  }
}

TEST(ResultText, ZeroNeverShowsAMinusSign) {
  EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.0004, 3), "0.000");
  EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
  EXPECT_EQ(FormatFixed(-1.5, 2), "-1.50");
  EXPECT_EQ(FormatFixed(-0.02, 2), "-0.02");
  EXPECT_EQ(FormatFixed(71705.8974, 3), "71705.897");
}

}  // namespace
}  // namespace calctool
