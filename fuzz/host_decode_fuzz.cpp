// What a host may answer, byte for byte: a name buffer of any content,
// prices and limits of any bit pattern, ex-rights records of any bytes and a
// record count of any value. The typed host calls must hand the pages only
// what a page can show: a clean UTF-8 name, plausible prices and limits,
// events with real dates and amounts, and never more records than the buffer
// holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calctool/calctool.h"
#include "fuzz_input.h"
#include "host/callbacks.h"
#include "host/ex_rights.h"
#include "host/stock_info.h"
#include "pages/stock/exrights_math.h"

namespace {

using namespace calctool;
using namespace calctool::host;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The host's answer for this input.
struct Answer {
  uint8_t name[CALCTOOL_NAME_BUFFER_SIZE] = {};
  float current = 0, previous = 0;
  uint16_t market = 0;
  double up = 0, down = 0;
  int32_t count = 0;
  const uint8_t* records = nullptr;  // raw record bytes, recordBytes long
  size_t recordBytes = 0;
};
Answer g_answer;

int32_t StockInfo(const char*, uint16_t, char* name, float* current, float* previous,
                  uint16_t* market, double, double* up, double* down) {
  if (name) std::memcpy(name, g_answer.name, sizeof g_answer.name);
  if (current) *current = g_answer.current;
  if (previous) *previous = g_answer.previous;
  if (market) *market = g_answer.market;
  if (up) *up = g_answer.up;
  if (down) *down = g_answer.down;
  return 1;
}

int32_t ExRights(char*, int32_t, int32_t, CALCTOOL_ExRightsRecord* records, uint16_t capacity,
                 uint8_t*, uint8_t*, uint8_t, int32_t) {
  const size_t room = static_cast<size_t>(capacity) * sizeof(CALCTOOL_ExRightsRecord);
  std::memcpy(records, g_answer.records, std::min(room, g_answer.recordBytes));
  return g_answer.count;
}

bool HasControlCharacter(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080..U+009F: C2 80..C2 9F.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_answer = Answer{};
  for (uint8_t& b : g_answer.name) b = Take<uint8_t>(data, size);
  g_answer.current = Take<float>(data, size);
  g_answer.previous = Take<float>(data, size);
  g_answer.market = Take<uint16_t>(data, size);
  g_answer.up = Take<double>(data, size);
  g_answer.down = Take<double>(data, size);
  g_answer.count = Take<int32_t>(data, size);
  g_answer.records = data;
  g_answer.recordBytes = size;
  SetStockInfoCallBack(StockInfo);
  SetExRightsCallBack(ExRights);

  const auto quote = LookupStock("600000", MarketQuery::Update);
  Check(quote.has_value());
  Check(!HasControlCharacter(quote->name));
  Check(quote->name.size() <= 3 * (CALCTOOL_NAME_BUFFER_SIZE - 1));
  Check(IsPlausiblePrice(quote->currentPrice) && IsPlausiblePrice(quote->previousClose));
  Check(quote->market == g_answer.market && MarketIndicator() == g_answer.market);
  // "10000000.00" at the most: the price fits its field.
  Check(DisplayPriceText(*quote).size() <= 11);

  double up = 1.0, down = 2.0;
  const LimitAnswer limits = RequestPriceLimits("600000", 10.0, up, down);
  Check(limits != LimitAnswer::NoHost);
  if (limits == LimitAnswer::NoPrice) Check(up == 1.0 && down == 2.0);
  Check(IsPlausiblePrice(up) && IsPlausiblePrice(down));

  const auto events = ImportExRights("600000");
  const size_t written = g_answer.count <= 0 ? 0 : static_cast<size_t>(g_answer.count);
  Check(events.size() <= std::min<size_t>(written, CALCTOOL_EXRIGHTS_CAPACITY));
  for (const ExRightsEvent& event : events) {
    Check(IsPlausibleEvent(event));
    // The list's date text sorts as the date does: "YYYY/MM/DD".
    const std::string date = ImportedDateText(event.date);
    Check(date.size() == 10 && date[4] == '/' && date[7] == '/');
    Check(EventAmountText(event.dividend).front() != '-');
    Check(EventAmountText(event.shares).front() != '-');
  }
  ClearCallBacks();
  return 0;
}
