// Reading the number a text starts with, the way the stock pages read field
// and list texts that need not be clean numbers ("12.5元" reads as 12.5).
#pragma once

#include <string_view>

namespace calctool {

// Leading white space, then the longest prefix that reads as a number in the
// C locale; 0 when the text starts with no number.
double LeadingNumber(std::string_view text);
// The same for an optionally signed run of decimal digits; values beyond the
// 32-bit range are clamped to it.
int LeadingInteger(std::string_view text);

}  // namespace calctool
