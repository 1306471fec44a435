/*
 * Checks the drawing primitives of the 320 by 200 screen against pictures that the tests build
 * themselves. A typical test fills the surface with Marker, draws, takes a Snapshot and expects
 * Differences to return an empty string, so a stray write elsewhere fails as well as a missing
 * one. PutPixel and GetPixel are held to tables of points, and the run functions are then held to
 * those two. The last two tests switch video modes on the scripted platform, where the end of the
 * program arrives as a HaltCalled exception.
 */
#include "gfx/pixels.h"

#include <gtest/gtest.h>

#include <vector>

#include "scripted.h"
#include "support/surface.h"

using support::Marker;

namespace {

class PixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::FillSurface(Marker);
  }
};

TEST_F(PixelsTest, PutPixelWritesOnlyPointsOnTheScreen) {
  struct Case {
    int16_t x, y;
    int offset;  // -1: off the screen
  };
  // An offset is x + 320 * y, so (160, 100) gives 160 + 32000 = 32160. Some points off the screen
  // would still land inside the surface if x were not checked by itself: (320, 0) would hit offset
  // 320, which is pixel (0, 1), and (-1, 5) would hit 1599, which is pixel (319, 4).
  const Case cases[] = {
      {0, 0, 0},       {319, 0, 319},  {0, 1, 320},     {319, 199, 63999}, {160, 100, 32160},
      {320, 0, -1},    {-1, 5, -1},    {10, 200, -1},   {10, -1, -1},      {-32768, -32768, -1},
      {32767, 32767, -1}, {-1, -1, -1}, {320, 199, -1},  {0, 200, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    support::FillSurface(Marker);
    support::Picture expected = support::Filled(Marker);
    if (c.offset >= 0) expected[c.offset] = 7;
    PutPixel(c.x, c.y, 7);
    EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
  }
}

TEST_F(PixelsTest, GetPixelReadsWhatPutPixelWrote) {
  const int16_t points[][2] = {{0, 0}, {319, 199}, {17, 42}, {319, 0}, {0, 199}};
  for (auto& p : points) {
    PutPixel(p[0], p[1], static_cast<Colour>(p[0] + p[1]));
    PutPixel(p[0], p[1], 200);
    EXPECT_EQ(GetPixel(p[0], p[1]), 200) << p[0] << ", " << p[1];
  }
  PutPixel(3, 4, 255);
  EXPECT_EQ(GetPixel(3, 4), 255);  // widened without a sign
  EXPECT_EQ(GetPixel(4, 4), Marker);
}

TEST_F(PixelsTest, GetPixelOffTheScreenIsZero) {
  // An unchecked read of (320, 0) would find pixel (0, 1) and return 99, so the expected 0 has to
  // come from the bounds check.
  support::FillSurface(99);
  const int16_t points[][2] = {{320, 0}, {-1, 0}, {0, 200}, {0, -1}, {-32768, 32767}};
  for (auto& p : points) EXPECT_EQ(GetPixel(p[0], p[1]), 0) << p[0] << ", " << p[1];
}

// A run does what GetPixel or PutPixel of each of its points does, those
// two held to the tables above.
TEST_F(PixelsTest, RunsReadAndWriteAsTheirPointsWould) {
  struct Case {
    int16_t x, y;
    int count;
  };
  // Runs that pass 32767 go on at -32768 once c.x + i is cast to int16_t: from 32700, i = 68 is
  // the first to wrap. Even 32767 points from 32767 get no further than -3, so no wrapped point
  // comes back onto the screen.
  const Case cases[] = {
      {0, 0, 320},   {-5, 3, 10},      {315, 199, 10},  {-400, 7, 300},     {-300, 7, 400},   {100, 200, 5},
      {100, -1, 5},  {32700, 50, 200}, {-32768, 50, 9}, {-32768, 0, 32767}, {32767, 0, 32767}, {10, 10, 0},
  };
  std::vector<uint8_t> run, expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " from (" << c.x << ", " << c.y << ")");
    // The values run from 1 to 251, so a pixel on the screen cannot be mistaken for the 0 of a
    // point off it. Rows are 320 long, so the pattern shifts by 69 from one row to the next and a
    // read from the wrong row shows.
    for (int i = 0; i < ScreenBytes; ++i) Screen[i] = static_cast<uint8_t>(1 + i % 251);
    run.assign(static_cast<size_t>(c.count), Marker);
    expected.clear();
    for (int i = 0; i < c.count; ++i) expected.push_back(static_cast<uint8_t>(GetPixel(static_cast<int16_t>(c.x + i), c.y)));
    GetPixelRun(c.x, c.y, c.count, run.data());
    EXPECT_EQ(run, expected);

    // The zeros read off the screen become 0x55, so a clipped point that is written by mistake
    // leaves a visible colour.
    for (uint8_t& colour : run) colour = static_cast<uint8_t>(colour ^ 0x55);
    support::FillSurface(Marker);
    for (int i = 0; i < c.count; ++i) PutPixel(static_cast<int16_t>(c.x + i), c.y, run[static_cast<size_t>(i)]);
    const support::Picture byPoints = support::Snapshot();
    support::FillSurface(Marker);
    PutPixelRun(c.x, c.y, c.count, run.data());
    EXPECT_EQ(support::Differences(support::Snapshot(), byPoints), "");
  }
}

