// Where the surface goes in windows of every kind of size: the largest
// 4:3 rectangle, centred, cut into 320 columns and 200 rows of whole
// screen pixels that differ by one at most.
#include "platform/sdl/picture_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Size {
  int width, height;
};

// The starts cut the side into blocks, left to right, each the whole or
// the next whole number of pixels of the side's share.
void ExpectEvenCut(const int* start, int blocks, int side, const std::string& what) {
  EXPECT_EQ(start[0], 0) << what;
  EXPECT_EQ(start[blocks], side) << what;
  const int narrow = side / blocks, wide = narrow + (side % blocks != 0);
  for (int i = 0; i < blocks; ++i) {
    const int size = start[i + 1] - start[i];
    if (size != narrow && size != wide) {
      ADD_FAILURE() << what << " block " << i << " is " << size << " pixels, not " << narrow << " or " << wide;
      return;
    }
  }
}

TEST(PictureFit, LargestCentredFourByThreeCutEvenly) {
  const Size sizes[] = {{1280, 960}, {1280, 1024}, {960, 720}, {1920, 1080}, {1000, 700}, {700, 900},
                        {1111, 555}, {7680, 4320}, {320, 240}, {321, 241},   {100, 75},   {1, 1},
                        {4, 3},      {3, 1000},    {1000, 3},  {0, 0},       {0, 500},    {500, 0}};
  for (const Size& size : sizes) {
    const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
    PictureFit fit;
    FitPicture(size.width, size.height, fit);
    // Fills one side; the other is the nearest whole pixel to 4:3 of it.
    if (size.width * 3 > size.height * 4) {
      EXPECT_EQ(fit.height, size.height) << what;
      EXPECT_EQ(fit.width, static_cast<int>(std::lround(size.height * 4 / 3.0))) << what;
    } else {
      EXPECT_EQ(fit.width, size.width) << what;
      EXPECT_EQ(fit.height, static_cast<int>(std::lround(size.width * 3 / 4.0))) << what;
    }
    EXPECT_LE(fit.x + fit.width, size.width) << what;
    EXPECT_LE(fit.y + fit.height, size.height) << what;
    // Centred: the bars on either side differ by one pixel at most.
    EXPECT_LE(std::abs((size.width - fit.width - fit.x) - fit.x), 1) << what;
    EXPECT_LE(std::abs((size.height - fit.height - fit.y) - fit.y), 1) << what;
    ExpectEvenCut(fit.columnStart, 320, fit.width, what + " columns");
    ExpectEvenCut(fit.rowStart, 200, fit.height, what + " rows");
  }
}

}  // namespace
