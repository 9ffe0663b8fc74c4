// The sample host's callbacks, called as the module calls them.
#include <gtest/gtest.h>

#include <cstring>

#include "host/callbacks.h"
#include "host/ex_rights.h"
#include "host/scaling.h"
#include "host/stock_info.h"
#include "sample_market.h"

namespace calctool::demo {
namespace {

// The callbacks, the sample data and the resolution are shared by the whole process, so each test
// sets up the first two and puts all three back. A resolution of 144 left behind would break the
// unscaled check in another test.
class SampleMarket : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDefaultSampleData();
    host::SetStockInfoCallBack(SampleStockInfo);
    host::SetExRightsCallBack(SampleExRights);
    host::SetHostServiceCallBack(SampleHostService);
  }
  void TearDown() override {
    host::ClearCallBacks();
    UseDefaultSampleData();
    SetSampleDpi(96);
  }
};

TEST_F(SampleMarket, LookupThroughTheModulesCall) {
  const auto bank = host::LookupStock("600100");
  ASSERT_TRUE(bank.has_value());
  EXPECT_EQ(bank->name, "示例银行");
  EXPECT_FLOAT_EQ(host::DisplayPrice(*bank), 10.52f);

  // A current price of 0 marks a stock that is not trading, and the displayed price then falls
  // back to the previous close.
  const auto suspended = host::LookupStock("601200");
  EXPECT_EQ(suspended->currentPrice, 0.0f);
  EXPECT_FLOAT_EQ(host::DisplayPrice(*suspended), 23.45f);

  EXPECT_EQ(host::LookupStock("600100", host::MarketQuery::Update)->market, 1);
  EXPECT_EQ(host::LookupStock("000100", host::MarketQuery::Update)->market, 0);
}

TEST_F(SampleMarket, AnUnknownCodeGetsNoNameAndZeroPrices) {
  char name[100];
  // The name and the prices start with junk, so a callback that returned 0 without writing
  // anything would fail the checks below.
  std::memset(name, 'x', sizeof name);
  float current = 5.0f, previous = 5.0f;
  uint16_t market = 7;
  EXPECT_EQ(SampleStockInfo("999999", 65535, name, &current, &previous, &market, 0.0, nullptr,
                            nullptr),
            0);
  EXPECT_EQ(name[0], '\0');
  EXPECT_EQ(current, 0.0f);
  EXPECT_EQ(previous, 0.0f);
  EXPECT_EQ(market, 7);  // the host does not know it, so leaves it
  EXPECT_TRUE(host::ImportExRights("999999").empty());
}

TEST_F(SampleMarket, LimitsForTheBasePriceTheModuleSends) {
  double up = 0.0, down = 0.0;
  ASSERT_EQ(host::RequestPriceLimits("600300", 3.05, up, down), host::LimitAnswer::Answered);  // an *ST name
  // 5 % around 3.05 gives 3.2025 and 2.8975, rounded to 3.20 and 2.90.
  EXPECT_DOUBLE_EQ(up, 3.20);
  EXPECT_DOUBLE_EQ(down, 2.90);
  ASSERT_EQ(host::RequestPriceLimits("6003", 3.05, up, down), host::LimitAnswer::Answered);  // not a known code
  // An unknown code gets 10 %: 3.355 and 2.745, where the halves go up to 3.36 and 2.75.
  EXPECT_DOUBLE_EQ(up, 3.36);
  EXPECT_DOUBLE_EQ(down, 2.75);
}

TEST_F(SampleMarket, ExRightsRecordsInDateOrderAndWithinCapacity) {
  const auto events = host::ImportExRights("000100");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].date, 20230615);
  EXPECT_FLOAT_EQ(events[2].dividend, 5.0f);
  EXPECT_FLOAT_EQ(events[2].shares, 10.0f);

  CALCTOOL_ExRightsRecord records[2];
  char code[100] = "000100";
  uint8_t block1[7] = {}, block2[7] = {};
  // The stock has three records but the array holds two. The return value is the number written,
  // and a third would land past the end.
  EXPECT_EQ(SampleExRights(code, -1, 164, records, 2, block1, block2, 0, 0), 2);
}

TEST_F(SampleMarket, DisplayServiceScalesOnlyWhenToldAResolution) {
  EXPECT_EQ(host::DisplayScaler().Scale(100, 1), 100);
  ASSERT_TRUE(SetSampleDpi(144));
  // A new scaler is built for each call because a scaler asks for the level only once and would
  // keep the answer from before the change.
  EXPECT_EQ(host::DisplayScaler().Scale(100, 1), 150);
  EXPECT_EQ(host::DisplayScaler().Scale(-3, 1), -5);  // -4.5 rounds away from zero
  // One value is too low and one too high; both are refused through the return value.
  EXPECT_FALSE(SetSampleDpi(10));
  EXPECT_FALSE(SetSampleDpi(5000));
}

TEST_F(SampleMarket, AFailedLoadKeepsTheMarket) {
  std::string error;
  // The load fails before it replaces anything, so the lookup below still finds the default stock.
  EXPECT_FALSE(LoadSampleData("/nonexistent/market.txt", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(host::LookupStock("600100")->name, "示例银行");
}

}  // namespace
}  // namespace calctool::demo
