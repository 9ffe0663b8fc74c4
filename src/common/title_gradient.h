// The title label's background: bands five colour steps wide running from
// the start colour on the left to the end colour on the right.
#pragma once

#include <cstdint>
#include <vector>

namespace calctool {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct GradientBand {
  int left, right;  // x from left up to right (exclusive)
  Rgb color;
};

// Bands across a label of the given width; none when the colours are equal.
std::vector<GradientBand> TitleBands(int width, Rgb start, Rgb end);

}  // namespace calctool
