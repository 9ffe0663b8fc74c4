// What a lookup gives when the host writes nothing back: the agreed
// repurchase page relies on the prices starting at 0 for every call, so a
// code the host does not know never shows the last stock's price.
#include <gtest/gtest.h>

#include "host/callbacks.h"
#include "host/stock_info.h"

namespace calctool::host {
namespace {

float g_seenCurrent = -1.0f, g_seenPrevious = -1.0f;
uint16_t g_seenMarket = 0;
bool g_writePrices = true;

int32_t QuietHost(const char*, uint16_t, char*, float* current, float* previous,
                  uint16_t* market, double, double*, double*) {
  g_seenCurrent = *current;
  g_seenPrevious = *previous;
  g_seenMarket = market ? *market : 0;
  if (g_writePrices) *current = *previous = 12.5f;
  return 1;
}

TEST(LookupPresets, PricesStartAtZeroAndTheMarketAtItsLastValue) {
  SetStockInfoCallBack(QuietHost);
  g_writePrices = true;
  const auto first = LookupStock("600100", MarketQuery::Update);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->previousClose, 12.5f);

  g_writePrices = false;
  const auto second = LookupStock("600101", MarketQuery::Update);
  ClearCallBacks();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(g_seenCurrent, 0.0f);
  EXPECT_EQ(g_seenPrevious, 0.0f);
  EXPECT_EQ(g_seenMarket, MarketIndicator());  // handed over as it stands
  EXPECT_EQ(second->previousClose, 0.0f);
  EXPECT_EQ(second->currentPrice, 0.0f);
}

}  // namespace
}  // namespace calctool::host
