#include "host/stock_info.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

#include "common/format.h"
#include "common/gbk.h"
#include "host/callbacks.h"
#include "host/host_call_scope.h"

namespace calctool::host {
namespace {

std::atomic<uint16_t> g_marketIndicator{kMarketUnknown};

// The host is promised 100 bytes; the rest is slack so that a host writing
// a little too much does not hit our stack. Only the first 99 are read.
constexpr size_t kNameRead = CALCTOOL_NAME_BUFFER_SIZE - 1;
using NameBuffer = std::array<char, 256>;

size_t CountCharacters(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Drops a GBK lead byte whose second byte was cut off by the length limit.
std::string_view WithoutCutCharacter(std::string_view gbk) {
  size_t i = 0;
  while (i < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    const size_t width = (lead >= 0x81 && lead <= 0xFE) ? 2 : 1;
    if (i + width > gbk.size()) return gbk.substr(0, i);
    i += width;
  }
  return gbk;
}

std::string NameFromBuffer(const NameBuffer& buffer) {
  const std::string_view raw(buffer.data(), strnlen(buffer.data(), kNameRead));
  return GbkToUtf8(WithoutCutCharacter(raw));
}

}  // namespace

bool IsLookupCode(std::string_view codeUtf8) { return CountCharacters(codeUtf8) == 6; }

std::optional<StockQuote> LookupStock(std::string_view codeUtf8, MarketQuery market) {
  if (!IsLookupCode(codeUtf8)) return std::nullopt;
  const StockInfoCallBack callback = GetStockInfoCallBack();
  if (callback == nullptr) return std::nullopt;

  const std::string code = Utf8ToGbk(codeUtf8);
  NameBuffer name{};
  StockQuote quote;
  uint16_t marketCode = g_marketIndicator.load();
  uint16_t* marketOut = market == MarketQuery::Update ? &marketCode : nullptr;
  {
    HostCallScope inHost;
    callback(code.c_str(), CALCTOOL_STOCK_MODE, name.data(), &quote.currentPrice,
             &quote.previousClose, marketOut, 0.0, nullptr, nullptr);
  }
  quote.name = NameFromBuffer(name);
  if (marketOut != nullptr) {
    g_marketIndicator.store(marketCode);
    quote.market = marketCode;
  }
  return quote;
}

float DisplayPrice(const StockQuote& quote) {
  // Compared in double, as C compares a float with the literal 0.0001. A
  // host's infinite or NaN answer is no price: the page would show "inf".
  const double current = quote.currentPrice;
  if (std::isfinite(current) && current >= 0.0001) return quote.currentPrice;
  return std::isfinite(quote.previousClose) ? quote.previousClose : 0.0f;
}

std::string DisplayPriceText(const StockQuote& quote) {
  return Format("%.2f", static_cast<double>(DisplayPrice(quote)));
}

uint16_t MarketIndicator() noexcept { return g_marketIndicator.load(); }

bool RequestPriceLimits(std::string_view codeUtf8, double basePrice, double& limitUp,
                        double& limitDown) {
  const StockInfoCallBack callback = GetStockInfoCallBack();
  if (callback == nullptr) return false;
  const std::string code = Utf8ToGbk(codeUtf8);
  HostCallScope inHost;
  callback(code.c_str(), CALCTOOL_STOCK_MODE, nullptr, nullptr, nullptr, nullptr, basePrice,
           &limitUp, &limitDown);
  return true;
}

}  // namespace calctool::host
