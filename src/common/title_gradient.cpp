#include "common/title_gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calctool {

std::vector<GradientBand> TitleBands(int width, Rgb start, Rgb end) {
  const int dr = end.r - start.r, dg = end.g - start.g, db = end.b - start.b;
  const int n = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
  std::vector<GradientBand> bands;
  if (n == 0 || width <= 0) return bands;
  const float step = static_cast<float>(width) / static_cast<float>(n);
  auto channel = [&](int from, int delta, int i) {
    const float v = static_cast<float>(from) + static_cast<float>(i) * delta / n;
    return static_cast<std::uint8_t>(static_cast<int>(std::trunc(v)) & 0xFF);
  };
  for (int i = 0;; i += 5) {
    const int left = static_cast<int>(std::trunc(i * step));
    const int right = std::min(static_cast<int>(std::trunc((i + 5) * step)), width);
    bands.push_back({left, right,
                     {channel(start.r, dr, i), channel(start.g, dg, i), channel(start.b, db, i)}});
    if (right >= width || i + 5 >= n) break;
  }
  return bands;
}

}  // namespace calctool
