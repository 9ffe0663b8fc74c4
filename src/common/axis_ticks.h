// Round steps for a chart axis: 1, 2 or 5 times a power of ten.
#pragma once

#include <string>

namespace calctool {

struct AxisTicks {
  double step = 1;  // between ticks
  double top = 1;   // the axis ends at this multiple of step, at or above the largest value
};

// Ticks from 0 up to at least maxValue in at most about `count` steps; a
// maxValue that is not positive or not finite gives the axis 0 to 1.
AxisTicks NiceTicks(double maxValue, int count);

// A tick's label on an axis of that step: "50万" and "250亿" read quicker
// than 500000 and 25000000000 on a narrow axis, and no label is ever
// written with an exponent.
std::string AxisLabel(double value, double step);

}  // namespace calctool
