/*
 * Checks where the cross lands for each of the three characters. A flat sprite sheet gives the
 * cross a colour of its own, and the bounds of that colour on a cleared screen must match the
 * expected box.
 */
#include "shell/character_choice.h"

#include <gtest/gtest.h>

#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/pictures.h"

namespace {

TEST(MarkCharacter, CrossMarksTheChosenPortrait) {
  scripted::Reset();
  support::WorkFolder dir;
  dir.Write("SPRITES.DAT", support::FlatSpriteSheet());
  LoadSprites();
  const struct {
    uint8_t character;
    support::Box box;
  } cases[] = {{1, {151, 98, 171, 109}}, {2, {151, 113, 171, 124}}, {3, {151, 128, 171, 139}}};
  for (const auto& c : cases) {
    ClearScreen(0);
    MarkCharacter(c.character);
    support::Box box;
    ASSERT_TRUE(support::BoundsOf(support::Snapshot(), support::SpriteColour("cross"), box));
    EXPECT_EQ(box, c.box);
  }
}

}  // namespace
