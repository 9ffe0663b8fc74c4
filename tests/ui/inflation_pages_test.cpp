#include <string>
#include <vector>

#include "window_fixture.h"

namespace calctool::testing {
namespace {

using Messages = std::vector<std::string>;
constexpr const char* kInvalid = "提示信息 | 请正确输入数据";

class InflationPageTest : public WindowTest {
 protected:
  void Open(const char* item, const char* page) {
    Script(std::string("tree 通货膨胀\ntree ") + item + "\nexpect page " + page);
  }
  bool Enabled(int id) { return driver_->TopPage()->IsEnabled(id); }
};

// --- investment

class InflationInvestmentTest : public InflationPageTest {
 protected:
  void SetUp() override {
    InflationPageTest::SetUp();
    Open("投资", "1433");
  }
  std::string Results() { return Q("1424") + " " + Q("1423") + " " + Q("1420"); }
};

TEST_F(InflationInvestmentTest, OpensWithZerosAndGreyResults) {
  Script("expect title 投资\nexpect 1421 0\nexpect 1422 0\nexpect 1418 0\nexpect 1419 0");
  EXPECT_EQ(Results(), "0 0 0");
  for (int id : {1424, 1423, 1420}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(InflationInvestmentTest, CompoundsWholeYearsOnly) {
  struct Case {
    const char* years;
    const char* results;
  };
  const Case cases[] = {
      {"10", "16288.95 12120.51 21.21"},
      {"2.5", "11025.00 10392.12 3.92"},
      {"0.5", "10000.00 10000.00 0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.years);
    Script(std::string("set 1421 10000\nset 1422 ") + c.years + "\nset 1418 5\nset 1419 3\nclick 1413");
    EXPECT_EQ(Results(), c.results);
    // The shown results read back on the next computation.
    Script("click 1413\nexpect 1422 " + std::string(c.years));
    EXPECT_EQ(Results(), c.results);
  }
  EXPECT_TRUE(driver_->Messages().empty());
}

// Enter in the inflation rate (just before "计算结果") and on the button computes.
TEST_F(InflationInvestmentTest, EnterOnOrJustBeforeTheButtonComputes) {
  Script("set 1421 10000\nset 1422 10\nset 1418 5\nset 1419 3\nfocus 1419\nkey Enter\n"
         "expect focus 1419\nexpect 1424 16288.95\n"
         "set 1418 0\nfocus 1413\nkey Enter\nexpect focus 1413\nexpect 1424 10000.00\n"
         "focus 1416\nkey Enter\nexpect 1424 10000.00");
  EXPECT_TRUE(driver_->Messages().empty());
}

TEST_F(InflationInvestmentTest, RefusesAndWritesNothing) {
  const char* cases[] = {
      "set 1421 0",
      "set 1421 -10000",
      "set 1422 0",
      "set 1419 -100",  // prices fall to nothing: no real value
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    driver_->ClearMessages();
    Script(std::string("set 1421 10000\nset 1422 10\nset 1418 5\nset 1419 3\nclick 1413\n") + c +
           "\nclick 1413");
    EXPECT_EQ(driver_->Messages(), Messages{kInvalid});
    EXPECT_EQ(Results(), "16288.95 12120.51 21.21");
  }
}

TEST_F(InflationInvestmentTest, ClearZeroesEverything) {
  Script("set 1421 10000\nset 1422 10\nset 1418 5\nset 1419 3\nclick 1413\nclick 1416\n"
         "expect 1421 0\nexpect 1422 0\nexpect 1418 0\nexpect 1419 0");
  EXPECT_EQ(Results(), "0 0 0");
}

// --- consumption

class InflationConsumptionTest : public InflationPageTest {
 protected:
  void SetUp() override {
    InflationPageTest::SetUp();
    Open("消费", "1103");
  }
  std::string Labels() { return Q("1430") + " " + Q("1431") + Q("1432"); }
};

TEST_F(InflationConsumptionTest, OpensOnCash) {
  Script("expect title 消费\nexpect 1426 0\nexpect 1427 0 将来某时刻的现金实际购买力价值\n"
         "expect 1428 0\nexpect 1419 0\nexpect 1429 0");
  EXPECT_EQ(Labels(), "目前持有的现金金额： 1年后您的现金实际购买力价值：");
  EXPECT_FALSE(Enabled(1429));
}

TEST_F(InflationConsumptionTest, CashAndPriceAfterTheYears) {
  struct Case {
    int option;
    const char* amount;
    const char* years;
    const char* labels;
    const char* result;
  };
  const Case cases[] = {
      {0, "10000", "10", "目前持有的现金金额: 10年后您的现金实际购买力价值:", "7440.94"},
      {1, "10000", "10", "目前此商品价格: 10年后该种商品的价格：", "13439.16"},
      {1, "0", "10", "目前此商品价格: 10年后该种商品的价格：", "0.00"},
      {0, "10000", "0", "目前持有的现金金额: 0年后您的现金实际购买力价值:", "10000.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + c.amount + " " + c.years);
    Script("select 1427 " + std::to_string(c.option) + "\nset 1428 " + c.amount + "\nset 1426 " +
           c.years + "\nset 1419 3\nfocus 1419\nkey Enter\nexpect focus 1419\nexpect 1429 " +
           c.result + "\nclick 1413\nexpect 1429 " + c.result);
    EXPECT_EQ(Labels(), c.labels);
  }
  EXPECT_TRUE(driver_->Messages().empty());
}

TEST_F(InflationConsumptionTest, RefusesAndWritesNothing) {
  const char* cases[] = {
      "set 1428 -1",
      "set 1426 -1",
      "set 1419 -100",  // cash of prices that fell to nothing
      "select 1427 1\nset 1426 2000000000",  // the price overflows
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    driver_->ClearMessages();
    Script(std::string("select 1427 0\nset 1428 10000\nset 1426 10\nset 1419 3\nclick 1413\n") + c +
           "\nclick 1413\nexpect 1429 7440.94");
    EXPECT_EQ(driver_->Messages(), Messages{kInvalid});
  }
}

TEST_F(InflationConsumptionTest, ClearGoesBackToCashButKeepsTheLabels) {
  Script("select 1427 1\nset 1428 10000\nset 1426 10\nset 1419 3\nclick 1413\nclick 1062\n"
         "expect 1427 0 将来某时刻的现金实际购买力价值\n"
         "expect 1426 0\nexpect 1428 0\nexpect 1419 0\nexpect 1429 0");
  EXPECT_EQ(Labels(), "目前此商品价格: 1年后该种商品的价格：");
  // Computing now counts as cash, whatever the labels say.
  Script("set 1428 10000\nset 1426 10\nset 1419 3\nclick 1413\nexpect 1429 7440.94");
}

}  // namespace
}  // namespace calctool::testing
