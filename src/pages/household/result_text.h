// Fixed-point result text that the form reads back on the next computation:
// a result that rounds to zero shows without a minus sign, because the form
// refuses "-0.00" as a number.
#pragma once

#include <string>

#include "common/format.h"

namespace calctool {

inline std::string FixedResultText(double value, int decimals) {
  std::string text = Format("%.*f", decimals, value);
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);
  return text;
}

}  // namespace calctool
