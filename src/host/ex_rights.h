// Ex-rights history (dividends, bonus and transferred shares) from the host's
// ExRightsCallBack.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calctool/calctool.h"

namespace calctool::host {

struct ExRightsEvent {
  int32_t date = 0;       // decimal YYYYMMDD as the host wrote it, not checked
  float dividend = 0.0f;  // cash, yuan per 10 shares
  float shares = 0.0f;    // bonus plus transferred shares per 10 shares
};

// Reads the three fields the module uses from one 29-byte record.
ExRightsEvent DecodeExRightsRecord(const CALCTOOL_ExRightsRecord& record);

// Asks the host for the events of a code, in the order the host wrote them.
// Empty without a callback or when the host answers 0 or less; never more
// than the 1000 records the buffer holds, whatever count the host returns.
std::vector<ExRightsEvent> ImportExRights(std::string_view codeUtf8);

}  // namespace calctool::host
