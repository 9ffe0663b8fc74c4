// The stock pages read numbers back from texts the user typed or the list
// shows: any text must give a value, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pages/stock/leading_number_math.h"
#include "pages/stock/stock_profit_math.h"
#include "pages/stock/trade_ledger_math.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (parts.size() < calctool::kLedgerColumnCount) {
    const size_t end = input.find('\n', start);
    parts.push_back(input.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  parts.resize(calctool::kLedgerColumnCount);

  calctool::LedgerRow row;
  for (size_t i = 0; i < row.size(); ++i) row[i] = std::string(parts[i]);
  const std::vector<calctool::LedgerRow> rows{row, row};
  calctool::ComputeLedgerTotals(rows, calctool::FeeRates{});

  calctool::ReturnRateTextForProfit(parts[0], parts[1], parts[2]);
  calctool::ProfitTextForReturnRate(parts[0], parts[1], parts[2]);
  calctool::ApplyLotRule(parts[0]);
  calctool::ValidateTrade(parts[0], calctool::TradeDirection::kBuy, 1, 1, 1);

  // Typed prices and rates of any size, made into a row.
  const double price = calctool::LeadingNumber(parts[1]);
  calctool::FeeRates rates;
  rates.transfer = calctool::LeadingNumber(parts[2]);
  rates.commission = calctool::LeadingNumber(parts[3]);
  const calctool::Trade trade{std::string(parts[0]), "", calctool::TradeDirection::kSell, price,
                              calctool::LeadingInteger(parts[4])};
  calctool::MakeLedgerRow(trade, rates, 0, 0);
  return 0;
}
