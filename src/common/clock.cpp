#include "common/clock.h"

#include <atomic>

namespace calctool {
namespace {
// Set from a test or script thread, read on the window thread.
std::atomic<bool> g_fixed{false};
std::atomic<std::time_t> g_moment{0};
}  // namespace

std::time_t Now() { return g_fixed.load() ? g_moment.load() : std::time(nullptr); }

void SetFixedNow(std::optional<std::time_t> moment) {
  if (moment) g_moment.store(*moment);
  g_fixed.store(moment.has_value());
}

}  // namespace calctool
