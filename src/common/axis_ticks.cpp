#include "common/axis_ticks.h"

#include <cmath>
#include <initializer_list>

namespace calctool {

AxisTicks NiceTicks(double maxValue, int count) {
  if (!(maxValue > 0) || !std::isfinite(maxValue) || count < 1) return {};
  const double rough = maxValue / count;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (const double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) {
      step = m * power;
      break;
    }
  return {step, std::ceil(maxValue / step) * step};
}

}  // namespace calctool
