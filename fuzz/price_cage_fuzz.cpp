// The cage bounds take any typed price (the form reads up to about 1e308)
// and any code: a bound is finite or absent, never a conversion out of
// range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "pages/stock/price_limit_math.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  double ask = 0.0, bid = 0.0;
  if (size < sizeof ask + sizeof bid) return 0;
  std::memcpy(&ask, data, sizeof ask);
  std::memcpy(&bid, data + sizeof ask, sizeof bid);
  const size_t used = sizeof ask + sizeof bid;
  calctool::StockCodeKind kind;
  kind.SetCode(std::string_view(reinterpret_cast<const char*>(data + used), size - used));

  for (const auto bound : {calctool::BuyUpperBound(ask, kind), calctool::SellLowerBound(bid, kind)}) {
    if (!bound) continue;
    if (!std::isfinite(*bound)) std::abort();
    const std::string text = calctool::FormatCagePrice(*bound, kind);
    if (text.empty() || text == "-0.00" || text == "-0.000") std::abort();
  }
  if (std::isfinite(ask)) calctool::FormatLimitPrice(ask, kind.code);
  return 0;
}
