// Ex-rights history (dividends, bonus and transferred shares) from the host's
// ExRightsCallBack.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calctool/calctool.h"
#include "host/stock_info.h"

namespace calctool::host {

struct ExRightsEvent {
  int32_t date = 0;       // decimal YYYYMMDD as the host wrote it
  float dividend = 0.0f;  // cash, yuan per 10 shares
  float shares = 0.0f;    // bonus plus transferred shares per 10 shares
};

// Reads the three fields the module uses from one 29-byte record.
ExRightsEvent DecodeExRightsRecord(const CALCTOOL_ExRightsRecord& record);

// Ten for one is a generous bonus issue; a thousand for one is no record.
inline constexpr double kMaxSharesPer10 = 10000.0;
// A dividend is paid out of a price: ten shares never pay more than ten of
// the dearest quote.
inline constexpr double kMaxDividendPer10 = 10 * kMaxQuotePrice;

// An event a real host could have written: its date a day of the calendar
// (years 100 to 9999), its dividend and share ratio finite, not negative and
// within the bounds above. A record the host left zero-filled is none.
bool IsPlausibleEvent(const ExRightsEvent& event);

// Asks the host for the events of a code, in the order the host wrote them,
// leaving out every record that is not a plausible event. Empty without a
// callback or when the host answers 0 or less; never more than the 1000
// records the buffer holds, whatever count the host returns.
std::vector<ExRightsEvent> ImportExRights(std::string_view codeUtf8);

}  // namespace calctool::host
