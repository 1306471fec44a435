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

namespace {

// Whole pixels: each surface pixel a block of the same whole number of
// screen pixels, as near 5 wide to 6 high (the picture 4:3) as whole
// numbers come and as large as fits; too small a window for one pixel a
// pixel is fitted as without.
TEST(PictureFit, WholePixelsAsNearFourByThreeAsWholeNumbersCome) {
  struct Case {
    Size window;
    Size picture;
  };
  const Case cases[] = {
      {{1600, 1200}, {1600, 1200}},  // 5 x 6: exactly 4:3
      {{960, 720}, {960, 600}},      // 3 x 3: 3 x 4 is too tall, 2 x 3 further from 4:3
      {{1280, 1024}, {1280, 1000}},  // 4 x 5
      {{1920, 1080}, {1280, 1000}},  // 4 x 5, not the wider 5 x 5
      {{2560, 1440}, {1920, 1400}},  // 6 x 7
      {{3840, 2160}, {2560, 2000}},  // 8 x 10
      {{640, 480}, {640, 400}},      // 2 x 2
      {{700, 1200}, {640, 400}},     // 2 across at most, so 2 down
      {{320, 200}, {320, 200}},
      {{319, 240}, {319, 239}},      // no room for one block: the crisp fit
      {{1000, 199}, {265, 199}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.window.width) + "x" + std::to_string(c.window.height);
    PictureFit fit;
    FitPicture(c.window.width, c.window.height, fit, true);
    EXPECT_EQ(fit.width, c.picture.width) << what;
    EXPECT_EQ(fit.height, c.picture.height) << what;
    EXPECT_EQ(fit.x, (c.window.width - c.picture.width) / 2) << what;
    EXPECT_EQ(fit.y, (c.window.height - c.picture.height) / 2) << what;
    ExpectEvenCut(fit.columnStart, 320, fit.width, what + " columns");
    ExpectEvenCut(fit.rowStart, 200, fit.height, what + " rows");
  }
}

}  // namespace
