// Text from the host comes in GBK; everything inside the module is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace calctool {

// Undecodable bytes become U+FFFD; the result is always valid UTF-8.
std::string GbkToUtf8(std::string_view gbk);
// Characters without a GBK form become "?".
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace calctool
