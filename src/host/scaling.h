// Display scaling through the host's HostServiceCallBack.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace calctool::host {

// Scales pixel values for a window. The scaling level is asked of the host
// once, the first time a value is scaled while a callback is registered,
// and kept for the scaler's life.
class DisplayScaler {
 public:
  // Without a callback: value. Level 0: value. Otherwise the window's
  // resolution (operation 2, at least 96 dpi): at 96 the value itself, above
  // it the host's answer to operation 3.
  int32_t Scale(int32_t value, uintptr_t nativeWindowId);

  // Operation 4's answer r as a level: r below 10 is 0, else r - 10.
  static int32_t LevelFromAnswer(int32_t answer);

 private:
  int32_t Level();

  std::mutex mutex_;
  std::optional<int32_t> level_;
};

// The module's scaler: the level is asked once for the life of the module.
// nativeWindowId is the native window id of the window's title label.
int32_t ScaleForWindow(int32_t value, uintptr_t nativeWindowId);

}  // namespace calctool::host
