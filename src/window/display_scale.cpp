#include "window/display_scale.h"

#include <QWidget>

namespace calctool {

int ScaledForTitle(QWidget*, int value) { return value; }

}  // namespace calctool
