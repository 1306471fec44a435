// The speed screen: its keys, its clicks and what it draws.
#include "scores/speed_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/pixels.h"
#include "scripted.h"
#include "support/game_fixture.h"
#include "support/screen_texts.h"

namespace {

using support::Clicks;
using support::ExpectPixels;

TEST(ThreeDigitText, PadsToThreeDigits) {
  const std::vector<std::pair<int16_t, const char*>> cases = {
      {0, "000"}, {5, "005"}, {42, "042"}, {170, "170"}, {300, "300"}, {999, "999"},
  };
  // The std::string makes this a comparison of characters; two plain char pointers would be
  // compared by address.
  for (const auto& [number, text] : cases) EXPECT_EQ(std::string(ThreeDigitText(number).CStr()), text) << number;
}

struct MenuCase {
  const char* what;
  int16_t start;
  std::string keys;  // Enter is added at the end
  int16_t result;
  // One for Enter plus one for each plus or minus pressed, whether or not the speed moved: "++"
  // from 299 gives 3 although just the first plus changes anything.
  int clicks;        // the final click for Enter included
};

TEST(SpeedMenu, StepsWithinTheLimitsAndClicksForPlusAndMinus) {
  // An extended key arrives as a zero byte and then its scan code. The scan code 45 is also the
  // character '-', which is why this key steps down. The zero needs the count constructor, since a
  // literal starting with it would convert to an empty string.
  const std::string alt_x = std::string(1, '\0') + char(45);
  // Plus is held back at 300 or more and minus at 0 or less, with no clamping of the start value.
  // From 500, "+-" therefore ignores the plus and steps down to 499; from -3, "-+" ignores the
  // minus and steps up to -2.
  const std::vector<MenuCase> cases = {
      {"Enter at once", 170, "", 170, 1},
      {"plus", 170, "+", 171, 2},
      {"minus twice", 170, "--", 168, 3},
      {"plus at the top clicks, changes nothing", 300, "+", 300, 2},
      {"minus at the bottom clicks, changes nothing", 0, "-", 0, 2},
      {"plus reaches the top and stays there", 299, "++", 300, 3},
      {"minus reaches the bottom and stays there", 1, "--", 0, 3},
      {"300 pluses from the bottom", 0, std::string(300, '+'), 300, 301},
      {"300 minuses from the top", 300, std::string(300, '-'), 0, 301},
      {"one more at the bottom", 300, std::string(301, '-'), 0, 302},
      {"other keys are silent", 170, "x=_ 0\x1b", 170, 1},
      {"an extended key counts by its second byte (Alt+X is minus)", 170, alt_x, 169, 2},
      {"F1 is not a speed key", 170, std::string(1, '\0') + char(59), 170, 1},
      {"from above the range only down", 500, "+-", 499, 3},
      {"from below the range only up", -3, "-+", -2, 3},
  };
  for (const auto& c : cases) {
    scripted::Reset();
    scripted::PushKeys(c.keys);
    scripted::PushKey(13);
    EXPECT_EQ(SpeedMenu(c.start), c.result) << c.what;
    EXPECT_EQ(Clicks(), c.clicks) << c.what;
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what;
  }
}

TEST(SpeedMenu, DrawsBelowTheTitleAndShowsTheCurrentSpeed) {
  scripted::Reset();
  // A colour foreign to the speed screen marks what was there before, so kept and cleared areas
  // can be told apart.
  ClearScreen(77);
  // Five steps from 10 to 5 redraw the number repeatedly; digits of an earlier value that were not
  // erased would show up in the picture comparison below.
  scripted::PushKeys("-----");
  scripted::PushKey(13);
  EXPECT_EQ(SpeedMenu(10), 5);

  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(scripted::PixelAt(x, y), 77) << "the title block is kept";
  // The first stroke of each line: dark at x + 1, light from x + 2 on.
  ExpectPixels({{91, 118, 1}, {92, 118, 9}, {96, 118, 9}, {93, 116, 1}, {94, 116, 9}}, "+:");
  ExpectPixels({{91, 133, 1}, {92, 133, 9}, {96, 133, 9}, {93, 131, 0}}, "-:");
  ExpectPixels({{67, 146, 4}, {68, 146, 12}, {72, 146, 12}}, "ENTER:");
  ExpectPixels({{92, 86, 2}, {93, 86, 10}, {95, 86, 10}, {91, 86, 0}}, "SPEED:");

  // Below the title block exactly the lines of the table, and of the speed
  // only the last value.
  support::Picture expected(ScreenBytes, 0);
  // The top 72 rows keep the marker colour and the rest starts black, so a stray pixel anywhere on
  // the screen counts as a difference.
  support::PaintBox(expected, 0, 0, 320, 72, 77);
  support::Paint(expected, support::SpeedLines());
  support::Paint(expected, support::SpeedLine("005"));
  EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
}

}  // namespace
