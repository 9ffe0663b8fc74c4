// Marks the stretches the window thread spends inside host code. The window
// layer hooks them: a process that ends while a host callback runs knows
// that the window thread is touching none of Qt, and the thread stops at
// the callback's return instead of going back into a torn-down Qt.
#pragma once

namespace calctool::host {

using HostCallHook = void (*)() noexcept;

// Set once by the window layer before any window opens.
void SetHostCallHooks(HostCallHook enter, HostCallHook leave) noexcept;

// Held around every call into the host.
class HostCallScope {
 public:
  HostCallScope() noexcept;
  ~HostCallScope();
  HostCallScope(const HostCallScope&) = delete;
  HostCallScope& operator=(const HostCallScope&) = delete;
};

}  // namespace calctool::host
