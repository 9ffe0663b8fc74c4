#include "host/host_call_scope.h"

#include <atomic>

namespace calctool::host {
namespace {

std::atomic<HostCallHook> g_enter{nullptr};
std::atomic<HostCallHook> g_leave{nullptr};

}  // namespace

void SetHostCallHooks(HostCallHook enter, HostCallHook leave) noexcept {
  g_enter.store(enter);
  g_leave.store(leave);
}

HostCallScope::HostCallScope() noexcept {
  if (HostCallHook enter = g_enter.load()) enter();
}

HostCallScope::~HostCallScope() {
  if (HostCallHook leave = g_leave.load()) leave();
}

}  // namespace calctool::host
