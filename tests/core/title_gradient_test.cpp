#include "common/title_gradient.h"

#include <gtest/gtest.h>

namespace calctool {
namespace {

TEST(TitleGradient, WindowColoursGiveTwentyOneBandsAcrossTheLabel) {
  const auto bands = TitleBands(510, {68, 98, 156}, {170, 190, 248});  // 102 steps
  ASSERT_EQ(bands.size(), 21u);
  EXPECT_EQ(bands.front().left, 0);
  EXPECT_EQ(bands.front().color, (Rgb{68, 98, 156}));
  EXPECT_EQ(bands[1].left, 25);  // 5 steps of 510/102 pixels
  EXPECT_EQ(bands.back().right, 510);
  EXPECT_EQ(bands.back().color, (Rgb{168, 188, 246}));  // i = 100
  for (size_t k = 1; k < bands.size(); ++k) EXPECT_EQ(bands[k].left, bands[k - 1].right);
}

TEST(TitleGradient, EqualColoursPaintNothingAndNarrowLabelsStayInside) {
  EXPECT_TRUE(TitleBands(300, {1, 2, 3}, {1, 2, 3}).empty());
  const auto narrow = TitleBands(10, {0, 0, 0}, {192, 192, 192});
  ASSERT_FALSE(narrow.empty());
  EXPECT_EQ(narrow.back().right, 10);
  EXPECT_EQ(narrow.size(), 39u);  // 192 steps in bands of 5, most of them empty
  for (const auto& band : narrow) EXPECT_LE(band.left, band.right);
}

}  // namespace
}  // namespace calctool
