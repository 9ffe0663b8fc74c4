// Text from the host comes in GBK; everything inside the module is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace calctool {

// Undecodable bytes become U+FFFD; the result is always valid UTF-8.
std::string GbkToUtf8(std::string_view gbk);
// Characters without a GBK form become "?", and so does each broken UTF-8
// sequence; the tag characters U+E0000..U+E007F, which show nothing, are
// dropped (the C library's converter ignores them).
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace calctool
