#include "common/axis_ticks.h"

#include <cmath>
#include <initializer_list>

#include "common/format.h"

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

std::string AxisLabel(double value, double step) {
  if (value == 0) return "0";
  // Ticks are round, so 15 significant digits print them exactly and drop
  // the noise of the division.
  if (step >= 1e8) return Format("%.15g", value / 1e8) + "亿";
  if (step >= 1e4) return Format("%.15g", value / 1e4) + "万";
  return Format("%.15g", value);
}

}  // namespace calctool
