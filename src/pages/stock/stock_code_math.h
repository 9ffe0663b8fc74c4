// Stock codes as the pages type them: six characters, asked about only when
// complete.
#pragma once

#include <cstddef>
#include <string_view>

namespace calctool {

inline constexpr std::size_t kStockCodeLength = 6;

// Characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);
inline bool IsCompleteStockCode(std::string_view utf8) {
  return CharacterCount(utf8) == kStockCodeLength;
}

}  // namespace calctool
