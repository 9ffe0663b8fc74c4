// The module's own message for a computation whose result has no finite
// value (an overflow, a division by zero): shown instead of "inf" or "nan".
#pragma once

namespace calctool {

inline constexpr const char* kMsgNoFiniteResult = "无法计算出有效结果";

}  // namespace calctool
