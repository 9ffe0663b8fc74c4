/*
 * Answers the module's three host callbacks from one replaceable in-memory market and a settable
 * display resolution. Loading builds a complete market first and then swaps a shared pointer under
 * a mutex, while each stock or ex-rights call takes its own copy of that pointer, so a swap during
 * a call cannot pull data away from it. Resolution and log stream are separate atomics that can
 * change independently of the market. Text stays GBK on its way to the module and becomes UTF-8
 * only for log lines.
 */
#include "sample_market.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "common/gbk.h"
#include "daily_limits.h"
#include "market_data.h"

namespace calctool::demo {
namespace {

constexpr int kBaseDpi = 96;

std::mutex g_mutex;
std::shared_ptr<const MarketData> g_market;  // null: the built-in data
std::atomic<int> g_dpi{kBaseDpi};
std::atomic<std::FILE*> g_log{nullptr};

// The market as it is now; a load while the window asks keeps this copy alive.
std::shared_ptr<const MarketData> CurrentMarket() {
  std::lock_guard lock(g_mutex);
  if (g_market) return g_market;
  // The empty owner makes a non-null pointer that owns nothing, so dropping the last copy never
  // deletes the built-in data.
  return std::shared_ptr<const MarketData>(std::shared_ptr<void>(), &DefaultMarketData());
}

void SetMarket(std::shared_ptr<const MarketData> market) {
  std::lock_guard lock(g_mutex);
  // The old market is freed here unless a running callback still holds it.
  g_market = std::move(market);
}

// The module hands over NUL-terminated text in a buffer of at most 100 bytes.
std::string_view CodeText(const char* code) {
  if (code == nullptr) return {};
  // The length cap stops the scan at the buffer size when no NUL is found; the view still points
  // into the caller's buffer.
  return std::string_view(code, strnlen(code, CALCTOOL_NAME_BUFFER_SIZE));
}

// The result points into market, so the caller must hold its shared pointer for as long as it uses
// the stock.
const MarketStock* Find(const MarketData& market, std::string_view code) {
  const auto found = market.stocks.find(code);
  return found == market.stocks.end() ? nullptr : &found->second;
}

template <typename... Args>
void Log(const char* format, Args... args) {
  // One load serves both the null test and the writes, so a concurrent SetSampleLog(nullptr)
  // cannot slip between them.
  if (std::FILE* log = g_log.load()) {
    std::fprintf(log, format, args...);
    std::fflush(log);
  }
}

std::string Printable(std::string_view gbk) { return GbkToUtf8(gbk); }

}  // namespace

bool LoadSampleData(const std::string& path, std::string* error) {
  auto market = std::make_shared<MarketData>();
  std::string reason;
  std::vector<std::string> warnings;
  const bool ok = ReadMarketData(path, *market, reason, warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (!ok) {
    if (error != nullptr) *error = reason;
    return false;
  }
  // Reached only after a successful read, so a failed load never exposes a half-filled market.
  SetMarket(std::move(market));
  return true;
}

void UseDefaultSampleData() { SetMarket(nullptr); }

bool SetSampleDpi(int dpi) {
  if (dpi < 48 || dpi > 960) return false;
  g_dpi.store(dpi);
  return true;
}

void SetSampleLog(std::FILE* stream) { g_log.store(stream); }

int32_t SampleStockInfo(const char* code, uint16_t /*mode*/, char* name, float* currentPrice,
                        float* previousClose, uint16_t* market, double basePrice, double* limitUp,
                        double* limitDown) {
  const auto data = CurrentMarket();
  const std::string_view codeText = CodeText(code);
  const MarketStock* stock = Find(*data, codeText);
  const std::string printableCode = Printable(codeText);

  // An unknown code gets what a real host answers: no name, zero prices.
  const std::string_view nameGbk = stock ? std::string_view(stock->nameGbk) : std::string_view();
  if (name != nullptr) {
    // At most 99 bytes are copied, leaving the hundredth for the NUL.
    const size_t n = std::min(nameGbk.size(), kMaxNameBytes);
    if (n != 0) std::memcpy(name, nameGbk.data(), n);  // no name: data() may be null
    name[n] = '\0';
  }
  if (currentPrice != nullptr) *currentPrice = stock ? stock->currentPrice : 0.0f;
  if (previousClose != nullptr) *previousClose = stock ? stock->previousClose : 0.0f;
  // Unlike the prices, which become zero, the market code keeps the caller's value for an unknown
  // stock.
  if (market != nullptr && stock != nullptr) *market = stock->market;
  if (name != nullptr || currentPrice != nullptr || previousClose != nullptr) {
    Log("host: stock %s -> \"%s\" current %.3f previous close %.3f\n", printableCode.c_str(),
        Printable(nameGbk).c_str(), stock ? stock->currentPrice : 0.0,
        stock ? stock->previousClose : 0.0);
  }

  if (limitUp != nullptr || limitDown != nullptr) {
    // Limits follow the caller's basePrice, not the stored previous close, and are computed even
    // for an unknown code, with an empty name.
    const DailyLimits limits = ComputeDailyLimits(codeText, nameGbk, basePrice);
    if (limitUp != nullptr) *limitUp = limits.up;
    if (limitDown != nullptr) *limitDown = limits.down;
    Log("host: limits %s base %.3f -> up %.3f down %.3f\n", printableCode.c_str(), basePrice,
        limits.up, limits.down);
  }
  return stock != nullptr ? 1 : 0;
}

int32_t SampleExRights(char* code, int32_t /*minusOne*/, int32_t /*kind*/,
                       CALCTOOL_ExRightsRecord* records, uint16_t capacity, uint8_t* /*block1*/,
                       uint8_t* /*block2*/, uint8_t /*zero8*/, int32_t /*zero32*/) {
  const auto data = CurrentMarket();
  const std::string_view codeText = CodeText(code);
  const MarketStock* stock = Find(*data, codeText);
  if (stock == nullptr || records == nullptr) {
    Log("host: ex-rights %s -> none\n", Printable(codeText).c_str());
    return 0;
  }
  // With 3 events and a capacity of 2, the first two are returned, which are the oldest because
  // dates ascend.
  const size_t count = std::min<size_t>(stock->events.size(), capacity);
  for (size_t i = 0; i < count; ++i) {
    CALCTOOL_ExRightsRecord record{};
    record.date = stock->events[i].date;
    record.dividend = stock->events[i].dividend;
    record.shares = stock->events[i].shares;
    records[i] = record;
  }
  Log("host: ex-rights %s -> %zu records\n", Printable(codeText).c_str(), count);
  return static_cast<int32_t>(count);
}

int32_t SampleHostService(const char* /*text*/, int32_t /*minusOne*/, uintptr_t /*window*/,
                          int32_t value, uint16_t service, uint16_t operation,
                          int32_t /*zero*/) {
  if (service != CALCTOOL_SERVICE_DISPLAY) return 0;
  const int dpi = g_dpi.load();
  int32_t answer = 0;
  switch (operation) {
    case CALCTOOL_OP_SCALING_LEVEL:
      // Any resolution other than 96 gives 11, including smaller ones such as 48.
      answer = dpi == kBaseDpi ? 10 : 11;  // level 0: no scaling; level 1: scale
      break;
    case CALCTOOL_OP_RESOLUTION:
      answer = dpi;
      break;
    case CALCTOOL_OP_SCALE_VALUE: {
      // Rounded to the nearest pixel, halves away from zero; dpi <= 960 keeps
      // the product of any 32-bit value within 64 bits and the result near.
      const int64_t scaled = static_cast<int64_t>(value) * dpi;
      // At 144 dpi, 15 gives 2160, plus 48 is 2208, and division by 96 yields 23; -15 mirrors this
      // to -23, since division truncates toward zero.
      const int64_t half = scaled >= 0 ? kBaseDpi / 2 : -kBaseDpi / 2;
      // Clamping comes before the narrowing cast: INT32_MAX at 960 dpi would be ten times too
      // large and is answered as INT32_MAX.
      answer = static_cast<int32_t>(std::clamp<int64_t>((scaled + half) / kBaseDpi, INT32_MIN,
                                                        INT32_MAX));
      break;
    }
    default:
      break;
  }
  Log("host: display operation %u value %d -> %d\n", static_cast<unsigned>(operation),
      static_cast<int>(value), static_cast<int>(answer));
  return answer;
}

}  // namespace calctool::demo