TEST_F(PixelsTest, ClearScreenSetsEveryPixel) {
  ClearScreen(21);
  EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(21)), "");
  ClearScreen(0);
  EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(0)), "");
}

TEST_F(PixelsTest, FillBoxFillsItsCornersInclusiveClippedToTheScreen) {
  struct Case {
    int16_t x1, y1, x2, y2;
    // The filled area on the screen, inclusive; empty when right < left.
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {5, 5, 5, 5, 5, 5, 5, 5},                  // one pixel
      {10, 20, 30, 40, 10, 20, 30, 40},
      {10, 10, 9, 20, 0, 0, -1, -1},             // x2 < x1
      {10, 20, 30, 19, 0, 0, -1, -1},            // y2 < y1
      {310, 190, 330, 210, 310, 190, 319, 199},  // across the right and bottom edges
      {-5, -7, 2, 3, 0, 0, 2, 3},                // across the left and top edges
      {0, 72, 319, 199, 0, 72, 319, 199},        // the menus' lower area
      {-100, -100, 500, 500, 0, 0, 319, 199},
      {320, 0, 400, 10, 0, 0, -1, -1},           // wholly off the screen
      {0, 200, 10, 300, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
    support::FillSurface(Marker);
    support::Picture expected = support::Filled(Marker);
    for (int x = c.left; x <= c.right; ++x)
      for (int y = c.top; y <= c.bottom; ++y) support::Set(expected, x, y, 9);
    FillBox(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
  }
}

TEST_F(PixelsTest, GraphicsModeIsEnteredWhenAvailable) {
  SetGraphicsMode();
  EXPECT_EQ(CurrentVideoMode(), GraphicsMode);
  EXPECT_EQ(scripted::ConsoleText(), "");
  SetTextMode();
  EXPECT_EQ(CurrentVideoMode(), TextMode);
}

TEST_F(PixelsTest, MissingGraphicsIsReportedInTextModeAndEndsWithOne) {
  scripted::SetGraphicsAvailable(false);
  try {
    // A plain return is the failure here, and FAIL then leaves the test before the checks below.
    SetGraphicsMode();
    FAIL() << "SetGraphicsMode returned without graphics";
  } catch (const scripted::HaltCalled& halt) {
    EXPECT_EQ(halt.exitCode, 1);
  }
  EXPECT_EQ(CurrentVideoMode(), TextMode);
  EXPECT_EQ(scripted::VideoModeChanges(), 2);  // asked for graphics, then text mode again
  EXPECT_EQ(scripted::ConsoleText(), "Graphics error: VGA or MCGA required.\n");
}

}  // namespace
