#include "window/display_scale.h"

#include <QWidget>

#include "host/callbacks.h"
#include "host/scaling.h"

namespace calctool {

int ScaledForTitle(QWidget* titleLabel, int value) {
  // The label gets a native window only when a host asks for it.
  if (!host::GetHostServiceCallBack() || !titleLabel) return value;
  return host::ScaleForWindow(value, static_cast<uintptr_t>(titleLabel->winId()));
}

}  // namespace calctool
