#include "controls/dialog_units.h"

#include <gtest/gtest.h>

namespace calctool {
namespace {

// Each edge is mapped on its own and rounded to the nearest pixel, so a
// control's size follows from its edges.
TEST(DialogUnits, EdgesRoundToTheNearestPixel) {
  const DialogBaseUnits base{6, 13};
  EXPECT_EQ(DluToPixels(5, 3, 10, 7, base), QRect(8, 5, 15, 11));
  EXPECT_EQ(DluToPixels(0, 0, 454, 341, {6, 16}), QRect(0, 0, 681, 682));
  EXPECT_EQ(DluToPixels(-3, -1, 2, 1, base), QRect(-5, -2, 3, 2));
}

}  // namespace
}  // namespace calctool
