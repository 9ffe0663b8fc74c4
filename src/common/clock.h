// The local "now" that pages read (whole seconds). Tests and the script
// driver may stand it still at a chosen moment.
#pragma once

#include <ctime>
#include <optional>

namespace calctool {

std::time_t Now();
// A fixed moment from now on, or the system clock again with nullopt.
void SetFixedNow(std::optional<std::time_t> moment);

}  // namespace calctool
