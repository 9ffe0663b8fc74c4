// Any host records and prices: every date gives a text, insertion keeps the
// rows in date order, and an adjusted price is finite or none.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pages/stock/exrights_math.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  const double price = Take<double>(data, size);
  const auto method = Take<uint8_t>(data, size) % 2 ? AdjustMethod::kBackward : AdjustMethod::kForward;
  const std::string adjustDate = ImportedDateText(Take<int32_t>(data, size));
  if (!std::isfinite(price)) return 0;  // the form never reads a non-finite number

  std::vector<std::string> dates;
  std::vector<ExRightsRow> rows;
  for (int i = 0; i < 64 && size > 0; ++i) {
    const std::string date = ImportedDateText(Take<int32_t>(data, size));
    const float dividend = Take<float>(data, size);
    const float shares = Take<float>(data, size);
    if (!std::isfinite(dividend) || !std::isfinite(shares)) continue;  // the page skips them
    const size_t at = EventInsertIndex(dates, date);
    dates.insert(dates.begin() + static_cast<std::ptrdiff_t>(at), date);
    // The row as the page reads it back from its cells.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
                ReadEventRow(date, EventAmountText(dividend), EventAmountText(shares)));
  }
  if (!std::is_sorted(dates.begin(), dates.end())) std::abort();
  const auto adjusted = AdjustPrice(price, method, rows, adjustDate);
  if (adjusted && !std::isfinite(*adjusted)) std::abort();
  if (adjusted) AdjustedPriceText(*adjusted);
  return 0;
}
