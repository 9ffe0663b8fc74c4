// The sample host's market: stocks with GBK names, prices, market code and
// ex-rights events, read from text in the format of docs/sample-data.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace calctool::demo {

struct MarketEvent {
  int32_t date = 0;  // YYYYMMDD
  float dividend = 0.0f;
  float shares = 0.0f;
};

struct MarketStock {
  std::string code;
  std::string nameGbk;  // at most kMaxNameBytes bytes
  float currentPrice = 0.0f;
  float previousClose = 0.0f;
  uint16_t market = 0;
  std::vector<MarketEvent> events;  // ascending dates
};

struct MarketData {
  std::map<std::string, MarketStock, std::less<>> stocks;
};

// Bounds on what the reader accepts.
inline constexpr size_t kMaxNameBytes = 99;  // a name fits the host's 100-byte buffer
inline constexpr size_t kMaxStocks = 10000;
inline constexpr size_t kMaxEventsPerStock = 1000;  // the module's record buffer
inline constexpr size_t kMaxLineBytes = 1024;
inline constexpr size_t kMaxFileBytes = 8u << 20;
inline constexpr size_t kMaxFilesInFolder = 100;

// Collects the stocks and events of one or more texts. A bad line is
// skipped with a warning "SOURCE:LINE: reason"; events join their stock when
// Finish is called, so they may come before it or in another file.
class MarketDataBuilder {
 public:
  // UTF-8 text (a leading byte-order mark is skipped); a text that is not
  // valid UTF-8 is read as GBK.
  void AddText(std::string_view text, std::string_view source);
  MarketData Finish();
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  struct PendingEvent {
    std::string code;
    MarketEvent event;
    std::string where;
  };
  void AddLine(std::string_view line, bool utf8, const std::string& where);
  void AddStock(const std::vector<std::string_view>& fields, std::string_view name, bool utf8,
                const std::string& where);
  void AddEvent(const std::vector<std::string_view>& fields, const std::string& where);
  void Warn(const std::string& where, std::string_view message);

  MarketData data_;
  std::vector<PendingEvent> events_;
  std::vector<std::string> warnings_;
};

// Reads a data file, or every "*.txt" file of a folder in name order.
// False, with the reason in error, when nothing could be read or no stock
// was found; warnings receive the skipped lines.
bool ReadMarketData(const std::string& path, MarketData& data, std::string& error,
                    std::vector<std::string>& warnings);

// The data built into the sample host (demo/data/sample-market.txt).
std::string_view DefaultMarketText();
const MarketData& DefaultMarketData();

}  // namespace calctool::demo
