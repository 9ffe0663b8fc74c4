#include "pages/household/house_affordability_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/format.h"

namespace calctool {
namespace {

HouseBudget Sample() {
  HouseBudget b;
  b.funds = 30;
  b.income = 10000;
  b.monthly = 4000;
  b.years = 20;
  b.area = 90;
  b.deedRate = 1.5;
  b.maintenanceRate = 2;
  return b;
}

// Each row changes the sample budget and gives the figures as the page
// writes them: total, unit price, deed tax, fund, down payment, insurance,
// lawyer's fee.
TEST(HouseAffordabilityMath, FiguresOfAnAffordableHome) {
  struct Row {
    const char* name;
    int years;
    double area;
    const char* figures;
  };
  const Row rows[] = {
      {"90 m2 over 20 years", 20, 90,
       "1260000.000 14000.000 18900.000 25200.000 252000.000 10283.427 3780.000"},
      // From 120 m2 on: 2 % of the first 120 m2 and 4 % of the rest.
      {"150 m2", 20, 150,
       "1260000.000 8400.000 30240.000 25200.000 252000.000 10283.427 3780.000"},
      {"120 m2", 20, 120,
       "1260000.000 10500.000 25200.000 25200.000 252000.000 10283.427 3780.000"},
      {"119 m2 uses the rate", 20, 119,
       "1260000.000 10588.235 18900.000 25200.000 252000.000 10283.427 3780.000"},
      // No loan: the savings alone, and no insurance.
      {"0 years", 0, 90, "300000.000 3333.333 4500.000 6000.000 60000.000 0.000 900.000"},
      {"1 year", 1, 90, "348000.000 3866.667 5220.000 6960.000 69600.000 0.000 1044.000"},
      {"30 years", 30, 90,
       "1740000.000 19333.333 26100.000 34800.000 348000.000 19255.101 5220.000"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HouseBudget b = Sample();
    b.years = r.years;
    b.area = r.area;
    HouseFigures f;
    ASSERT_EQ(AssessHouse(b, f), HouseVerdict::kAffordable);
    EXPECT_EQ(Format("%.3lf %.3lf %.3lf %.3lf %.3lf %.3lf %.3lf", f.total, f.unitPrice,
                     f.deedTax, f.maintenanceFund, f.downPayment, f.insurance, f.lawyerFee),
              r.figures);
  }
}

TEST(HouseAffordabilityMath, RefusesUnusableBudgetsInOrder) {
  struct Row {
    const char* name;
    void (*change)(HouseBudget&);
    HouseVerdict verdict;
  };
  const Row rows[] = {
      {"no funds", [](HouseBudget& b) { b.funds = 0; }, HouseVerdict::kBadInput},
      {"negative funds", [](HouseBudget& b) { b.funds = -1; }, HouseVerdict::kBadInput},
      // The income enters no formula but must be there.
      {"no income", [](HouseBudget& b) { b.income = 0; }, HouseVerdict::kBadInput},
      {"no monthly amount", [](HouseBudget& b) { b.monthly = 0; }, HouseVerdict::kBadInput},
      {"no area", [](HouseBudget& b) { b.area = 0; }, HouseVerdict::kBadInput},
      {"31 years", [](HouseBudget& b) { b.years = 31; }, HouseVerdict::kTermTooLong},
      {"longest int", [](HouseBudget& b) { b.years = INT_MAX; }, HouseVerdict::kTermTooLong},
      {"bad amount before long term",
       [](HouseBudget& b) { b.years = 31; b.area = -5; }, HouseVerdict::kBadInput},
      {"negative years", [](HouseBudget& b) { b.years = -1; }, HouseVerdict::kBadInput},
      {"lowest int", [](HouseBudget& b) { b.years = INT_MIN; }, HouseVerdict::kBadInput},
      {"funds overflow", [](HouseBudget& b) { b.funds = 1e305; }, HouseVerdict::kBadInput},
      {"tiny area", [](HouseBudget& b) { b.area = 1e-320; }, HouseVerdict::kBadInput},
      {"huge rate", [](HouseBudget& b) { b.deedRate = 1e308; }, HouseVerdict::kBadInput},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HouseBudget b = Sample();
    r.change(b);
    HouseFigures f;
    f.total = -1;  // untouched on refusal
    EXPECT_EQ(AssessHouse(b, f), r.verdict);
    EXPECT_EQ(f.total, -1);
  }
}

TEST(HouseAffordabilityMath, InsuranceFactorStaysInsideTheTable) {
  const std::pair<int, double> rows[] = {
      {0, 0},         {1, 0},        {2, 1.978},   {10, 9.0657}, {11, 9.8662},
      {25, 19.389},   {30, 22.1323}, {31, 0},      {-1, 0},      {INT_MIN, 0},
  };
  for (const auto& [years, factor] : rows) EXPECT_EQ(MortgageInsuranceFactor(years), factor) << years;
}

}  // namespace
}  // namespace calctool
